#pragma once

#include <string>

namespace services {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Opens a page outside the app. Waits for nothing and reports nothing.
    virtual void openInNewWindow(const std::string& address) = 0;
};

}  // namespace services
