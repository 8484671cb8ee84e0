#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace walk {

using Lines = std::vector<std::string>;
using Sound = std::vector<desktop::Sample>;

/// The whole app on simulated time, with no window, device or browser. It is silent until
/// `app.loadSounds()`.
class Simulation : private services::Trace, private services::UrlOpener {
public:
    explicit Simulation(runtime::MovieSource movies = runtime::moviesIn(app::programFolder()));

    Lines trace;
    Lines opened;
    app::App app;
    runtime::Stage& stage = app.stage();

    /// Lets at least this much time pass, to the sample. Returns what was heard.
    Sound wait(runtime::Seconds seconds);

    /// A shown clip, by its instance name, class name or movie path. Throws if there is none.
    runtime::Clip& shown(std::string_view label) const;
    bool isShown(std::string_view label) const;
    /// Taps the middle of a shown clip, whatever may lie over it.
    void tap(std::string_view label);
    /// Taps, and waits for whatever that loads.
    void choose(std::string_view label);

    /// From the start of the app to a lesson list.
    void enter(std::string_view consent = "consent_decline", std::string_view language = "btn_ing");
    /// From the list. Returns the lesson's root.
    runtime::Clip& openLesson(int number);

private:
    void write(std::string_view line) override { trace.emplace_back(line); }
    void openInNewWindow(const std::string& address) override { opened.push_back(address); }
};

}  // namespace walk
