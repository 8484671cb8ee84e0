/*
 * Pairs cairo's handles with the functions that destroy them, and makes a surface over pixels.
 */
#pragma once

#include <cairo.h>

#include "desktop/painter.h"
#include "owned.h"

namespace desktop {

using Context = Owned<cairo_t, cairo_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Region = Owned<cairo_region_t, cairo_region_destroy>;

// The surface draws straight into the pixels without copying them, so they must outlive it.
inline Surface surfaceOn(const Pixels& pixels) {
    return Surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels.data),
                                                       CAIRO_FORMAT_RGB24, pixels.width, pixels.height,
                                                       pixels.bytesPerRow));
}

}  // namespace desktop
