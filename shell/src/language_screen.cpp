/*
 * Runs one language's page. The set-up frame reports on Play services, decides about adverts,
 * starts a banner and an interstitial if they are allowed, and moves on to the ready frame. Later
 * frames request and show that same interstitial, and pass over it if none was created. Exceptions
 * from starting the adverts go to the trace, and the page carries on.
 */
#include "language_screen.h"

#include <exception>

namespace shell {
namespace {

std::string trueOrFalse(bool value) {
    return value ? "true" : "false";
}

/// A fault in the advertising service must not keep the user from the lessons.
void guarded(services::Trace& trace, const auto& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        trace.write(error.what());
    }
}

}  // namespace

// The language, services and settings are kept as references, so they must outlive the screen.
LanguageScreen::LanguageScreen(const runtime::ClipSetup& setup, const Language& screenLanguage,
                               const services::Services& deviceServices, const Settings& buildSettings)
    : Clip(setup), language(screenLanguage), device(deviceServices), settings(buildSettings) {
    addFrameScript(screen::setUpFrame, [this] { onSetUpFrame(); });
    addFrameScript(screen::readyFrame, [this] { onReadyFrame(); });
    addFrameScript(screen::requestAdvertFrame, [this] { onRequestAdvertFrame(); });
    addFrameScript(screen::showAdvertFrame, [this] { onShowAdvertFrame(); });
    // This frame has no script, but asking for it here refuses a movie without it.
    requireFrame(screen::noAdvertFrame);
}

void LanguageScreen::onSetUpFrame() {
    ACCOUNT_ID = settings.adMobApplicationId;
    checkPlayServices();
    // Armed before the service is initialised, so that no report is missed.
    device.advertising.advertisingIdReported.arm(*this, &LanguageScreen::advertisingIdHandler);

    // Stays false if the decision itself throws, and then no advert starts. If only the banner
    // throws, it is already true, and the interstitial still gets its own guarded try.
    bool advertisingRuns = false;
    guarded(device.trace, [&] {
        advertisingRuns = decideOnAdvertising();
        if (advertisingRuns) startBanner();
    });
    if (advertisingRuns) guarded(device.trace, [&] { startInterstitial(); });

    // The ready frame's script runs inside this call, so the set-up has to be finished by now.
    goToAndStop(screen::readyFrame);
}

void LanguageScreen::onReadyFrame() {
    for (childIndex = 0; childIndex < children().size(); ++childIndex) {
        // Stage sends a tap to the parents of the clip that was hit, so touching anything within a
        // child brings that whole child forward.
        Clip& child = *children()[childIndex];
        child.tapped.arm(*this, &LanguageScreen::bringToFrontHandler, &child);
    }
    btn_courses->tapped.arm(*this, &LanguageScreen::coursesLinkHandler);
}

void LanguageScreen::onRequestAdvertFrame() {
    // There is no interstitial if adverts were ruled out or the set-up failed before creating one.
    if (interstitial) interstitial->load();
}

void LanguageScreen::onShowAdvertFrame() {
    // The request may have failed or still be under way, and then the page simply goes without the
    // advert.
    if (interstitial && interstitial->isLoaded()) interstitial->show();
    // The button is placed for this frame as well as the ready frame, so both scripts arm it.
    btn_courses->tapped.arm(*this, &LanguageScreen::coursesLinkHandler);
}

// The outcome is only reported: decideOnAdvertising does not look at it.
void LanguageScreen::checkPlayServices() {
    result = device.playServices.checkAvailability();
    if (result == services::PlayServices::success) {
        device.trace.write("Google Play Services are Available");
    } else if (device.playServices.isUserResolvable(result)) {
        device.playServices.showErrorDialog(result);
    } else {
        device.trace.write("Google Play Services aren't available on this device");
    }
}

bool LanguageScreen::decideOnAdvertising() {
    const services::Advertising& advertising = device.advertising;
    device.trace.write("Adverts Supported:       " + trueOrFalse(advertising.isSupported()));
    device.trace.write("Adverts Version:         " + advertising.version());
    // Consent is read as it stands now. An answer given later has no effect on this page unless
    // the set-up frame runs again.
    return advertising.isSupported() && advertising.supportsAdMob() &&
           allowsAdvertising(device.consent.information().status());
}

void LanguageScreen::startBanner() {
    device.advertising.setUpAdMob(ACCOUNT_ID);
    device.advertising.initialise();
    adView = device.advertising.createBannerView();
    adView->useAdaptiveSize();
    adView->setAdUnitId(settings.bannerAdUnitId);
    adView->align(services::Alignment::centre, services::Alignment::start);
    adView->load();
    adView->show();
}

void LanguageScreen::startInterstitial() {
    interstitial = device.advertising.createInterstitial();
    interstitial->setAdUnitId(settings.interstitialAdUnitId);
    interstitial->load();
    // Arming after load is soon enough, because events are never sent from inside the call that
    // asks for them.
    interstitial->failed.arm(*this, &LanguageScreen::errorHandler);
    interstitial->shown.arm(*this, &LanguageScreen::interstitial_showHandler);
    interstitial->dismissed.arm(*this, &LanguageScreen::interstitial_dismissedHandler);
}

void LanguageScreen::bringToFrontHandler(Clip* child) {
    // The child is already on the page; this relies on addChild moving it to the top.
    addChild(*child);
}

void LanguageScreen::coursesLinkHandler() {
    // Nothing is put between host and path, so coursesPath must begin with its own slash.
    device.urlOpener.openInNewWindow("https://" + settings.webHost + std::string(language.coursesPath));
}

void LanguageScreen::advertisingIdHandler(const services::AdvertisingId& report) {
    device.trace.write(report.id);
    device.trace.write(trueOrFalse(report.limitAdTracking));
}

void LanguageScreen::errorHandler(int errorCode) {
    // There is no space before the number, so code 1 is written as Error1.
    device.trace.write("Error" + std::to_string(errorCode));
}

void LanguageScreen::interstitial_showHandler() {
    device.trace.write("interstitial shown");
}

void LanguageScreen::interstitial_dismissedHandler() {
    device.trace.write("interstitial dismissed");
}

}  // namespace shell
