#pragma once

#include <cstdint>

#include "runtime/movie.h"

namespace runtime {

/// Tells the notes of one loaded movie from those of every other.
enum class SoundSource : std::uint64_t {};

/// Where the stage sends the notes that its movies play across.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Starts the note now and ends it after `duration`.
    virtual void play(SoundSource source, const Note& note, Seconds duration) = 0;
    virtual void stop(SoundSource source) = 0;
    virtual void stopAll() = 0;
};

}  // namespace runtime
