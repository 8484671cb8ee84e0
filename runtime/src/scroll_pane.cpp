/*
 * Scrolls by keeping one distance, from which scrollTo derives both offsets; grab decides what
 * later drags move.
 */
#include "runtime/scroll_pane.h"

#include <algorithm>

namespace runtime {

ScrollPane::ScrollPane(const ClipSetup& setup)
    : Clip(setup),
      settings_(setup.symbol.scrolling.value()),
      content_(placed(Scrolling::contentName, {1})),
      thumb_(placed(Scrolling::thumbName, {1})) {}

void ScrollPane::scrollBy(double distance) {
    scrollTo(scrolled_ + distance);
}

void ScrollPane::grab(Point at) {
    // Without thumb travel there is no grip, so drag does not divide by 0.
    const bool onThumb = settings_.thumbTravel > 0 && thumb_->bounds().contains(at);
    thumbGrip_ = onThumb ? std::optional(at.y - thumbOffset()) : std::nullopt;
}

void ScrollPane::drag(Point from, Point to) {
    if (!thumbGrip_) return scrollBy(from.y - to.y);
    // Reverses thumbOffset: with content travel 300 and thumb travel 100, a thumb offset of 20
    // scrolls to 60.
    scrollTo((to.y - *thumbGrip_) * settings_.contentTravel / settings_.thumbTravel);
}

void ScrollPane::scrollTo(double distance) {
    scrolled_ = std::clamp(distance, 0.0, settings_.contentTravel);
    content_->setOffset({0, -scrolled_});
    thumb_->setOffset({0, thumbOffset()});
}

double ScrollPane::thumbOffset() const {
    return settings_.thumbTravel * scrolled_ / settings_.contentTravel;
}

}  // namespace runtime
