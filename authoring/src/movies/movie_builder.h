#pragma once

#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "runtime/movie.h"

namespace authoring {

using runtime::Frame;
using runtime::FrameSpan;
using runtime::Pose;
using runtime::SymbolId;

/// A symbol under construction. Whatever is added later lies higher.
class SymbolBuilder {
public:
    explicit SymbolBuilder(Frame frameCount = 1, std::string_view className = "");

    FrameSpan allFrames() const { return {1, symbol_.frameCount}; }

    SymbolBuilder& draw(const Canvas& canvas) { return draw(canvas, allFrames()); }
    SymbolBuilder& draw(const Canvas& canvas, FrameSpan frames);

    /// One instance for the whole timeline, always shown.
    SymbolBuilder& place(std::string_view name, SymbolId symbol) {
        return placeDuring(name, symbol, allFrames());
    }
    /// One instance for the whole timeline, shown only in the given poses.
    SymbolBuilder& place(std::string_view name, SymbolId symbol, std::vector<Pose> poses);
    /// An instance that exists only on the given frames.
    SymbolBuilder& placeDuring(std::string_view name, SymbolId symbol, FrameSpan life);

    SymbolBuilder& scroll(const runtime::Scrolling& scrolling);

private:
    friend class MovieBuilder;

    runtime::Symbol symbol_;
};

class MovieBuilder {
public:
    SymbolId add(const SymbolBuilder& symbol);
    /// A symbol that only shows a picture.
    SymbolId add(const Canvas& picture) { return add(SymbolBuilder().draw(picture)); }

    /// A movie the size of the stage.
    runtime::Movie finish(const SymbolBuilder& root, double rate = 30);

private:
    std::vector<runtime::Symbol> symbols_;
};

constexpr FrameSpan only(Frame frame) {
    return {frame, frame};
}

}  // namespace authoring
