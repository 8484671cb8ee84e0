/*
 * Checks the launcher: its way from a consent update, with or without a form, to the start of
 * advertising, and the button that loads and unloads the content movie `00`. The services send no
 * event by themselves, so a test sets their answers, emits an event and compares the calls it
 * caused. Opening the launcher already requests two updates.
 */
#include "shell_fixture.h"

namespace {

using services::ConsentStatus;
using support::Log;
using testing::ElementsAre;
using testing::IsEmpty;

const Log advertisingStarts{"initialise",          "create banner", "banner adaptive", "banner unit ''",
                            "banner at 6000 4000", "banner load",   "banner show"};

class LauncherTest : public testing::Test, public ShellFixture {
protected:
    LauncherTest() {
        openLauncher();
        EXPECT_THAT(takeLog(), ElementsAre("set up without ID", "update", "update"));
    }

    Log after(const runtime::Event<>& event) {
        event.emit();
        return takeLog();
    }
};

TEST_F(LauncherTest, WithoutAFormAdvertisingStartsOnlyIfConsentAndTheDeviceAllow) {
    struct Case {
        ConsentStatus status;
        bool supported;
        bool adMob;
        bool starts;
    };
    // One launcher goes through the whole list, so consent and support are judged afresh at each
    // update, and a second start repeats the full series of calls.
    for (const Case& each : std::vector<Case>{{ConsentStatus::obtained, true, true, true},
                                              {ConsentStatus::notRequired, true, true, true},
                                              {ConsentStatus::required, true, true, false},
                                              {ConsentStatus::unknown, true, true, false},
                                              {ConsentStatus::obtained, false, true, false},
                                              {ConsentStatus::obtained, true, false, false}}) {
        device.consentStatus = each.status;
        device.supported = each.supported;
        device.adMobSupported = each.adMob;
        Log expected = each.starts ? advertisingStarts : Log{};
        expected.insert(expected.begin(), "> updateSuccessHandler");
        EXPECT_EQ(after(device.updateSucceeded), expected);
    }

    // The latest banner comes from the `notRequired` case, the last one that started advertising.
    device.lastBanner->failed.emit(3);
    EXPECT_THAT(after(device.lastBanner->loaded), ElementsAre("> ERROR: 3", "> Ad Received"));
}

TEST_F(LauncherTest, TheFormShowsOnlyWhileConsentIsRequiredAndOnceForTwoUpdates) {
    device.formAvailable = true;
    device.consentStatus = ConsentStatus::required;
    EXPECT_THAT(after(device.updateSucceeded), ElementsAre("> updateSuccessHandler", "load form"));
    EXPECT_THAT(after(device.updateSucceeded), ElementsAre("> updateSuccessHandler", "load form"));
    EXPECT_THAT(after(device.formLoaded), ElementsAre("show form"));
    EXPECT_THAT(after(device.formDismissed), IsEmpty());

    device.consentStatus = ConsentStatus::obtained;
    EXPECT_EQ(after(device.formDismissed), advertisingStarts);
    // This form arrives after consent was given, so it is not shown; the advertising calls run
    // instead.
    EXPECT_EQ(after(device.formLoaded), advertisingStarts);
}

TEST_F(LauncherTest, FailuresEndTheFlowWithoutAdvertising) {
    device.consentStatus = ConsentStatus::obtained;
    device.updateFailed.emit({42, "no network"});
    EXPECT_THAT(takeLog(), ElementsAre("> updateFailureHandler", "> ERROR: [42] no network"));

    device.formAvailable = true;
    // The log of this update is dropped unchecked. What counts is the failed load, which must not
    // start advertising though consent is obtained.
    after(device.updateSucceeded);
    EXPECT_THAT(after(device.formFailedToLoad), IsEmpty());
}

TEST_F(LauncherTest, TheButtonLoadsAFreshMenuAndUnloadsItInTurn) {
    passFrames(9);
    EXPECT_EQ(shown("launcher").currentFrame(), 1);

    tap("button_1");
    passFrames(9);
    EXPECT_EQ(shown("launcher").currentFrame(), 5);
    EXPECT_EQ(shown("00").currentFrame(), 1);
    tap("btn_port");
    takeLog();

    tap("button_1");
    EXPECT_FALSE(isShown("contentLoader"));
    EXPECT_THAT(takeLog(), IsEmpty()) << "no sound is stopped";

    tap("button_1");
    // The second tap comes before the load has finished and cancels it, so nothing may appear
    // afterwards.
    tap("button_1");
    finishLoads();
    EXPECT_FALSE(isShown("00"));

    tap("button_1");
    finishLoads();
    // Frame 1, not the 25 that `btn_port` led to, shows that the menu was loaded anew.
    EXPECT_EQ(shown("00").currentFrame(), 1);
}

TEST_F(LauncherTest, AMissingContentMovieIsNotReported) {
    movies.erase("00");
    tap("button_1");
    finishLoads();
    // The loader stays on show though it is empty, so the next tap unloads as usual.
    EXPECT_THAT(shown("contentLoader").children(), IsEmpty());
    tap("button_1");
    EXPECT_FALSE(isShown("contentLoader"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
