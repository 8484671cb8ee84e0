#pragma once

#include "runtime/clip.h"

namespace runtime {

/// The clip of a symbol with `Scrolling`: it moves its content behind a viewport, and its thumb to
/// show how far.
class ScrollPane final : public Clip {
public:
    explicit ScrollPane(const ClipSetup& setup);

    /// A positive distance shows what lies further down. Stops at both ends.
    void scrollBy(double distance);

private:
    const Scrolling& settings_;
    PlacedClip content_;
    PlacedClip thumb_;
    double scrolled_ = 0;
};

}  // namespace runtime
