/*
 * Starts two independent chains from the first frame: a consent request and a button that toggles
 * the content movie. A successful update leads to a form or straight to checkConsentAndShowAd,
 * through which every path to the banner runs; a failed update, or a form that fails to load, ends
 * its chain with no banner. onStartFrame sets consentInformation before it arms the handlers that
 * read it. toLoad and contentLoader change together in startClickHandler, so while toLoad is false
 * there is a loader to unload.
 */
#include "launcher_timeline.h"

#include <string>

namespace shell {
namespace {

constexpr runtime::Point offScreen{6000, 4000};

}  // namespace

LauncherTimeline::LauncherTimeline(const runtime::ClipSetup& setup, const services::Services& deviceServices)
    : Clip(setup), device(deviceServices) {
    addFrameScript(launcher::startFrame, [this] { onStartFrame(); });
    // This frame has no script here, but startClickHandler jumps to it, so it is named alongside
    // the scripted one.
    requireFrame(launcher::tappedFrame);
}

void LauncherTimeline::onStartFrame() {
    device.advertising.setUpAdMob(std::nullopt);

    // Outcomes arrive between frames, so the handlers hear of the first request as well.
    params = {.tagForUnderAgeOfConsent = false};
    device.consent.information().requestUpdate(params);
    consentInformation = &device.consent.information();
    consentInformation->updateSucceeded.arm(*this, &LauncherTimeline::updateSuccessHandler);
    consentInformation->updateFailed.arm(*this, &LauncherTimeline::updateFailureHandler);
    consentInformation->requestUpdate(params);

    stop();
    button_1->tapped.arm(*this, &LauncherTimeline::startClickHandler);
    toLoad = true;
}

void LauncherTimeline::updateSuccessHandler() {
    device.trace.write("updateSuccessHandler");
    if (consentInformation->isFormAvailable()) {
        // Both outcomes are armed before the load starts, so neither can be missed.
        device.consent.formLoaded.arm(*this, &LauncherTimeline::loadFormSuccessHandler);
        device.consent.formFailedToLoad.arm(*this, &LauncherTimeline::loadFormFailureHandler);
        device.consent.loadForm();
    } else {
        checkConsentAndShowAd();
    }
}

void LauncherTimeline::updateFailureHandler(const services::ConsentError& error) {
    device.trace.write("updateFailureHandler");
    device.trace.write("ERROR: [" + std::to_string(error.id) + "] " + error.message);
}

void LauncherTimeline::loadFormSuccessHandler() {
    // A loaded form is shown only while consent is still required. With any other status the flow
    // goes on as if the form had been dismissed.
    if (device.consent.information().status() == services::ConsentStatus::required) {
        device.consent.formDismissed.arm(*this, &LauncherTimeline::dismissHandler);
        device.consent.showForm();
    } else {
        checkConsentAndShowAd();
    }
}

void LauncherTimeline::loadFormFailureHandler() {
    // The flow ends here, without advertising.
}

void LauncherTimeline::dismissHandler() {
    checkConsentAndShowAd();
}

void LauncherTimeline::checkConsentAndShowAd() {
    // The consent status is read afresh here, after any form has closed, and it comes before
    // initialise(), so a refusal leaves the advertising service uninitialised.
    if (!allowsAdvertising(consentInformation->status())) return;
    if (!device.advertising.isSupported() || !device.advertising.supportsAdMob()) return;
    device.advertising.initialise();
    showAd();
}

// This banner has no ad unit and stands off the screen: the launcher shows the user no advertising.
void LauncherTimeline::showAd() {
    const auto adView = device.advertising.createBannerView();
    adView->useAdaptiveSize();
    adView->setAdUnitId("");
    adView->placeAt(offScreen);
    adView->loaded.arm(*this, &LauncherTimeline::adReceivedHandler);
    adView->failed.arm(*this, &LauncherTimeline::adErrorHandler);
    adView->load();
    adView->show();
}

void LauncherTimeline::adReceivedHandler() {
    device.trace.write("Ad Received");
}

void LauncherTimeline::adErrorHandler(int errorCode) {
    device.trace.write("ERROR: " + std::to_string(errorCode));
}

void LauncherTimeline::startClickHandler() {
    if (toLoad) {
        contentLoader = std::make_shared<runtime::Loader>(stage(), "contentLoader");
        contentLoader->load({std::string(content::moviePath)});
        addChild(*contentLoader);
    } else {
        // The loader is unloaded and taken off the display before the pointer is cleared, since
        // both calls dereference it. The next tap makes a new loader.
        contentLoader->unload();
        removeChild(*contentLoader);
        contentLoader = nullptr;
    }
    goToAndStop(launcher::tappedFrame);
    toLoad = !toLoad;
}

}  // namespace shell
