/*
 * A `Sketch` gathers symbols in a list and hands the finished movie over, ready for a test to put
 * into `movies`. `TestStage` gives its stage loaders that read the maps, and turns the stage's
 * sound calls into lines of `log`.
 */
#include "support/test_stage.h"

#include <utility>

namespace support {

using namespace runtime;

SymbolId Sketch::square() {
    constexpr double side = 8;
    // In row 2 the third square has its corner at (16, 16).
    const Box box{.rect = {side * squares_++, side * row_, side, side}, .color = 0x000000ff};
    return add({.drawings = {{.figures = {box}}}});
}

SymbolId Sketch::add(Symbol symbol) {
    symbols_.push_back(std::move(symbol));
    // A symbol's id is its index in the list.
    return symbols_.size() - 1;
}

Symbol Sketch::withButtons(std::string_view className, Frame frameCount,
                           const std::vector<std::string>& names) {
    Symbol symbol{.className = std::string(className), .frameCount = frameCount};
    for (const std::string& name : names) symbol.placements.push_back(place(name, square(), {1, frameCount}));
    return symbol;
}

Movie Sketch::finish(Symbol root) {
    // The root goes in last, after the symbols it places. The list is then moved out, which ends
    // this sketch's use.
    add(std::move(root));
    return {.rate = rate, .size = {2000, 2000}, .symbols = std::move(symbols_)};
}

Placement place(std::string_view name, SymbolId symbol, FrameSpan life) {
    return {.name = std::string(name), .symbol = symbol, .life = life, .poses = {{.frames = life}}};
}

TestStage::TestStage()
    : stage(
          [this](std::string_view path) {
              // The maps are read when the stage asks, so a test can fill them after construction.
              const auto found = movies.find(path);
              if (found == movies.end()) throw BadMovie("no such movie");
              checkMovie(found->second);
              return found->second;
          },
          [this](std::string_view path) { return code[std::string(path)]; }, *this) {}

Log TestStage::takeLog() {
    return std::exchange(log, {});
}

void TestStage::play(SoundSource source, const Note& note, Seconds /*duration*/) {
    // The key stays after a stop, so that `stop` can name a source by its latest note: after key
    // 60 it logs "stop the movie of note 60".
    lastKeys_[source] = note.key;
    log.push_back("note " + std::to_string(note.key));
}

void TestStage::stop(SoundSource source) {
    const auto last = lastKeys_.find(source);
    log.push_back(last == lastKeys_.end() ? "stop a silent movie"
                                          : "stop the movie of note " + std::to_string(last->second));
}

void TestStage::stopAll() {
    log.emplace_back("stop all sounds");
}

}  // namespace support
