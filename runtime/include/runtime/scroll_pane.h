#pragma once

#include <optional>

#include "runtime/clip.h"

namespace runtime {

/// The clip of a symbol with `Scrolling`: it moves its content behind a viewport, and its thumb to
/// show how far.
class ScrollPane final : public Clip {
public:
    explicit ScrollPane(const ClipSetup& setup);

    /// A positive distance shows what lies further down. Stops at both ends.
    void scrollBy(double distance);

    /// A drag moves whichever was grabbed along with the pointer: the thumb, or else the content.
    void grab(Point at);
    void drag(Point from, Point to);

private:
    void scrollTo(double distance);
    double thumbOffset() const;

    const Scrolling& settings_;
    PlacedClip content_;
    PlacedClip thumb_;
    double scrolled_ = 0;
    std::optional<double> thumbGrip_;  // The pointer's y less the thumb's offset.
};

}  // namespace runtime
