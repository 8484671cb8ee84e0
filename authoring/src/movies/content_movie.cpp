/*
 * Builds the movie in which a language is chosen and a lesson is picked. Its root has a menu frame
 * and a frame for each language, which shows that language's screen. The lesson buttons are made
 * once, before the screens, and every screen places the same symbols. Buttons that load another
 * movie share one four-state clip, made by addLoaderButton. The language buttons stay on the root,
 * so that they can change from menu rows to chips.
 */
#include <string>

#include "drawing/controls.h"
#include "drawing/icons.h"
#include "movies/movie_builder.h"
#include "movies/shell_movies.h"
#include "shell_tables/languages.h"
#include "shell_tables/loader_buttons.h"

namespace authoring {
namespace {

using shell::languages;
using theme::margin;

constexpr int languageCount = languages.size();
constexpr double chipSide = 44;
// Right-aligned: the row ends at 412 - 12 = 400, and its chips run from y 57 to 101, inside the
// header, which ends at 106.
constexpr Rect chipRow{theme::stage.right() - margin - languageCount * chipSide, theme::header.y + 5,
                       languageCount* chipSide, chipSide};

// Groups repeat every 71.5: a label of 18, a gap of 2, tiles of 46 and 5.5 to spare. The tenth
// group's label starts at 106 + 643.5 = 749.5 and its tiles end at 815.5, just above the transport
// at 817.
constexpr Rect groupLabelArea(int group) {
    return {margin + 2, theme::header.bottom() + 71.5 * group, theme::stage.width - 2 * margin, 18};
}

constexpr Rect tileArea(int lessonIndex) {
    const double y = groupLabelArea(lessonIndex / theme::lessonsPerGroup).bottom() + 2;
    return column({margin, y, theme::stage.width - 2 * margin, 46}, lessonIndex % theme::lessonsPerGroup,
                  theme::lessonsPerGroup, 4);
}

// The last lesson's tile lies in the lowest row, so checking it covers them all.
static_assert(tileArea(shell::lessonButtons.size() - 1).bottom() < theme::transport.y,
              "a double tap on a tile must not start the lesson that it opens");

Canvas footerButton(int index, const Words& words) {
    constexpr double gap = 4;
    Canvas canvas;
    // Leaves out the power button and a gap before it: 388 - 52 = 336, so the three pills end at
    // 348 and the button starts at 352.
    drawPill(canvas, column(narrowed(theme::footer, 0, theme::powerButton.width + gap), index, 3, gap),
             theme::surface, words, theme::caption.in(theme::amber));
    return canvas;
}

/// Covers all of the launcher but its button, and signs the strip in which a banner may stand.
Canvas ground() {
    // The two fills make an L, the one down to y 830 and the other left of x 350. All of the
    // corner to the right of and below these stays open, not just the button's circle.
    const Rect opening = theme::powerButton.grownBy(2);
    Canvas canvas;
    canvas.fill({0, 0, theme::stage.width, opening.y}, theme::night)
        .fill({0, 0, opening.x, theme::stage.height}, theme::night);

    const TextStyle style = theme::label;
    constexpr double logoWidth = 34;
    // Centres logo and name as one piece. For a name 100 wide, `left` is 206 - 67 = 139, the
    // logo's centre 151 and the name's start 173.
    const Point left = theme::bannerStrip.centre() - Point{(logoWidth + textWidth(appName, style)) / 2, 0};
    const Point logo = left + Point{12, 0};
    canvas.ring(logo, 11.5, theme::groupColors[1], 1.4)
        .ring(logo, 8, theme::groupColors[5], 1.4)
        .disc(logo, 4.5, theme::amber);
    canvas.text(appName, style, left + Point{logoWidth, 0});
    canvas.fill({0, theme::bannerStrip.bottom() - 1, theme::stage.width, 1}, theme::surface);
    return canvas;
}

Canvas menuHeading(const AllTexts& all) {
    Canvas canvas;
    const double middle = theme::stage.centre().x;
    canvas.icon(icons::globe, {middle, 170}, 64, theme::amber);
    // No language is chosen yet on this frame, so the prompt is given in all of them.
    canvas.label(inEveryLanguage(all, "language.choose"), theme::detail,
                 {margin, 218, theme::stage.width - 2 * margin, 24});
    return canvas;
}

class ContentBuilder {
public:
    runtime::Movie build(const AllTexts& all) {
        // Must come before addScreen, which places the symbols collected here.
        addLessonButtons();
        // The root ends on the last entry's frame, so the table must keep its highest root frame
        // last.
        SymbolBuilder root(languages.back().rootFrame, shell::content::className);
        root.draw(ground()).draw(menuHeading(all), only(shell::content::menuFrame));
        // The language buttons lie under the screens, where a shown lesson covers them.
        for (int i = 0; i < languageCount; ++i) placeLanguageButton(root, i, all[i]);
        for (int i = 0; i < languageCount; ++i) {
            root.placeDuring("", addScreen(i, all[i]), only(languages[i].rootFrame));
        }
        return movie_.finish(root);
    }

private:
    /// A row of the menu at first; a chip above the lesson list from then on.
    void placeLanguageButton(SymbolBuilder& root, int index, const Texts& texts) {
        // The values are the button clip's own frames, counted from 1; chosenChip is also its
        // length.
        enum Look : Frame { menuRow = 1, plainChip, chosenChip };
        const Words& code = texts["language.short"];

        const Rect row{36, 280.0 + 80 * index, theme::stage.width - 72, 68};
        // Takes every second colour, 1, 3, 5, 7 and 9. A sixth language would ask for 11, and at()
        // would throw.
        const Color accent = theme::groupColors.at(2 * index + 1);
        Canvas menu;
        menu.fill(row, theme::surface, theme::cornerRadius);
        drawPill(menu, squareAround({row.x + 36, row.centre().y}, 20), accent, code,
                 theme::caption.in(theme::night));
        menu.label(texts["language.name"], theme::heading, narrowed(row, 72, 48), Align::left)
            .icon(icons::forward, {row.right() - 28, row.centre().y}, 20, theme::mist);

        const Rect chip = column(chipRow, index, languageCount, 0);
        Canvas plain;
        // The invisible fill makes the whole chip react to a tap, not only its letters.
        plain.fill(chip, theme::clear).label(code, theme::caption, chip);
        Canvas chosen;
        chosen.fill(chip, theme::clear);
        drawPill(chosen, chip.grownBy(-4), theme::amber, code, theme::caption.in(theme::night));

        // One instance keeps its name through all frames and only changes its look. On the root
        // frame of languages[1], button 1 shows the chosen chip and the others the plain one.
        std::vector<Pose> poses{{.frames = only(shell::content::menuFrame), .showFrame = menuRow}};
        for (int shown = 0; shown < languageCount; ++shown) {
            poses.push_back({.frames = only(languages[shown].rootFrame),
                             .showFrame = shown == index ? chosenChip : plainChip});
        }
        SymbolBuilder button(chosenChip);
        button.draw(menu, only(menuRow)).draw(plain, only(plainChip)).draw(chosen, only(chosenChip));
        root.place(languages[index].button, movie_.add(button), poses);
    }

    SymbolId addScreen(int index, const Texts& texts) {
        Canvas groupNames;
        // Text names count from 1, so groupColors[0] belongs to "group.1", and each colour needs a
        // text.
        for (int group = 0; group < std::ssize(theme::groupColors); ++group) {
            groupNames.label(texts["group." + std::to_string(group + 1)],
                             theme::caption.in(theme::groupColors[group]), groupLabelArea(group),
                             Align::left);
        }
        Canvas title;
        // Starts at x 14 like the group labels, and stops where the chips begin.
        title.label(texts["list.title"], theme::title,
                    narrowed(theme::header, margin + 2, chipRow.width + margin), Align::left);

        SymbolBuilder screen(shell::screen::noAdvertFrame, languages[index].screenClass);
        screen.draw(groupNames).place("btn_funk", movie_.add(title));
        for (const SymbolId button : lessonButtons_) screen.place("", button);
        screen
            .place("", addLoaderButton(shell::instructionsButtons[index],
                                       footerButton(0, texts["list.instructions"])))
            .place("btn_courses", movie_.add(footerButton(1, texts["list.courses"])))
            .place("", addLoaderButton(shell::rateButtons[index], footerButton(2, texts["list.rate"])));
        return movie_.add(screen);
    }

    void addLessonButtons() {
        // Lesson 8 has index 7 and so is the first tile with the second group's colour, of which
        // 13 percent is laid on the surface colour.
        for (int i = 0; i < std::ssize(shell::lessonButtons); ++i) {
            const Color color =
                theme::blend(theme::surface, theme::groupColors.at(i / theme::lessonsPerGroup), 0.13);
            Canvas tile;
            tile.fill(tileArea(i), color, 11).label(std::to_string(i + 1), theme::label, tileArea(i));
            lessonButtons_.push_back(addLoaderButton(shell::lessonButtons[i], tile));
        }
    }

    /// While its movie shows, the button lays a backdrop under it that shields the list from taps.
    SymbolId addLoaderButton(const shell::LoaderButtonEntry& entry, const Canvas& picture) {
        using namespace shell::loader_button;
        // Starts at the header's top, so the banner strip stays in view above a loaded movie.
        Canvas backdrop;
        backdrop.fill(Rect::between(theme::header.topLeft(), {theme::stage.right(), theme::stage.bottom()}),
                      theme::night);

        const SymbolId tile = movie_.add(picture);
        // The same tile stands on the idle and the hidden frame under different names, so the list
        // looks alike before and after a visit. The back arrow takes its place on both shown
        // frames. The clip's length is shownAgainFrame, so none of the four may lie beyond it.
        return movie_.add(
            SymbolBuilder(shownAgainFrame, entry.className)
                .draw(backdrop, only(shownFrame))
                .draw(backdrop, only(shownAgainFrame))
                .place("btn_funk_jalar", tile, {{only(idleFrame)}})
                .place("btn_readd_child", tile, {{only(hiddenFrame)}})
                .place("btn_remove_child", backArrow_, {{only(shownFrame)}, {only(shownAgainFrame)}}));
    }

    // Must be declared before backArrow_, whose initializer already adds a symbol to it.
    MovieBuilder movie_;
    SymbolId backArrow_ = movie_.add(Canvas()
                                         .fill(theme::backButton, theme::clear)
                                         .icon(icons::back, theme::backButton.centre(), 26, theme::chalk));
    std::vector<SymbolId> lessonButtons_;
};

}  // namespace

runtime::Movie contentMovie(const AllTexts& all) {
    return ContentBuilder().build(all);
}

}  // namespace authoring
