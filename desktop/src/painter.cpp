/*
 * Paints a stage's scene into a pixel buffer, redoing only what differs from the scene painted
 * last. Painter::paint turns the differing items into a region of whole pixels, walks the scene
 * from the top down to find what shows there, then has a Brush fill the background and draw the
 * items from the bottom up. The painter keeps the last scene and buffer description between calls,
 * and repaints everything when the buffer is not the same one. What it returns are the repainted
 * rectangles.
 */
#include "desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cairo_objects.h"
#include "damage.h"
#include "text_stencils.h"

namespace desktop {
namespace {

using runtime::Point;
using runtime::Rect;
using runtime::SceneItem;
using Area = cairo_rectangle_int_t;

/// The nearest whole pixels, and at least one each way, so that thin lines are crisp.
Area snapped(const Rect& rect, const Fit& fit) {
    // A thin span is rounded by its length, so that it is equally thick wherever it lies: from
    // 10.4 to 11.6 gives 1 pixel at 10, where rounding both ends would give 2. Longer spans round
    // each end, so that neighbours sharing an edge meet without a gap.
    const auto span = [](double from, double to) {
        const bool thin = to - from < 2.5;
        const long length = std::max(1L, thin ? std::lround(to - from) : std::lround(to) - std::lround(from));
        return std::pair(static_cast<int>(std::lround(from)), static_cast<int>(length));
    };
    const Point low = fit.toPixels(rect.topLeft());
    const Point high = fit.toPixels({rect.right(), rect.bottom()});
    const auto [x, width] = span(low.x, high.x);
    const auto [y, height] = span(low.y, high.y);
    return {x, y, width, height};
}

/// Every pixel that painting the item may touch.
Area reachOf(const SceneItem& item, const Fit& fit) {
    const Rect bounds =
        boundsOf(*item.figure).movedBy(item.origin).grownBy(textOverhang).intersection(item.window);
    // The zero width is what visibleItems goes by to skip an item that its window cuts away
    // entirely.
    if (bounds.empty()) return {};
    const Area area = snapped(bounds, fit);
    // Rounding and softened edges can spill past the snapped bounds, so two pixels are added on
    // every side.
    return {area.x - 2, area.y - 2, area.width + 4, area.height + 4};
}

bool isPlain(const runtime::Box& box) {
    return box.radius == 0 && box.stroke == 0;
}

// Errs towards no: that costs some needless painting, while a wrong yes would leave out items that
// show. The low byte of a colour is its opacity.
bool hidesWhatIsUnder(const SceneItem& item) {
    const auto* box = std::get_if<runtime::Box>(item.figure.get());
    return box && isPlain(*box) && (box->color & 0xff) == 0xff &&
           item.window.contains(box->rect.movedBy(item.origin));
}

/// The items that show in the damaged region, topmost first. Takes from `uncovered` what they hide.
std::vector<const SceneItem*> visibleItems(const runtime::Scene& scene, const Fit& fit,
                                           cairo_region_t* uncovered) {
    std::vector<const SceneItem*> visible;
    for (auto item = scene.rbegin(); item != scene.rend() && !cairo_region_is_empty(uncovered); ++item) {
        const Area reach = reachOf(*item, fit);
        if (reach.width == 0 ||
            cairo_region_contains_rectangle(uncovered, &reach) == CAIRO_REGION_OVERLAP_OUT)
            continue;
        visible.push_back(&*item);
        if (hidesWhatIsUnder(*item)) {
            // The snapped box without the margin of reachOf, since only pixels that the box really
            // paints may be taken away.
            const Area hidden = snapped(item->bounds(), fit);
            cairo_region_subtract_rectangle(uncovered, &hidden);
        }
    }
    return visible;
}

std::vector<PixelRect> rectanglesOf(const cairo_region_t* region) {
    std::vector<PixelRect> rectangles;
    for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
        Area area{};
        cairo_region_get_rectangle(region, i, &area);
        rectangles.push_back({area.x, area.y, area.width, area.height});
    }
    return rectangles;
}

/// Draws figures in stage units on a context that works in pixels.
class Brush {
public:
    Brush(cairo_t* cr, const Fit& fit, TextStencils& stencils) : cr_(cr), fit_(fit), stencils_(stencils) {}

    // The areas add up to one clip, which lasts as long as the context. It has to be set outside
    // draw, whose restore would undo it.
    void clipTo(const std::vector<PixelRect>& areas) {
        for (const PixelRect& area : areas) cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
        cairo_clip(cr_);
    }

    void fill(const std::vector<PixelRect>& areas, runtime::Color color) {
        for (const PixelRect& area : areas) cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
        // The background is made opaque whatever its own opacity, or the previous painting would
        // show through.
        finish(color | 0xff, 0);
    }

    void draw(const SceneItem& item) {
        // Clipping can only narrow what is there, so the item's window is undone by restoring,
        // back to the clip of the damage.
        cairo_save(cr_);
        addRectangle(item.window);
        cairo_clip(cr_);
        std::visit([&](const auto& figure) { this->draw(figure, item.origin); }, *item.figure);
        cairo_restore(cr_);
    }

private:
    void draw(const runtime::Box& box, Point origin) {
        const Rect rect = box.rect.movedBy(origin);
        if (isPlain(box)) {
            addRectangle(rect);
        } else {
            // Limited to half the shorter side, so that the arcs do not cross: a box of 100 by 20
            // with a radius of 15 gets 10.
            const double radius = std::min({box.radius, rect.width / 2, rect.height / 2});
            const Rect inner = rect.grownBy(-radius);
            // Angle 0 points right and angles grow clockwise, as y runs downwards. The corners
            // therefore go from bottom right to bottom left, top left and top right, and cairo
            // joins each arc to the one before with a straight side.
            double angle = 0;
            for (const Point corner : {Point{inner.right(), inner.bottom()}, Point{inner.x, inner.bottom()},
                                       inner.topLeft(), Point{inner.right(), inner.y}}) {
                const Point centre = fit_.toPixels(corner);
                cairo_arc(cr_, centre.x, centre.y, radius * fit_.scale, angle, angle + std::numbers::pi / 2);
                angle += std::numbers::pi / 2;
            }
            cairo_close_path(cr_);
        }
        finish(box.color, box.stroke);
    }

    void draw(const runtime::Path& path, Point origin) {
        const Point start = fit_.toPixels(origin + path.start);
        cairo_move_to(cr_, start.x, start.y);
        for (const runtime::Path::Curve& curve : path.curves) {
            const Point first = fit_.toPixels(origin + curve.control1);
            const Point second = fit_.toPixels(origin + curve.control2);
            const Point end = fit_.toPixels(origin + curve.end);
            cairo_curve_to(cr_, first.x, first.y, second.x, second.y, end.x, end.y);
        }
        finish(path.color, path.stroke);
    }

    void draw(const runtime::Text& text, Point origin) {
        const TextStencils::Stencil& stencil = stencils_.of(text, fit_.scale);
        const Point at = fit_.toPixels(origin + text.origin);
        setColor(text.color);
        // Rounded to whole pixels, so that the mask is copied pixel for pixel and not blurred
        // between two.
        cairo_mask_surface(cr_, stencil.mask.get(), std::round(at.x) + stencil.left,
                           std::round(at.y) + stencil.top);
    }

    void addRectangle(const Rect& rect) {
        const Area area = snapped(rect, fit_);
        cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
    }

    // Red is in the highest byte and opacity in the lowest: 0xff000080 is red at 128/255, about
    // half opaque.
    void setColor(runtime::Color color) {
        const auto channel = [&](int shift) { return ((color >> shift) & 0xff) / 255.0; };
        cairo_set_source_rgba(cr_, channel(24), channel(16), channel(8), channel(0));
    }

    // Uses up the current path, so the next figure starts with none. A stroke of 0 means filled,
    // not the thinnest line.
    void finish(runtime::Color color, double stroke) {
        setColor(color);
        if (stroke == 0) return cairo_fill(cr_);
        cairo_set_line_width(cr_, stroke * fit_.scale);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
    }

    cairo_t* cr_;
    const Fit& fit_;
    TextStencils& stencils_;
};

}  // namespace

// The largest scale at which all of the stage fits, with the rest split into even margins. A stage
// of 800 by 600 in 1920 by 1080 pixels gets min(2.4, 1.8) = 1.8 and starts at x = 240, y = 0.
Fit::Fit(runtime::Size stage, int width, int height)
    : scale(std::min(width / stage.width, height / stage.height)),
      origin{std::round((width - stage.width * scale) / 2), std::round((height - stage.height * scale) / 2)} {
}

Painter::Painter() : stencils_(std::make_unique<TextStencils>()) {}

Painter::~Painter() = default;

std::vector<PixelRect> Painter::paint(const runtime::Stage& stage, const Pixels& pixels) {
    const Fit fit(stage.size(), pixels.width, pixels.height);
    const Area everything{0, 0, pixels.width, pixels.height};
    runtime::Scene scene = stage.scene();

    std::vector<Area> changed;
    if (pixels == pixels_) {
        // The differences point into both scenes, so they are turned into areas before the old
        // scene is overwritten below.
        for (const SceneItem* item : differences(scene_, scene)) changed.push_back(reachOf(*item, fit));
    } else {
        changed.push_back(everything);
    }
    pixels_ = pixels;
    scene_ = std::move(scene);
    if (changed.empty()) return {};

    const Region region(cairo_region_create_rectangles(changed.data(), static_cast<int>(changed.size())));
    // Items may reach beyond the buffer, and the rectangles returned must not.
    cairo_region_intersect_rectangle(region.get(), &everything);
    // A clip of many pieces costs more than the pixels between them.
    constexpr int mostPieces = 8;
    if (cairo_region_num_rectangles(region.get()) > mostPieces) {
        Area extents{};
        cairo_region_get_extents(region.get(), &extents);
        cairo_region_union_rectangle(region.get(), &extents);
    }
    // Copied now, because visibleItems takes the hidden parts out of the region.
    std::vector<PixelRect> damage = rectanglesOf(region.get());
    // Points into scene_, which must stay as it is until the items are drawn.
    const auto visible = visibleItems(scene_, fit, region.get());

    const Context cr(cairo_create(surfaceOn(pixels).get()));
    Brush brush(cr.get(), fit, *stencils_);
    brush.clipTo(damage);
    // What is left of the region is covered by no opaque box, so only there can the background
    // show.
    brush.fill(rectanglesOf(region.get()), stage.background());
    std::for_each(visible.rbegin(), visible.rend(), [&](const SceneItem* item) { brush.draw(*item); });
    return damage;
}

}  // namespace desktop
