// Preloaded into a program, this watches two of its calls to SDL and writes probe.log:
//
//   picture TIME                        the first picture has reached the window
//   sound TIME BEFORE AFTER AUDIBLE     bytes queued before and after a top-up, and whether it ends in sound

#include <algorithm>
#include <chrono>
#include <fstream>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

namespace {

std::ostream& record(const char* event) {
    static std::ofstream log("probe.log");
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return log << event << ' ' << std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    static const auto update = real<decltype(SDL_UpdateWindowSurfaceRects)>("SDL_UpdateWindowSurfaceRects");
    static bool first = true;
    const int result = update(window, rects, numrects);
    if (std::exchange(first, false)) record("picture") << '\n';
    return result;
}

int SDL_QueueAudio(SDL_AudioDeviceID dev, const void* data, Uint32 len) {
    static const auto queue = real<decltype(SDL_QueueAudio)>("SDL_QueueAudio");
    const auto* end = static_cast<const char*>(data) + len;
    const bool audible = std::any_of(end - std::min(len, 16U), end, [](char byte) { return byte != 0; });
    const Uint32 before = SDL_GetQueuedAudioSize(dev);
    record("sound") << ' ' << before << ' ' << before + len << ' ' << audible << '\n';
    return queue(dev, data, len);
}
