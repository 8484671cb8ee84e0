#pragma once

#include <memory>
#include <vector>

#include "runtime/stage.h"

namespace desktop {

/// Someone else's pixels, each 0x00RRGGBB.
struct Pixels {
    void* data = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;

    bool operator==(const Pixels&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The stage as large as it fits, in the middle of an area of any shape.
struct Fit {
    Fit(runtime::Size stage, int width, int height);

    runtime::Point toPixels(runtime::Point point) const { return origin + point * scale; }
    runtime::Point toStage(runtime::Point pixel) const { return (pixel - origin) * (1 / scale); }

    double scale;
    runtime::Point origin;
};

class TextStencils;

/// Paints a stage, touching only what has changed since it last painted the same pixels.
class Painter {
public:
    Painter();
    ~Painter();

    /// Returns the areas that it painted.
    std::vector<PixelRect> paint(const runtime::Stage& stage, const Pixels& pixels);
    /// Has the next `paint` paint everything.
    void forget() { pixels_ = {}; }

private:
    std::unique_ptr<TextStencils> stencils_;
    Pixels pixels_;
    runtime::Scene scene_;
};

}  // namespace desktop
