#pragma once

#include <memory>
#include <string>

#include <pango/pangocairo.h>

namespace lettering {

/// A line of text in the app's typeface. It is as wide when painted as it was when measured.
class Line {
public:
    Line(const std::string& characters, double size, int weight);

    double width() const;
    /// Adds the letters to the path, with the left end of their baseline at the current point.
    void addOutlineTo(cairo_t* cr) const;

private:
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_;
    double scale_;
};

}  // namespace lettering
