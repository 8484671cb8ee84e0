#pragma once

#include <array>
#include <string>

namespace shell {

/// The identifiers and addresses that are built into the app.
struct Settings {
    using AppGroup = std::array<std::string, 3>;

    std::string adMobApplicationId;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;

    std::string webHost;
    std::string storeBaseAddress;  ///< The scheme and the host.

    std::string thisAppId;
    std::string proAppId;
    AppGroup firstGroupAppIds;
    AppGroup secondGroupAppIds;
};

}  // namespace shell
