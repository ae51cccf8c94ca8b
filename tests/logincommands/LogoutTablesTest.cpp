/*
 * Fills tables that controllers hold for the data records, runs the logout reload and checks which
 * of them are empty afterwards. Science effects, new-item marks, talent levels and the generals'
 * cool-downs go; equipment entries, the treatment finish time and the world time stay. The filling
 * has to come before reloadLocally and the final checks after the step, because the reload is
 * deferred until then.
 */
#include <gtest/gtest.h>

#include "command/LoginCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRToolController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRClock.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRTalentInfo.h"
#include "model/HVRToolInfo.h"
#include "model/HVRTreatInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

class LogoutTablesTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // The device clock is held at 1000 so that results do not depend on when the test runs.
        HVRClock::setDeviceTime(1000);
        HVRGlobalData::shared()->setWorldTime(0, 0);
    }
    void TearDown() override {
        // The fixed time is process-wide and would otherwise carry over into the tests that run
        // next.
        HVRClock::useSystemClock();
        CommandsTest::TearDown();
    }
};

// The tables the records share with their controllers follow those controllers through the logout
// reload: the purged controllers' tables are fresh, the kept controllers' tables are kept (the game
// data's reset takes none of them).
TEST_F(LogoutTablesTest, TheReloadEndsTheTablesOfThePurgedControllersOnly) {
    HVRAllianceScienceInfo* pushed = HVRAllianceScienceInfo::create(nullptr);
    pushed->SetInfoFromServer(makeReply({{"para1", "21"}, {"para2", "1"}}), false);
    // The same effect moves from 1 to 4, and the science table then reads 3 for it, the
    // difference.
    pushed->UpdatePushInfo(makeReply({{"para1", "21"}, {"para2", "4"}}));
    HVRToolInfo::create(makeReply({{"id", "200300"}}))->setCNT(2);
    HVRTalentInfo* learnt = HVRTalentInfo::create(makeReply({{"id", "610000"}}));
    learnt->curLevel = 2;
    HVRTalentController::getInstance()->talents[610000] = learnt;
    HVREquipmentController::getInstance()->getEquipEntry(44) = {"Helmet", "3"};
    HVRGeneralInfo::parseCDTime(makeReply({{"skill", nlohmann::json::array({{{"skillId", "612000"}}})}}));
    // The finish time comes in milliseconds and is kept in whole seconds: 5000999 becomes 5000.
    HVRTreatInfo healing(makeReply({{"id", "107001"}, {"finish", "5000999"}}));
    HVRWorldController::getInstance()->resetTime(7000000);
    // Both tables must be filled at this point; if they were not, finding them empty after the
    // reload would prove nothing.
    ASSERT_FLOAT_EQ(HVRScienceController::getInstance()->effectMap[21], 3.f);
    ASSERT_TRUE(HVRToolController::getInstance()->isNewGoods(200300));

    LogoutCommand::reloadLocally("hvr", true);
    step(0.03f);

    EXPECT_TRUE(HVRScienceController::getInstance()->effectMap.empty());
    EXPECT_FALSE(HVRToolController::getInstance()->isNewGoods(200300));
    // The talents and the generals' cool-downs come again with the next login.
    EXPECT_EQ(HVRTalentController::getInstance()->getTalentLevel(610000), 0);
    EXPECT_EQ(HVREquipmentController::getInstance()->getEquipEntry(44).name, "Helmet");
    EXPECT_EQ(HVRGeneralManager::getInstance()->skillCDs.count("612000"), 0u);
    EXPECT_EQ(HVRArmyController::getInstance()->getTreatFinishTime(), 5000);
    // The reply holds nothing but the type, so the time a march queue reports comes from the world
    // controller, still 7000000.
    HVRQueueInfo march(makeReply({{"type", std::to_string(HVRQueueInfo::kTypeMarch)}}));
    EXPECT_DOUBLE_EQ(march.getTime(), 7000000);
}

}  // namespace
