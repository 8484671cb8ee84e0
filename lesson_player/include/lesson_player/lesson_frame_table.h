#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "runtime/movie.h"

namespace lesson_player {

using runtime::Frame;

/// Where a new or stopped lesson rests.
inline constexpr Frame restFrame = 1;
/// Where the shell leaves a hidden lesson. It has no script.
inline constexpr Frame parkFrame = 2;

enum class SectionLetter : char { a = 'a', b = 'b', c = 'c', d = 'd' };

/// 0 for a, up to 3 for d. This is not the order of the sections on the timeline.
constexpr int alphabeticalIndex(SectionLetter letter) {
    return static_cast<char>(letter) - 'a';
}

/// What the root does once a play button has sent it to its target.
enum class PlayMode { play, stop };

/// The frame of each bar of a section, bar 1 first.
class BarFrames {
public:
    constexpr BarFrames(std::initializer_list<Frame> frames) {
        for (const Frame frame : frames) frames_.at(size_++) = frame;
    }

    constexpr int size() const { return size_; }
    constexpr const Frame* begin() const { return frames_.data(); }
    constexpr const Frame* end() const { return begin() + size_; }
    constexpr Frame operator[](int index) const { return frames_.at(index); }

private:
    std::array<Frame, 12> frames_{};
    int size_ = 0;
};

struct SectionFrames {
    SectionLetter letter;
    Frame armingFrame;  ///< Its script arms the section's bar buttons.
    BarFrames barFrames;
    Frame loopFrame;   ///< Its script sends the root to `loopTarget`.
    Frame loopTarget;  ///< Where every pass but the first begins.
    Frame playTarget;  ///< Where the section's play button sends the root.
    PlayMode playMode;
    bool playStopsSounds;
};

/// All that sets the logic of one lesson apart from another's.
struct LessonFrameTable {
    int lessonNumber;
    int barCount;
    std::array<SectionFrames, 4> sections;  ///< In timeline order: a, c, d, b.

    constexpr const SectionFrames& section(SectionLetter letter) const {
        for (const SectionFrames& candidate : sections) {
            if (candidate.letter == letter) return candidate;
        }
        throw std::out_of_range("the table lacks a section");
    }

    /// The frames of the root that have a script, in rising order.
    constexpr std::array<Frame, 9> scriptedFrames() const {
        std::array<Frame, 9> frames{restFrame};
        std::size_t next = 1;
        for (const SectionFrames& each : sections) {
            frames.at(next++) = each.armingFrame;
            frames.at(next++) = each.loopFrame;
        }
        return frames;
    }
};

}  // namespace lesson_player
