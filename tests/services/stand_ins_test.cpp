#include "services/stand_ins.h"

#include <gmock/gmock.h>

#include "support/test_stage.h"

namespace {

using namespace services;
using support::Sketch;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInTest : public testing::Test, public support::TestStage, public runtime::Listener {
protected:
    StandInTest() {
        addView("consent", "ConsentForm", {"consent_accept", "consent_decline"});
        addView("interstitial", "InterstitialView", {"interstitial_close"});
        addView("banner", "", {"banner"});
        // The width of 1000 takes part in the centring that the banner test checks, where the left
        // edge lands at 500.
        movies["stand_ins/banner"].size = {1000, 50};
        movies["app"] = Sketch().finish({});
        stage.open("app");
    }

    void addView(const std::string& name, const char* className, const std::vector<std::string>& controls) {
        Sketch sketch;
        movies["stand_ins/" + name] = sketch.finish(sketch.withButtons(className, 1, controls));
    }

    void watch(runtime::Event<>& event, const char* name) { event.arm(*this, &StandInTest::note, name); }
    void watch(runtime::Event<int>& event) { event.arm(*this, &StandInTest::noteError); }
    void note(const char* name) { log.emplace_back(name); }
    void noteError(int errorCode) { log.push_back("error " + std::to_string(errorCode)); }

    /// The events of the next frame. None may have been sent before it.
    support::Log nextEvents() {
        EXPECT_THAT(takeLog(), IsEmpty());
        passFrames(1);
        return takeLog();
    }

    StandInConsent consent{stage};
    StandInAdvertising advertising{stage};
};

TEST_F(StandInTest, ConsentIsRequiredUntilTheFormIsAccepted) {
    watch(consent.updateSucceeded, "updated");
    watch(consent.formLoaded, "loaded");
    watch(consent.formFailedToLoad, "failed");
    watch(consent.formDismissed, "dismissed");
    consent.requestUpdate({});
    // Two requests before the next frame give a single `updated`.
    consent.requestUpdate({});
    EXPECT_EQ(consent.status(), ConsentStatus::unknown);
    EXPECT_THAT(nextEvents(), ElementsAre("updated"));
    EXPECT_TRUE(consent.isFormAvailable());

    // The declined round runs first and leaves consent at `required`; the accepted round then has
    // to raise it to `obtained`.
    for (const auto& [control, status] : {std::pair("consent_decline", ConsentStatus::required),
                                          std::pair("consent_accept", ConsentStatus::obtained)}) {
        consent.loadForm();
        EXPECT_THAT(nextEvents(), ElementsAre("loaded"));
        consent.showForm();
        tap(control);
        EXPECT_THAT(nextEvents(), ElementsAre("dismissed"));
        EXPECT_EQ(consent.status(), status);
        EXPECT_FALSE(isShown(control));
    }

    // Without its movie the form cannot be loaded, and the failure too arrives as an event on the
    // next frame.
    movies.erase("stand_ins/consent");
    consent.loadForm();
    EXPECT_THAT(nextEvents(), ElementsAre("failed"));
}

TEST_F(StandInTest, ABannerNeedsAnAdUnitAndOutlivesItsHandle) {
    // The handle dies when the lambda returns, before the frame that brings the answer, so the
    // banner and its events must not depend on it.
    const auto request = [&](const std::string& adUnit) {
        const auto banner = advertising.createBannerView();
        watch(banner->loaded, "loaded");
        watch(banner->failed);
        banner->setAdUnitId(adUnit);
        banner->align(Alignment::centre, Alignment::start);
        banner->load();
        banner->show();
    };
    request("");
    EXPECT_THAT(nextEvents(), ElementsAre("error 1"));
    EXPECT_FALSE(isShown("banner"));

    request("unit");
    EXPECT_THAT(nextEvents(), ElementsAre("loaded"));
    EXPECT_EQ(shown("banner").bounds().topLeft(), (runtime::Point{500, 0}));
}

TEST_F(StandInTest, AnInterstitialShowsOnceALoadAndClosesEvenWithoutItsOwner) {
    auto advert = advertising.createInterstitial();
    watch(advert->shown, "shown");
    watch(advert->dismissed, "dismissed");
    watch(advert->failed);
    advert->load();
    EXPECT_THAT(nextEvents(), ElementsAre("error 1"));

    advert->setAdUnitId("unit");
    advert->load();
    EXPECT_FALSE(advert->isLoaded());
    // A load that succeeds sends none of the three watched events, and it is not complete until a
    // frame has passed.
    EXPECT_THAT(nextEvents(), IsEmpty());
    advert->show();
    EXPECT_THAT(nextEvents(), ElementsAre("shown"));
    tap("interstitial_close");
    EXPECT_THAT(nextEvents(), ElementsAre("dismissed"));
    EXPECT_FALSE(advert->isLoaded());

    advert->load();
    passFrames(1);
    advert->show();
    // Dropping the owner right after `show` also drops the `shown` event due on the next frame.
    // The view stays, and its close button still takes it away.
    advert.reset();
    tap("interstitial_close");
    EXPECT_THAT(nextEvents(), IsEmpty());
    EXPECT_FALSE(isShown("interstitial_close"));
}

}  // namespace
