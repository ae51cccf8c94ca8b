#include <functional>
#include <string>

#include "controller/HVRArmyController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRClock.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRTalentInfo.h"
#include "model/HVRToolInfo.h"
#include "model/HVRTreatInfo.h"
#include "model/HVRWorldMapData.h"
#include "model/RecordsFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/LocalTables.h"

using namespace engine;

// The tables that records fill or read below their controllers. Each is the controller's own:
// what a record leaves there before the controller is made is what the controller finds, what the
// controller keeps is what the records read, and a controller made afresh after its purge finds
// the table fresh, as when the table was its member.
namespace {

const char* const kTablesDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"alliancescience\"><ItemSpec id=\"900100\" floor=\"1\" hide=\"0\"/></Group>\n"
    "</tables>\n";

class ControllerTablesTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        loadLocalTables(nullptr, kTablesDatabase);
        HVRClock::setDeviceTime(1000);
        HVRGlobalData::shared()->setWorldTime(0, 0);
    }
    void TearDown() override {
        HVRClock::useSystemClock();
        RecordsTest::TearDown();
    }
};

// An own-alliance record handing the level of science 900100 over.
void ownAllianceSendsLevel3() {
    HVRGlobalData::shared()->playerInfo.allianceInfo.uid = "mine";
    HVRAllianceInfo alliance;
    alliance.updateAllianceInfo(makeDict(
        {{"uid", "mine"},
         {"allianceScience", makeArray({makeDict({{"scienceId", "900100"}, {"level", "3"}, {"para1", "20"},
                                                  {"para2", "5"}})})}}));
}

// The text of a chat row showing equipment 44.
std::string equipmentShown() {
    HVRChatInfo message(makeDict({{"post", "7"}, {"equipId", "44"}}));
    return HVRChatMailInfo::create(message, false)->text;
}

// A march queue's clock, which the world controller sets.
double marchClock() {
    HVRQueueInfo march(makeDict({{"type", std::to_string(HVRQueueInfo::kTypeMarch)}}));
    return march.getTime();
}

TEST_F(ControllerTablesTest, ARecordsTableIsItsControllersAndEndsWithIt) {
    struct Case {
        const char* name;
        std::function<void()> fill;         // the table filled, from the side the game fills it
        std::function<bool()> filled;       // seen filled by the controller and by the records
        std::function<void()> purge;        // the controller ended
    };
    const Case cases[] = {
        {"alliance sciences", ownAllianceSendsLevel3,
         [] {
             HVRScienceController* science = HVRScienceController::getInstance();
             return science->getAllianceScience(900100)->level == 3 && science->effectMap[20] == 5.f;
         },
         HVRScienceController::purgeData},
        {"alliance science push",
         [] {
             HVRAllianceScienceInfo* pushed = HVRAllianceScienceInfo::create(makeDict({{"id", "1"}}));
             pushed->SetInfoFromServer(makeDict({{"para1", "21"}, {"para2", "1"}}), false);
             pushed->UpdatePushInfo(makeDict({{"para1", "21"}, {"para2", "4"}}));
         },
         [] { return HVRScienceController::getInstance()->effectMap[21] == 3.f; }, HVRScienceController::purgeData},
        {"new goods",
         [] {
             HVRToolInfo* item = HVRToolInfo::create(makeDict({{"id", "200300"}}));
             item->setCNT(2);
         },
         [] { return HVRToolController::getInstance()->isNewGoods(200300); }, HVRToolController::purgeData},
        {"talent levels",
         [] {
             HVRTalentInfo* learnt = HVRTalentInfo::create(makeDict({{"id", "610000"}}));
             learnt->curLevel = 2;
             HVRTalentController::getInstance()->talents[610000] = learnt;
         },
         [] {
             return HVRTalentInfo::create(makeDict({{"open", "610000;2"}}))->isOpenConditionMet() &&
                    HVRTalentController::getInstance()->getTalentLevel(610000) == 2;
         },
         HVRTalentController::purgeData},
        {"equipment entries", [] { HVREquipmentController::getInstance()->getEquipEntry(44) = {"Helmet", "3"}; },
         [] { return equipmentShown() == "3|Helmet"; }, HVREquipmentController::purgeData},
        {"skill cool-downs",
         [] { HVRGeneralInfo::parseCDTime(makeDict({{"skill", makeArray({makeDict({{"skillId", "612000"}})})}})); },
         [] { return HVRGeneralManager::getInstance()->skillCDs.count("612000") == 1; }, HVRGeneralManager::purgeData},
        {"healing finish", [] { HVRTreatInfo treat(makeDict({{"id", "107001"}, {"finish", "5000999"}})); },
         [] { return HVRArmyController::getInstance()->getTreatFinishTime() == 5000; }, HVRArmyController::purgeData},
        {"world clock", [] { HVRWorldController::getInstance()->resetTime(7000000); },
         [] { return marchClock() == 7000000 && HVRWorldController::getInstance()->getTime() == 7000000; },
         [] { HVRSingleton<HVRWorldController>::purge(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        EXPECT_TRUE(c.filled());
        c.purge();
        EXPECT_FALSE(c.filled());  // a fresh controller, and the records read what it holds
        // Filled again after the purge (by a record: while no controller exists); the controller
        // made or found next holds it.
        c.purge();
        c.fill();
        EXPECT_TRUE(c.filled());
        c.purge();
    }
}

TEST_F(ControllerTablesTest, TheWorldClockStartsOnTheDeviceClockWithAFreshController) {
    HVRWorldController::getInstance()->resetTime(7000000);
    HVRClock::advanceDeviceTime(2);
    EXPECT_DOUBLE_EQ(marchClock(), 7002000);
    HVRSingleton<HVRWorldController>::purge();
    EXPECT_DOUBLE_EQ(marchClock(), 1002000);
    EXPECT_DOUBLE_EQ(HVRWorldMapData::shared()->getTime(), HVRWorldController::getInstance()->getTime());
}

}  // namespace
