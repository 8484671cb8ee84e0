/*
 * Searches the tree below `top` depth first, from the last child back. A hidden clip is passed
 * over with everything inside it.
 */
#include "support/clips.h"

#include <stdexcept>
#include <string>

#include "runtime/movie_instance.h"

namespace support {

runtime::Clip* findShown(const runtime::Clip& top, std::string_view label) {
    for (auto child = top.children().rbegin(); child != top.children().rend(); ++child) {
        runtime::Clip& clip = **child;
        if (!clip.isShown()) continue;
        const auto* movie = clip.rootedMovie();
        // A clip is tested before its contents, so a holder wins over a clip inside it with the
        // same label.
        if (clip.name() == label || clip.className() == label || (movie && movie->path() == label))
            return &clip;
        if (auto* inside = findShown(clip, label)) return inside;
    }
    return nullptr;
}

runtime::Clip& shown(const runtime::Clip& top, std::string_view label) {
    if (auto* clip = findShown(top, label)) return *clip;
    throw std::runtime_error(std::string(label) + " is not shown");
}

}  // namespace support
