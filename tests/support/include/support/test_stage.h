#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/stage.h"
#include "support/clips.h"

namespace support {

/// What happened, in order, in words that a test can compare.
using Log = std::vector<std::string>;

/// Builds a small movie in which every button has a square of the stage to itself.
class Sketch {
public:
    static constexpr double rate = 10;

    /// Buttons are laid out along the given row.
    explicit Sketch(int row = 0) : row_(row) {}

    /// A symbol that draws the next free square.
    runtime::SymbolId square();
    runtime::SymbolId add(runtime::Symbol symbol);
    /// A clip with `frameCount` frames that holds a button of each name throughout.
    runtime::Symbol withButtons(std::string_view className, runtime::Frame frameCount,
                                const std::vector<std::string>& names);
    runtime::Movie finish(runtime::Symbol root);

private:
    int row_;
    int squares_ = 0;
    std::vector<runtime::Symbol> symbols_;
};

/// A placement that is shown, at its parent's origin, for all of its life.
runtime::Placement place(std::string_view name, runtime::SymbolId symbol, runtime::FrameSpan life = {});

/// A stage whose movies and code come from two maps, and whose sound goes to the log.
class TestStage : private runtime::SoundOutput {
public:
    TestStage();

    Log log;
    std::map<std::string, runtime::Movie, std::less<>> movies;
    std::map<std::string, runtime::MovieCode, std::less<>> code;
    runtime::Stage stage;

    runtime::Clip& shown(std::string_view label) const { return support::shown(stage.display(), label); }
    bool isShown(std::string_view label) const { return findShown(stage.display(), label); }
    /// Taps the middle of a shown clip, whatever may lie over it.
    void tap(std::string_view label) { stage.tap(shown(label).bounds().centre()); }
    void passFrames(double count) { stage.advance(count / Sketch::rate); }
    /// The log since it was last taken.
    Log takeLog();

private:
    void play(runtime::SoundSource source, const runtime::Note& note, runtime::Seconds duration) override;
    void stop(runtime::SoundSource source) override;
    void stopAll() override;

    std::map<runtime::SoundSource, int> lastKeys_;
};

}  // namespace support
