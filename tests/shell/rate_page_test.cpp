/*
 * Walks the rate page through its frames and checks which store link a tap opens. `btn_1` to
 * `btn_3` lead to the `a` apps on frame 5 and to the `b` apps on frame 10, so the links must
 * change with the frame. The steps share one page and depend on their order.
 */
#include "shell/shell_code.h"
#include "shell_fixture.h"

namespace {

using support::Log;

// The sketch's controls span all frames, so `btn_1` is one instance on both group pages.
TEST(RatePage, EachTapOpensOnlyTheLinkOfThePageOnShow) {
    ShellFixture app;
    support::Sketch sketch;
    app.movies["rate"] = sketch.finish(sketch.withButtons(
        "RatePageTimeline", 10,
        {"btn_pro", "btn_guit", "btn_lec", "btn_vot", "btn_1", "btn_2", "btn_3", "btn_back"}));
    app.code["rate"] = shell::ratePageCode(app.device, app.settings);
    const runtime::Clip& page = app.stage.open("rate");

    struct Step {
        const char* control;
        int frame;
        std::string app;
    };
    // The last two steps return to frame 5 after frame 10: `btn_1` must open `a1` once, with
    // nothing left over from earlier visits.
    const std::vector<Step> steps{
        {"btn_vot", 2, ""},  // Still on frame 1 when tapped.
        {"btn_vot", 2, "this"}, {"btn_guit", 5, ""}, {"btn_1", 5, "a1"},  {"btn_2", 5, "a2"},
        {"btn_3", 5, "a3"},     {"btn_back", 2, ""}, {"btn_lec", 10, ""}, {"btn_1", 10, "b1"},
        {"btn_2", 10, "b2"},    {"btn_3", 10, "b3"}, {"btn_back", 2, ""}, {"btn_pro", 2, "pro"},
        {"btn_guit", 5, ""},    {"btn_1", 5, "a1"},
    };
    for (const Step& step : steps) {
        app.tap(step.control);
        app.passFrames(4);
        EXPECT_EQ(page.currentFrame(), step.frame) << step.control;
        EXPECT_EQ(app.takeLog(), step.app.empty()
                                     ? Log{}
                                     : Log{"open https://store.test/store/apps/details?id=" + step.app});
    }
}

}  // namespace
