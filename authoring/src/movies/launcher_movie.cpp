#include "drawing/controls.h"
#include "drawing/icons.h"
#include "movies/movie_builder.h"
#include "movies/shell_movies.h"
#include "shell_tables/frames.h"

namespace authoring {
namespace {

using namespace shell::launcher;

/// A record with a band of grooves for each group of lessons.
void drawRecord(Canvas& canvas, Point centre) {
    constexpr double rim = 168;
    constexpr double bandPitch = 10;
    canvas.disc(centre, rim, theme::vinyl).ring(centre, rim, theme::surface, 1.5);

    double radius = rim - 10;
    for (const Color color : theme::groupColors) {
        canvas.ring(centre, radius, color, 1.6).ring(centre, radius - bandPitch / 2, theme::surface, 1);
        radius -= bandPitch;
    }
    canvas.disc(centre, 54, theme::amber);
    canvas.text("70", {52, theme::bold, theme::night}, centre, Align::centre);
}

Canvas cover() {
    Canvas canvas;
    const double middle = theme::stage.centre().x;
    canvas.fill(theme::stage, theme::night);
    drawRecord(canvas, {middle, 330});
    canvas.text(appName, theme::display, {middle, 570}, Align::centre);
    canvas.icon(icons::guitar, {middle - 26, 634}, 34, theme::mist)
        .icon(icons::drum, {middle + 26, 634}, 34, theme::mist);
    return canvas;
}

}  // namespace

// The button is one clip with two looks. Until it is first tapped it is wide, and stands where a
// double tap does no harm; from then on it keeps to the corner that the content movie leaves free.
runtime::Movie launcherMovie(const AllTexts& all) {
    constexpr Frame wideLook = 1;
    constexpr Frame cornerLook = 2;
    const Words start = inEveryLanguage(all, "start");
    const Rect corner = theme::powerButton;
    const Rect besideCorner = narrowed(theme::footer, 0, corner.width);

    const Rect pill{theme::footer.x, corner.y - 84, theme::footer.width, 60};
    Canvas wide;
    wide.fill(pill, theme::amber, pill.height / 2)
        .label(start, {14, theme::semibold, theme::night}, narrowed(pill, 14, 44))
        .icon(icons::power, {pill.right() - 30, pill.centre().y}, 22, theme::night);
    Canvas round;
    round.fill(corner, theme::surface, corner.height / 2)
        .icon(icons::power, corner.centre(), 22, theme::amber);
    // Only a caption: in amber it would pass for the wide button.
    Canvas pointer;
    pointer.label(start, theme::fine, narrowed(besideCorner, 0, 32), Align::right)
        .icon(icons::arrow, {corner.x - 17, corner.centre().y}, 18, theme::mist);

    MovieBuilder movie;
    const SymbolId button =
        movie.add(SymbolBuilder(cornerLook).draw(wide, only(wideLook)).draw(round, only(cornerLook)));
    return movie.finish(SymbolBuilder(tappedFrame, className)
                            .draw(cover())
                            .draw(pointer, only(tappedFrame))
                            .place("button_1", button,
                                   {{.frames = only(startFrame), .showFrame = wideLook},
                                    {.frames = only(tappedFrame), .showFrame = cornerLook}}));
}

}  // namespace authoring
