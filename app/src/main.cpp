#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <utility>

#include "app/app.h"
#include "desktop/browser.h"
#include "desktop/sample_clock.h"
#include "desktop/window.h"

namespace {

using runtime::Seconds;

/// While anything moves or sounds, the device is topped up this often, and painted every other time.
constexpr Seconds tickInterval = 0.008;
constexpr Seconds paintInterval = 0.015;
/// How long painting afresh after a resize may take on a large display.
constexpr Seconds slowestPaint = 0.25;

class Stopwatch {
public:
    /// The time since the last lap.
    Seconds lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<Seconds>(now - std::exchange(lapStart_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point lapStart_ = std::chrono::steady_clock::now();
};

std::unique_ptr<desktop::SoundDevice> startSound(app::App& app, services::Trace& trace) {
    if (!app.loadSounds()) return nullptr;
    auto device = desktop::SoundDevice::open();
    if (!device) trace.write("There is no sound device; carrying on without sound");
    return device;
}

void run(app::App& app, desktop::Window& window, desktop::SampleClock& clock) {
    const auto play = [&](std::span<desktop::Sample> samples) { app.play(samples); };
    const auto timeToNextTick = [&] { return clock.isWatchingDevice() ? 0 : app.timeToNextChange(); };

    Stopwatch stopwatch;
    Seconds sincePaint = 0;
    while (window.isOpen()) {
        const Seconds elapsed = stopwatch.lap();
        sincePaint += elapsed;
        if (timeToNextTick() == 0) clock.tick(elapsed, play, window.isBeingResized() ? slowestPaint : 0);

        const std::optional<Seconds> stillFor = timeToNextTick();
        const bool busy = stillFor == 0;
        // Painting afresh for every step of a resize would starve the sound.
        if (!busy || (sincePaint >= paintInterval && !window.isBeingResized())) {
            window.paint();
            sincePaint = 0;
        }

        desktop::Window::waitForInput(busy ? tickInterval : stillFor);
        if (!busy) {
            clock.rest();
            // Time spent asleep passes in silence, before the input that ended it.
            app.stage().advance(std::min(stopwatch.lap(), stillFor.value_or(0)));
        }
        window.deliverInput();
    }
}

int reportFailure(const std::exception& error) {
    std::cerr << "grooves: " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main() try {
    services::StreamTrace trace(std::cerr);
    desktop::Browser browser;
    app::App app(runtime::moviesIn(app::programFolder()), browser, trace);

    desktop::Window window("Seventy Grooves", app.stage());
    window.paint();
    desktop::SampleClock clock(startSound(app, trace), trace);
    try {
        run(app, window, clock);
    } catch (const std::exception& error) {
        // Unwinding would close the sound device, and a stuck one ends the program as if all were well.
        std::_Exit(reportFailure(error));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    return reportFailure(error);
}
