#pragma once

#include <iosfwd>
#include <string_view>

namespace services {

/// The debug trace: lines for developers, never shown to the user.
class Trace {
public:
    virtual ~Trace() = default;

    virtual void write(std::string_view line) = 0;
};

class StreamTrace final : public Trace {
public:
    explicit StreamTrace(std::ostream& stream) : stream_(stream) {}

    void write(std::string_view line) override;

private:
    std::ostream& stream_;
};

}  // namespace services
