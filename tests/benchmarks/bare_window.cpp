// The yardstick for start-up: the least that shows one line of text in a window of the app's size.

#include <SDL.h>
#include <pango/pangocairo.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 412, 892, 0);
    const SDL_Surface* pixels = SDL_GetWindowSurface(window);
    if (!pixels) return 1;

    cairo_t* cr = cairo_create(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24,
                                            pixels->w, pixels->h, pixels->pitch));
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(layout, pango_font_description_from_string("Inter 20"));
    pango_layout_set_text(layout, "One line of text", -1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    pango_cairo_show_layout(cr, layout);

    const SDL_Rect all{0, 0, pixels->w, pixels->h};
    return SDL_UpdateWindowSurfaceRects(window, &all, 1);
}
