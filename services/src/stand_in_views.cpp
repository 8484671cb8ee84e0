/*
 * Loads the placeholder movies and turns taps on their buttons into events. Buttons are armed in
 * the script of frame 1, not in the constructor, because a timeline places a frame's clips just
 * before it runs the script.
 */
#include "stand_in_views.h"

namespace services {
namespace {

template <class View>
std::shared_ptr<View> loadView(runtime::Stage& stage, std::string_view path, std::string_view className) {
    try {
        // The cast is unchecked and relies on the root being built as the View class named here.
        return std::static_pointer_cast<View>(
            stage.instantiate(std::string(path), {.root = runtime::clipClass<View>(className)}));
    } catch (const runtime::BadMovie&) {
        // Only a bad movie gives null; other exceptions go on to the caller.
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<ConsentForm> ConsentForm::load(runtime::Stage& stage) {
    return loadView<ConsentForm>(stage, consent_form::moviePath, consent_form::className);
}

ConsentForm::ConsentForm(const runtime::ClipSetup& setup) : Clip(setup) {
    addFrameScript(1, [this] {
        consent_accept->tapped.arm(*this, &ConsentForm::close, true);
        consent_decline->tapped.arm(*this, &ConsentForm::close, false);
    });
}

void ConsentForm::close(bool accepted) {
    // The form leaves the display first, so handlers of the answer find it gone. Stage::tap still
    // holds the form during a tap, which keeps it alive for the emit.
    stage().display().removeChild(*this);
    answered.emit(accepted);
}

std::shared_ptr<InterstitialView> InterstitialView::load(runtime::Stage& stage) {
    return loadView<InterstitialView>(stage, interstitial_view::moviePath, interstitial_view::className);
}

InterstitialView::InterstitialView(const runtime::ClipSetup& setup) : Clip(setup) {
    addFrameScript(1, [this] { interstitial_close->tapped.arm(*this, &InterstitialView::close); });
}

void InterstitialView::close() {
    stage().display().removeChild(*this);
    closed.emit();
}

std::shared_ptr<runtime::Clip> loadBannerView(runtime::Stage& stage) {
    return loadView<runtime::Clip>(stage, banner_view::moviePath, "");
}

}  // namespace services
