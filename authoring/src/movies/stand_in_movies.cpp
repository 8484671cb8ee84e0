/*
 * Builds three placeholder views, a banner, a consent form and a full-screen advert, each with its
 * text in every language it is given. Each function draws a still picture on a canvas, adds its
 * parts to a builder and places them on a root of a single frame. In the latter two the buttons
 * are symbols of their own under names from stand_in_names/names.h, placed after the drawing and
 * therefore above it.
 */
#include "drawing/controls.h"
#include "drawing/icons.h"
#include "movies/movie_builder.h"
#include "movies/shell_movies.h"
#include "stand_in_names/names.h"

namespace authoring {

runtime::Movie bannerMovie(const AllTexts& all) {
    constexpr Rect strip = theme::bannerStrip;
    // Two languages go on the upper line and the rest, three of five, on the lower. The list needs
    // at least two entries.
    const AllTexts firstLine(all.begin(), all.begin() + 2);
    const AllTexts secondLine(all.begin() + 2, all.end());
    const Rect line = narrowed(strip, 10, 10);

    Canvas canvas;
    canvas.fill(strip, theme::raised)
        .outline(strip.grownBy(-4.5), theme::blend(theme::raised, theme::mist, 0.35), 6, 1)
        .label(inEveryLanguage(firstLine, "placeholder.advert"), theme::fine.in(theme::chalk),
               line.movedBy({0, -8}))
        .label(inEveryLanguage(secondLine, "placeholder.advert"), theme::fine.in(theme::chalk),
               line.movedBy({0, 8}));

    MovieBuilder builder;
    runtime::Movie movie = builder.finish(SymbolBuilder().place("banner", builder.add(canvas)));
    // finish() gives the movie the size of the stage, so the strip's size has to be set after it.
    movie.size = {strip.width, strip.height};
    return movie;
}

runtime::Movie consentMovie(const AllTexts& all) {
    constexpr Rect sheet{14, 170, 384, 520};
    constexpr Rect inside = sheet.grownBy(-18);
    // Five paragraphs from 192 end at 552, just above the accept button at 562; a sixth would run
    // into it.
    constexpr double paragraphPitch = 72;

    Canvas form;
    form.fill(theme::stage, theme::scrim).fill(sheet, theme::paper, 20);
    double y = inside.y + 4;
    for (const Texts& texts : all) {
        form.label(texts["language.short"], theme::caption.in(theme::pencil), {inside.x, y, 26, 20},
                   Align::left);
        form.paragraph(texts["placeholder.consent"], {14, theme::regular, theme::ink},
                       narrowed({inside.x, y, inside.width, paragraphPitch - 8}, 32, 0));
        y += paragraphPitch;
    }

    const auto button = [&](double top, Color ground, const char* name, Color color) {
        Canvas canvas;
        drawPill(canvas, {inside.x, top, inside.width, 50}, ground, inEveryLanguage(all, name),
                 theme::caption.in(color));
        return canvas;
    };
    MovieBuilder movie;
    // Each pill is 50 high, so tops at 110 and 50 above the bottom leave 10 between the two, and
    // the second ends on the bottom edge.
    const SymbolId accept =
        movie.add(button(inside.bottom() - 110, theme::amber, "placeholder.accept", theme::night));
    const SymbolId decline =
        movie.add(button(inside.bottom() - 50, theme::surface, "placeholder.decline", theme::chalk));
    return movie.finish(SymbolBuilder(1, services::consent_form::className)
                            .draw(form)
                            .place(services::consent_form::acceptButton, accept)
                            .place(services::consent_form::declineButton, decline));
}

runtime::Movie interstitialMovie(const AllTexts& all) {
    constexpr Rect frame{36, 250, 340, 360};
    Canvas advert;
    advert.fill(theme::stage, theme::night).fill(frame, theme::surface, 20);
    advert.icon(icons::poster, {frame.centre().x, frame.y + 76}, 64, theme::amber);
    // The lines start at 390 and, 38 apart, five of them end at 580, inside the frame's 610.
    double y = frame.y + 140;
    for (const Texts& texts : all) {
        advert.label(texts["placeholder.advert"], theme::label, {frame.x, y, frame.width, 38});
        y += 38;
    }

    // Over the list's title, where the second tap of a double tap does nothing.
    const Point corner = theme::backButton.centre() + Point{6, 0};
    Canvas close;
    close.disc(corner, 24, theme::chalk).icon(icons::close, corner, 20, theme::night);

    MovieBuilder movie;
    return movie.finish(SymbolBuilder(1, services::interstitial_view::className)
                            .draw(advert)
                            .place(services::interstitial_view::closeButton, movie.add(close)));
}

}  // namespace authoring
