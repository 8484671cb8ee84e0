#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lesson_player/lesson_frame_table.h"

// The names and frames on which a lesson's movie and its code agree.
namespace lesson_player {

inline constexpr std::string_view lessonTimelineClass = "LessonTimeline";

/// `bar` counts from 1: bar 3 of section c is "compas3_blues1c".
inline std::string barButtonName(int bar, SectionLetter letter) {
    return "compas" + std::to_string(bar) + "_blues1" + static_cast<char>(letter);
}

struct TransportNames {
    std::string_view className;
    std::string_view innerButton;
};

constexpr TransportNames playButtonNames(SectionLetter letter) {
    constexpr std::array<TransportNames, 4> names{{
        {"CLIPPLAYA_15", "button_play_blues_a"},
        {"CLIPPLAYB_17", "button_play_blues_b"},
        {"CLIPPLAYC_18", "button_play_blues_c"},
        {"CLIPPLAYD_19", "button_play_blues_d"},
    }};
    return names.at(alphabeticalIndex(letter));
}

inline constexpr TransportNames stopButtonNames{"CLIPPARARA_25", "button_stop_blues"};

// The frames of a play or stop button.
inline constexpr Frame idleFrame = 1;
inline constexpr Frame pressFrame = 5;
inline constexpr Frame actionFrame = 6;

}  // namespace lesson_player
