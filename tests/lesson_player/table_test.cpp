/*
 * Checks the lesson tables in two ways: the scripted frames of two lessons are compared with known
 * lists, and followsTheRules() has to reject a table with one wrong entry. Lesson numbers outside
 * 1 to 70 throw.
 */
#include <functional>

#include <gmock/gmock.h>

#include "lesson_player/table_rules.h"
#include "lesson_tables/lesson_tables.h"

namespace {

using namespace lesson_player;
using lesson_tables::tableOf;
using testing::ElementsAre;

TEST(LessonTables, GiveTheScriptedFramesOfALesson) {
    EXPECT_THAT(tableOf(30).scriptedFrames(), ElementsAre(1, 40, 671, 740, 1371, 1440, 2070, 2160, 2996));
    EXPECT_THAT(tableOf(52).scriptedFrames(), ElementsAre(1, 30, 319, 530, 819, 1030, 1319, 1515, 1986));
    EXPECT_THROW(tableOf(0), std::out_of_range);
    EXPECT_THROW(tableOf(71), std::out_of_range);
}

TEST(LessonTables, TheRulesCatchAWrongDigit) {
    using Slip = std::function<void(LessonFrameTable&)>;
    // Each slip alters one field of lesson 1's table. Some are wrong within their own section,
    // such as bars 3 and 4 both on frame 192; others clash with another section, such as a second
    // b.
    const std::vector<Slip> slips{
        [](auto& t) { t.barCount = 12; },
        [](auto& t) { t.sections[1].letter = SectionLetter::b; },
        [](auto& t) { t.sections[0].armingFrame = 41; },
        [](auto& t) { t.sections[0].barFrames = {95, 144, 192, 192, 288, 336, 384, 432}; },
        [](auto& t) { t.sections[0].loopFrame = 579; },
        [](auto& t) { t.sections[0].loopFrame = 432; },
        [](auto& t) { t.sections[0].loopTarget = 92; },
        [](auto& t) { t.sections[3].loopTarget = 1653; },
        [](auto& t) { t.sections[3].playTarget = 1480; },
        [](auto& t) { t.sections[3].playTarget = 1566; },
        [](auto& t) { t.sections[2].playTarget = 1039; },
        [](auto& t) { t.sections[2].playMode = PlayMode::play; },
        [](auto& t) { t.sections[1].playStopsSounds = false; },
    };
    for (std::size_t i = 0; i < slips.size(); ++i) {
        // Each slip gets a fresh copy, so that one cannot be caught merely because of an earlier
        // one.
        LessonFrameTable table = tableOf(1);
        slips[i](table);
        EXPECT_FALSE(followsTheRules(table)) << "slip " << i;
    }
}

}  // namespace
