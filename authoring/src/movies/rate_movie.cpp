/*
 * Draws the page that asks for a rating and two further pages of links, all on one timeline. The
 * main page fills the frames from 1 to mainFrame, and each group page has a single frame of its
 * own; rateMovie() draws the title across all of them first, then adds the pages to the same root.
 * Each button is a picture added to the movie and then placed under a name for exactly the frames
 * of its page.
 */
#include <array>
#include <string>

#include "drawing/controls.h"
#include "drawing/icons.h"
#include "movies/movie_builder.h"
#include "movies/shell_movies.h"
#include "shell_tables/frames.h"

namespace authoring {
namespace {

using namespace shell::rate_page;

constexpr Rect band(double y, double height) {
    return {24, y, theme::stage.width - 48, height};
}

// The rows of the main page that lead to a group page lie where that page has no control, and its
// way back where the main page has none, so that a double tap does not open the store.
constexpr Rect moreRow(int index) {
    // The two rows cover 620 to 692 and 704 to 776, below the group page's lowest control, which
    // ends at 592.
    return band(620.0 + 84 * index, 72);
}

constexpr Rect appRow(int index) {
    // Three rows run from 250 to 490, which leaves 50 free above the way back.
    return band(250.0 + 84 * index, 72);
}

constexpr Rect backArea = band(540, 52);

/// With a note, the row opens the store; without, another page.
Canvas row(Rect area, const Icon& icon, Color accent, const Words& name, const Words* note) {
    // Icons and words are set against this line: a lone name sits on it, while a name with a note
    // moves up by 10 and the note goes 12 below.
    const double middle = area.centre().y;
    const Rect words = narrowed(area, 72, 42);
    Canvas canvas;
    canvas.fill(area, theme::surface, theme::cornerRadius)
        .fill(squareAround({area.x + 36, middle}, 23), theme::blend(theme::surface, accent, 0.18), 11)
        .icon(icon, {area.x + 36, middle}, 28, accent)
        .label(name, theme::label, words.movedBy({0, note ? -10.0 : 0.0}), Align::left)
        .icon(note ? icons::leave : icons::forward, {area.right() - 26, middle}, 20, theme::mist);
    if (note) canvas.label(*note, {13, theme::regular, theme::mist}, words.movedBy({0, 12}), Align::left);
    return canvas;
}

void addMainPage(MovieBuilder& movie, SymbolBuilder& root, const Texts& texts) {
    Canvas page;
    // Five stars, 52 apart, from 104 left of the centre to 104 right of it.
    for (int star = -2; star <= 2; ++star) {
        page.icon(icons::star, {theme::stage.centre().x + 52 * star, 176}, 44, theme::amber);
    }
    page.label(texts["rate.heading"], {23, theme::bold, theme::chalk}, band(222, 36));
    page.paragraph(texts["rate.text"], theme::body.in(theme::mist), narrowed(band(266, 66), 24, 24),
                   Align::centre);
    page.label(texts["rate.more"], theme::caption, narrowed(band(590, 20), 4, 0), Align::left);

    Canvas vote;
    drawPill(vote, band(344, 56), theme::amber, texts["rate.vote"], theme::label.in(theme::night));

    // Frame 1 looks the same, so that nothing flickers as the page plays into its main frame.
    constexpr FrameSpan frames{1, mainFrame};
    const auto place = [&](const char* name, const Canvas& picture) {
        root.placeDuring(name, movie.add(picture), frames);
    };
    root.draw(page, frames);
    place("btn_vot", vote);
    place("btn_pro", row(band(424, 72), icons::plus, theme::amber, texts["rate.pro"], &texts["rate.store"]));
    place("btn_guit", row(moreRow(0), icons::guitar, theme::groupColors[1], texts["rate.guitar"], nullptr));
    place("btn_lec", row(moreRow(1), icons::book, theme::groupColors[5], texts["rate.lessons"], nullptr));
}

struct Group {
    Frame frame;
    // Both the key of the heading and the stem of the keys of its links: rate.guitar leads to
    // rate.guitar.1 up to rate.guitar.3.
    std::string name;
    Color accent;
    const Icon* icon;
    std::array<const Icon*, 3> appIcons;
};

void addGroupPage(MovieBuilder& movie, SymbolBuilder& root, const Texts& texts, const Group& group) {
    Canvas page;
    page.icon(*group.icon, {theme::stage.centre().x, 150}, 52, group.accent)
        .label(texts[group.name], {23, theme::bold, theme::chalk}, band(192, 36));
    root.draw(page, only(group.frame));

    for (int i = 0; i < std::ssize(group.appIcons); ++i) {
        // Text keys and button names count from 1, the array from 0.
        const std::string number = std::to_string(i + 1);
        const Canvas link = row(appRow(i), *group.appIcons[i], group.accent, texts[group.name + '.' + number],
                                &texts["rate.store"]);
        // Both group pages use the names btn_1 to btn_3 and btn_back. They stay apart because each
        // instance lives on its group's frame alone.
        root.placeDuring("btn_" + number, movie.add(link), only(group.frame));
    }
    Canvas back;
    drawPill(back, narrowed(backArea, 90, 90), theme::surface, texts["rate.back"],
             theme::label.in(theme::amber));
    root.placeDuring("btn_back", movie.add(back), only(group.frame));
}

}  // namespace

runtime::Movie rateMovie(const Texts& texts) {
    Canvas title;
    drawPageTitle(title, texts["rate.title"]);

    MovieBuilder movie;
    // The second group's frame is also the length of the timeline, so mainFrame and
    // firstGroupFrame must not lie beyond it.
    SymbolBuilder root(secondGroupFrame, className);
    root.draw(title);
    addMainPage(movie, root, texts);
    addGroupPage(movie, root, texts,
                 {firstGroupFrame,
                  "rate.guitar",
                  theme::groupColors[1],
                  &icons::guitar,
                  {&icons::chordBox, &icons::quarterNote, &icons::star}});
    addGroupPage(movie, root, texts,
                 {secondGroupFrame,
                  "rate.lessons",
                  theme::groupColors[5],
                  &icons::book,
                  {&icons::guitar, &icons::drum, &icons::keys}});
    return movie.finish(root);
}

}  // namespace authoring
