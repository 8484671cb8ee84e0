#pragma once

#include <memory>

#include "runtime/loader.h"
#include "services/services.h"
#include "shell_tables/frames.h"

namespace shell {

/// The root of the app's first movie. It runs the consent flow and, without waiting for that, lets
/// its one button load and unload the content movie.
class LauncherTimeline final : public runtime::Clip {
public:
    LauncherTimeline(const runtime::ClipSetup& setup, const services::Services& deviceServices);

private:
    void onStartFrame();

    void updateSuccessHandler();
    void updateFailureHandler(const services::ConsentError& error);
    void loadFormSuccessHandler();
    void loadFormFailureHandler();
    void dismissHandler();
    void checkConsentAndShowAd();

    void showAd();
    void adReceivedHandler();
    void adErrorHandler(int errorCode);

    void startClickHandler();

    const services::Services& device;

    runtime::PlacedClip button_1 = placed("button_1", {launcher::startFrame});
    services::ConsentRequestParameters params;
    services::ConsentInformation* consentInformation = nullptr;
    std::shared_ptr<runtime::Loader> contentLoader;
    bool toLoad = false;
};

}  // namespace shell
