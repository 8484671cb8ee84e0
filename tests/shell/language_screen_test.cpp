/*
 * Checks the language screen: the decision on advertising it takes when it opens, the events it
 * traces while it lives, and the taps on its buttons. A table pairs a scripted state of the
 * services with the exact log expected from it. In that log, lines that start with `> ` are traces
 * and the others are service calls.
 */
#include <functional>

#include "shell_fixture.h"

namespace {

using services::ConsentStatus;
using support::Log;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes `first` by value and appends to that copy, so expected logs can be chained without
// changing the shared constants.
Log operator+(Log first, const Log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Log playServicesFound{"> Google Play Services are Available"};
const Log supportLine{"> Adverts Supported:       true"};
const Log versionLine{"> Adverts Version:         7.1"};
const Log preamble = playServicesFound + supportLine + versionLine;
const Log banner{"set up app-id",           "initialise",        "create banner", "banner adaptive",
                 "banner unit 'banner-id'", "banner top centre", "banner load",   "banner show"};
const Log interstitial{"create interstitial", "interstitial unit 'interstitial-id'", "interstitial load"};

// `script` runs on top of consent already obtained, before the screen opens. `hasInterstitial`
// tells whether the later frames load and show an advert.
struct SetUpCase {
    const char* name;
    std::function<void(ScriptedServices&)> script;
    Log expected;
    bool hasInterstitial;
};

// Missing consent or support stops after the preamble, while a Play services problem changes just
// the first line and lets advertising go on. An exception is traced in place of the failed call:
// one from `version` ends the set-up, one from `initialise` costs the banner but not the
// interstitial.
const std::vector<SetUpCase> setUpCases{
    {"obtained", [](auto&) {}, preamble + banner + interstitial, true},
    {"not required", [](auto& s) { s.consentStatus = ConsentStatus::notRequired; },
     preamble + banner + interstitial, true},
    {"required", [](auto& s) { s.consentStatus = ConsentStatus::required; }, preamble, false},
    {"unknown", [](auto& s) { s.consentStatus = ConsentStatus::unknown; }, preamble, false},
    {"no AdMob", [](auto& s) { s.adMobSupported = false; }, preamble, false},
    {"unsupported", [](auto& s) { s.supported = false; },
     playServicesFound + Log{"> Adverts Supported:       false"} + versionLine, false},
    {"no Play services", [](auto& s) { s.playServicesResult = 9; },
     Log{"> Google Play Services aren't available on this device"} + supportLine + versionLine + banner +
         interstitial,
     true},
    {"Play services with a remedy",
     [](auto& s) {
         s.playServicesResult = 2;
         s.userResolvable = true;
     },
     Log{"dialog 2"} + supportLine + versionLine + banner + interstitial, true},
    {"a throw before the decision", [](auto& s) { s.failingCall = "version"; },
     playServicesFound + supportLine + Log{"> version failed"}, false},
    {"a throw after it", [](auto& s) { s.failingCall = "initialise"; },
     preamble + Log{"set up app-id", "> initialise failed"} + interstitial, true},
    {"a throw for the interstitial", [](auto& s) { s.failingCall = "create interstitial"; },
     preamble + banner + Log{"> create interstitial failed"}, false},
};

TEST(LanguageScreen, DecidesOnAdvertisingOnceAndAlwaysGetsReady) {
    for (const SetUpCase& each : setUpCases) {
        SCOPED_TRACE(each.name);
        ShellFixture app;
        app.device.consentStatus = ConsentStatus::obtained;
        each.script(app.device);
        app.openScreen();
        EXPECT_EQ(app.takeLog(), each.expected);
        app.passFrames(3);
        EXPECT_EQ(app.shown("screen").currentFrame(), 5);

        // Consent and a loaded advert come too late here. A screen that opened without consent
        // must stay silent, so the decision is not taken again.
        app.device.consentStatus = ConsentStatus::obtained;
        app.device.interstitialLoaded = true;
        // Frame 10 loads an advert, 15 shows it and 20 adds nothing, which gives the two calls.
        for (const int frame : {10, 15, 20}) app.shown("screen").goToAndStop(frame);
        EXPECT_EQ(app.takeLog(),
                  each.hasInterstitial ? (Log{"interstitial load", "interstitial show"}) : Log{});
    }
}

class LanguageScreenTest : public testing::Test, public ShellFixture {
protected:
    LanguageScreenTest() {
        device.consentStatus = ConsentStatus::obtained;
        openScreen();
        takeLog();
    }

    // Emits three interstitial events and then the advertising ID, so the returned lines show
    // which listeners are still armed.
    Log afterEventsOf(const services::Interstitial& advert) {
        advert.failed.emit(7);
        advert.shown.emit();
        advert.dismissed.emit();
        device.advertisingIdReported.emit({"abc", true});
        return takeLog();
    }
};

TEST_F(LanguageScreenTest, TracesAdvertisingEventsWhileItLivesAndNotAfter) {
    // Held here so the advert can still send events after its screen has gone.
    const auto advert = device.lastInterstitial;
    device.lastBanner->failed.emit(1);
    EXPECT_THAT(afterEventsOf(*advert), ElementsAre("> Error7", "> interstitial shown",
                                                    "> interstitial dismissed", "> abc", "> true"));

    tap("btn_fran");
    takeLog();
    EXPECT_THAT(afterEventsOf(*advert), ElementsAre("> abc", "> true")) << "only the French screen answers";

    tap("button_1");
    EXPECT_THAT(afterEventsOf(*device.lastInterstitial), IsEmpty());
}

TEST_F(LanguageScreenTest, ShowsNoInterstitialThatHasNotLoaded) {
    shown("screen").goToAndStop(15);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(LanguageScreenTest, EachLanguageHasItsFrameScreenAndOnePageATap) {
    struct Case {
        const char* button;
        int frame;
        const char* screen;
        std::string path;
    };
    for (const Case& each : std::vector<Case>{{"btn_esp", 5, "CLIP0ESP_3", "es/2"},
                                              {"btn_ing", 10, "CLIP0ING_78", "en/2"},
                                              {"btn_ital", 15, "CLIP0ITAL_81", "it/2"},
                                              {"btn_fran", 20, "CLIP0FRAN_84", ""},
                                              {"btn_port", 25, "CLIP0PORT_87", "pt/2"}}) {
        tap(each.button);
        passFrames(3);
        EXPECT_EQ(shown("00").currentFrame(), each.frame);
        takeLog();

        // The second tap on the same language must not rebuild the screen or arm its buttons
        // twice, nor may the move to frame 15. Two taps on `btn_courses` then give exactly two
        // openings.
        tap(each.button);
        tap("btn_courses");
        shown(each.screen).goToAndStop(15);
        tap("btn_courses");
        EXPECT_EQ(takeLog(), Log(2, "open https://web.test/cursos-de-musica-gratis/" + each.path));
    }
}

TEST_F(LanguageScreenTest, ATapOnAnythingInsideAChildRaisesThatChild) {
    const auto topmost = [&] { return shown("screen").children().back().get(); };
    tapInside("CLIPLECC3_7", "btn_funk_jalar");
    finishLoads();
    EXPECT_EQ(topmost(), &shown("CLIPLECC3_7"));
    tap("btn_funk");
    EXPECT_EQ(topmost(), &shown("btn_funk"));
    // `page` sits in the loaded lesson, several levels below the screen, yet the direct child that
    // holds it comes to the front. That order then survives a change of frame.
    tap("page");
    shown("screen").goToAndStop(20);
    EXPECT_EQ(topmost(), &shown("CLIPLECC3_7"));
}

}  // namespace
