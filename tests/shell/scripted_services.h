/*
 * Plays the services that the shell code uses, as one object that a test controls through public
 * fields. The shell code receives `all`, while the overrides are private, so it reaches them
 * through the interfaces. The test emits events itself, on this object or on the last advert
 * created, and reads the shared log to see what followed.
 */
#pragma once

#include <memory>
#include <string>

#include "services/services.h"
#include "support/test_stage.h"

/// Every service in one. It logs each call, answers as its fields say, and sends no event by itself.
class ScriptedServices final : public services::Advertising,
                               public services::ConsentPlatform,
                               public services::ConsentInformation,
                               public services::PlayServices,
                               public services::UrlOpener,
                               public services::Trace {
public:
    explicit ScriptedServices(support::Log& log) : log_(log) {}

    // One object fills the five places; the consent information is reached through `information()`
    // instead.
    const services::Services all{*this, *this, *this, *this, *this};

    services::ConsentStatus consentStatus = services::ConsentStatus::unknown;
    bool formAvailable = false;
    bool supported = true;
    bool adMobSupported = true;
    bool interstitialLoaded = false;
    int playServicesResult = success;
    bool userResolvable = false;
    /// The call that is logged under this text throws instead.
    std::string failingCall;

    // Shared with the shell code, so a test can emit events on an advert after its screen has
    // gone. A new advert replaces the old one here.
    std::shared_ptr<services::BannerView> lastBanner;
    std::shared_ptr<services::Interstitial> lastInterstitial;

private:
    class Banner;
    class FullScreenAdvert;

    void called(const std::string& call) const;

    // Queries like this one answer from the fields and leave no line in the log.
    bool isSupported() const override { return supported; }
    bool supportsAdMob() const override { return adMobSupported; }
    std::string version() const override;
    void setUpAdMob(const std::optional<std::string>& id) override {
        called("set up " + id.value_or("without ID"));
    }
    void initialise() override { called("initialise"); }
    std::shared_ptr<services::BannerView> createBannerView() override;
    std::shared_ptr<services::Interstitial> createInterstitial() override;

    ConsentInformation& information() override { return *this; }
    void loadForm() override { called("load form"); }
    void showForm() override { called("show form"); }
    void requestUpdate(const services::ConsentRequestParameters& parameters) override;
    bool isFormAvailable() const override { return formAvailable; }
    services::ConsentStatus status() const override { return consentStatus; }

    int checkAvailability() override { return playServicesResult; }
    bool isUserResolvable(int /*result*/) const override { return userResolvable; }
    void showErrorDialog(int result) override { called("dialog " + std::to_string(result)); }

    void openInNewWindow(const std::string& address) override { called("open " + address); }
    // The prefix tells traced lines from service calls in the same log.
    void write(std::string_view line) override { called("> " + std::string(line)); }

    support::Log& log_;
};
