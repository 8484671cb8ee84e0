/*
 * Plays notes on a Sampler and renders them in blocks of 16-bit stereo samples. Playing presses a
 * key and notes its source and the sample at which it ends; rendering first lets go of the keys
 * whose end has come, so notes end on the boundaries of blocks. Stopping a source only moves its
 * ends to the present, and the next block carries that out. Without a bank, notes are ignored and
 * blocks are silent.
 */
#include "desktop/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "sampler.h"

namespace desktop {
namespace {

std::int16_t quantised(float value) {
    // Clamped first, as a loud mix can pass full scale and would otherwise wrap round into noise.
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0F, 1.0F) * 32767));
}

}  // namespace

struct Synthesiser::Performance {
    /// The last time that a key was struck.
    struct Strike {
        runtime::SoundSource source{};
        std::optional<std::int64_t> end;  ///< Nothing once the key has been let go.
    };

    /// Cuts the notes of one source, or of all.
    void cut(std::optional<runtime::SoundSource> source) {
        // A key belongs to whoever struck it last, so stopping an earlier source leaves it
        // sounding.
        const auto chosen = [&](Sampler::Key key) { return !source || strikes[key].source == source; };
        sampler.damp(chosen);
        for (auto& [key, strike] : strikes) {
            // Damping only shortens the release; the key must still be let go. One already let go
            // needs no new end.
            if (strike.end && chosen(key)) strike.end = now;
        }
    }

    Sampler sampler;
    std::map<Sampler::Key, Strike> strikes;
    std::int64_t now = 0;  ///< In samples.
};

Synthesiser::Synthesiser() = default;

Synthesiser::~Synthesiser() = default;

bool Synthesiser::loadBank(const std::filesystem::path& file) {
    performance_ = std::make_unique<Performance>();
    if (!performance_->sampler.load(file)) performance_.reset();
    return performance_ != nullptr;
}

void Synthesiser::play(runtime::SoundSource source, const runtime::Note& note, runtime::Seconds duration) {
    if (!performance_) return;
    const Sampler::Key key{note.instrument, note.key};
    performance_->sampler.press(key, note.velocity);
    // Replaces the earlier strike of the key, so that its end cannot cut the new note short.
    performance_->strikes[key] = {source, performance_->now + std::llround(duration * sampleRate)};
}

void Synthesiser::stop(runtime::SoundSource source) {
    if (performance_) performance_->cut(source);
}

void Synthesiser::stopAll() {
    if (performance_) performance_->cut(std::nullopt);
}

void Synthesiser::render(std::span<Sample> block) {
    std::array<float, blockSize> left{};
    std::array<float, blockSize> right{};
    if (performance_) {
        for (auto& [key, strike] : performance_->strikes) {
            if (!strike.end || *strike.end > performance_->now) continue;
            performance_->sampler.release(key);
            strike.end.reset();
        }
        // A block may be no longer than blockSize, the length of both buffers.
        performance_->sampler.render(std::span(left).first(block.size()),
                                     std::span(right).first(block.size()));
        performance_->now += std::ssize(block);
    }
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = {quantised(left[i]), quantised(right[i])};
}

bool Synthesiser::isSounding() const {
    return performance_ && performance_->sampler.isSounding();
}

}  // namespace desktop
