#pragma once

#include <compare>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include <fluidsynth.h>

#include "owned.h"
#include "runtime/movie.h"

namespace desktop {

/// The instruments of a sound bank, made to play in time and evenly.
///
/// A bank's recordings begin with up to 50 ms of near silence, and differ by several decibels from
/// key to key. Played as they are, the bass drags behind the drums and low riffs drown the band. So
/// each key is listened to once, on loading, and trimmed from then on.
class Sampler {
public:
    struct Key {
        runtime::Instrument instrument;
        int number;

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
    };

    /// False if the file is not a sound bank with the instruments in it.
    bool load(const std::filesystem::path& file);

    /// Lets go of the key first, if it is down.
    void press(Key key, int velocity);
    void release(Key key);
    /// Has the chosen keys, once released, die away as fast as they can without a click.
    void damp(const std::function<bool(Key)>& chosen);

    void render(std::span<float> left, std::span<float> right);
    bool isSounding() const;

private:
    struct Trim {
        float skippedSamples = 0;  ///< Of the recording, at its own rate.
        float centibelsDown = 0;
    };

    void adjustVoices(const std::function<void(fluid_voice_t*)>& adjust);
    std::vector<float> listenTo(Key key, runtime::Seconds duration);
    void trim(Key key, double level);

    Owned<fluid_settings_t, delete_fluid_settings> settings_;
    Owned<fluid_synth_t, delete_fluid_synth> synth_;
    std::map<Key, Trim> trims_;
};

}  // namespace desktop
