/*
 * Stops on the language menu and goes to a language's frame when its button is tapped.
 */
#include "content_timeline.h"

namespace shell {

ContentTimeline::ContentTimeline(const runtime::ClipSetup& setup) : Clip(setup) {
    for (const Language& language : languages) {
        languageButtons.push_back(placed(language.button, {content::menuFrame}));
        // A movie that lacks a language's frame is refused on construction, not at the tap.
        requireFrame(language.rootFrame);
    }
    addFrameScript(content::menuFrame, [this] { onMenuFrame(); });
}

void ContentTimeline::onMenuFrame() {
    stop();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // The constructor added the buttons in the order of languages, so one index serves both.
        languageButtons[i]->tapped.arm(*this, &ContentTimeline::languageClickHandler, languages[i].rootFrame);
    }
}

void ContentTimeline::languageClickHandler(Frame languageFrame) {
    goToAndStop(languageFrame);
}

}  // namespace shell
