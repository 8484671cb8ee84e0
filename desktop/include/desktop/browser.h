#pragma once

#include "services/url_opener.h"

namespace desktop {

/// The system's browser.
class Browser final : public services::UrlOpener {
public:
    void openInNewWindow(const std::string& address) override;
};

}  // namespace desktop
