// The whole tutorial from a fresh account against the development server over loopback TCP:
// dialogues closed by taps through the window, timed steps by stepped time, the chain to its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "support/GuideSteps.h"
#include "support/PostLog.h"
#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRPlotView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The fixture chain with the dialogue records its plot steps name, and one building-guide dialogue.
std::string guideRunTables() {
    std::string tables = kGuideStepTables;
    const std::string plots = R"(<Group id="plot">
  <ItemSpec id="3080101" name="n" content="t_hello" figure="guide_woman"/>
  <ItemSpec id="3080102" name="n" content="t_hello" figure="guide_woman"/>
  <ItemSpec id="3080103" name="n" content="t_hello" figure="guide_woman"/>
  <ItemSpec id="3080200" name="n" content="t_hello" figure="guide_woman"/>
</Group>)";
    tables.insert(tables.rfind("</tables>"), plots);
    return tables;
}

const std::string& runTables() {
    static const std::string tables = guideRunTables();
    return tables;
}

class GuideRunRoadTest : public CityRoadFixture {
protected:
    GuideRunRoadTest() : CityRoadFixture("t_hello=Hello\n", runTables().c_str()) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        makeFreshTutorialAccount();
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create("guide_figures.png", Rect(0, 0, 200, 500)), "guide_woman.png");
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        CityRoadFixture::TearDown();
    }

    std::vector<std::string> serverSteps() const {
        std::vector<std::string> ids;
        for (const json& frame : framesOf("stat.tt")) ids.push_back(frame["params"].value("id", std::string()));
        return ids;
    }
    // The user action the city, the HUD or the explanation's own screen posts when it is used.
    static void act(const std::string& action) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                             String::create(action));
    }
    // Game time in frames of 1/60 s.
    void run(float seconds) {
        step(1.0f / 60, static_cast<int>(seconds * 60.0f + 0.5f));
    }
    // The window's centre, where the dialogue shows.
    Vec2 centre() const { return Vec2(view()->getFrameSize().width / 2, view()->getFrameSize().height / 2); }
    // The dialogue on the overlay, tapped once it takes taps; false when none shows.
    bool tapDialogue(HVRGuideController* guide) {
        HVRGuideOverlay* layer = guide->getGView();
        HVRPlotView* plot = layer ? layer->getCurrentPlot() : nullptr;
        if (!plot) return false;
        if (!pumpUntil([&] { return plot->isClickable(); }, 300)) return false;
        view()->tap(centre());
        return true;
    }
};

TEST_F(GuideRunRoadTest, AFreshAccountRunsTheTutorialToItsEndAndTheServerHearsEveryStepOnce) {
    PostLog posts({notice::kGuideEnd});
    HVRGuideController* guide = HVRGuideController::share();
    ASSERT_TRUE(guide->start());
    ASSERT_EQ(guide->getCurrentId(), "4070100");
    ASSERT_TRUE(tapDialogue(guide)) << "the opening dialogue closes by a tap";
    EXPECT_EQ(guide->getCurrentId(), "4070200");

    // Steps whose screen is not in this session pass by the action their screen posts.
    act("guide_tip_build");
    act("MC_400000");
    act("BU_400000_upgrade");
    ASSERT_EQ(guide->getCurrentId(), "4070500");
    run(1.3f);
    EXPECT_EQ(guide->getCurrentId(), "4070500") << "the lag waits 1.5 s";
    run(0.4f);
    ASSERT_EQ(guide->getCurrentId(), "4070600");
    act("showShip");

    // The dialogue that passes itself after 2 s, then the cartoon that passes itself.
    ASSERT_EQ(guide->getCurrentId(), "4070700");
    ASSERT_NE(guide->getGView(), nullptr);
    ASSERT_NE(guide->getGView()->getCurrentPlot(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return guide->getCurrentId() != "4070700"; }, 300));
    ASSERT_EQ(guide->getCurrentId(), "4070900");
    act("UI_world_go");

    ASSERT_EQ(guide->getCurrentId(), "4078300");
    EXPECT_FALSE(guide->isNewGuide()) << "the new-player tutorial ends with its last dialogue";
    ASSERT_TRUE(tapDialogue(guide)) << "the closing dialogue closes by a tap";
    ASSERT_EQ(guide->getCurrentId(), "4078400");
    act("guide_tip_end");
    EXPECT_EQ(guide->getCurrentId(), "");
    EXPECT_EQ(posts.count(notice::kGuideEnd), 1);

    // A building-guide dialogue after the chain, closed by a tap, asks for its reward.
    HVRGuideLayer* layer = HVRGuideLayer::create();
    HVRSceneController::getInstance()->getLevelNode(8)->addChild(layer);
    layer->buildingGuideDoPlot("3080200", true);
    HVRPlotView* plot = layer->getCurrentPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return plot->isClickable(); }, 300));
    view()->tap(centre());

    const std::vector<std::string> expected{"4070102", "4070202", "4070302", "4070402", "4070502", "4070602",
                                            "4070702", "4070802", "4070902", "4078302", "4078402"};
    EXPECT_TRUE(pumpUntil([&] { return serverSteps().size() >= expected.size() && !framesOf("guider.reward").empty(); },
                          600));
    pumpFrames(20);
    EXPECT_EQ(serverSteps(), expected);
    EXPECT_EQ(framesOf("guider.reward").size(), 1u);
    EXPECT_TRUE(pumpUntil([&] { return !guide->getGuideRewards().empty(); }));
    layer->removeFromParent();
}

}  // namespace
