/*
 * Takes one movie through the frames of its button: 1 idle, 5 shown, 10 hidden, 15 shown again.
 * Frame scripts arm the control that stands on their frame, and the click handlers change the
 * display, send the parent screen to its next frame and then move this timeline. The loader made
 * on the idle frame serves the whole cycle, so showing a hidden movie again needs no second load.
 */
#include "movie_loader_button.h"

#include <string>

#include "lesson_player/lesson_frame_table.h"

namespace shell {

using namespace loader_button;

MovieLoaderButton::MovieLoaderButton(const runtime::ClipSetup& setup, const LoaderButtonEntry& tableEntry)
    : Clip(setup), entry(tableEntry) {
    addFrameScript(idleFrame, [this] { onIdleFrame(); });
    addFrameScript(shownFrame, [this] { onShownFrame(); });
    addFrameScript(hiddenFrame, [this] { onHiddenFrame(); });
    // The same script as on frame 5 lets a movie be hidden again, so the timeline can go 5, 10,
    // 15, 10 and so on.
    addFrameScript(shownAgainFrame, [this] { onShownFrame(); });
}

void MovieLoaderButton::onIdleFrame() {
    stop();
    btn_funk_jalar->tapped.arm(*this, &MovieLoaderButton::loadUnloadClickHandler);
    loader_funk =
        std::make_shared<runtime::Loader>(stage(), "loader_funk_" + std::to_string(entry.memberNumber));
    loader_funk->loaded.arm(*this, &MovieLoaderButton::loadCompleteHandler);
    _urlRequest_funk = {std::string(entry.moviePath)};
    lc_funk = {.checkPolicyFile = false,
               .classSpace = runtime::LoadContext::ClassSpace::holder,
               .securityDomain = std::nullopt};
}

void MovieLoaderButton::onShownFrame() {
    btn_remove_child->tapped.arm(*this, &MovieLoaderButton::removeClickHandler);
}

void MovieLoaderButton::onHiddenFrame() {
    stopAllSounds();
    parkMovie();
    btn_readd_child->tapped.arm(*this, &MovieLoaderButton::readdClickHandler);
}

void MovieLoaderButton::loadUnloadClickHandler() {
    if (loader_funk->isOnDisplay()) {
        loader_funk->unloadAndStop();
        removeChild(*loader_funk);
    } else {
        loader_funk->load(_urlRequest_funk, lc_funk);
        addChild(*loader_funk);
    }
    sendScreenTo(screen::requestAdvertFrame);
    goToAndStop(shownFrame);
}

void MovieLoaderButton::removeClickHandler() {
    // With the loader already gone from this clip there is nothing to hide, and neither timeline
    // may move.
    if (!holds(*loader_funk)) return;
    removeChild(*loader_funk);
    // The screen moves first, so an interstitial is up before the lesson falls silent.
    sendScreenTo(entry.hideScreenFrame);
    goToAndStop(hiddenFrame);
}

void MovieLoaderButton::readdClickHandler() {
    addChild(*loader_funk);
    sendScreenTo(screen::requestAdvertFrame);
    goToAndStop(shownAgainFrame);
}

// A movie that was hidden while it was still loading is parked as it arrives.
void MovieLoaderButton::loadCompleteHandler() {
    if (!loader_funk->isOnDisplay()) parkMovie();
}

void MovieLoaderButton::parkMovie() {
    // The weak pointer does not keep an unloaded movie alive. If the lock fails there is nothing
    // to park yet, and loadCompleteHandler tries again.
    movieTimeline = loader_funk->content();
    if (const auto timeline = movieTimeline.lock()) timeline->goToAndStop(lesson_player::parkFrame);
}

void MovieLoaderButton::sendScreenTo(Frame frame) {
    if (Clip* languageScreen = parent()) languageScreen->goToAndStop(frame);
}

}  // namespace shell
