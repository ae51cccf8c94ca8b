// The tutorial's step records as the development server receives them over loopback TCP.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "command/BuildingCommands.h"
#include "controller/HVRGuideController.h"
#include "net/CityRoadFixture.h"
#include "support/GuideSteps.h"

using namespace engine;
using nlohmann::json;

namespace {

class GuideRecordRoadTest : public CityRoadFixture {
protected:
    GuideRecordRoadTest() : CityRoadFixture(nullptr, kGuideStepTables) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        makeFreshTutorialAccount();
    }

    // The "id" of every "stat.tt" frame the server received, in order.
    std::vector<std::string> serverSteps() const {
        std::vector<std::string> ids;
        for (const json& frame : framesOf("stat.tt")) ids.push_back(frame["params"].value("id", std::string()));
        return ids;
    }
    static void act(const std::string& action) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                             String::create(action));
    }
};

// The fixture chain from a fresh account: every pass reaches the server once, in order, and the
// chain's end adds nothing.
TEST_F(GuideRecordRoadTest, EveryPassedStepReachesTheServerOnceInOrder) {
    HVRGuideController* guide = HVRGuideController::share();
    ASSERT_TRUE(guide->start());
    guide->next();  // the dialogue closed
    act("guide_tip_build");
    act("MC_400000");
    act("BU_400000_upgrade");
    ASSERT_EQ(guide->getCurrentId(), "4070500");
    pumpUntil([&] { return guide->getCurrentId() != "4070500"; }, 200);  // the 1.5 s lag
    act("showShip");
    guide->next();
    act("UI_world_go");
    guide->next();
    act("guide_tip_end");
    ASSERT_FALSE(guide->isInTutorial());
    guide->next();  // a pass without a step sends nothing

    const std::vector<std::string> expected{"4070102", "4070202", "4070302", "4070402", "4070502", "4070602",
                                            "4070702", "4070802", "4070902", "4078302", "4078402"};
    EXPECT_TRUE(pumpUntil([&] { return serverSteps().size() >= expected.size(); }, 600));
    pumpFrames(20);
    EXPECT_EQ(serverSteps(), expected);
}

// The building guide's reward as the development server scripts it: the new totals less the old.
TEST_F(GuideRecordRoadTest, TheBuildingGuideRewardArrivesAsTheDifferenceToTheOldTotals) {
    HVRGlobalData::shared()->playerInfo.gold = 200;
    (new HVRBuildingGuideGetResourceCommand())->sendAndRelease();
    HVRGuideController* guide = HVRGuideController::share();
    ASSERT_TRUE(pumpUntil([&] { return !guide->getGuideRewards().empty(); }));
    EXPECT_EQ(framesOf("guider.reward").size(), 1u);
    using Rewards = std::vector<std::pair<std::string, int64_t>>;
    EXPECT_EQ(guide->getGuideRewards(), (Rewards{{"gold", 1000}, {"food", 1000}, {"wood", 1000}}));
}

}  // namespace
