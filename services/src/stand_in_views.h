#pragma once

#include <memory>

#include "runtime/stage.h"
#include "stand_in_names/names.h"

// Each `load` gives null if the view's movie is missing or damaged. A view shows once it is added
// to the display, and the two that take taps leave it by themselves.
namespace services {

class ConsentForm final : public runtime::Clip {
public:
    static std::shared_ptr<ConsentForm> load(runtime::Stage& stage);
    explicit ConsentForm(const runtime::ClipSetup& setup);

    runtime::Event<bool> answered;  ///< Whether the user accepted.

private:
    void close(bool accepted);

    runtime::PlacedClip consent_accept = placed(consent_form::acceptButton, {1});
    runtime::PlacedClip consent_decline = placed(consent_form::declineButton, {1});
};

class InterstitialView final : public runtime::Clip {
public:
    static std::shared_ptr<InterstitialView> load(runtime::Stage& stage);
    explicit InterstitialView(const runtime::ClipSetup& setup);

    runtime::Event<> closed;

private:
    void close();

    runtime::PlacedClip interstitial_close = placed(interstitial_view::closeButton, {1});
};

std::shared_ptr<runtime::Clip> loadBannerView(runtime::Stage& stage);

}  // namespace services
