#include "desktop/browser.h"

#include <SDL.h>

namespace desktop {

// SDL hands the address to xdg-open as one argument, with no shell between, and does not wait for it.
void Browser::openInNewWindow(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

}  // namespace desktop
