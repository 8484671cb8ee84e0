/*
 * Walks the simulated app through its screens by choosing and tapping controls, then checks what
 * the stage shows, which pages were opened and what was traced. The walks share expectUsable,
 * which judges contrast, control size and distance from the banner, and goBack, which leaves a
 * movie and dismisses the advert that may follow. A walk starts from a fresh Simulation and has to
 * get past the consent page before it can open a lesson. Texts are compared with the language
 * files themselves, so a change of wording there needs no change here.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "authoring/source.h"
#include "shell_tables/languages.h"
#include "shell_tables/loader_buttons.h"
#include "walk/simulation.h"

namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsEmpty;
using walk::Simulation;

// Relative luminance as web accessibility rules define it, from 0 for black to 1 for white.
// Colours are packed with red in the top byte and alpha in the lowest, hence the shifts 24, 16 and
// 8.
double luminance(Color color) {
    const auto linear = [&](int shift) {
        const double value = ((color >> shift) & 0xff) / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(24) + 0.7152 * linear(16) + 0.0722 * linear(8);
}

/// Checks each text against the filled box that it was drawn on.
void expectLegible(const Stage& stage) {
    // Filled boxes seen so far, in drawing order. A text is matched in the same pass, so a box
    // drawn after it cannot count as its ground.
    std::vector<std::pair<Rect, Color>> grounds;
    for (const SceneItem& item : stage.scene()) {
        const Rect bounds = boundsOf(*item.figure).movedBy(item.origin);
        const auto* box = std::get_if<Box>(item.figure.get());
        // Outlined, translucent or very low boxes do not count as a ground, so the search goes on
        // to the box behind them.
        if (box && box->stroke == 0 && (box->color & 0xff) == 0xff && bounds.height > 10)
            grounds.emplace_back(bounds, box->color);

        const auto* text = std::get_if<Text>(item.figure.get());
        if (!text || item.bounds().empty()) continue;
        const Point middle = item.bounds().centre();
        // Searching from the end finds the topmost box under the middle of the text.
        const auto ground = std::find_if(grounds.rbegin(), grounds.rend(),
                                         [&](const auto& g) { return g.first.contains(middle); });
        ASSERT_NE(ground, grounds.rend());
        // The ratio is turned over when the text is the darker of the two. Black on white gives
        // 0.05 / 1.05, which becomes 21, well over the 4.5 required.
        const double ratio = (luminance(text->color) + 0.05) / (luminance(ground->second) + 0.05);
        EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << text->characters;
    }
}

// Goes down the tree of clips. A hidden clip is skipped together with its children, while a clip
// that is not a control, or is btn_funk, still has its children checked.
void expectRoomForFingers(const Clip& holder, const Rect& banner) {
    for (const auto& clip : holder.children()) {
        if (!clip->isShown()) continue;
        const std::string& name = clip->name();
        const auto named = [&](const char* prefix) { return name.starts_with(prefix); };
        if (name != "btn_funk" &&
            std::ranges::any_of(std::array{"btn_", "button_", "compas", "consent_", "interstitial_"},
                                named)) {
            const Rect box = clip->bounds();
            EXPECT_GE(std::min(box.width, box.height), 44) << name;
            EXPECT_TRUE(box.intersection(banner).empty()) << name;
        }
        expectRoomForFingers(*clip, banner);
    }
}

void expectUsable(const Simulation& app) {
    expectLegible(app.stage);
    // Without a banner an empty rectangle stands in, which leaves nothing to overlap.
    expectRoomForFingers(app.stage.display(), app.isShown("banner") ? app.shown("banner").bounds() : Rect{});
}

/// Whether the stage shows the text that has this name in a language's file.
bool says(const Stage& stage, const std::string& language, const std::string& name) {
    // The comparison takes the whole line, "name = text", so the shown text must match to the
    // letter and sit in a single scene item.
    const auto lines = authoring::Source::read(SOURCES_FOLDER "/texts/" + language + ".txt").lines;
    return std::ranges::any_of(stage.scene(), [&](const SceneItem& item) {
        const auto* text = std::get_if<Text>(item.figure.get());
        return text &&
               std::ranges::count(lines, name + " = " + text->characters, &authoring::Source::Line::text) > 0;
    });
}

void goBack(Simulation& app) {
    app.choose("btn_remove_child");
    // An advert does not follow if consent was declined, so its absence is no failure here.
    if (!app.isShown("interstitial_close")) return;
    expectUsable(app);
    app.choose("interstitial_close");
}

TEST(App, TheTypicalRoad) {
    Simulation app;
    app.enter("consent_accept", "btn_ing");
    EXPECT_TRUE(app.isShown("CLIP0ING_78"));
    EXPECT_TRUE(app.isShown("banner"));

    const Clip& lesson = app.openLesson(12);
    app.tap("button_play_blues_a");
    app.wait(1);
    app.tap("compas3_blues1a");
    EXPECT_EQ(lesson.currentFrame(), 128);
    app.wait(60);
    EXPECT_TRUE(lesson.isPlaying());
    // Still playing, yet before frame 319 after a minute, means that the section goes round
    // instead of running on.
    EXPECT_LT(lesson.currentFrame(), 319);

    app.choose("btn_remove_child");
    EXPECT_FALSE(app.isShown("lecciones/12a"));
    // The closed lesson is kept and rewound, not destroyed. That is why this reference stays valid
    // and why opening lesson 12 again must give the same clip.
    EXPECT_EQ(lesson.currentFrame(), 2);
    app.choose("interstitial_close");
    EXPECT_EQ(&app.openLesson(12), &lesson);
    EXPECT_EQ(app.app.timeToNextChange(), std::nullopt);

    // ElementsAre fixes the number and order of the lines, so any further trace on this road fails
    // the test.
    EXPECT_THAT(app.trace,
                ElementsAre("updateSuccessHandler", "ERROR: 1", "Google Play Services are Available",
                            "Adverts Supported:       true", "Adverts Version:         placeholder",
                            "interstitial shown", "interstitial dismissed"));
}

TEST(App, BarsDoNotAnswerWhileNoButtonIsLit) {
    Simulation app;
    app.enter();
    const Clip& lesson = app.openLesson(12);
    app.tap("button_play_blues_a");
    app.wait(1);
    // The place is noted while the bar is on show, so the same spot can be tapped after the stop.
    const Point bar = app.shown("compas3_blues1a").bounds().centre();
    app.tap("button_stop_blues");
    app.wait(1);
    app.stage.tap(bar);
    EXPECT_FALSE(lesson.isPlaying());
}

TEST(App, WhoeverDeclinesSeesNoAdvert) {
    Simulation app;
    app.enter("consent_decline");
    app.openLesson(2);
    app.choose("btn_remove_child");
    // A single child means that neither a banner nor an interstitial was put beside the main
    // movie.
    EXPECT_EQ(app.stage.display().children().size(), 1);
}

TEST(App, AllEightyMoviesOpenThroughTheirButtonsAndAreUsable) {
    Simulation app;
    app.wait(0.1);
    for (const char* control : {"consent_accept", "button_1", "btn_port"}) {
        expectUsable(app);
        app.choose(control);
    }
    // A failed ASSERT leaves just this lambda, so the walk still goes on to the next button,
    // though without going back first.
    const auto visit = [&](const shell::LoaderButtonEntry& button) {
        SCOPED_TRACE(button.moviePath);
        app.choose(button.className);
        ASSERT_TRUE(app.isShown(button.moviePath));
        expectUsable(app);
        goBack(app);
        EXPECT_FALSE(app.isShown(button.moviePath));
    };

    // The three tables run in parallel: entry i must mean the same language in each of them.
    for (std::size_t i = 0; i < shell::languages.size(); ++i) {
        app.choose(shell::languages[i].button);
        visit(shell::instructionsButtons[i]);
        visit(shell::rateButtons[i]);
    }
    for (const auto& button : shell::lessonButtons) visit(button);
}

TEST(App, EachLanguageHasItsOwnWords) {
    Simulation app;
    app.enter();
    // These buttons are tapped by place because their class names differ from language to
    // language.
    constexpr Point instructions{60, 856};
    constexpr Point rate{290, 856};
    for (const std::string language : {"esp", "ing", "ital", "fran", "port"}) {
        SCOPED_TRACE(language);
        app.choose("btn_" + language);
        for (const char* name : {"list.title", "group.3", "list.courses"}) {
            EXPECT_TRUE(says(app.stage, language, name)) << name;
        }
        for (const auto& [button, name] : {std::pair(instructions, "help.buttons"), {rate, "rate.heading"}}) {
            app.stage.tap(button);
            app.wait(0.1);
            EXPECT_TRUE(says(app.stage, language, name)) << name;
            goBack(app);
        }
    }
}

TEST(App, TheLinksOpenTheirPagesAndDoubleTapsOpenNone) {
    Simulation app;
    app.enter();
    app.choose("btn_courses");
    app.choose("CLIPJALARVOTING_79");
    // The place is worked out once, so the second tap lands on whatever the first one brought up
    // there. A link opened that way would show as an extra entry in app.opened at the end.
    const auto tapTwice = [&](const char* control) {
        const Point at = app.shown(control).bounds().centre();
        app.stage.tap(at);
        app.stage.tap(at);
        expectUsable(app);
    };
    app.choose("btn_vot");
    app.choose("btn_pro");
    for (const char* group : {"btn_guit", "btn_lec"}) {
        tapTwice(group);
        for (const char* link : {"btn_1", "btn_2", "btn_3"}) app.choose(link);
        tapTwice("btn_back");
    }

    // The order follows the taps: the courses page, the two links chosen next, then three for each
    // group.
    walk::Lines expected{"https://" GROOVES_WEB_HOST "/cursos-de-musica-gratis/en/2"};
    for (const std::string id :
         {GROOVES_THIS_APP_ID, GROOVES_PRO_APP_ID, GROOVES_FIRST_GROUP_APP_ID_1, GROOVES_FIRST_GROUP_APP_ID_2,
          GROOVES_FIRST_GROUP_APP_ID_3, GROOVES_SECOND_GROUP_APP_ID_1, GROOVES_SECOND_GROUP_APP_ID_2,
          GROOVES_SECOND_GROUP_APP_ID_3}) {
        expected.push_back(GROOVES_STORE_BASE_ADDRESS "/store/apps/details?id=" + id);
    }
    EXPECT_EQ(app.opened, expected);
}

TEST(App, TheAdvertisingIdentifiersAreThoseOfTheBuild) {
    const shell::Settings settings = app::builtInSettings();
    EXPECT_EQ(settings.adMobApplicationId, GROOVES_ADMOB_APPLICATION_ID);
    EXPECT_EQ(settings.bannerAdUnitId, GROOVES_BANNER_AD_UNIT_ID);
    EXPECT_EQ(settings.interstitialAdUnitId, GROOVES_INTERSTITIAL_AD_UNIT_ID);
}

TEST(App, NoTapFallsThroughAShownOrFailedMovie) {
    const MovieSource real = moviesIn(app::programFolder());
    // Lesson 9 gets a text that breaks off after its first brace, so its movie fails to load while
    // the others load as usual.
    Simulation app(
        [&](std::string_view path) { return path == "lecciones/9a" ? parseMovie("{") : real(path); });
    app.enter();
    for (const char* button : {"CLIPLECC1_4", "CLIPLECC9_13", "CLIPJALARINSTING_80"}) {
        app.choose(button);
        const Rect back = app.shown("btn_remove_child").bounds();
        // Points 23 apart cannot miss a control of the 44 required by expectRoomForFingers. The
        // back button is spared because it would close the movie under test.
        for (int y = 1; y < 892; y += 23) {
            for (int x = 1; x < 412; x += 23) {
                if (const Point at{1.0 * x, 1.0 * y}; !back.contains(at)) app.stage.tap(at);
            }
        }
        ASSERT_EQ(app.shown("CLIP0ING_78").children().back()->className(), button);
        EXPECT_THAT(app.opened, IsEmpty());

        // The second tap falls on what lies beneath the closed movie. The back button must still
        // be gone afterwards, so that tap may not open another movie.
        app.stage.tap(back.centre());
        app.stage.tap(back.centre());
        EXPECT_FALSE(app.isShown("btn_remove_child"));
    }

    app.choose("button_1");
    EXPECT_FALSE(app.isShown("00"));
    app.choose("button_1");
    EXPECT_EQ(app.shown("00").currentFrame(), 1);
}

}  // namespace
