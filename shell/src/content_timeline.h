#pragma once

#include <vector>

#include "runtime/clip.h"
#include "shell_tables/languages.h"

namespace shell {

/// The root of the content movie: the language menu, with a frame for each language's screen.
class ContentTimeline final : public runtime::Clip {
public:
    explicit ContentTimeline(const runtime::ClipSetup& setup);

private:
    void onMenuFrame();
    void languageClickHandler(Frame languageFrame);

    std::vector<runtime::PlacedClip> languageButtons;  // In the order of `languages`.
};

}  // namespace shell
