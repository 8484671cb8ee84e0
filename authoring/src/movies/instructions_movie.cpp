/*
 * Builds the scrolling page of instructions. An Article writes headings, texts and small examples
 * of tablature onto one tall canvas, and each call moves its `y_` down to where the next begins,
 * so the order of calls is the order on the page. The finished height then sets the size of the
 * scrollbar's thumb and how far text and thumb may travel. The canvas goes into a scrolling pane,
 * which lies on a fixed page with the title and the paper.
 */
#include <algorithm>
#include <string>

#include "drawing/controls.h"
#include "drawing/icons.h"
#include "drawing/tablature.h"
#include "movies/movie_builder.h"
#include "movies/shell_movies.h"
#include "shell_tables/frames.h"

namespace authoring {
namespace {

using lesson_player::SectionLetter;

// There is no transport on this page, so the card reaches down over its place, from 106 to 885.
constexpr Rect card{theme::lessonCard.x, theme::lessonCard.y, theme::lessonCard.width,
                    theme::transport.bottom() - theme::lessonCard.y};
constexpr Rect viewport{card.x, card.y + 6, card.width, card.height - 12};
constexpr TextStyle bodyStyle = theme::body.in(theme::ink);

/// The instructions, written from the top down.
class Article {
public:
    // Keeps a reference, so the texts must outlive the article.
    explicit Article(const Texts& texts) : texts_(texts) {}

    const Canvas& canvas() const { return canvas_; }
    // Includes the gap after the last piece, which gives the page its lower margin.
    double bottom() const { return y_; }

    void heading(const std::string& name) {
        y_ = canvas_.paragraph(texts_[name], theme::heading.in(theme::ink), rest(0, 14)) + 6;
    }

    void paragraph(const std::string& name) { y_ = canvas_.paragraph(texts_[name], bodyStyle, rest()) + gap; }

    // Needs two texts: "help.bars" for the heading and "help.bars.text" for the paragraph.
    void section(const std::string& name) {
        heading(name);
        paragraph(name + ".text");
    }

    // Without a letter, the stop button's face is drawn.
    void button(const std::string& name, std::optional<SectionLetter> letter) {
        const Rect face{left, y_ + 2, 76, theme::transport.height};
        const double indent = face.width + 14;
        drawTransportFace(canvas_, face, letter, Face::idle);
        y_ = canvas_.paragraph(texts_[name + ".title"], {bodyStyle.size, theme::bold, theme::ink},
                               rest(indent));
        // A short text may end above the face's foot, so the next piece starts below whichever
        // reaches lower.
        y_ = std::max(canvas_.paragraph(texts_[name], bodyStyle, rest(indent)), face.bottom()) + gap;
    }

    /// A whole bar, with the strings named by their open notes.
    void bar(std::string_view notes) {
        // The lines start 20 further in than the text, to leave room for the strings' names.
        const Staff staff{.lines = {left + 20, y_ + 12, width - 20, 75}, .stemLength = 16, .digitSize = 14};
        int string = 0;
        // From the top line down, so the first E is string 1 and the last is string 6, numbered as
        // in the notes.
        for (const char* name : {"E", "B", "G", "D", "A", "E"}) {
            canvas_.text(name, theme::fine.in(theme::pencil), {left + 6, staff.yOf(++string)}, Align::centre);
        }
        y_ = drawNotes(staff, notes) + gap;
    }

    /// A few beats of tablature, and beside them what they mean.
    void sign(const std::string& name, std::string_view notes, double beats) {
        // `beats` says how much time the fixed width of 116 stands for, so a sign of one beat
        // spaces its notes four times as widely as one of four.
        const Staff staff{
            .lines = {left, y_ + 8, signWidth, 45}, .stemLength = 13, .digitSize = 12, .beats = beats};
        explain(name, drawNotes(staff, notes));
    }

    /// Something from a lesson's header, and beside it what it means.
    void headerSign(const std::string& name, const std::string& shown, const Icon* before = nullptr) {
        // Icon and text are centred together. For a text 40 wide after an icon, the text is
        // centred at 24 + 58 + 10 = 92 and spans 72 to 112; the icon spans 52 to 72, and the
        // pair's middle is 82, that of the sign's column.
        const Point at{left + signWidth / 2 + (before ? 10 : 0), y_ + 13};
        const double shownWidth = canvas_.text(shown, theme::label.in(theme::ink), at, Align::centre);
        if (before) canvas_.icon(*before, {at.x - shownWidth / 2 - 10, at.y - 1}, 20, theme::ink);
        explain(name, y_ + 26);
    }

    void swingSign(const std::string& name) {
        canvas_.icon(icons::swing, {left + signWidth / 2, y_ + 26}, 28, theme::ink);
        explain(name, y_ + 52);
    }

private:
    static constexpr double left = card.x + 18;
    static constexpr double width = card.width - 42;
    static constexpr double signWidth = 116;
    static constexpr double gap = 14;

    /// All the room there is below what has been written.
    Rect rest(double indent = 0, double skip = 0) const {
        return {left + indent, y_ + skip, width - indent, 1000};
    }

    double drawNotes(const Staff& staff, std::string_view notes) {
        Bar example;
        // Names the example as the place of any error in its notes.
        example.where = {"an example in the instructions"};
        example.strokes = parseStrokes(notes, example.where);
        // Throws if frets would run together, so an example too dense for its staff stops the
        // authoring.
        drawTablature(canvas_, staff, example);
        return staff.stemFoot();
    }

    void explain(const std::string& name, double pictureBottom) {
        // The text starts 116 + 16 = 132 in, beside the picture. The taller of the two decides
        // where the next piece begins.
        y_ = std::max(canvas_.paragraph(texts_[name], bodyStyle, rest(signWidth + 16, 2)), pictureBottom) +
             gap;
    }

    const Texts& texts_;
    Canvas canvas_;
    double y_ = viewport.y + 12;
};

Article write(const Texts& texts) {
    Article article(texts);
    article.paragraph("help.intro");

    article.heading("help.buttons");
    article.button("help.a", SectionLetter::a);
    article.button("help.b", SectionLetter::b);
    article.button("help.c", SectionLetter::c);
    article.button("help.d", SectionLetter::d);
    article.button("help.stop", std::nullopt);
    article.section("help.bars");

    article.heading("help.header");
    article.headerSign("help.key", "Am");
    article.headerSign("help.metre", "4/4");
    article.headerSign("help.tempo", "= 92", &icons::quarterNote);

    article.section("help.tab");
    article.bar("q 6:0 5:2 4:2 3:0+2:0+1:0");

    article.section("help.rhythm");
    // A letter sets the length for the strokes after it, and the last argument must hold their
    // sum: "q. 3:2 e 3:4" takes 1.5 + 0.5 = 2 beats. The rests add up to 3.75, and 4.2 leaves some
    // room after them.
    article.sign("help.whole", "w 3:2", 4);
    article.sign("help.half", "h 3:2 3:4", 4);
    article.sign("help.quarter", "q 3:2 3:4 3:2 4:4", 4);
    article.sign("help.eighth", "e 3:2 3:4 r 3:2", 2);
    article.sign("help.sixteenth", "s 3:2 3:4 3:2 4:4", 1);
    article.sign("help.dot", "q. 3:2 e 3:4", 2);
    article.sign("help.rest", "h r q r e r s r", 4.2);
    article.sign("help.tie", "e 3:2 3:4 q ~", 2);
    article.sign("help.dead", "e 3:2 3:x 3:x 3:4", 2);
    article.swingSign("help.swing");

    article.section("help.practice");
    article.section("help.leaving");
    return article;
}

}  // namespace

runtime::Movie instructionsMovie(const Texts& texts) {
    const Article article = write(texts);
    const double height = article.bottom() - viewport.y;
    const Rect track{card.right() - 10, viewport.y + 8, 4, viewport.height - 16};
    // The thumb takes the share of the track that the viewport takes of the text. With a text of
    // 1534, twice the viewport's 767, it is 375.5 of the track's 751. The text then travels 767
    // while the thumb travels 375.5. This needs a text taller than the viewport.
    const Rect thumb{track.x, track.y, track.width, track.height * viewport.height / height};
    // The invisible fill widens the thumb from 4 to 20 for the finger, just up to the card's right
    // edge.
    const Canvas handle = Canvas().fill(narrowed(thumb, -10, -6), theme::clear).fill(thumb, theme::rust, 2);

    MovieBuilder movie;
    const SymbolId content = movie.add(article.canvas());
    const SymbolId pane =
        movie.add(SymbolBuilder()
                      .scroll({viewport, height - viewport.height, track.height - thumb.height})
                      .draw(Canvas()
                                .fill(viewport, theme::clear)
                                .fill(track, theme::blend(theme::paper, theme::rule, 0.4), 2))
                      .place(runtime::Scrolling::contentName, content)
                      .place(runtime::Scrolling::thumbName, movie.add(handle)));

    Canvas page;
    drawPageTitle(page, texts["help.title"]);
    page.fill(card, theme::paper, theme::cornerRadius);

    // Nothing stops this page until it is first hidden, so it runs as slowly as a movie can.
    constexpr double rate = 1;
    return movie.finish(SymbolBuilder(lesson_player::parkFrame, shell::instructions::className)
                            .draw(page)
                            .place("instructionsPane", pane),
                        rate);
}

}  // namespace authoring
