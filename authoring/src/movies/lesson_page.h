#pragma once

#include "drawing/canvas.h"
#include "drawing/staff.h"

namespace authoring {

/// An exercise laid out on the card: two bars to a line, or one where the notes need the room.
class LessonPage {
public:
    explicit LessonPage(const Exercise& exercise);

    /// The area of a bar, counted from 0: what lights up, and what is tapped.
    Rect cell(int bar) const;
    Staff staff(int bar) const;

    /// The bars with their numbers and chords. Throws SourceError if one is too crowded.
    Canvas music() const;
    /// Marks every bar as something to tap.
    Canvas invitation() const;

    struct Layout;

private:
    const Exercise& exercise_;
    const Layout& layout_;
    double digitSize_;
};

}  // namespace authoring
