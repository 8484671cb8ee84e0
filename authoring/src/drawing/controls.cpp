/*
 * Draws the buttons and titles that several movies share. A transport face is built from the
 * ground up: its ground, then the section's icons, then a centred caption with a play sign. Pills
 * and page titles go through Canvas::label, so words too wide for them end in a SourceError.
 */
#include "drawing/controls.h"

#include <string>

#include "drawing/icons.h"

namespace authoring {
namespace {

using lesson_player::SectionLetter;

/// What is heard in the section, or what it asks of the learner.
void drawSectionIcons(Canvas& canvas, SectionLetter section, Point centre, Color color, Color ground) {
    constexpr double size = 25;
    // Centres 30 apart leave 5 between two icon grids of 25.
    const Point left = centre - Point{15, 0};
    const Point right = centre + Point{15, 0};
    switch (section) {
        case SectionLetter::a:
            canvas.icon(icons::guitar, left, size, color).icon(icons::drum, right, size, color);
            break;
        case SectionLetter::b: canvas.icon(icons::tortoise, centre, 1.25 * size, color); break;
        case SectionLetter::c:
            // The guitar is mixed half into the ground, so it looks faint behind the slash in full
            // colour. This is why the ground is passed in.
            canvas.icon(icons::guitar, left, size, theme::blend(ground, color, 0.5))
                .icon(icons::slash, left, size, color)
                .icon(icons::drum, right, size, color);
            break;
        case SectionLetter::d:
            canvas.icon(icons::hand, left, size, color).icon(icons::metronome, right, size, color);
            break;
    }
}

}  // namespace

void drawTransportFace(Canvas& canvas, Rect area, std::optional<SectionLetter> section, Face face,
                       std::optional<int> tempo) {
    Color ground = face == Face::lit ? theme::amber : theme::surface;
    const Color color = face == Face::idle ? theme::chalk : theme::night;
    // The dark box reaches 1 beyond the area and the pale one starts 3 inside it, which leaves a
    // rim 4 wide. Both share a centre, so the icons do not shift when the button is pressed.
    if (face == Face::pressed) {
        canvas.fill(area.grownBy(1), theme::night);
        area = area.grownBy(-3);
        ground = theme::chalk;
    }
    canvas.fill(area, ground, theme::cornerRadius);

    const Point centre = area.centre();
    // The stop button has no caption, so a tempo given with it is ignored.
    if (!section) {
        canvas.icon(icons::stop, centre, 30, color);
        return;
    }
    drawSectionIcons(canvas, *section, centre - Point{0, 10}, color, ground);

    const TextStyle style = theme::caption.in(color);
    std::string name(1, static_cast<char>('A' + alphabeticalIndex(*section)));
    if (tempo) name += "  " + std::to_string(*tempo);
    constexpr double playWidth = 13;
    // Centres the play sign and the text as one piece. Text 27 wide makes 40 in all, so the piece
    // starts 20 left of the centre, with the text 13 further on.
    const Point left{centre.x - (playWidth + textWidth(name, style)) / 2, centre.y + 19};
    canvas.icon(icons::play, left + Point{4, 0}, 12, face == Face::idle ? theme::amber : color);
    canvas.text(name, style, left + Point{playWidth, 0});
}

void drawPill(Canvas& canvas, Rect area, Color color, const Words& words, const TextStyle& style) {
    // A radius of half the height makes the ends half circles, and the words keep 6 clear of each
    // side.
    canvas.fill(area, color, area.height / 2).label(words, style, narrowed(area, 6, 6));
}

double drawPageTitle(Canvas& canvas, const Words& words) {
    const Rect area = narrowed(theme::header, theme::backButton.right() + 2, theme::margin);
    canvas.label(words, theme::title, area, Align::left);
    // label has already thrown if the title was too wide, so this x lies within the area.
    return area.x + textWidth(words.text, theme::title);
}

}  // namespace authoring
