#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "lesson_player/lesson_frame_table.h"

// What the lesson player relies on in a table. Together the rules also keep every bar frame and
// loop target off the scripted frames and off `parkFrame`.
namespace lesson_player {

constexpr bool framesRise(const SectionFrames& section) {
    const BarFrames& bars = section.barFrames;
    return section.armingFrame < bars[0] &&
           std::ranges::adjacent_find(bars, std::greater_equal{}) == bars.end() &&
           bars[bars.size() - 1] < section.loopFrame;
}

/// A repeat starts close to bar 1, and never arms the section again.
constexpr bool loopsToFirstBar(const SectionFrames& section, int lessonNumber) {
    const int latest = lessonNumber == 70 && section.letter == SectionLetter::b ? 11 : 4;
    const int lateness = section.loopTarget - section.barFrames[0];
    return section.armingFrame < section.loopTarget && section.loopTarget < section.barFrames[1] &&
           lateness >= -2 && lateness <= latest;
}

/// The play button reaches the arming frame without passing any other script.
constexpr bool playButtonArms(const SectionFrames& section, Frame previousEnd) {
    const bool waits = section.letter == SectionLetter::d;
    return section.playMode == (waits ? PlayMode::stop : PlayMode::play) &&
           section.playStopsSounds != waits && previousEnd < section.playTarget &&
           (waits ? section.playTarget == section.armingFrame : section.playTarget <= section.armingFrame);
}

constexpr bool followsTheRules(const LessonFrameTable& table) {
    using enum SectionLetter;
    constexpr std::array firstArmingFrames{20, 25, 30, 40};
    if (table.barCount != 8 && table.barCount != 12) return false;
    if (!std::ranges::equal(table.sections, std::array{a, c, d, b}, {}, &SectionFrames::letter)) return false;
    if (std::ranges::count(firstArmingFrames, table.section(a).armingFrame) == 0) return false;

    Frame previousEnd = parkFrame;
    for (const SectionFrames& section : table.sections) {
        const bool sound = section.barFrames.size() == table.barCount && framesRise(section) &&
                           loopsToFirstBar(section, table.lessonNumber) &&
                           playButtonArms(section, previousEnd);
        if (!sound) return false;
        previousEnd = section.loopFrame;
    }
    return true;
}

}  // namespace lesson_player
