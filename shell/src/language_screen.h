#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "services/services.h"
#include "shell/settings.h"
#include "shell_tables/languages.h"

namespace shell {

/// The page of one language. It decides once whether it advertises; after that the movie-loader
/// buttons on it send it to the frames that request and show its interstitial.
class LanguageScreen final : public runtime::Clip {
public:
    LanguageScreen(const runtime::ClipSetup& setup, const Language& screenLanguage,
                   const services::Services& deviceServices, const Settings& buildSettings);

private:
    void onSetUpFrame();
    void onReadyFrame();
    void onRequestAdvertFrame();
    void onShowAdvertFrame();

    void checkPlayServices();
    bool decideOnAdvertising();
    void startBanner();
    void startInterstitial();

    void bringToFrontHandler(runtime::Clip* child);
    void coursesLinkHandler();
    void advertisingIdHandler(const services::AdvertisingId& report);
    void errorHandler(int errorCode);
    void interstitial_showHandler();
    void interstitial_dismissedHandler();

    const Language& language;
    const services::Services& device;
    const Settings& settings;

    runtime::PlacedClip btn_funk = placed("btn_funk", {});
    runtime::PlacedClip btn_courses = placed("btn_courses", {screen::readyFrame, screen::showAdvertFrame});
    std::string ACCOUNT_ID;
    std::shared_ptr<services::Interstitial> interstitial;
    int result = services::PlayServices::success;
    std::shared_ptr<services::BannerView> adView;
    std::size_t childIndex = 0;
};

}  // namespace shell
