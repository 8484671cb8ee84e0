#pragma once

namespace services {

/// Whether Google Play services are on the device.
class PlayServices {
public:
    static constexpr int success = 0;

    virtual ~PlayServices() = default;

    /// `success`, or a code for what is wrong.
    virtual int checkAvailability() = 0;
    virtual bool isUserResolvable(int result) const = 0;
    virtual void showErrorDialog(int result) = 0;
};

}  // namespace services
