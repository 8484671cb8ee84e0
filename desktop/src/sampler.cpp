#include "sampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "desktop/samples.h"

namespace desktop {
namespace {

using runtime::Instrument;
using runtime::Seconds;

struct Pitched {
    Instrument instrument;
    int program;
    int lowestKey;
    int highestKey;
    double level;     ///< Of a note's first quarter second at velocity 100, in dB of full scale.
    Seconds release;  ///< From letting go to silence.
};

// The mix. It has no reverb, so that a stop is silent at once and nothing blurs the beat.
constexpr std::array<Pitched, 3> pitched{{
    {Instrument::guitar, 27, 40, 79, -23.7, 0.22},
    {Instrument::mutedGuitar, 28, 40, 64, -30, 0.12},
    {Instrument::bass, 33, 28, 51, -26, 0.2},
}};
constexpr int drumBank = 128;
constexpr int drumVolume = 92;
constexpr int fullVolume = 127;
constexpr double masterGain = 0.9;
constexpr int polyphony = 96;

int channelOf(Instrument instrument) {
    return static_cast<int>(instrument);
}

Sampler::Key keyOf(const fluid_voice_t* voice) {
    return {static_cast<Instrument>(fluid_voice_get_channel(voice)), fluid_voice_get_key(voice)};
}

void add(fluid_voice_t* voice, int generator, float amount) {
    fluid_voice_gen_incr(voice, generator, amount);
    fluid_voice_update_param(voice, generator);
}

void setRelease(fluid_voice_t* voice, Seconds release) {
    fluid_voice_gen_set(voice, GEN_VOLENVRELEASE, static_cast<float>(1200 * std::log2(release)));
    fluid_voice_update_param(voice, GEN_VOLENVRELEASE);
}

/// The first sample that is louder than `threshold`.
float onsetOf(const std::vector<float>& sound, float threshold) {
    const auto onset = std::ranges::find_if(sound, [&](float value) { return std::abs(value) > threshold; });
    return static_cast<float>(onset - sound.begin());
}

}  // namespace

bool Sampler::load(const std::filesystem::path& file) {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    if (!fluid_is_soundfont(file.c_str())) return false;

    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings_.get(), "synth.gain", masterGain);
    fluid_settings_setint(settings_.get(), "synth.polyphony", polyphony);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off :
         {"synth.reverb.active", "synth.chorus.active", "synth.threadsafe-api", "synth.lock-memory"}) {
        fluid_settings_setint(settings_.get(), off, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_) return false;

    // Selecting an instrument reads it from the disk, so each keeps a channel for good.
    const int font = fluid_synth_sfload(synth_.get(), file.c_str(), 0);
    const auto select = [&](Instrument instrument, int bank, int program, int volume) {
        constexpr int volumeControl = 7;
        fluid_synth_cc(synth_.get(), channelOf(instrument), volumeControl, volume);
        return fluid_synth_program_select(synth_.get(), channelOf(instrument), font, bank, program) ==
               FLUID_OK;
    };
    for (const Pitched& each : pitched) {
        if (!select(each.instrument, 0, each.program, fullVolume)) return false;
        for (int key = each.lowestKey; key <= each.highestKey; ++key)
            trim({each.instrument, key}, each.level);
    }
    return select(Instrument::drums, drumBank, 0, drumVolume);
}

void Sampler::trim(Key key, double level) {
    const std::vector<float> sound = listenTo(key, 0.25);
    const double power = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) /
                         static_cast<double>(sound.size());
    if (power == 0) return;

    // How fast a key plays through its recording is not told, so see how much sooner a small skip
    // makes it start. It should then take as long to speak as a drum does.
    constexpr float trialSkip = 100;
    constexpr float wantedOnset = 0.003F * sampleRate;
    const auto threshold = static_cast<float>(0.8 * std::sqrt(power));
    const float onset = onsetOf(sound, threshold);
    Trim& trim = trims_[key] = {.skippedSamples = trialSkip};
    const float gained = onset - onsetOf(listenTo(key, onset / sampleRate), threshold);

    trim.skippedSamples = onset > wantedOnset && gained > 0 ? trialSkip * (onset - wantedOnset) / gained : 0;
    trim.centibelsDown = static_cast<float>(10 * (10 * std::log10(power) - level));
}

std::vector<float> Sampler::listenTo(Key key, Seconds duration) {
    // Whole blocks, so that every note starts at the same place in one.
    const auto blocks = static_cast<std::size_t>(duration * sampleRate) / blockSize + 1;
    std::vector<float> left(blocks * blockSize);
    std::vector<float> right(left.size());
    press(key, 100);
    render(left, right);

    fluid_synth_all_sounds_off(synth_.get(), -1);
    std::array<float, blockSize> rest{};
    render(rest, rest);
    return left;
}

void Sampler::press(Key key, int velocity) {
    fluid_synth_noteon(synth_.get(), channelOf(key.instrument), key.number, velocity);

    const auto trim = trims_.find(key);
    if (trim == trims_.end()) return;
    adjustVoices([&](fluid_voice_t* voice) {
        if (keyOf(voice) != key || !fluid_voice_is_on(voice)) return;
        add(voice, GEN_STARTADDROFS, trim->second.skippedSamples);
        add(voice, GEN_ATTENUATION, trim->second.centibelsDown);
        setRelease(voice, std::ranges::find(pitched, key.instrument, &Pitched::instrument)->release);
    });
}

void Sampler::release(Key key) {
    fluid_synth_noteoff(synth_.get(), channelOf(key.instrument), key.number);
}

void Sampler::damp(const std::function<bool(Key)>& chosen) {
    constexpr Seconds shortestRelease = 0.016;
    adjustVoices([&](fluid_voice_t* voice) {
        if (chosen(keyOf(voice))) setRelease(voice, shortestRelease);
    });
}

void Sampler::render(std::span<float> left, std::span<float> right) {
    fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0,
                            1);
}

bool Sampler::isSounding() const {
    return fluid_synth_get_active_voice_count(synth_.get()) > 0;
}

void Sampler::adjustVoices(const std::function<void(fluid_voice_t*)>& adjust) {
    std::array<fluid_voice_t*, polyphony> voices{};
    fluid_synth_get_voicelist(synth_.get(), voices.data(), polyphony, -1);
    std::for_each(voices.begin(), std::ranges::find(voices, nullptr), adjust);
    // FluidSynth holds changes to voices back until the synthesiser itself is next called.
    fluid_synth_get_active_voice_count(synth_.get());
}

}  // namespace desktop
