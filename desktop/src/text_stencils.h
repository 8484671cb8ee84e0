#pragma once

#include <map>
#include <string>
#include <tuple>

#include "cairo_objects.h"
#include "runtime/movie.h"

namespace desktop {

/// How far, in stage units, a letter may reach beyond the bounds of its text.
inline constexpr double textOverhang = 1;

/// Lines of text as masks, each shaped once and from its outlines, so that letters keep their
/// spacing at every scale.
class TextStencils {
public:
    struct Stencil {
        Surface mask;
        int left = 0;  ///< Of the mask, in pixels from the text's origin.
        int top = 0;
    };

    /// Valid until the next call.
    const Stencil& of(const runtime::Text& text, double scale);

private:
    Stencil cut(const runtime::Text& text) const;

    double scale_ = 0;
    std::map<std::tuple<std::string, double, double, int>, Stencil, std::less<>> stencils_;
};

}  // namespace desktop
