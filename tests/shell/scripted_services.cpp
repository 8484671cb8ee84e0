/*
 * Carries out the scripted service calls and creates the adverts. Calls that change something go
 * through `called`, which throws or adds their text to the log. The banner and the interstitial
 * report through a reference to the services object, so it must outlive them.
 */
#include "scripted_services.h"

#include <stdexcept>

using services::Alignment;

class ScriptedServices::Banner final : public services::BannerView {
public:
    explicit Banner(const ScriptedServices& script) : script_(script) {}

    void useAdaptiveSize() override { script_.called("banner adaptive"); }
    void setAdUnitId(const std::string& id) override { script_.called("banner unit '" + id + "'"); }
    void placeAt(runtime::Point at) override {
        // The cast drops the fraction, so 6000.0 is logged as 6000.
        script_.called("banner at " + std::to_string(static_cast<int>(at.x)) + " " +
                       std::to_string(static_cast<int>(at.y)));
    }
    void align(Alignment horizontal, Alignment vertical) override {
        const bool topCentre = horizontal == Alignment::centre && vertical == Alignment::start;
        script_.called(topCentre ? "banner top centre" : "banner elsewhere");
    }
    void load() override { script_.called("banner load"); }
    void show() override { script_.called("banner show"); }

private:
    const ScriptedServices& script_;
};

class ScriptedServices::FullScreenAdvert final : public services::Interstitial {
public:
    explicit FullScreenAdvert(const ScriptedServices& script) : script_(script) {}

    void setAdUnitId(const std::string& id) override { script_.called("interstitial unit '" + id + "'"); }
    void load() override { script_.called("interstitial load"); }
    bool isLoaded() const override { return script_.interstitialLoaded; }
    void show() override { script_.called("interstitial show"); }

private:
    const ScriptedServices& script_;
};

void ScriptedServices::called(const std::string& call) const {
    // Thrown before the push, so a failing call leaves no line of its own.
    if (call == failingCall) throw std::runtime_error(call + " failed");
    log_.push_back(call);
}

std::string ScriptedServices::version() const {
    // Checked here because the version is a query that is not logged and so does not go through
    // `called`.
    if (failingCall == "version") throw std::runtime_error("version failed");
    return "7.1";
}

std::shared_ptr<services::BannerView> ScriptedServices::createBannerView() {
    // Called first: if it throws, `lastBanner` keeps its old value.
    called("create banner");
    return lastBanner = std::make_shared<Banner>(*this);
}

std::shared_ptr<services::Interstitial> ScriptedServices::createInterstitial() {
    called("create interstitial");
    return lastInterstitial = std::make_shared<FullScreenAdvert>(*this);
}

void ScriptedServices::requestUpdate(const services::ConsentRequestParameters& parameters) {
    called(parameters.tagForUnderAgeOfConsent ? "update as under age" : "update");
}
