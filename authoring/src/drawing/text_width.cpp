/*
 * Measures a line by laying it out with Pango at the one size runtime::shapingSize and scaling the
 * pixel width linearly to the style's size.
 */
#include "drawing/text_width.h"

#include <memory>

#include <pango/pangocairo.h>

namespace authoring {

double textWidth(const std::string& text, const TextStyle& style) {
    using Font = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;
    const Font font(pango_font_description_from_string(std::string(runtime::typeface).c_str()),
                    pango_font_description_free);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    // Pango counts sizes in units of 1/PANGO_SCALE, and an absolute size does not depend on the
    // screen's resolution.
    pango_font_description_set_absolute_size(font.get(), runtime::shapingSize * PANGO_SCALE);

    const std::unique_ptr<PangoContext, decltype(&g_object_unref)> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_layout_new(context.get()),
                                                                         g_object_unref);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // A style at half the shaping size gets half the measured width: 120 pixels become 60.
    return width * style.size / runtime::shapingSize;
}

}  // namespace authoring
