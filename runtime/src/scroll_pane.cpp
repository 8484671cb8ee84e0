#include "runtime/scroll_pane.h"

#include <algorithm>

namespace runtime {

ScrollPane::ScrollPane(const ClipSetup& setup)
    : Clip(setup),
      settings_(setup.symbol.scrolling.value()),
      content_(placed(Scrolling::contentName, {1})),
      thumb_(placed(Scrolling::thumbName, {1})) {}

void ScrollPane::scrollBy(double distance) {
    scrolled_ = std::clamp(scrolled_ + distance, 0.0, settings_.contentTravel);
    content_->setOffset({0, -scrolled_});
    thumb_->setOffset({0, settings_.thumbTravel * scrolled_ / settings_.contentTravel});
}

}  // namespace runtime
