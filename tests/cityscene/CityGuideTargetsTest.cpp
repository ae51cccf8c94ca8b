// The guide on the own city: its building codes resolve to the city's own nodes, and its camera
// moves hold the city's taps until the target is framed.
#include <gtest/gtest.h>

#include <string>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRBuildingState.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

constexpr int kInstitute = 403000001;

// The own city as the current scene with a main building and an institute at position 1 whose
// upgrade ends in 200 s (within the free finish), and two guide steps on the institute.
class CityGuideTargetsTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        loadLocalTables(nullptr,
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"guide\">\n"
                        "    <ItemSpec id=\"3100100\" area=\"MC_403000\"/>\n"
                        "    <ItemSpec id=\"3100200\" area=\"UI_nothing\"/>\n"
                        "    <ItemSpec id=\"3100300\" area=\"BU_403000_cd\" num=\"2\"/>\n"
                        "  </Group>\n</tables>\n");
        putBuilding(400000, 0, 10, "main");
        HVRFunBuildInfo& record = putBuilding(403000, 1, 3, "inst");
        record.state = FUN_BUILD_UPGRADING;
        record.time = 1000;
        record.updateTime = kNow + 200;
        putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q1"}, {"updateTime", ms(kNow + 200)}}).key =
            std::to_string(kInstitute);
        city()->freeSpeedUpThreshold = 300;
    }

    HVRBuildingScene* currentCity() {
        HVRSceneController* scenes = HVRSceneController::getInstance();
        scenes->doSceneInit(HVRSceneController::kCitySceneId, false, false, false, -1);
        HVRBuildingScene* shown = scenes->getBuildingScene();
        EXPECT_NE(shown, nullptr);
        if (shown) pumpUntil([shown] { return shown->isBuildingsReady(); }, 10);
        step(1.0f);  // the city's own start of the guide
        return shown;
    }

    static HVRGuideController* guide() { return HVRGuideController::share(); }

    // A tap as the camera hands it over: the finger down and up at the window point.
    static void cameraTap(HVRBuildingScene* shown, const Vec2& point) {
        Touch touch;
        touch.setTouchInfo(0, point, true);
        shown->onSingleTouchBegin(&touch);
        shown->onSingleTouchEnd(&touch);
    }
    static Vec2 middleOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    static Vec2 instituteOnScreen(HVRBuildingScene* shown) {
        return middleOf(shown->getBuildingNode(kInstitute)->getTouchNode());
    }
    // The institute (position 1) took the tap.
    static bool instituteTapped(HVRBuildingScene* shown) { return shown->getLastSelectedPosition() == 1; }
};

TEST_F(CityGuideTargetsTest, ABuildingCodeResolvesToTheTargetOfTheCitysBuildingOfThatType) {
    HVRBuildingScene* shown = currentCity();
    ASSERT_NE(shown, nullptr);
    HVRBuilding* institute = shown->getBuildingNode(kInstitute);
    ASSERT_NE(institute, nullptr);
    institute->addFunBuildState();
    HVRBuildingState* bubble = institute->getBuildingState();
    ASSERT_NE(bubble, nullptr);
    step(0.1f, 3);  // the free target slides into place
    ASSERT_TRUE(bubble->isFreeNodeVisible());
    Node* free = bubble->getGuideNode("cd");
    ASSERT_NE(free, nullptr);

    guide()->setCurrentStepId("3100300");
    struct Case {
        const char* code;
        Node* expected;
    };
    const Case cases[] = {
        {"BU_403000_cd", free},       // the building's own free-finish target
        {"BU_403000_collect", nullptr},  // an upgrading institute has nothing to collect
        {"BU_412000_cd", nullptr},    // no building of the type; the ring is closed
        {"BU_403000_up", nullptr},    // ring keys need the open ring
        {"BU_403000", nullptr},       // no key
        {"BU_x403000_cd", nullptr},   // no type
    };
    for (const Case& c : cases) EXPECT_EQ(guide()->getNode(c.code), c.expected) << c.code;

    bubble->setVisible(false);
    EXPECT_EQ(guide()->getNode("BU_403000_cd"), nullptr) << "a hidden target is none";
    bubble->setVisible(true);

    // The search frames the building's target at once.
    guide()->startPositionSearch(true);
    EXPECT_EQ(guide()->getGuideTarget(), free);
    EXPECT_FALSE(guide()->isSearchingPosition());
}

TEST_F(CityGuideTargetsTest, ATapDuringTheGuidesCameraMoveReachesNoBuildingUntilTheFraming) {
    HVRBuildingScene* shown = currentCity();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isTouchEnabled());
    guide()->setCurrentStepId("3100100");
    guide()->startPositionSearch(true);
    ASSERT_EQ(guide()->getGuideTarget(), shown->getBuildingNode(kInstitute));
    EXPECT_FALSE(shown->isTouchEnabled()) << "the camera moves to the target";

    step(0.5f);
    cameraTap(shown, instituteOnScreen(shown));
    EXPECT_FALSE(instituteTapped(shown)) << "the tap reached the building during the move";
    EXPECT_EQ(shown->getTouchedPosition(), -1);
    EXPECT_TRUE(shown->isTouchUnlocked()) << "an ignored tap locks nothing";

    step(0.6f);  // the framing after 1 s
    EXPECT_TRUE(shown->isTouchEnabled());
    cameraTap(shown, instituteOnScreen(shown));
    EXPECT_TRUE(instituteTapped(shown)) << "after the framing the building takes the tap";
}

TEST_F(CityGuideTargetsTest, AStepThatFollowsDuringTheMoveGivesTheCityItsTapsBack) {
    HVRBuildingScene* shown = currentCity();
    ASSERT_NE(shown, nullptr);
    guide()->setCurrentStepId("3100100");
    guide()->startPositionSearch(true);
    ASSERT_FALSE(shown->isTouchEnabled());
    step(0.3f);
    guide()->setCurrentStepId("3100200");  // its target never comes
    guide()->startPositionSearch(true);
    EXPECT_TRUE(shown->isTouchEnabled()) << "the called-off framing would never turn them on";
    step(1.0f);
    EXPECT_TRUE(shown->isTouchEnabled());
    cameraTap(shown, instituteOnScreen(shown));
    EXPECT_TRUE(instituteTapped(shown));
}

// A player's action during a step stops the blink of a framed building, and only of a building.
TEST_F(CityGuideTargetsTest, AnActionDuringAStepStopsTheFramedBuildingsBlink) {
    HVRBuildingScene* shown = currentCity();
    ASSERT_NE(shown, nullptr);
    HVRBuilding* institute = shown->getBuildingNode(kInstitute);
    ASSERT_NE(institute, nullptr);
    Sprite* picture = institute->getMainSprite();
    ASSERT_NE(picture, nullptr);
    guide()->setCurrentStepId("3100100");
    guide()->startPositionSearch(true);
    ASSERT_EQ(guide()->getGuideTarget(), institute);
    step(1.1f);  // framed
    institute->playShadow();
    step(0.5f);
    ASSERT_NE(picture->getColor(), Color3B::WHITE);

    guide()->checkUserAction(String::create("UI_elsewhere"));
    EXPECT_EQ(guide()->getCurrentId(), "3100100") << "another target's action passes nothing";
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);

    // A target that is no building: nothing stops.
    institute->playShadow();
    Node* other = Node::create();
    shown->addChild(other);
    guide()->setGuideTarget(other);
    guide()->checkUserAction(String::create("UI_elsewhere"));
    step(0.5f);
    EXPECT_NE(picture->getColor(), Color3B::WHITE);
}

// The own city with the scene's buildings, and a step on the watch tower's repair bubble.
class WatchTowerGuideTest : public CityGuideTargetsTest {
protected:
    static constexpr int kTower = 417000014;

    void SetUp() override {
        CityGuideTargetsTest::SetUp();
        std::string database = kSceneDatabase;
        database.insert(database.find("</tables>"),
                        "  <Group id=\"guide\">\n"
                        "    <ItemSpec id=\"3100400\" area=\"BU_417000_fixradar\"/>\n"
                        "  </Group>\n");
        loadLocalTables(nullptr, database.c_str());
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 200, 120)),
                                                        "pic417000_2.png");
    }
};

TEST_F(WatchTowerGuideTest, TheRepairBubbleIsTheTargetOfTheTowersStep) {
    putBuilding(417000, 14, 1, "tower");
    HVRBuildingScene* shown = currentCity();
    ASSERT_NE(shown, nullptr);
    HVRBuilding* tower = shown->getBuildingNode(kTower);
    ASSERT_NE(tower, nullptr);
    UserDefault::getInstance()->setStringForKey("onFixWatchTower", "watchTowerUnFixed");  // the city's entry cleared it
    tower->showFixBubble();
    Node* bubble = tower->getFixRadarBubble();
    ASSERT_NE(bubble, nullptr);
    HVRCitySeam* seam = shown;
    EXPECT_EQ(seam->getGuideWatchTower(), tower);
    EXPECT_EQ(seam->getFixRadarBubble(), bubble);

    guide()->setCurrentStepId("3100400");
    guide()->startPositionSearch(true);
    EXPECT_EQ(guide()->getGuideTarget(), bubble);
    EXPECT_FALSE(guide()->isSearchingPosition());
    EXPECT_FALSE(shown->isTouchEnabled()) << "held until the framing";
    step(0.1f);
    EXPECT_TRUE(shown->isTouchEnabled());
}

TEST_F(WatchTowerGuideTest, WithoutATowerItsStepWaits) {
    HVRBuildingScene* shown = currentCity();
    ASSERT_NE(shown, nullptr);
    HVRCitySeam* seam = shown;
    EXPECT_EQ(seam->getGuideWatchTower(), nullptr);
    EXPECT_EQ(seam->getFixRadarBubble(), nullptr);
    guide()->setCurrentStepId("3100400");
    guide()->startPositionSearch(true);
    EXPECT_EQ(guide()->getGuideTarget(), nullptr);
    EXPECT_TRUE(guide()->isSearchingPosition());
}

}  // namespace
