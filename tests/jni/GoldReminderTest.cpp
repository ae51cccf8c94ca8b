/*
 * Creates the gold counter at two city levels and compares the full text of the host calls this
 * causes with an expected transcript. SetUp writes a small text table and points the file search
 * at it, so the reminder texts are known in advance. The reminder helper formats one cancel and
 * push pair, and takeCalls fetches what the host has recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"
#include "view/HVRGameUIGold.h"

using namespace engine;

namespace {

// The return reminders the gold counter schedules as it is built, read from the host's record of
// its "cancelNotification" and "pushNotification" calls in the real JVM.
class GoldReminderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        writeLocalTables(writableDir,
                         "77770100=Your city misses you\n77770110=Your kingdom misses you\n"
                         "77770120=Come back\n77770130=Your lords wait\n",
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n</tables>\n");
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        // Throws away calls recorded before the test body, which would otherwise head the first
        // transcript. The second case likewise matches only if taking a record also empties it.
        takeCalls();
    }
    void TearDown() override {
        takeCalls();
        EngineTest::TearDown();
    }
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
    static std::string reminder(int day, const std::string& text, const std::string& category) {
        // Day 1 uses the bare base id and later days add their number: day 3 gives the base plus
        // 3, with a delay of 86400 * 3 = 259200 seconds.
        const std::string id = std::to_string(HVRGameUIGold::kReminderId + (day == 1 ? 0 : day));
        return "cancelNotification|" + id + "\npushNotification|" + id + "|" + std::to_string(86400 * day) + "|" + text +
               "|0|" + category;
    }
};

TEST_F(GoldReminderTest, DayOneByCityLevelThenDaysThreeToTwentyNine) {
    struct Case {
        int mainLevel;
        std::string firstText, firstCategory;
    } cases[] = {
        {3, "Your city misses you", "23"},
        {4, "Your kingdom misses you", "24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainLevel);
        HVRGlobalData::shared()->buildings[400000000].level = c.mainLevel;
        ASSERT_NE(HVRGameUIGold::create(100), nullptr);
        std::string expected = reminder(1, c.firstText, c.firstCategory);
        // Day 2 is left out on purpose: the whole string is compared, so a reminder for it would
        // fail the test. Each case expects 1 + 4 + 23 = 28 pairs.
        for (int day = 3; day <= 6; ++day) expected += "\n" + reminder(day, "Come back", "25");
        for (int day = 7; day <= 29; ++day) expected += "\n" + reminder(day, "Your lords wait", "26");
        EXPECT_EQ(takeCalls(), expected);
    }
}

}  // namespace
