#include "desktop/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <fluidsynth.h>

#include "owned.h"

namespace desktop {
namespace {

using runtime::SoundSource;

/// The mixing desk: a MIDI channel for each instrument, in the order of `runtime::Instrument`.
/// There is no reverb, so that a stop is silent at once and nothing blurs the beat.
struct Channel {
    int bank;
    int program;
    int volume;
};

constexpr std::array<Channel, 4> channels{{
    {0, 27, 127},  // Clean electric guitar
    {0, 28, 127},  // Muted electric guitar
    {0, 33, 84},   // Fingered bass
    {128, 0, 88},  // Standard drum kit
}};

constexpr double masterGain = 0.9;
constexpr int polyphony = 96;

Owned<fluid_settings_t, delete_fluid_settings> makeSettings() {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);

    Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", masterGain);
    fluid_settings_setint(settings.get(), "synth.polyphony", polyphony);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* name :
         {"synth.reverb.active", "synth.chorus.active", "synth.threadsafe-api", "synth.lock-memory"}) {
        fluid_settings_setint(settings.get(), name, 0);
    }
    return settings;
}

std::int16_t quantised(float value) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0F, 1.0F) * 32767));
}

}  // namespace

class Synthesiser::Engine {
public:
    bool load(const std::filesystem::path& file) {
        if (!synth_ || !fluid_is_soundfont(file.c_str())) return false;
        const int font = fluid_synth_sfload(synth_.get(), file.c_str(), 0);
        for (int number = 0; number < std::ssize(channels); ++number) {
            const Channel& channel = channels[number];
            if (fluid_synth_program_select(synth_.get(), number, font, channel.bank, channel.program) !=
                FLUID_OK) {
                return false;
            }
            constexpr int volumeControl = 7;
            fluid_synth_cc(synth_.get(), number, volumeControl, channel.volume);
        }
        return true;
    }

    void play(SoundSource source, const runtime::Note& note, runtime::Seconds duration) {
        const Key key{static_cast<int>(note.instrument), note.key};
        fluid_synth_noteon(synth_.get(), key.first, key.second, note.velocity);
        struck_[key] = {source, now_ + std::llround(duration * sampleRate)};
    }

    /// Fades out, as fast as can be done without a click, the notes of one source or of all.
    void cut(std::optional<SoundSource> source) {
        constexpr float shortestRelease = -12000;
        std::array<fluid_voice_t*, polyphony + 1> voices{};
        fluid_synth_get_voicelist(synth_.get(), voices.data(), polyphony, -1);
        for (fluid_voice_t* voice : voices) {
            if (!voice) break;
            Strike& strike = struck_[{fluid_voice_get_channel(voice), fluid_voice_get_key(voice)}];
            if (source && strike.source != source) continue;
            fluid_voice_gen_set(voice, GEN_VOLENVRELEASE, shortestRelease);
            fluid_voice_update_param(voice, GEN_VOLENVRELEASE);
            if (strike.end) strike.end = now_;
        }
    }

    void render(std::span<Sample> block) {
        for (auto& [key, strike] : struck_) {
            if (!strike.end || *strike.end > now_) continue;
            fluid_synth_noteoff(synth_.get(), key.first, key.second);
            strike.end.reset();
        }

        std::array<float, blockSize> left{};
        std::array<float, blockSize> right{};
        fluid_synth_write_float(synth_.get(), static_cast<int>(block.size()), left.data(), 0, 1, right.data(),
                                0, 1);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = {quantised(left[i]), quantised(right[i])};
        now_ += std::ssize(block);
    }

    bool isSounding() const { return fluid_synth_get_active_voice_count(synth_.get()) > 0; }

private:
    using Key = std::pair<int, int>;  // A channel and a key on it.

    /// The last time that a key was struck. Striking it again lets the earlier note go.
    struct Strike {
        SoundSource source{};
        std::optional<std::int64_t> end;  ///< Nothing once it has been let go.
    };

    Owned<fluid_settings_t, delete_fluid_settings> settings_ = makeSettings();
    Owned<fluid_synth_t, delete_fluid_synth> synth_{new_fluid_synth(settings_.get())};
    std::map<Key, Strike> struck_;
    std::int64_t now_ = 0;
};

Synthesiser::Synthesiser() = default;

Synthesiser::~Synthesiser() = default;

bool Synthesiser::loadBank(const std::filesystem::path& file) {
    engine_ = std::make_unique<Engine>();
    if (!engine_->load(file)) engine_.reset();
    return engine_ != nullptr;
}

void Synthesiser::play(SoundSource source, const runtime::Note& note, runtime::Seconds duration) {
    if (engine_) engine_->play(source, note, duration);
}

void Synthesiser::stop(SoundSource source) {
    if (engine_) engine_->cut(source);
}

void Synthesiser::stopAll() {
    if (engine_) engine_->cut(std::nullopt);
}

void Synthesiser::render(std::span<Sample> block) {
    if (engine_) {
        engine_->render(block);
    } else {
        std::ranges::fill(block, Sample{});
    }
}

bool Synthesiser::isSounding() const {
    return engine_ && engine_->isSounding();
}

}  // namespace desktop
