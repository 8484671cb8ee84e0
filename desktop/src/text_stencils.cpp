#include "text_stencils.h"

#include <cmath>

namespace desktop {

const TextStencils::Stencil& TextStencils::of(const runtime::Text& text, double scale) {
    if (scale != scale_) stencils_.clear();
    scale_ = scale;

    const auto key = std::tie(text.characters, text.width, text.size, text.weight);
    const auto found = stencils_.find(key);
    return found != stencils_.end() ? found->second : stencils_.emplace(key, cut(text)).first->second;
}

TextStencils::Stencil TextStencils::cut(const runtime::Text& text) const {
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(std::string(runtime::typeface).c_str()));
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(text.weight));
    pango_font_description_set_absolute_size(font.get(), runtime::shapingSize * PANGO_SCALE);

    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.characters.c_str(), -1);

    const runtime::Rect box = boundsOf(text).movedBy(text.origin * -1).grownBy(textOverhang);
    const auto pixels = [&](double length) { return static_cast<int>(std::floor(length * scale_)); };
    Stencil stencil{
        Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, pixels(box.width) + 1, pixels(box.height) + 1)),
        pixels(box.x), pixels(box.y)};

    const Context cr(cairo_create(stencil.mask.get()));
    cairo_move_to(cr.get(), -stencil.left, -stencil.top);
    cairo_scale(cr.get(), scale_ * text.size / runtime::shapingSize,
                scale_ * text.size / runtime::shapingSize);
    pango_cairo_layout_line_path(cr.get(), pango_layout_get_line_readonly(layout.get(), 0));
    cairo_fill(cr.get());
    return stencil;
}

}  // namespace desktop
