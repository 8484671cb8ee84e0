// Preloaded into a program, this takes away its window's pixels once there is a file named "fail".

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    static const auto real =
        reinterpret_cast<decltype(&SDL_GetWindowSurface)>(dlsym(RTLD_NEXT, "SDL_GetWindowSurface"));
    return access("fail", F_OK) == 0 ? nullptr : real(window);
}
