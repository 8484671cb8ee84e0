// The figures that need no window. ./run-benchmarks adds those that do.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "desktop/image.h"
#include "lesson_tables/lesson_tables.h"
#include "walk/simulation.h"

namespace {

using lesson_tables::lessonCount;
using walk::Simulation;

constexpr int densestLesson = 56;

void report(const char* what, double figure, const char* unit, const char* target) {
    std::printf("%-52s %8.2f %-3s %s\n", what, figure, unit, target);
}

double millisecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. The index rounds down: of 70 values, 50 per cent picks index 34,
// and 100 per cent picks the largest. The list must not be empty, as size() - 1 would wrap around.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

double residentMegabytes() {
    double pages = 0;
    // The second field of statm is the resident size in pages. Reading twice into one variable
    // discards the first field, the total size.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double heapKilobytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the heap's arenas and counted separately, so both figures
    // are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e3;
}

class Bench : public Simulation {
public:
    Bench() {
        app.loadSounds();
        enter("consent_accept");
    }

    void paint() { painter.paint(stage, image.pixels()); }

    void play(int lesson) {
        openLesson(lesson);
        tap("button_play_blues_a");
        wait(0.3);
        tap("compas1_blues1a");
        // Painting here keeps the cost of the first picture out of the times that playOn gathers.
        paint();
    }

    void goBack() {
        choose("btn_remove_child");
        if (isShown("interstitial_close")) choose("interstitial_close");
    }

    /// Plays on for half a minute at 60 pictures a second. Returns the share of a core, in per cent.
    double playOn(std::vector<double>& paintTimes) {
        constexpr int pictures = 1800;
        const double total = millisecondsFor([&] {
            for (int i = 0; i < pictures; ++i) {
                wait(1.0 / 60);
                paintTimes.push_back(millisecondsFor([&] { paint(); }));
            }
        });
        // Time is simulated, so the total holds just the work done. The pictures stand for 30,000
        // ms of playing, and 300 ms of work would give 1 per cent.
        return 100 * total / (pictures * 1000.0 / 60);
    }

    desktop::Painter painter;
    desktop::Image image{412, 892};
};

void measurePlayingAndParking() {
    Bench bench;
    bench.play(densestLesson);
    std::vector<double> paintTimes;
    // Has to be measured before the loop below loads the other lessons. It is reported at the end,
    // next to the figure it is compared with.
    const double alone = bench.playOn(paintTimes);
    report("painting a frame of a playing lesson, median", percentile(paintTimes, 50), "ms", "at most 3");
    report("  slowest", percentile(paintTimes, 100), "ms", "");
    bench.painter.forget();
    report("  the whole page afresh", millisecondsFor([&] { bench.paint(); }), "ms", "");
    bench.goBack();

    const double before = residentMegabytes();
    std::vector<double> loadTimes;
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        loadTimes.push_back(millisecondsFor([&] { bench.openLesson(lesson); }));
        // Painting makes the memory figure include whatever showing the lesson requires, not just
        // loading it.
        bench.paint();
        bench.goBack();
    }
    report("loading a lesson, median", percentile(loadTimes, 50), "ms", "at most 10");
    report("  slowest", percentile(loadTimes, 100), "ms", "");
    report("more memory with all seventy lessons parked", residentMegabytes() - before, "MB", "at most 35");

    bench.play(densestLesson);
    report("work of playing, with no other lesson loaded", alone, "%", "");
    report("  with all seventy loaded", bench.playOn(paintTimes), "%", "no more");
}

void measureGrowth() {
    Bench bench;
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            // Lessons are taken in turn: round 0 plays lesson 1, round 69 plays lesson 70, and
            // round 70 starts again at 1.
            bench.play(round % lessonCount + 1);
            bench.wait(0.5);
            bench.goBack();
            // Leaving a language's screen unloads its lessons.
            bench.choose("btn_esp");
            bench.choose("btn_ing");
            bench.paint();
            // The trace gains lines as adverts come and go, and would otherwise be counted as
            // growth.
            bench.trace.clear();
        }
        return heapKilobytes();
    };
    // One pass over all the lessons fills whatever is kept for good, so the difference below shows
    // only what 500 further rounds add.
    const double warm = rounds(lessonCount);
    report("heap growth over 500 rounds of load, play, unload", rounds(500) - warm, "kB", "none");
}

}  // namespace

int main() {
    measurePlayingAndParking();
    measureGrowth();
}
