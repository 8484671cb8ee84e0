#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "desktop/samples.h"
#include "runtime/sound_output.h"

namespace desktop {

/// Turns notes into samples. Until it has a sound bank, it renders silence.
class Synthesiser final : public runtime::SoundOutput {
public:
    Synthesiser();
    ~Synthesiser() override;

    /// Reads the instruments from a General MIDI SoundFont, which takes a moment. False if it cannot.
    bool loadBank(const std::filesystem::path& file);

    void play(runtime::SoundSource source, const runtime::Note& note, runtime::Seconds duration) override;
    void stop(runtime::SoundSource source) override;
    void stopAll() override;

    /// At most `blockSize` samples.
    void render(std::span<Sample> block);
    bool isSounding() const;

private:
    struct Performance;
    std::unique_ptr<Performance> performance_;  // Null without a sound bank.
};

}  // namespace desktop
