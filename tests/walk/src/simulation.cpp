/*
 * Drives the app by asking it for sound: `wait` sizes a buffer and has the app fill it. Taps go
 * straight to the stage, and `choose` adds a short wait so that the next step finds what the tap
 * loaded.
 */
#include "walk/simulation.h"

#include <cmath>
#include <utility>

#include "shell_tables/loader_buttons.h"
#include "support/clips.h"

namespace walk {
namespace {

constexpr runtime::Seconds aMoment = 0.05;

}  // namespace

Simulation::Simulation(runtime::MovieSource movies) : app(std::move(movies), *this, *this) {}

Sound Simulation::wait(runtime::Seconds seconds) {
    // Rounds up to whole samples. The small subtraction absorbs floating-point error: 2205.0000001
    // gives 2205, but 2205.5 gives 2206.
    Sound sound(static_cast<std::size_t>(std::ceil(seconds * desktop::sampleRate - 1e-6)));
    app.play(sound);
    return sound;
}

runtime::Clip& Simulation::shown(std::string_view label) const {
    return support::shown(stage.display(), label);
}

bool Simulation::isShown(std::string_view label) const {
    return support::findShown(stage.display(), label) != nullptr;
}

void Simulation::tap(std::string_view label) {
    stage.tap(shown(label).bounds().centre());
}

void Simulation::choose(std::string_view label) {
    tap(label);
    wait(aMoment);
}

void Simulation::enter(std::string_view consent, std::string_view language) {
    wait(aMoment);
    choose(consent);
    choose("button_1");
    choose(language);
}

runtime::Clip& Simulation::openLesson(int number) {
    // Lessons count from 1 and the table from 0.
    const shell::LoaderButtonEntry& button = shell::lessonButtons.at(number - 1);
    choose(button.className);
    return shown(button.moviePath);
}

}  // namespace walk
