/*
 * Paints one drawing with text, boxes and paths at three scales, then finds each figure again by
 * its colour and compares the area it fills with the expected one. The search works because the
 * figures have distinct colours and do not overlap. Expected areas are in movie units and are
 * multiplied by the scale.
 */
#include <gtest/gtest.h>

#include "desktop/image.h"
#include "support/test_stage.h"

namespace {

using namespace runtime;

/// The smallest area that holds every pixel of this colour.
Rect areaOf(Color color, const desktop::Pixels& pixels) {
    // Pixels are read in one run, with no gap between rows. The pixel loses its top byte and the
    // colour its low one, so 0xff0000ff is looked for as 0xff0000.
    const auto* pixel = static_cast<const std::uint32_t*>(pixels.data);
    Rect area;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if ((*pixel++ & 0xffffff) == color >> 8) area = area.united({1.0 * x, 1.0 * y, 1, 1});
        }
    }
    return area;
}

Path::Curve lineTo(Point end) {
    return {end, end, end};
}

TEST(Painter, EveryKindOfFigureCoversItsPlaceBeforeAndAfterAResize) {
    struct Case {
        Figure figure;
        // An outline reaches half its width beyond the shape: the last path's curve peaks at y =
        // (90 + 3 * 50 + 3 * 50 + 90) / 8 = 60, and its width of 6 moves the top to 57.
        Rect covers;
    };
    // Capitals are 0.73 of a text's size high. An H is 0.74 wide, of which 0.09 is blank on each side.
    const std::vector<Case> cases{
        {Text{"HH", {10, 50}, 60, 40, 400, 0xff0000ff}, {13.5, 21, 52, 29}},
        {Box{{80, 10, 30, 40}, 0x00ff00ff}, {80, 10, 30, 40}},
        {Box{{120, 10, 30, 40}, 0x0000ffff, 8, 4}, {118, 8, 34, 44}},
        {Path{{10, 60}, {lineTo({40, 60}), lineTo({40, 90}), lineTo({10, 80})}, 0xffff00ff},
         {10, 60, 30, 30}},
        {Path{{60, 90}, {{{60, 50}, {100, 50}, {100, 90}}}, 0x00ffffff, 6}, {57, 57, 46, 36}},
    };
    Drawing drawing;
    for (const Case& each : cases) drawing.figures.push_back(each.figure);
    support::TestStage test;
    test.movies["m"] = support::Sketch().finish({.drawings = {drawing}});
    test.movies["m"].size = {200, 100};
    test.stage.open("m");

    desktop::Painter painter;
    // One painter goes up in scale and then down, so anything wrongly kept from an earlier size
    // would show.
    for (const int scale : {2, 5, 1}) {
        desktop::Image image(200 * scale, 100 * scale);
        painter.paint(test.stage, image.pixels());
        for (const auto& [figure, covers] : cases) {
            const Color color = std::visit([](const auto& shape) { return shape.color; }, figure);
            SCOPED_TRACE(testing::Message() << "colour " << std::hex << color << " at scale " << scale);
            const Rect painted = areaOf(color, image.pixels());
            EXPECT_NEAR(painted.x, covers.x * scale, 1 + scale);
            EXPECT_NEAR(painted.y, covers.y * scale, 1 + scale);
            EXPECT_NEAR(painted.right(), covers.right() * scale, 1 + scale);
            EXPECT_NEAR(painted.bottom(), covers.bottom() * scale, 1 + scale);
        }
    }
}

}  // namespace
