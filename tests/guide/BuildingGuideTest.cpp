// The guides beside the step chains on a fixture of "guide" entries and item "14000000": the
// level-up guides (the fort's once per device), the idle-building marker's intervals, its
// dialogue and reward flight, the research guide and the highlight dialogs put on a node.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cityscene/CitySceneFixture.h"
#include "command/BuildingCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "scene/building/HVRBuildingGuide.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"
#include "view/dialog/building/HVRScienceView.h"
#include "view/guide/HVRGuideLayer.h"
#include "view/guide/HVRPlotView.h"

using namespace engine;

namespace {

using Rewards = std::vector<std::pair<std::string, int64_t>>;

// Level-up entries of the farm (412000) and the fort (416000) beside records without a usable
// "para1", a closed entry and a later entry of a level that an earlier one already takes; the
// idle-building guide's intervals (3 s, then 7 s once a marker was clicked) and its one marker
// story; the icons of a general and an item.
constexpr const char* kGuideTables = R"(<tables>
<Group id="guide">
  <ItemSpec id="14000000" timeShort="3" timeLong="7" randomRange="14000001;14000001"/>
  <ItemSpec id="14000001" buildId="412000" plot="3080200"/>
  <ItemSpec id="9412000" para1="" open="1" plot="3080201"/>
  <ItemSpec id="9412001" para1="farm" open="1" plot="3080201"/>
  <ItemSpec id="9412006" para1="412006" open="0" plot="3080201"/>
  <ItemSpec id="9412005" para1="412005" open="1" plot="3080201"/>
  <ItemSpec id="9412015" para1="412005" open="1" plot="3080201"/>
  <ItemSpec id="9412007" para1="412007" open="1" plot="3080201"/>
  <ItemSpec id="9416003" para1="416003" open="1" zombie="9100001" plot="3080201"/>
  <ItemSpec id="9416004" para1="416004" open="1" zombie="9100002" plot="3080201"/>
  <ItemSpec id="9416005" para1="416005" open="1" plot="3080201"/>
</Group>
<Group id="plot">
  <ItemSpec id="3080200" name="n" content="t_hello" figure="guide_woman"/>
  <ItemSpec id="3080201" name="n" content="t_hello" figure="guide_woman"/>
</Group>
<Group id="general">
  <ItemSpec id="2001" icon="hero_2001"/>
</Group>
<Group id="goods">
  <ItemSpec id="200101" icon="goods_200101"/>
</Group>
</tables>)";

constexpr const char* kGuideTexts =
    "t_hello=Hello\n"
    "108866=Build a research lab first\n"
    "121988=The research lab is busy\n";

class BuildingGuideTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        loadLocalTables(kGuideTexts, kGuideTables);
        for (const char* frame : {HVRBuildingGuide::kIcon, "guide_woman.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 40, 40)), frame);
        // A guide made now reads the intervals of these tables.
        HVRGuideController::purgeData();
        guide()->setFirstStepPending(false);
        data()->playerInfo.uid = "u1";
    }

    static HVRGuideController* guide() { return HVRGuideController::share(); }

    // The parameters of every waiting command of that name, oldest first.
    static std::vector<Dictionary*> sentAs(const std::string& name) {
        std::vector<Dictionary*> found;
        for (CommandBase* command : sent())
            if (command->getCommand() == name) found.push_back(command->getData());
        return found;
    }
    static bool fortStarted() { return UserDefault::getInstance()->getBoolForKey("key_fort_zombie", false); }

    // The own city as the current scene (scene 1), its buildings placed.
    HVRBuildingScene* currentCity() {
        HVRSceneController* scenes = HVRSceneController::getInstance();
        if (Node* level = scenes->getLevelNode(0)) level->removeAllChildren();
        scenes->doSceneInit(HVRSceneController::kCitySceneId, false, false, false, -1);
        HVRBuildingScene* city = scenes->getBuildingScene();
        EXPECT_NE(city, nullptr);
        if (city) pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }
    // Closes the dialogue on the overlay by a tap once it takes taps; false when none shows.
    bool tapDialogue() {
        HVRGuideOverlay* layer = guide()->getGView();
        HVRPlotView* plot = layer ? layer->getCurrentPlot() : nullptr;
        if (!plot) return false;
        if (!pumpUntil([plot] { return plot->isClickable(); }, 300)) return false;
        const Size frame = view()->getFrameSize();
        view()->tap(Vec2(frame.width / 2, frame.height / 2));
        return true;
    }
};

// Only the first building of a type to reach a level opens the chain of the first open entry of
// that type and level; keys of no building and entries without a usable "para1" open nothing.
TEST_F(BuildingGuideTest, TheFirstBuildingOfATypeAtALevelOpensTheFirstOpenEntrysChain) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> farms;  ///< position, level
        int updatedKey;
        const char* chain;
    };
    const Case cases[] = {
        {"one farm reaches 5", {{18, 5}}, 412000018, "9412005"},
        {"the second farm reaches the level the first has", {{18, 5}, {19, 5}}, 412000019, ""},
        {"the other farm is higher", {{18, 6}, {19, 5}}, 412000019, ""},
        {"the other farm is lower", {{18, 4}, {19, 5}}, 412000019, "9412005"},
        {"level 7 has its own entry", {{18, 7}}, 412000018, "9412007"},
        {"the entry of level 6 is closed", {{18, 6}}, 412000018, ""},
        {"no entry for level 3", {{18, 3}}, 412000018, ""},
        {"a key of no building", {{18, 5}}, 412000030, ""},
        {"key 0", {{18, 5}}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guide()->setGuide("");
        data()->buildings.clear();
        for (const auto& [position, level] : c.farms) putBuilding(412000, position, level, "farm");
        guide()->buildingUpdate(c.updatedKey);
        EXPECT_EQ(guide()->getCurrentId(), c.chain);
        EXPECT_EQ(guide()->hasGuide(), *c.chain != '\0') << "the chain's step shows";
    }
    EXPECT_TRUE(sentAs("get.zombie").empty()) << "only the fort asks for zombies";
}

// The fort's guide starts once per device: the first fort entry sends "get.zombie" with its
// "zombie" and starts its chain; a later fort entry opens nothing, even after a new login.
TEST_F(BuildingGuideTest, TheFortGuideStartsOncePerDeviceAndAsksForItsZombie) {
    EXPECT_FALSE(guide()->startFortGuide(""));
    EXPECT_FALSE(fortStarted());

    putBuilding(416000, 20, 3, "fort");
    city()->updateDataAboutBuild(416000020);
    EXPECT_EQ(guide()->getCurrentId(), "9416003");
    EXPECT_TRUE(fortStarted());
    std::vector<Dictionary*> asks = sentAs("get.zombie");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->valueForKey("zombieId")->getString(), "9100001");

    guide()->setGuide("");
    HVRGuideController::purgeData();  // a new login keeps the device's mark
    data()->buildings[416000020].level = 4;
    city()->updateDataAboutBuild(416000020);
    EXPECT_EQ(guide()->getCurrentId(), "");
    EXPECT_EQ(sentAs("get.zombie").size(), 1u);
    EXPECT_FALSE(guide()->startFortGuide("9416005"));

    // On a device without the mark, an entry without a zombie id sends the request without it.
    UserDefault::getInstance()->setBoolForKey("key_fort_zombie", false);
    data()->buildings[416000020].level = 5;
    city()->updateDataAboutBuild(416000020);
    EXPECT_EQ(guide()->getCurrentId(), "9416005");
    asks = sentAs("get.zombie");
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[1]->objectForKey("zombieId"), nullptr);
}

TEST_F(BuildingGuideTest, ALevelUpDuringAnOpenDialogStartsItsGuideWhenTheDialogCloses) {
    putBuilding(412000, 18, 5, "farm");
    dialogs()->addDialogInView(HVRScienceView::create(0, 0), true);
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 1);

    city()->updateDataAboutBuild(412000018);
    EXPECT_EQ(guide()->getCurrentId(), "");
    EXPECT_EQ(guide()->getDeferredBuildingKey(), 412000018);
    step(0.1f, 5);
    EXPECT_EQ(guide()->getCurrentId(), "") << "tried every 0.1 s while the dialog stays";

    dialogs()->removeAllDialog();
    step(0.1f, 2);
    EXPECT_EQ(guide()->getCurrentId(), "9412005");
    EXPECT_EQ(guide()->getDeferredBuildingKey(), 0);
}

// Markers come after 3 idle seconds until one is clicked; after the first click the next still
// comes after 3 s, after the second every marker waits 7 s. A tap elsewhere in the city restarts
// the wait; a new entry into the city keeps the long wait.
TEST_F(BuildingGuideTest, MarkersComeAfterTheShortIntervalThenAfterTheLongOneOnceClicked) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 1, "farm");
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    HVRBuilding* farm = city->getBuildingNode(412000018);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(guide()->getBuildingGuideShortTime(), 3);
    EXPECT_EQ(guide()->getBuildingGuideLongTime(), 7);
    guide()->resetBuildingGuideOnEnterBuildingScene();
    ASSERT_EQ(guide()->getBuildingGuideCountDown(), 3);

    // Idle seconds until the marker stands on the farm; -1 when none comes within 20.
    auto secondsToMarker = [&]() {
        for (int second = 1; second <= 20; ++second) {
            city->onEnterFrame(1);
            if (farm->getGuide()) return second;
        }
        return -1;
    };
    auto clickMarker = [&]() {
        ASSERT_NE(farm->getGuide(), nullptr);
        farm->getGuide()->onGuideBtnClick();
        EXPECT_EQ(farm->getGuide(), nullptr) << "the tap takes the marker away";
        EXPECT_FALSE(guide()->isBuildingGuideShowing());
        guide()->setGuide("");  // the marker's dialogue ends
    };

    EXPECT_EQ(secondsToMarker(), 3);
    EXPECT_TRUE(guide()->isBuildingGuideShowing());
    EXPECT_EQ(guide()->getBuildingGuideCountDown(), 0);
    clickMarker();
    EXPECT_TRUE(guide()->haveClickedBuildingGuide());
    EXPECT_FALSE(guide()->isBuildingGuideOnLogin());
    EXPECT_EQ(secondsToMarker(), 3) << "the first click still waits the short interval";
    clickMarker();
    EXPECT_EQ(secondsToMarker(), 7);
    clickMarker();

    for (int second = 0; second < 5; ++second) city->onEnterFrame(1);
    guide()->resetBuildingGuideState(false);  // a tap on the city
    EXPECT_EQ(guide()->getBuildingGuideCountDown(), 7);
    guide()->resetBuildingGuideOnEnterBuildingScene();
    EXPECT_EQ(secondsToMarker(), 7);

    // While the new-player tutorial would apply, no marker is placed and the countdown rests.
    clickMarker();
    guide()->setFirstStepPending(true);
    for (int second = 0; second < 10; ++second) city->onEnterFrame(1);
    EXPECT_EQ(farm->getGuide(), nullptr);
    EXPECT_EQ(guide()->getBuildingGuideCountDown(), 0);
}

// The reset rule by marker, click, login flag and an earlier click (short 3, long 7).
TEST_F(BuildingGuideTest, TheMarkerResetFollowsItsFourCases) {
    struct Case {
        const char* name;
        bool shown, clicked, onLogin, clickedBefore;
        int countdown;
        int countdownAfter;
        bool shownAfter, onLoginAfter, clickedBeforeAfter;
    };
    const Case cases[] = {
        {"marker clicked the first time", true, true, true, false, 0, 3, false, false, true},
        {"marker clicked again", true, true, false, true, 0, 7, false, false, true},
        {"marker shown, a tap elsewhere", true, false, true, false, 0, 0, true, true, false},
        {"on login, the wait ran out", false, false, true, false, 0, 3, false, true, false},
        {"on login, the wait still runs", false, false, true, true, 2, 2, false, true, true},
        {"after login, never clicked", false, false, false, false, 1, 3, false, false, false},
        {"after login, clicked before", false, false, false, true, 1, 7, false, false, true},
        {"no marker, clicked", false, true, false, true, 2, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The countdown reaches the case's value by idle seconds from the short interval.
        guide()->initBuildingGuide();
        guide()->setBuildingGuideShowing(true);
        for (int second = 3; second > c.countdown; --second) guide()->buildingGuideCountDown();
        guide()->setBuildingGuideShowing(c.shown);
        guide()->setBuildingGuideOnLogin(c.onLogin);
        guide()->setHaveClickedBuildingGuide(c.clickedBefore);
        ASSERT_EQ(guide()->getBuildingGuideCountDown(), c.countdown);

        guide()->resetBuildingGuideState(c.clicked);
        EXPECT_EQ(guide()->getBuildingGuideCountDown(), c.countdownAfter);
        EXPECT_EQ(guide()->isBuildingGuideShowing(), c.shownAfter);
        EXPECT_EQ(guide()->isBuildingGuideOnLogin(), c.onLoginAfter);
        EXPECT_EQ(guide()->haveClickedBuildingGuide(), c.clickedBeforeAfter);
    }
}

// The marker's dialogue shows on a new overlay with the cover at 180 in building-guide mode; its
// close outside a chain asks for the reward and ends the empty chain. A story without its record
// and a second story while an overlay stands show nothing.
TEST_F(BuildingGuideTest, TheMarkersDialogueAsksForTheRewardWhenClosedOutsideAChain) {
    guide()->buildingGuideDoPlot("3089999");
    EXPECT_FALSE(guide()->hasGuide()) << "a story without its record is skipped";
    guide()->buildingGuideDoPlot("");
    EXPECT_FALSE(guide()->hasGuide());

    guide()->buildingGuideDoPlot("3080200");
    auto* layer = dynamic_cast<HVRGuideLayer*>(guide()->getGView());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), HVRSceneController::getInstance()->getLevelNode(8));
    EXPECT_EQ(layer->getModelLayerOpacity(), 180);
    ASSERT_NE(layer->getCurrentPlot(), nullptr);
    EXPECT_TRUE(layer->getCurrentPlot()->isBuildingGuide());
    HVRPlotView* first = layer->getCurrentPlot();
    guide()->buildingGuideDoPlot("3080201");
    EXPECT_EQ(guide()->getGView(), layer);
    EXPECT_EQ(layer->getCurrentPlot(), first) << "one dialogue at a time";

    PostLog ends({notice::kGuideEnd});
    ASSERT_TRUE(tapDialogue());
    EXPECT_EQ(sentAs("guider.reward").size(), 1u);
    EXPECT_FALSE(guide()->hasGuide());
    EXPECT_EQ(ends.count(notice::kGuideEnd), 0) << "no chain ended";
    EXPECT_EQ(guide()->getBuildingGuidePlots(), (std::vector<std::string>{"3089999", "", "3080200", "3080201"}));
}

TEST_F(BuildingGuideTest, EachRewardTypeHasItsIcon) {
    struct Case {
        const char* type;
        int64_t count;
        const char* picture;
    };
    const Case cases[] = {
        {"gold", 10, "ui_gold.png"},       {"money", 10, "ui_steel.png"},    {"wood", 10, "icon_01.png"},
        {"stone", 10, "icon_04.png"},      {"iron", 10, "icon_03.png"},      {"food", 10, "icon_02.png"},
        {"chip", 10, "item405.png"},       {"exp", 50, "icon_exp.png"},      {"exp", -1, "item505.png"},
        {"general", 2001, "hero_2001.png"}, {"general", 2999, ""},           {"equip", 200101, "goods_200101.png"},
        {"equip", 0, ""},                  {"honour", 10, ""},               {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HVRGuideController::getPicByType(c.type, c.count), c.picture) << c.type << " " << c.count;
}

// A "guider.reward" reply flies its gains: an 80 x 80 icon per pair, content heights x 0, 2, 4
// apart, a green " + n" to the right of each, over a dark layer; the whole rises 150 in 1 s and
// goes, the dark layer with it.
TEST_F(BuildingGuideTest, TheRewardReplyFliesItsIconsAndCountsOverADarkLayer) {
    for (const char* frame : {"ui_gold.png", "icon_02.png", "icon_01.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 100, 50)), frame);
    data()->playerInfo.gold = 200;
    data()->resources.food = 8000;
    data()->resources.wood = 8500;
    Node* level = HVRSceneController::getInstance()->getLevelNode(4);
    ASSERT_NE(level, nullptr);
    const size_t before = level->getChildrenCount();

    auto* command = new HVRBuildingGuideGetResourceCommand();
    ASSERT_TRUE(command->handleRecieve(
        cityDict({{"cmd", "guider.reward"}, {"params", {{"gold", "1200"}, {"food", "9000"}, {"wood", "9000"}}}})));
    command->release();
    EXPECT_EQ(guide()->getGuideRewards(), (Rewards{{"gold", 1000}, {"food", 1000}, {"wood", 500}}));

    ASSERT_EQ(level->getChildrenCount(), before + 2);
    HVRModelLayerColor* cover = nullptr;
    Node* flight = nullptr;
    for (Node* child : level->getChildren()) {
        if (auto* dark = dynamic_cast<HVRModelLayerColor*>(child)) cover = dark;
        else if (child->getChildrenCount() == 6) flight = child;
    }
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(flight, nullptr);
    const Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(cover->getLocalZOrder(), -1);
    EXPECT_EQ(cover->getOpacity(), 125);
    EXPECT_EQ(cover->getColor(), Color3B::BLACK);
    EXPECT_EQ(cover->getContentSize(), win);
    EXPECT_EQ(flight->getPosition(), Vec2(win.width / 2, win.height / 2 - 60));

    const std::vector<std::pair<const char*, const char*>> shown{
        {"ui_gold.png", " + 1000"}, {"icon_02.png", " + 1000"}, {"icon_01.png", " + 500"}};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].first);
        auto* icon = dynamic_cast<Sprite*>(flight->getChildren().at(2 * i));
        auto* label = dynamic_cast<HVRLabel*>(flight->getChildren().at(2 * i + 1));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(icon->getDisplayName(), shown[i].first);
        EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
        EXPECT_FLOAT_EQ(icon->getScaleY(), 1.6f);
        const float y = -50.0f * static_cast<float>(2 * i);
        EXPECT_EQ(icon->getPosition(), Vec2(0, y));
        EXPECT_EQ(label->getString(), shown[i].second);
        EXPECT_EQ(label->getPosition(), Vec2(60, y));
        ASSERT_EQ(label->getChildrenCount(), 1u);
        EXPECT_EQ(label->getChildren().front()->getAnchorPoint(), Vec2(0, 0.5f)) << "its text's left middle";
        EXPECT_EQ(label->getColor(), Color3B::GREEN);
    }

    HVRSafeObject<Node> flying(flight);
    HVRSafeObject<Node> dark(cover);
    run(0.5f);
    EXPECT_NEAR(flying->getPositionY(), win.height / 2 - 60 + 75, 3);
    run(0.6f);
    EXPECT_EQ(flying->getParent(), nullptr);
    EXPECT_EQ(dark->getParent(), nullptr);
    EXPECT_EQ(level->getChildrenCount(), before);
}

// Pairs without a picture keep their count; an item shows " + 1", a general no count.
TEST_F(BuildingGuideTest, RewardsWithoutAPictureOrCountStillShowTheirRow) {
    guide()->flyBuildingGuideReward({{"honour", 5}, {"equip", 200101}, {"general", 2001}});
    Node* level = HVRSceneController::getInstance()->getLevelNode(4);
    Node* flight = nullptr;
    for (Node* child : level->getChildren())
        if (child->getChildrenCount() == 6) flight = child;
    ASSERT_NE(flight, nullptr);
    auto* blank = dynamic_cast<Sprite*>(flight->getChildren().at(0));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getDisplayName(), "");
    EXPECT_EQ(blank->getSpriteFrame(), nullptr) << "no icon";
    const char* texts[] = {" + 5", " + 1", ""};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<HVRLabel*>(flight->getChildren().at(2 * i + 1))->getString(), texts[i]) << i;
}

// From the city the research guide closes the dialogs and ends in one of three ways.
TEST_F(BuildingGuideTest, TheResearchGuideHintsOrOpensTheTreeAtTheFirstUnlearntScience) {
    struct Case {
        const char* name;
        bool lab;
        int labState;
        const char* hint;
        int attention;
    };
    const Case cases[] = {
        {"no research building", false, FUN_BUILD_IDLE, "Build a research lab first", 0},
        {"the lab is upgrading", true, FUN_BUILD_UPGRADING, "The research lab is busy", 0},
        {"the lab is idle", true, FUN_BUILD_IDLE, "", 731600},
    };
    putBuilding(400000, 0, 5, "main");
    data()->science.scienceMap[731000].level = 2;
    data()->science.scienceMap[733200].level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->buildings.erase(403000010);
        if (c.lab) putBuilding(403000, 10, 4, "lab");
        ASSERT_NE(currentCity(), nullptr);
        if (c.lab) data()->buildings[403000010].state = c.labState;
        removeHintCards();
        dialogs()->addDialogInView(HVRScienceView::create(9, 9), true);

        guide()->startScienceGuide();
        EXPECT_TRUE(guide()->isResearchGuideOn());
        step(0.05f);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 1) << "0.1 s later";
        step(0.06f);
        EXPECT_FALSE(guide()->isResearchGuideOn());
        EXPECT_EQ(shownHintText(), c.hint);
        auto* tree = dynamic_cast<HVRScienceView*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(dialogs()->getCurrDlgCount(), c.attention ? 1 : 0) << "the dialog before is closed";
        if (c.attention) {
            ASSERT_NE(tree, nullptr);
            EXPECT_EQ(tree->getBuildingKey(), 0);
            EXPECT_EQ(tree->getScienceType(), 229993);
            EXPECT_EQ(tree->getAttentionId(), c.attention);
            EXPECT_TRUE(tree->getInFlag()) << "a full view";
        }
        // Once only: the next call finds the guide off.
        dialogs()->removeAllDialog();
        removeHintCards();
        guide()->openSciencePanel();
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
        EXPECT_EQ(shownHintText(), "");
    }
}

// Outside the city: with a research building the tree opens where the player is; without one the
// world is left for the city, whose build callback gives the hint.
TEST_F(BuildingGuideTest, OutsideTheCityTheResearchGuideOpensInPlaceOrGoesToTheCity) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    putBuilding(400000, 0, 5, "main");
    putBuilding(403000, 10, 4, "lab");
    scenes->doSceneInit(11, false, true, true, -1);
    HVRSafeObject<HVRWorldScene> world(HVRWorldScene::instance());
    ASSERT_TRUE(world);
    guide()->startScienceGuide();
    step(0.11f);
    EXPECT_NE(dynamic_cast<HVRScienceView*>(dialogs()->getCurrentDialog()), nullptr);
    EXPECT_EQ(world->leaveWorldCount(), 0);
    EXPECT_EQ(scenes->getCurrentSceneId(), 11);
    dialogs()->removeAllDialog();

    data()->buildings.erase(403000010);
    guide()->startScienceGuide();
    step(0.11f);
    EXPECT_EQ(world->leaveWorldCount(), 1);
    EXPECT_TRUE(pumpUntil([&] { return scenes->getCurrentSceneId() == 1 && !guide()->isResearchGuideOn(); }, 600));
    EXPECT_EQ(shownHintText(), "Build a research lab first");
}

// The highlight: fire along the node's bounding box in its parent at z 10, the particle counts
// from its sides, and the arrow above it outside the new-player tutorial; a second highlight
// replaces the first.
TEST_F(BuildingGuideTest, TheHighlightLinesTheNodeWithFireAndPointsTheArrowAtIt) {
    const std::string res = writableDir + "res/";
    FileUtils::getInstance()->setSearchPaths({res, writableDir, HVR_RESOURCES_DIR});
    for (const char* name : {"ShowFire_1", "ShowFire_2", "ShowFireUp_1", "ShowFireUp_2"})
        particlefiles::writeFile(res + "particle/" + name + ".plist",
                                 particlefiles::compressed(particlefiles::encode(particlefiles::Binary{})));
    HVRParticleController::initParticle();
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 30, 30)),
                                                    HVRArrowAni::kArrowFrame);
    Node* panel = Node::create();
    scene()->addChild(panel);
    Node* button = Node::create();
    button->setContentSize(Size(120, 60));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(Vec2(160, 230));  // bounding box (100, 200, 120, 60)
    panel->addChild(button);

    guide()->showGuideLightOnNode(button, 2);
    Node* light = guide()->getGuideLightNode();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getParent(), panel);
    EXPECT_EQ(light->getLocalZOrder(), 10);
    struct Fire {
        Vec2 at, spread;
        int count;
    };
    // Per n = 1, 2: bottom and top edges (3 below each), then left and right.
    const Fire edges[] = {{Vec2(160, 197), Vec2(60, 0), 20}, {Vec2(160, 257), Vec2(60, 0), 20},
                          {Vec2(100, 230), Vec2(0, 30), 10}, {Vec2(220, 230), Vec2(0, 30), 10}};
    std::vector<ParticleSystem*> fires;
    HVRArrowAni* arrow = nullptr;
    for (Node* child : light->getChildren()) {
        if (auto* fire = dynamic_cast<ParticleSystem*>(child)) fires.push_back(fire);
        if (auto* pointer = dynamic_cast<HVRArrowAni*>(child)) arrow = pointer;
    }
    ASSERT_EQ(fires.size(), 8u);
    for (size_t i = 0; i < fires.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fires[i]->getPosition(), edges[i % 4].at);
        EXPECT_EQ(fires[i]->getPosVar(), edges[i % 4].spread);
        EXPECT_EQ(fires[i]->getTotalParticles(), edges[i % 4].count);
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), Vec2(160, 260));
    EXPECT_EQ(arrow->getTargetPoint(), Vec2(-25, -30));
    EXPECT_EQ(arrow->getDirection(), 2);

    // In the new-player tutorial: fire only; the first highlight is gone.
    HVRSafeObject<Node> first(light);
    guide()->setInNewGuide(true);
    guide()->showGuideLightOnNode(button, 1);
    EXPECT_EQ(first->getParent(), nullptr);
    Node* second = guide()->getGuideLightNode();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getChildrenCount(), 8u);
    guide()->removeGuideLightNode();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(guide()->getGuideLightNode(), nullptr);
    guide()->showGuideLightOnNode(nullptr, 2);
    EXPECT_EQ(guide()->getGuideLightNode(), nullptr);
}

}  // namespace
