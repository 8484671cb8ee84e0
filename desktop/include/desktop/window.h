#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "desktop/painter.h"
#include "runtime/stage.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// Shows a stage and hands it the mouse or the finger.
class Window {
public:
    /// Throws std::runtime_error if there is no display.
    Window(const std::string& title, runtime::Stage& stage);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool isOpen() const { return open_; }
    /// Whether its size has changed within the last moment.
    bool isBeingResized() const;

    /// Sleeps until there is input, or at most for `limit`.
    static void waitForInput(std::optional<runtime::Seconds> limit);
    void deliverInput();
    void paint();

private:
    void deliver(const SDL_Event& event);
    runtime::Point onStage(int x, int y) const;

    runtime::Stage& stage_;
    SDL_Window* window_ = nullptr;
    Painter painter_;
    bool open_ = true;
    std::chrono::steady_clock::time_point lastResize_;
};

}  // namespace desktop
