/*
 * Opens an SDL window on a stage, passes input to the stage and shows what the painter draws.
 * Mouse positions are turned into stage points on the way in. Painting goes straight into SDL's
 * surface for the window, and only the rectangles that the painter reports are sent to the
 * display. A change of size or an exposure makes the painter forget, as the pixels shown before
 * may be gone.
 */
#include "desktop/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <SDL.h>

namespace desktop {
namespace {

/// In stage units.
constexpr double wheelStep = 56;

// Must be called straight after the SDL call that failed, since SDL keeps only its latest error.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Lets the click that brings the window to the front reach the stage as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw failure("no display to open a window on");

    // X11 takes pixels as they are. A GL context behind them would cost 88 MB for nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// A whole multiple of the stage's size if the display has room for that and a title bar.
double openingScale(runtime::Size stage) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
    const double room = std::min(display.w / stage.width, 0.93 * display.h / stage.height);
    // A stage of 640 by 480 on a display of 1920 by 1050 has room for min(3, 2.03), and opens at
    // 2. Below 1 the fraction is kept, as rounding it down would give a window of no size.
    return room < 1 ? room : std::floor(room);
}

}  // namespace

Window::Window(const std::string& title, runtime::Stage& stage) : stage_(stage) {
    startVideo();
    const runtime::Size size = stage.size();
    const double scale = openingScale(size);
    const auto width = static_cast<int>(std::lround(size.width * scale));
    const auto height = static_cast<int>(std::lround(size.height * scale));

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw failure("cannot open a window");
    SDL_SetWindowMinimumSize(window_, width / 4, height / 4);
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// SDL tells of each change of size but not of the end of a drag, so a resize counts as going on
// until 120 ms pass without one.
bool Window::isBeingResized() const {
    return std::chrono::steady_clock::now() - lastResize_ < std::chrono::milliseconds(120);
}

void Window::waitForInput(std::optional<runtime::Seconds> limit) {
    // Given no event to fill, SDL leaves what arrives in the queue for deliverInput. The limit is
    // rounded up, because a wait of 0.4 ms cut to 0 would return at once and keep the caller
    // spinning.
    SDL_WaitEventTimeout(nullptr, limit ? static_cast<int>(std::ceil(*limit * 1000)) : -1);
}

void Window::deliverInput() {
    for (SDL_Event event; SDL_PollEvent(&event);) deliver(event);
}

// SDL reports a finger as the left button of a mouse.
void Window::deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage_.press(onStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                stage_.release(onStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: stage_.move(onStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            // SDL counts turning away from the user as positive, so the sign is reversed: one
            // notch that way scrolls by -56. Fine wheels and touchpads send fractions.
            stage_.scroll(onStage(event.wheel.mouseX, event.wheel.mouseY), -wheelStep * event.wheel.preciseY);
            break;
        case SDL_WINDOWEVENT: {
            const bool resized = event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            if (resized) lastResize_ = std::chrono::steady_clock::now();
            if (resized || event.window.event == SDL_WINDOWEVENT_EXPOSED) painter_.forget();
            break;
        }
        default: break;
    }
}

runtime::Point Window::onStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // Events come in window units, which on a dense display are larger than the surface's pixels,
    // so the fit is made for the window's size. Adding 0.5 aims at the middle of the unit.
    return Fit(stage_.size(), width, height).toStage({x + 0.5, y + 0.5});
}

void Window::paint() {
    // Asked for on every painting, since a change of size makes SDL's earlier surface invalid.
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) throw failure("cannot draw in the window");
    const Uint32 format = surface->format->format;
    // Both have 32 bits a pixel with the colours in the same places, and differ only in the unused
    // byte or opacity.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
        throw std::runtime_error("the display does not have 24-bit colour");
    }

    std::vector<SDL_Rect> painted;
    for (const PixelRect& area :
         painter_.paint(stage_, {surface->pixels, surface->w, surface->h, surface->pitch})) {
        painted.push_back({area.x, area.y, area.width, area.height});
    }
    if (!painted.empty())
        SDL_UpdateWindowSurfaceRects(window_, painted.data(), static_cast<int>(painted.size()));
}

}  // namespace desktop
