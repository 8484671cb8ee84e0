/*
 * Shapes text once with Pango at a large fixed size, then applies one scale factor to both the
 * measured width and the drawn outline, so that the two agree.
 */
#include "lettering/line.h"

namespace lettering {
namespace {

constexpr const char* typeface = "Inter";
/// Text is shaped at this size, where fitting glyphs to pixels no longer matters, and scaled down.
constexpr double shapingSize = 1000;

PangoLayout* newLayout() {
    // Created on the first call and shared by every later layout, which takes its own reference to
    // it.
    static const std::unique_ptr<PangoContext, decltype(&g_object_unref)> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    return pango_layout_new(context.get());
}

}  // namespace

Line::Line(const std::string& characters, double size, int weight)
    : layout_(newLayout(), g_object_unref), scale_(size / shapingSize) {
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_from_string(typeface), pango_font_description_free);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font.get(), shapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());
    pango_layout_set_text(layout_.get(), characters.c_str(), -1);
}

double Line::width() const {
    int width = 0;
    // The width comes in whole pixels at the shaping size. For size 20 the scale is 0.02, so a
    // pixel there is only 0.02 units here.
    pango_layout_get_pixel_size(layout_.get(), &width, nullptr);
    return width * scale_;
}

void Line::addOutlineTo(cairo_t* cr) const {
    cairo_save(cr);
    cairo_scale(cr, scale_, scale_);
    // Scaling moves no point already set, so the line starts at the caller's current point. The
    // path also outlives cairo_restore, which brings back only the matrix and other state.
    pango_cairo_layout_line_path(cr, pango_layout_get_line_readonly(layout_.get(), 0));
    cairo_restore(cr);
}

}  // namespace lettering
