#pragma once

#include <memory>
#include <vector>

#include "runtime/movie.h"

namespace runtime {

/// A figure as it stands on the stage. It keeps its movie's data alive, so two items that compare
/// equal look the same, however far apart in time they were taken.
struct SceneItem {
    std::shared_ptr<const Figure> figure;
    Point origin;
    Rect window;  ///< Nothing shows outside this.

    Rect bounds() const { return boundsOf(*figure).movedBy(origin).intersection(window); }
    bool operator==(const SceneItem&) const = default;
};

/// Everything to be painted, lowest first.
using Scene = std::vector<SceneItem>;

}  // namespace runtime
