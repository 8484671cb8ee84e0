/*
 * Writes an image's pixels to a PNG file through cairo, and throws when cairo reports a failure.
 */
#include "desktop/image.h"

#include <stdexcept>

#include "cairo_objects.h"

namespace desktop {

void Image::savePng(const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(surfaceOn(pixels()).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace desktop
