/*
 * Keeps one mask for each distinct line of text at the current scale, cut when first asked for.
 * Place and colour are not part of the key, so text that moves or changes colour reuses its mask.
 */
#include "text_stencils.h"

#include <cmath>

#include "lettering/line.h"

namespace desktop {

const TextStencils::Stencil& TextStencils::of(const runtime::Text& text, double scale) {
    if (scale != scale_) stencils_.clear();
    scale_ = scale;

    const auto key = std::tie(text.characters, text.width, text.size, text.weight);
    const auto found = stencils_.find(key);
    return found != stencils_.end() ? found->second : stencils_.emplace(key, cut(text)).first->second;
}

TextStencils::Stencil TextStencils::cut(const runtime::Text& text) const {
    const runtime::Rect box = boundsOf(text).movedBy(text.origin * -1).grownBy(textOverhang);
    // Rounds outwards below zero: at scale 1.5 a box starting at -1 gives left = -2, which puts
    // the text's origin 2 pixels into the mask.
    const auto pixels = [&](double length) { return static_cast<int>(std::floor(length * scale_)); };
    Stencil stencil{
        Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, pixels(box.width) + 1, pixels(box.height) + 1)),
        pixels(box.x), pixels(box.y)};

    const Context cr(cairo_create(stencil.mask.get()));
    cairo_move_to(cr.get(), -stencil.left, -stencil.top);
    lettering::Line(text.characters, scale_ * text.size, text.weight).addOutlineTo(cr.get());
    cairo_fill(cr.get());
    return stencil;
}

}  // namespace desktop
