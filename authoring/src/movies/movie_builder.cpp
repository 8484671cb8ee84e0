/*
 * Collects drawings and placements into symbols, and symbols into a movie whose last symbol is the
 * root. Identifiers are positions in the list, so a symbol is added before anything that places
 * it.
 */
#include "movies/movie_builder.h"

#include <string>
#include <utility>

namespace authoring {

SymbolBuilder::SymbolBuilder(Frame frameCount, std::string_view className)
    : symbol_{.className = std::string(className), .frameCount = frameCount} {}

SymbolBuilder& SymbolBuilder::draw(const Canvas& canvas, FrameSpan frames) {
    symbol_.drawings.push_back({frames, canvas.figures()});
    return *this;
}

SymbolBuilder& SymbolBuilder::place(std::string_view name, SymbolId symbol, std::vector<Pose> poses) {
    symbol_.placements.push_back({std::string(name), symbol, allFrames(), std::move(poses)});
    return *this;
}

SymbolBuilder& SymbolBuilder::placeDuring(std::string_view name, SymbolId symbol, FrameSpan life) {
    // The single pose covers the whole life, so the instance is never hidden while it exists.
    symbol_.placements.push_back({std::string(name), symbol, life, {{life}}});
    return *this;
}

SymbolBuilder& SymbolBuilder::scroll(const runtime::Scrolling& scrolling) {
    symbol_.scrolling = scrolling;
    return *this;
}

SymbolId MovieBuilder::add(const SymbolBuilder& symbol) {
    symbols_.push_back(symbol.symbol_);
    return symbols_.size() - 1;
}

runtime::Movie MovieBuilder::finish(const SymbolBuilder& root, double rate) {
    add(root);
    // The exchange empties the list, so the builder can start another movie, again from identifier
    // 0.
    return {.rate = rate,
            .size = {theme::stage.width, theme::stage.height},
            .background = theme::night,
            .symbols = std::exchange(symbols_, {})};
}

}  // namespace authoring
