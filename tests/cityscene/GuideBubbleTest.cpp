/*
 * Checks the guide bubble that stands over a city building: the stories it reads from the item
 * table, what a tap does with them, and how the bubble is placed, replaced and removed. A tap ends
 * in the shared guide controller, which records the plots played and the resets asked for, so the
 * tests read results there and not from the bubble. Tests that need a building standing in the
 * city call farmInCity first and stop if it returns null. Where a count may already hold earlier
 * entries, the test compares it with the value taken before the step.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "Ext/HVRMathUtils.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "scene/building/HVRBuildingGuide.h"

using namespace engine;

namespace {

// The city scene with guide items: three stories, one, a trailing separator, and none.
class GuideBubbleTest : public CitySceneTest {
protected:
    // The base fixture runs first, then the guide table is loaded and the icon's frame is
    // registered. The frame must be in the cache under kIcon before a bubble is created, because
    // the first test looks the icon up by that display name.
    void SetUp() override {
        CitySceneTest::SetUp();
        // Stories are split at the semicolons. The row ending in one must give a single story
        // without an empty second entry, and the row without a plot attribute must give an empty
        // list.
        loadLocalTables(nullptr,
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<tables>\n"
                        "  <Group id=\"guide\">\n"
                        "    <ItemSpec id=\"14000001\" buildId=\"412000\" plot=\"plot_a;plot_b;plot_c\"/>\n"
                        "    <ItemSpec id=\"14000002\" buildId=\"412000\" plot=\"plot_x\"/>\n"
                        "    <ItemSpec id=\"14000003\" buildId=\"412000\" plot=\"plot_y;\"/>\n"
                        "    <ItemSpec id=\"14000004\" buildId=\"412000\"/>\n"
                        "  </Group>\n"
                        "</tables>\n");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 40, 40)),
                                                        HVRBuildingGuide::kIcon);
    }

    static HVRGuideController* guide() { return HVRGuideController::share(); }

    // A farm at position 18 of the own city, shown as the scene container's city, its node placed.
    HVRBuilding* farmInCity(HVRBuildingScene*& city) {
        // The records go in before the scene is created, so they are there when it draws its
        // buildings. The main building is at level 5 and the farm at level 1.
        putBuilding(400000, 0, 5, "main");
        putBuilding(412000, 18, 1, "farm");
        // The out parameter is set before the null check, so after a failure the caller may hold a
        // scene that was not added to the level node.
        city = HVRBuildingScene::create(1);
        Node* sceneLevel = HVRSceneController::getInstance()->getLevelNode(0);
        if (!city || !sceneLevel) return nullptr;
        sceneLevel->addChild(city);
        // Building nodes are ready some time after the scene is added. The condition asks the
        // controller for the scene, so it also requires that the controller has taken this city as
        // its own.
        pumpUntil([] { return HVRSceneController::getInstance()->getBuildingScene() &&
                                  HVRSceneController::getInstance()->getBuildingScene()->isBuildingsReady(); },
                  10);
        // A building key is type * 1000 + position: 412000 * 1000 + 18 = 412000018.
        return city->getBuildingNode(412000018);
    }
};

TEST_F(GuideBubbleTest, TheBubbleBindsItsLayoutAndReadsItsStories) {
    struct Case {
        const char* guideId;
        std::vector<std::string> stories;
    };
    // The last id has no row in the table. It still yields a bubble with its layout and icon, and
    // an empty story list.
    for (const Case& c : {Case{"14000001", {"plot_a", "plot_b", "plot_c"}}, Case{"14000002", {"plot_x"}},
                          Case{"14000003", {"plot_y"}}, Case{"14000004", {}}, Case{"99999999", {}}}) {
        SCOPED_TRACE(c.guideId);
        HVRBuildingGuide* bubble = HVRBuildingGuide::create(c.guideId, 412000);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getGuideId(), c.guideId);
        EXPECT_EQ(bubble->getStories(), c.stories);
        ASSERT_NE(bubble->getBubbleNode(), nullptr);
        ASSERT_NE(bubble->getGuideButton(), nullptr);
        ASSERT_NE(bubble->getIconNode(), nullptr);
        // Exactly one child is expected, so an icon added twice would fail here.
        ASSERT_EQ(bubble->getIconNode()->getChildren().size(), 1u);
        auto* icon = dynamic_cast<Sprite*>(bubble->getIconNode()->getChildren().front());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getDisplayName(), HVRBuildingGuide::kIcon);
    }
}

TEST_F(GuideBubbleTest, ATapOfTheButtonPlaysAStoryPickedEvenlyOverTheWholeList) {
    HVRBuildingGuide* bubble = HVRBuildingGuide::create("14000001", 412000);
    ASSERT_NE(bubble, nullptr);
    const std::vector<std::string>& stories = bubble->getStories();
    const int n = static_cast<int>(stories.size());
    // The picks follow the random table from its start, one value a tap: floor(n x value).
    HVRMathUtils::resetRandomCounter();
    std::vector<std::string> expected;
    for (int tap = 1; tap <= 60; ++tap) {
        // With n = 3 a table value of 0.5 gives floor(1.5) = 1, which is plot_b. The cap at n - 1
        // covers a value of 1.0, which would otherwise give index 3, past the end. The table is
        // read from index 1, the first value used after the reset.
        const int pick = std::min(static_cast<int>(std::floor(n * HVRMathUtils::tableValue(tap))), n - 1);
        expected.push_back(stories[pick]);
        // The event goes through the button itself, so the link from the button to its handler is
        // tested too.
        bubble->getGuideButton()->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    }
    // The whole sequence is compared in order, so one extra or missing draw from the random table
    // would shift the later picks and fail.
    EXPECT_EQ(guide()->getBuildingGuidePlots(), expected);
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()),
              std::set<std::string>(stories.begin(), stories.end()))
        << "both ends of the list are picked";
    // Each tap restarts the idle-building guide as clicked.
    EXPECT_EQ(guide()->getBuildingGuideResets(), std::vector<bool>(60, true));
}

TEST_F(GuideBubbleTest, ABubbleWithoutStoriesDoesNothingAndOneStoryIsAlwaysPlayed) {
    HVRBuildingScene* city = nullptr;
    ASSERT_NE(farmInCity(city), nullptr);
    // The handler is called directly here. An empty list must return before a plot is played, the
    // guide is reset or the quest arrow is hidden.
    HVRBuildingGuide::create("14000004", 412000)->onGuideBtnClick();
    EXPECT_TRUE(guide()->getBuildingGuidePlots().empty());
    EXPECT_TRUE(guide()->getBuildingGuideResets().empty());
    EXPECT_EQ(city->questArrowHides(), 0);

    HVRBuildingGuide* single = HVRBuildingGuide::create("14000002", 412000);
    for (int tap = 0; tap < 5; ++tap) single->onGuideBtnClick();
    EXPECT_EQ(guide()->getBuildingGuidePlots(), std::vector<std::string>(5, "plot_x"));
    EXPECT_EQ(city->questArrowHides(), 5) << "the city hides its quest arrow while a story plays";
}

TEST_F(GuideBubbleTest, TheAnalyticsTextsNameTheServerAndTheMainBuildingsTenLevelBand) {
    struct Case {
        int serverId, level;
        const char *server, *band, *levelText;
    };
    // The band is the level rounded down to a multiple of ten and the next multiple. Level 9 falls
    // in 0 to 10, level 10 already opens 10 to 20, and level 25 gives 20 to 30.
    for (const Case& c : {Case{3, 1, "YinNiang(HVR3)", "Castle_Lv0_10", "castle_level1"},
                          Case{12, 9, "YinNiang(HVR12)", "Castle_Lv0_10", "castle_level9"},
                          Case{12, 10, "YinNiang(HVR12)", "Castle_Lv10_20", "castle_level10"},
                          Case{140, 25, "YinNiang(HVR140)", "Castle_Lv20_30", "castle_level25"}}) {
        data()->playerInfo.serverId = c.serverId;
        putBuilding(400000, 0, c.level, "main");
        const std::array<std::string, 5> expected{c.server, c.band, c.levelText, "", ""};
        EXPECT_EQ(HVRBuildingGuide::analyticsTexts(), expected) << c.serverId << " " << c.level;
    }
}

TEST_F(GuideBubbleTest, TheBubbleStandsOverTheTouchAreaOnTheTopLayerAndASecondReplacesTheFirst) {
    HVRBuildingScene* city = nullptr;
    HVRBuilding* farm = farmInCity(city);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(farm->addFunBuildGuide("14000001"));
    // The holder keeps a reference, so the first bubble can still be asked for its parent after
    // the second has replaced it.
    HVRSafeObject<HVRBuildingGuide> first = farm->getGuide();
    ASSERT_TRUE(first);
    Node* top = first->getParent();
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top, farm);
    EXPECT_EQ(first->getLocalZOrder(), farm->getZIndex());
    // The x of the position is cut to a whole number before half the building's width is added, so
    // a fractional position does not carry over into the bubble.
    const int x = static_cast<int>(city->getPositionNode(18)->getPositionX());
    EXPECT_FLOAT_EQ(first->getPositionX(), static_cast<float>(x + farm->getWidth() / 2));
    Node* touch = farm->getTouchNode();
    // Touch node and bubble have different parents. The touch position is taken to world space
    // through its own parent and then into the top layer's space, where the two y values can be
    // compared.
    const Vec2 touchOnTop = top->convertToNodeSpace(touch->getParent()->convertToWorldSpace(touch->getPosition()));
    EXPECT_FLOAT_EQ(first->getPositionY(), touchOnTop.y + 200) << "above the 200-point touch area";

    ASSERT_TRUE(farm->addFunBuildGuide("14000002"));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(farm->getGuide()->getGuideId(), "14000002");
    EXPECT_EQ(farm->getGuide()->getParent(), top);
    int bubbles = 0;
    // The top layer may hold other nodes, so only children of the bubble's type are counted.
    for (Node* child : top->getChildren()) bubbles += dynamic_cast<HVRBuildingGuide*>(child) ? 1 : 0;
    EXPECT_EQ(bubbles, 1);
}

TEST_F(GuideBubbleTest, RemovingTheBubbleTellsTheTutorialThatNoneShows) {
    HVRBuildingScene* city = nullptr;
    HVRBuilding* farm = farmInCity(city);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(farm->addFunBuildGuide("14000001"));
    // The flag is raised by hand, so that its fall after the removal is visible.
    guide()->setBuildingGuideShowing(true);
    HVRSafeObject<HVRBuildingGuide> bubble = farm->getGuide();
    // Counts how often the city has recorded this call. The difference matters, since the call may
    // have been recorded before the removal.
    auto cleared = [city] {
        const auto& done = city->laterCalls();
        return std::count(done.begin(), done.end(), "clearCurShowGuideBuildId");
    };
    const auto clearedBefore = cleared();
    farm->removeFunBuildGuide();
    EXPECT_EQ(cleared(), clearedBefore + 1) << "the city forgets its guide building";
    // The city's call is expected at once. The parent, the flag and the reference count are read
    // after the run, which gives a delayed release time to happen.
    run(0.1f);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(farm->getGuide(), nullptr);
    EXPECT_FALSE(guide()->isBuildingGuideShowing());
    EXPECT_EQ(bubble->getReferenceCount(), 1u) << "only the test holds the removed bubble";

    // Without a bubble nothing is said.
    guide()->setBuildingGuideShowing(true);
    // The flag is up again and no bubble exists, so a removal that skipped the check for a bubble
    // would clear the flag or record a second call.
    farm->removeFunBuildGuide();
    EXPECT_TRUE(guide()->isBuildingGuideShowing());
    EXPECT_EQ(cleared(), clearedBefore + 1);
}

TEST_F(GuideBubbleTest, AStateBubbleTakesTheGuideBubblesPlaceAndRefusesANewOne) {
    HVRBuildingScene* city = nullptr;
    HVRBuilding* farm = farmInCity(city);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(farm->addFunBuildGuide("14000001"));
    guide()->setBuildingGuideShowing(true);
    const size_t resets = guide()->getBuildingGuideResets().size();

    farm->addFunBuildState();
    ASSERT_NE(farm->getBuildingState(), nullptr);
    EXPECT_EQ(farm->getGuide(), nullptr);
    EXPECT_FALSE(guide()->isBuildingGuideShowing());
    ASSERT_EQ(guide()->getBuildingGuideResets().size(), resets + 1);
    // The reset made for a state bubble carries false, where a tap on the guide bubble carries
    // true.
    EXPECT_FALSE(guide()->getBuildingGuideResets().back());

    EXPECT_FALSE(farm->addFunBuildGuide("14000001")) << "no guide bubble while the state bubble shows";
    EXPECT_EQ(farm->getGuide(), nullptr);
    // Taking the state bubble away frees the place, and the same guide id is accepted again.
    farm->removeFunBuildState();
    EXPECT_TRUE(farm->addFunBuildGuide("14000001"));
}

TEST_F(GuideBubbleTest, ANodeNotPlacedInTheCityGetsNoBubble) {
    putBuilding(412000, 18, 1, "farm");
    // The farm has a record, but its node is created alone and is not added to a position, so
    // there is no layer to put a bubble on. The call must return false and leave no guide behind.
    HVRBuilding* farm = HVRBuilding::create(412000018, nullptr, nullptr);
    ASSERT_NE(farm, nullptr);
    EXPECT_FALSE(farm->addFunBuildGuide("14000001"));
    EXPECT_EQ(farm->getGuide(), nullptr);
}

}  // namespace
