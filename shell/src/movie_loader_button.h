#pragma once

#include <memory>

#include "runtime/loader.h"
#include "shell_tables/loader_buttons.h"

namespace shell {

/// Stands on a language screen and owns one movie, which it loads, shows, hides, parks, shows again
/// and unloads. Its whole state is its frame and whether its loader is on the display.
class MovieLoaderButton final : public runtime::Clip {
public:
    MovieLoaderButton(const runtime::ClipSetup& setup, const LoaderButtonEntry& tableEntry);

private:
    void onIdleFrame();
    void onShownFrame();
    void onHiddenFrame();

    void loadUnloadClickHandler();
    void removeClickHandler();
    void readdClickHandler();
    void loadCompleteHandler();

    void parkMovie();
    void sendScreenTo(Frame frame);

    const LoaderButtonEntry& entry;

    runtime::PlacedClip btn_funk_jalar = placed("btn_funk_jalar", {loader_button::idleFrame});
    runtime::PlacedClip btn_readd_child = placed("btn_readd_child", {loader_button::hiddenFrame});
    runtime::PlacedClip btn_remove_child =
        placed("btn_remove_child", {loader_button::shownFrame, loader_button::shownAgainFrame});
    std::shared_ptr<runtime::Loader> loader_funk;
    runtime::LoadRequest _urlRequest_funk;
    runtime::LoadContext lc_funk;
    std::weak_ptr<runtime::Timeline> movieTimeline;
};

}  // namespace shell
