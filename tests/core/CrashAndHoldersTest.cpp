/*
 * Checks the crash controller, which keeps named values and joins them into one string, and two
 * small controllers that hold values until they are purged. The singletons are reset before and
 * after each test, so a value set in one cannot show up in the next. The holder test fetches the
 * instances again to see that their state is shared and that a purge clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "controller/HVRCrashController.h"
#include "controller/HVRGMController.h"
#include "controller/HVRModController.h"
#include "support/EngineTest.h"

namespace {

class CrashAndHoldersTest : public ::testing::Test {
protected:
    void SetUp() override { resetSingletons(); }
    void TearDown() override { resetSingletons(); }
    HVRCrashController* crash() { return HVRCrashController::getInstance(); }
};

TEST_F(CrashAndHoldersTest, ALaterValueReplacesTheEarlierOne) {
    crash()->setLog("scene", "Loading");
    crash()->setLog("scene", "World");
    EXPECT_EQ(crash()->getLogs().size(), 1u);
    EXPECT_EQ(crash()->collect(), "scene,World");
}

TEST_F(CrashAndHoldersTest, EntriesWithAnEmptyKeyOrValueAreLeftOut) {
    EXPECT_EQ(crash()->collect(), "");
    crash()->setLog("empty", "");
    crash()->setLog("", "orphan");
    EXPECT_EQ(crash()->collect(), "");
    crash()->setLog("kept", "1");
    // Three pairs are stored by now, yet the two that are left out add no stray comma or
    // semicolon.
    EXPECT_EQ(crash()->collect(), "kept,1");
}

TEST_F(CrashAndHoldersTest, PairsAreJoinedInTheMapsOrderWithoutATrailingSemicolon) {
    crash()->setLog("a", "1");
    crash()->setLog("b", "2");
    std::string expected;
    // The map promises no order, so the expected text is built by the same walk. The last check
    // then pins the format to the two possible orders.
    for (const auto& [key, value] : crash()->getLogs()) {
        if (!expected.empty()) expected += ";";
        expected += key + "," + value;
    }
    EXPECT_EQ(crash()->collect(), expected);
    EXPECT_TRUE(expected == "a,1;b,2" || expected == "b,2;a,1");
}

TEST_F(CrashAndHoldersTest, CrashWithoutAJavaVMIsSkipped) {
    // The test passes when this call simply returns.
    crash()->crash();
    SUCCEED();
}

TEST_F(CrashAndHoldersTest, HoldersStartEmptyAndPurgeResetsThem) {
    HVRGMController* gm = HVRGMController::getInstance();
    EXPECT_FALSE(gm->isGMLogin());
    gm->setGMLogin(true);
    EXPECT_TRUE(HVRGMController::getInstance()->isGMLogin());
    HVRGMController::purgeData();
    // Asks for the instance again, because the pointer fetched before the purge may no longer be
    // valid.
    EXPECT_FALSE(HVRGMController::getInstance()->isGMLogin());

    HVRModController* mod = HVRModController::getInstance();
    EXPECT_EQ(mod->getNextGoldTime(), 0);
    EXPECT_EQ(mod->getGoldAmount(), 0);
    // Far above the range of a 32-bit integer, so the time needs a wider type.
    mod->setNextGoldTime(1.5e12);
    mod->setGoldAmount(300);
    mod->parseData(nullptr);  // does nothing
    EXPECT_EQ(HVRModController::getInstance()->getGoldAmount(), 300);
    HVRModController::purgeData();
    EXPECT_EQ(HVRModController::getInstance()->getNextGoldTime(), 0);
    EXPECT_EQ(HVRModController::getInstance()->getGoldAmount(), 0);
}

}  // namespace
