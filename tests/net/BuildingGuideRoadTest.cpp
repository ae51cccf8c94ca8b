// The fort's level-up guide and the idle-building marker's reward against the development server
// over loopback TCP.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRPlotView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The fort's entry of level 3 with its zombie and dialogue, and the marker's story.
constexpr const char* kTables = R"(<tables>
<Group id="guide">
  <ItemSpec id="14000000" timeShort="3" timeLong="7"/>
  <ItemSpec id="9416003" para1="416003" open="1" zombie="9100001" plot="3080201"/>
</Group>
<Group id="plot">
  <ItemSpec id="3080200" name="n" content="t_hello" figure="guide_woman"/>
  <ItemSpec id="3080201" name="n" content="t_hello" figure="guide_woman"/>
</Group>
</tables>)";

class BuildingGuideRoadTest : public CityRoadFixture {
protected:
    BuildingGuideRoadTest() : CityRoadFixture("t_hello=Hello\n", kTables) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->publishRegion = "market_global";
        data()->playerInfo.uid = "u1";
        data()->playerInfo.level = 12;
        // The plots name the figure guide_woman, so a frame called guide_woman.png is registered
        // by hand for the dialogue to find. It stands in for the real sheet, which this test
        // doesn't load itself.
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create("guide_figures.png", Rect(0, 0, 200, 500)), "guide_woman.png");
    }
    void TearDown() override {
        // The cache is shared by the whole process, so the hand-made frame must not outlive the
        // test.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        CityRoadFixture::TearDown();
    }

    // Closes the dialogue on the overlay by a tap through the window once it takes taps.
    bool tapDialogue(HVRGuideController* guide) {
        // Null on the way means no dialogue is up, which the caller reports as a failure. A tap
        // before isClickable() would be lost, hence the bounded wait below.
        HVRGuideOverlay* layer = guide->getGView();
        HVRPlotView* plot = layer ? layer->getCurrentPlot() : nullptr;
        if (!plot) return false;
        if (!pumpUntil([&] { return plot->isClickable(); }, 300)) return false;
        view()->tap(Vec2(view()->getFrameSize().width / 2, view()->getFrameSize().height / 2));
        return true;
    }
};

TEST_F(BuildingGuideRoadTest, AFortLevelUpAsksForItsZombieAndTheMarkersDialogueFliesTheReward) {
    HVRGuideController* guide = HVRGuideController::share();
    HVRFunBuildInfo fort;
    fort.key = 416000020;
    fort.pos = 20;
    fort.level = 3;
    fort.state = FUN_BUILD_IDLE;
    // The building must be in the game data before the update call, which gets only its key and
    // has to look up the level there. Level 3 is what selects entry 9416003, whose para1 is
    // 416003.
    data()->buildings[fort.key] = fort;
    HVRBuildingController::getInstance()->updateDataAboutBuild(fort.key);

    EXPECT_EQ(guide->getCurrentId(), "9416003");
    ASSERT_TRUE(pumpUntil([&] { return framesOf("get.zombie").size() == 1 && idle(); }));
    const json params = framesOf("get.zombie")[0]["params"];
    EXPECT_EQ(params.value("zombieId", std::string()), "9100001");
    ASSERT_TRUE(tapDialogue(guide)) << "the fort's dialogue";
    EXPECT_FALSE(guide->isInTutorial()) << "the chain has one step";

    // The marker's dialogue, closed outside any chain, asks for the reward.
    data()->playerInfo.gold = 200;
    data()->resources.food = 8000;
    data()->resources.wood = 8500;
    guide->buildingGuideDoPlot("3080200");
    ASSERT_TRUE(tapDialogue(guide)) << "the marker's dialogue";
    ASSERT_TRUE(pumpUntil([&] { return !guide->getGuideRewards().empty(); }));
    EXPECT_EQ(framesOf("guider.reward").size(), 1u);
    using Rewards = std::vector<std::pair<std::string, int64_t>>;
    EXPECT_EQ(guide->getGuideRewards(), (Rewards{{"gold", 1000}, {"food", 1000}, {"wood", 500}}));

    // The flight: one green count per reward on the scene container's level 4.
    std::vector<std::string> counts;
    // The labels sit two levels down, inside the container's direct children, so looking at those
    // alone would find no text.
    for (Node* child : HVRSceneController::getInstance()->getLevelNode(4)->getChildren())
        for (Node* part : child->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(part)) counts.push_back(label->getString());
    EXPECT_EQ(counts, (std::vector<std::string>{" + 1000", " + 1000", " + 500"}));
    // 70 frames of 1/60 s are about 1.17 s, just past the flight's one second.
    step(1.0f / 60, 70);
    EXPECT_EQ(HVRSceneController::getInstance()->getLevelNode(4)->getChildrenCount(), 0u) << "gone after 1 s";
}

}  // namespace
