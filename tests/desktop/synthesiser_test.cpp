/*
 * Plays notes through the synthesiser with the built-in sound bank and judges the rendered samples
 * by their peaks and by how strongly a pitch is present. Time passes only as listen() renders
 * blocks, so the order of the play, stop and listen calls decides what overlaps. SetUp loads the
 * bank afresh for each test.
 */
#include "desktop/synthesiser.h"

#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

#include "app/build_settings.h"
#include "support/listening.h"

namespace {

using namespace desktop;
using runtime::Instrument;
using runtime::SoundSource;
using support::peakOf;
using Sound = std::vector<Sample>;

/// How strongly a key's fundamental is present.
double strengthOf(const Sound& sound, double key) {
    // Key 69 is 440 Hz and twelve keys make an octave, so key 57 gives 220 Hz. Summed against a
    // unit vector turning at that pitch, other pitches largely cancel out; dividing by the length
    // makes sounds of different lengths comparable.
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((key - 69) / 12) / sampleRate;
    std::complex<double> sum;
    for (std::size_t i = 0; i < sound.size(); ++i)
        sum += std::polar(1.0, turn * static_cast<double>(i)) * (1.0 * sound[i].left);
    return std::abs(sum) / static_cast<double>(sound.size());
}

class SynthesiserTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(synthesiser.loadBank(app::builtInSoundBank())); }

    void play(Instrument instrument, int key, double duration, SoundSource source = {}) {
        synthesiser.play(source, {.instrument = instrument, .key = key, .velocity = 100}, duration);
    }

    Sound listen(double seconds) {
        // Rounds down to whole blocks, as render() is handed exactly one block at a time.
        Sound sound(support::samplesIn(seconds) / blockSize * blockSize);
        for (std::size_t i = 0; i < sound.size(); i += blockSize)
            synthesiser.render(std::span(sound).subspan(i, blockSize));
        return sound;
    }

    Synthesiser synthesiser;
};

TEST_F(SynthesiserTest, NotesSpeakAtOnceInTuneAndEndThemselves) {
    using enum Instrument;
    for (const auto& [instrument, key] :
         {std::pair(guitar, 40), {guitar, 50}, {guitar, 64}, {guitar, 79}, {bass, 31}, {bass, 45}}) {
        SCOPED_TRACE(key);
        play(instrument, key, 0.5);
        const Sound sound = listen(0.5);
        EXPECT_GT(peakOf(sound, 0, 0.005), peakOf(sound) / 8);
        EXPECT_GT(strengthOf(sound, key),
                  2 * std::max(strengthOf(sound, key - 1), strengthOf(sound, key + 1)));
        // The note's 0.5 seconds have already been heard, so it gets 0.3 more to die away.
        EXPECT_EQ(peakOf(listen(0.4), 0.3), 0);
        EXPECT_FALSE(synthesiser.isSounding());
    }
}

TEST_F(SynthesiserTest, AKeyStruckAgainIsNotEndedByItsEarlierNote) {
    play(Instrument::guitar, 52, 0.2);
    listen(0.1);
    play(Instrument::guitar, 52, 1);
    // The first note would end at 0.2 seconds. The second starts at about 0.1, so this looks at
    // about 0.8, when only the second can still sound.
    EXPECT_GT(peakOf(listen(0.8), 0.7), 1000);
}

TEST_F(SynthesiserTest, StoppingFadesQuicklyAndOnlyWhatItShould) {
    const SoundSource first{1};
    const SoundSource second{2};
    play(Instrument::guitar, 54, 9, first);
    play(Instrument::bass, 33, 9, second);
    play(Instrument::drums, 49, 0.01, second);
    const Sound both = listen(0.3);

    synthesiser.stop(first);
    const Sound rest = listen(0.3);
    EXPECT_LT(strengthOf(rest, 54), strengthOf(both, 54) / 3);
    EXPECT_GT(strengthOf(rest, 33), strengthOf(both, 33) / 2);

    synthesiser.stopAll();
    const Sound fade = listen(0.1);
    EXPECT_GT(peakOf(fade, 0.001, 0.003), 0) << "an abrupt end would click";
    EXPECT_EQ(peakOf(fade, 0.03), 0);
}

TEST_F(SynthesiserTest, WithoutABankItIsSilent) {
    // SetUp has already loaded a bank, so a failed load must also drop the one in use, or the note
    // would be heard.
    EXPECT_FALSE(synthesiser.loadBank("/dev/null"));
    EXPECT_FALSE(synthesiser.loadBank("no such bank"));
    play(Instrument::guitar, 52, 1);
    EXPECT_EQ(peakOf(listen(0.1)), 0);
}

}  // namespace
