#pragma once

#include <memory>
#include <vector>

#include "runtime/stage.h"
#include "services/advertising.h"
#include "services/consent.h"
#include "services/play_services.h"

// Placeholders for the services that only a phone has. They use no network. Their views are movies,
// shown above the app's; one that does not load is reported as the real service would report it.
namespace services {

/// Always asks for consent. Accepting obtains it; declining leaves it required.
class StandInConsent final : public ConsentPlatform, public ConsentInformation, public runtime::Listener {
public:
    explicit StandInConsent(runtime::Stage& stage) : stage_(stage) {}

    void requestUpdate(const ConsentRequestParameters& parameters) override;
    bool isFormAvailable() const override { return status_ != ConsentStatus::unknown; }
    ConsentStatus status() const override { return status_; }

    ConsentInformation& information() override { return *this; }
    void loadForm() override;
    void showForm() override;

private:
    void answer(bool accepted);

    runtime::Stage& stage_;
    ConsentStatus status_ = ConsentStatus::unknown;
    bool updating_ = false;
    std::shared_ptr<runtime::Clip> form_;
};

class StandInAdvertising final : public Advertising, public runtime::Listener {
public:
    /// The error codes of a failed ad request.
    static constexpr int viewMissing = 0;
    static constexpr int invalidRequest = 1;

    explicit StandInAdvertising(runtime::Stage& stage) : stage_(stage) {}

    bool isSupported() const override { return true; }
    bool supportsAdMob() const override { return true; }
    std::string version() const override { return "placeholder"; }

    void setUpAdMob(const std::optional<std::string>& /*applicationId*/) override {}
    void initialise() override {}
    std::shared_ptr<BannerView> createBannerView() override;
    std::shared_ptr<Interstitial> createInterstitial() override;

private:
    class Banner;
    class FullScreenAdvert;

    void showBanner(runtime::Clip& view, runtime::Point place);

    runtime::Stage& stage_;
    std::vector<runtime::Point> bannerPlaces_;
};

class StandInPlayServices final : public PlayServices {
public:
    int checkAvailability() override { return success; }
    bool isUserResolvable(int /*result*/) const override { return false; }
    void showErrorDialog(int /*result*/) override {}
};

}  // namespace services
