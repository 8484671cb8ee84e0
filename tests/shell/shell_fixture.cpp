/*
 * Builds a small shell for the tests: a launcher, a content movie with a screen per language, and
 * a movie for each loader button entry. The constructor fills the movie and code tables but opens
 * nothing; that waits for a test to ask. The helpers then reach a screen by the same taps a user
 * would make.
 */
#include "shell_fixture.h"

#include "shell/shell_code.h"
#include "shell_tables/languages.h"
#include "shell_tables/loader_buttons.h"

using namespace shell;
using support::place;
using support::Sketch;

ShellFixture::ShellFixture()
    : settings{"app-id", "banner-id", "interstitial-id",  "web.test",        "https://store.test",
               "this",   "pro",       {"a1", "a2", "a3"}, {"b1", "b2", "b3"}} {
    Sketch first(0);
    movies["launcher"] = first.finish(first.withButtons("LauncherTimeline", 5, {"button_1"}));
    code["launcher"] = launcherCode(device.all);

    Sketch sketch(1);
    runtime::Symbol screen;
    int row = 2;
    const auto addButtons = [&](const auto& entries) {
        for (const LoaderButtonEntry& entry : entries) {
            Sketch page(row++);
            movies[std::string(entry.moviePath)] = page.finish(page.withButtons("", 10, {"page"}));
            const auto button = sketch.withButtons(entry.className, 15,
                                                   {"btn_funk_jalar", "btn_remove_child", "btn_readd_child"});
            screen.placements.push_back(place("", sketch.add(button), {1, 20}));
        }
    };
    // Must come before `addButtons`, which appends to `screen.placements`: this assignment would
    // wipe them.
    screen = sketch.withButtons("", 20, {"btn_funk", "btn_courses"});
    addButtons(lessonButtons);
    addButtons(instructionsButtons);
    addButtons(rateButtons);

    auto root =
        sketch.withButtons("ContentTimeline", 25, {"btn_esp", "btn_ing", "btn_ital", "btn_fran", "btn_port"});
    // The same screen is added once per language under another class name and placed on that
    // language's root frame alone, so a change of language replaces the instance.
    for (const Language& language : languages) {
        screen.className = language.screenClass;
        root.placements.push_back(
            place("screen", sketch.add(screen), {language.rootFrame, language.rootFrame}));
    }
    movies["00"] = sketch.finish(root);
    code["00"] = contentCode(device.all, settings);
}

void ShellFixture::openLauncher() {
    stage.open("launcher");
}

void ShellFixture::openScreen(std::string_view languageButton) {
    openLauncher();
    tap("button_1");
    finishLoads();
    // Drops the earlier calls, so the log holds just what follows from the language tap.
    takeLog();
    tap(languageButton);
}

void ShellFixture::tapInside(std::string_view holder, std::string_view control) {
    // Control names repeat from button to button, so the search is limited to the holder.
    stage.tap(support::shown(shown(holder), control).bounds().centre());
}
