/*
 * Sends taps through the city's whole touch path, from a finger at a window point to whatever
 * reacts, and fixes who gets a tap and who does not. Fixed takers such as the flag, the ship and
 * the heroes come before the buildings, and the things on open ground have an order of their own.
 * A test places nodes under a point, taps with tapAt, lets delayed reactions run with settle, and
 * then reads the selected position, the open ring, the dialogs and the recorded calls. Touch
 * locks, dialogs and the guide's state can outlast a tap, so the loops over cases let time pass
 * and reset shared state before the next city is entered.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Ext/HVRGATrackingController.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "scene/building/HVRAnimal.h"
#include "scene/building/HVRBuildHero.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRTalkTip.h"
#include "support/HintCards.h"
#include "view/dialog/building/HVRTroopsDlg.h"
#include "view/dialog/setting/LanguageSettingView.h"
#include "view/dialog/task/HVRTaskDlg.h"

using namespace engine;

namespace {

// The city with a main building, a prison and an alloy mine, tapped through the camera with
// touches injected at window points and the director stepped by chosen deltas.
class CityTouchTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // The base loads its own tables, so these have to be loaded after it. The purge comes
        // last, so that the building controller starts afresh on the new tables.
        loadLocalTables(kTouchTexts, kTouchDatabase);
        HVRBuildingController::purgeData();
        // The region decides whether the training ground opens anything, so it gets a fixed value
        // here; one test changes it.
        data()->publishRegion = "global";
    }
    void TearDown() override {
        // A card left behind could be read by a later test as its own hint.
        removeHintCards();
        CitySceneTest::TearDown();
    }

    // A finger down and up at the window point, then the director stepped by dt.
    void tapAt(const Vec2& point, float dt = 0.05f) {
        // Both halves of the tap happen at the same moment, before any time passes, so dt is the
        // time that has gone by since the tap. The tests of the touch lock add these values up.
        view()->touchBegan(0, point);
        view()->touchEnded(0, point);
        step(dt);
    }
    // The window point of the middle of a node's bounding box.
    static Vec2 middleOf(Node* node) {
        // The conversion takes in the camera's present position and scale, so a point holds only
        // until the camera moves and has to be worked out again afterwards.
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    static Vec2 middleOfBuilding(HVRBuildingScene* city, int key) {
        // Uses the touch area and not the picture: 300 by 200 in the test layouts, so its middle
        // is (150, 100) in the node's own space.
        return middleOf(city->getBuildingNode(key)->getTouchNode());
    }
    // Lets the node's own tap delay (0.1 s) and its re-arm (0.2 s) pass without touching the locks' timing.
    void settle(float seconds) { step(seconds / 10, 10); }

    // The cases read 0 as no building ring being shown.
    int shownRingKey(HVRBuildingScene* city) const { return city->getBuildingBtnMenu()->getShownKey(); }

    // Makes the node shown, 100 points square in its parent, with its middle on the window point.
    static void cover(Node* node, const Vec2& point) {
        const Size size(100, 100);
        node->setVisible(true);
        node->setContentSize(size);
        // A position places the anchor point, not the middle. With anchor (0, 0) the node has to
        // move by (-50, -50) for its middle to meet the point; with (0.5, 0.5) it stays. The node
        // must already have a parent, whose space the point is converted to.
        const Vec2 anchor = node->getAnchorPoint();
        node->setPosition(node->getParent()->convertToNodeSpace(point) +
                          Vec2((anchor.x - 0.5f) * size.width, (anchor.y - 0.5f) * size.height));
    }
    // A new touch area of the node under the window point.
    static Node* touchAreaAt(Node* owner, const Vec2& point) {
        Node* area = Node::create();
        // Added before it is placed, because cover works in the parent's space.
        owner->addChild(area);
        cover(area, point);
        return area;
    }
    // Tells whether the operation is among the scene's recorded calls at least once, not how often
    // or when.
    static bool called(HVRBuildingScene* city, const std::string& operation) {
        const auto& calls = city->laterCalls();
        return std::find(calls.begin(), calls.end(), operation) != calls.end();
    }
    // The list of screens is shared by all scenes, so the caller notes its size before the tap and
    // entries before that index are skipped. Without this, a report from an earlier case would
    // count again.
    static bool screenReported(size_t since, const std::string& screen) {
        const auto& screens = HVRGATrackingController::changedScreens();
        return std::find(screens.begin() + static_cast<long>(since), screens.end(), screen) != screens.end();
    }

    static constexpr const char* kTouchTexts = "133108=Prison opens at level {0}\n";
    // Takes the place of the base's table. The prison, 461000, borrows the picture of 403000, for
    // which the fixture has written a layout.
    static constexpr const char* kTouchDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"412000\" name=\"n412000\" pic=\"pic412000\" time=\"100\" num=\"5\"/>\n"
        "    <ItemSpec id=\"461000\" name=\"n461000\" pic=\"pic403000\" time=\"200\" num=\"1\"/>\n"
        "  </Group>\n"
        // The heroes' roads (city style 1): one slow leg, so a hero stays where a case puts it.
        "  <Group id=\"walkers\">\n"
        "    <ItemSpec id=\"75001101\" position=\"0,0|1,0\" time=\"1000\"/>\n"
        "    <ItemSpec id=\"75001103\" position=\"0,0|1,0\" time=\"1000\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(CityTouchTest, ASecondTapWithinTheTouchLockIsIgnoredAndOneAfterItIsTaken) {
    putBuilding(400000, 0, 10, "main");
    putBuilding(412000, 20, 1, "mine");
    HVRBuildingScene* city = enterCity();
    // The camera may move to a tapped building's ring: each point is taken just before its tap.
    tapAt(middleOfBuilding(city, 412000020), 0.3f);
    EXPECT_EQ(city->getLastSelectedPosition(), 20);
    EXPECT_FALSE(city->isTouchUnlocked());
    // Counted after the first tap, so that just the reports of the locked tap are measured.
    const size_t lockedReports = HVRGuideController::getInstance()->getSpeStepRecords().size();

    tapAt(middleOfBuilding(city, 400000000), 0.05f);  // 0.3 s after the first
    EXPECT_EQ(city->getLastSelectedPosition(), 20) << "the second tap is ignored";
    EXPECT_EQ(HVRGuideController::getInstance()->getSpeStepRecords().size(), lockedReports + 2)
        << "the tutorial hears of the locked begin and end";
    // 5 is the step recorded for a tap that the lock turns away; the tests below expect 6 and 7
    // for other reasons.
    EXPECT_EQ(HVRGuideController::getInstance()->getSpeStepRecords().back(), 5);

    // The lock still held at 0.3 s and has to be gone at 0.55 s. The ignored tap must not have
    // started it anew, since then just 0.25 s of it would have passed.
    step(0.2f);  // 0.55 s after the first tap
    EXPECT_TRUE(city->isTouchUnlocked());
    EXPECT_FALSE(city->isSingleTouchLocked());
    // The step of 0.2 s is longer than the node's tap delay of 0.1 s, so the ring is already open
    // when it is checked.
    tapAt(middleOfBuilding(city, 400000000), 0.2f);
    EXPECT_EQ(city->getLastSelectedPosition(), 0);
    EXPECT_EQ(shownRingKey(city), 400000000);
}

TEST_F(CityTouchTest, TappingTheBuildingWhoseRingIsOpenClosesIt) {
    putBuilding(400000, 0, 10, "main");
    HVRBuildingScene* city = enterCity();
    tapAt(middleOfBuilding(city, 400000000));
    // settle splits its time into ten steps, here 0.06 s each, so that an action started by one
    // step gets time in the following ones.
    settle(0.6f);
    ASSERT_EQ(shownRingKey(city), 400000000);
    ASSERT_EQ(city->getLastSelectedPosition(), 0);
    // Counts the openings, so that a ring which closed and opened again within one tap would be
    // noticed.
    const size_t openings = city->ringOpenings().size();

    tapAt(middleOfBuilding(city, 400000000));
    settle(0.6f);
    EXPECT_FALSE(city->getBuildingBtnMenu()->isOpened()) << "the ring closed";
    EXPECT_FALSE(city->getBuildingBtnMenu()->isVisible());
    // -1 means that no position is selected. Closing has to reset it, or the scene would still
    // name a building whose ring is gone.
    EXPECT_EQ(city->getLastSelectedPosition(), -1);
    EXPECT_EQ(city->ringOpenings().size(), openings) << "not opened again";

    tapAt(middleOfBuilding(city, 400000000));  // a third tap opens it again
    settle(0.6f);
    EXPECT_EQ(shownRingKey(city), 400000000);
    EXPECT_EQ(city->getLastSelectedPosition(), 0);
}

TEST_F(CityTouchTest, ThePrisonOpensItsRingFromMainLevelSixOnAndHintsBefore) {
    struct Case {
        int mainLevel;
        std::string hint;
        int ringKey;
    };
    // The two levels lie on either side of the limit: at 5 the hint shows and no ring, at 6 the
    // ring and no hint.
    for (const Case& c : {Case{5, "Prison opens at level 6", 0}, Case{6, "", 461000002}}) {
        SCOPED_TRACE(c.mainLevel);
        // Each case needs a single main building of its own level, so the controller and the
        // records are emptied before the new ones are put.
        HVRBuildingController::purgeData();
        data()->buildings.clear();
        putBuilding(400000, 0, c.mainLevel, "main");
        putBuilding(461000, 2, 1, "prison");
        HVRBuildingScene* city = enterCity();
        tapAt(middleOfBuilding(city, 461000002));
        settle(0.6f);
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(shownRingKey(city), c.ringKey);
        // The position is selected in both cases: a prison that is still closed takes the tap too
        // and answers with the hint instead of the ring.
        EXPECT_EQ(city->getLastSelectedPosition(), 2);
        city->removeFromParent();
        // The second case expects no hint at all, so the first one's card has to go.
        removeHintCards();
    }
}

TEST_F(CityTouchTest, TheTrainingGroundOpensOnlyTheTroopsOverviewAndNothingInTheCommonChannel) {
    struct Case {
        const char* channel;
        bool opens;
    };
    putBuilding(400000, 0, 10, "main");
    for (const Case& c : {Case{"global", true}, Case{"common", false}}) {
        SCOPED_TRACE(c.channel);
        data()->publishRegion = c.channel;
        HVRBuildingScene* city = enterCity();
        Node* ground = city->getLayoutMember("m_solderTouchNode");
        ASSERT_NE(ground, nullptr);
        ground->setVisible(true);
        ground->setContentSize(Size(100, 100));  // the layout's ground has no size of its own
        // The online reward stands under the same finger: it never opens over the troops.
        Node* award = city->getAwardNode();
        ASSERT_NE(award, nullptr);
        award->setVisible(true);
        // Position and size are copied from the ground after its size has been set; copied
        // earlier, the award would be left without an area.
        award->setPosition(ground->getPosition());
        award->setContentSize(ground->getContentSize());
        tapAt(middleOf(ground));
        settle(0.6f);
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        if (c.opens) {
            // Exactly one dialog shows that the award under the same finger did not react as well.
            ASSERT_EQ(dialogs->getCurrDlgCount(), 1) << "one pop-up, not a second";
            EXPECT_NE(dynamic_cast<HVRTroopsDlg*>(dialogs->getCurrentDialog()), nullptr);
        } else {
            EXPECT_EQ(dialogs->getCurrDlgCount(), 0);
        }
        EXPECT_EQ(city->getLastSelectedPosition(), -1);
        // The dialogs outlast the scene, and the next case counts from none.
        HVRDialogController::purge();
        city->removeFromParent();
        step(0.6f);
    }
}

TEST_F(CityTouchTest, TheTutorialRedirectsEveryBuildingTapToItsTarget) {
    struct Case {
        const char* step;  ///< the tutorial step shown; "" outside the tutorial
        int clickId;
        int selected;  ///< the position the tap on the main building selects
    };
    const Case cases[] = {
        {"", -1, 0},
        {"", 412000, 0},         // outside the tutorial the target is not followed
        {"6020100", -1, 0},
        {"6020100", 412000, 21},  // the type's highest building
        {"6020100", 20, 20},      // a position
    };
    putBuilding(400000, 0, 10, "main");
    // Two buildings of one type, at levels 1 and 3, so that a target given as a type has to choose
    // between them: it is position 21, the higher one.
    putBuilding(412000, 20, 1, "low");
    putBuilding(412000, 21, 3, "high");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.clickId));
        // The guide is shared by all cases, so each sets its step anew, the empty one included.
        HVRGuideController::getInstance()->setCurrentStepId(c.step);
        HVRBuildingScene* city = enterCity();
        // One number serves as two kinds of target: 412000 is read as a building type, 20 as a
        // position, and -1 means none.
        city->setClickId(c.clickId);
        // The finger is on the main building in each case, so a position other than 0 can come
        // only from the redirection.
        tapAt(middleOfBuilding(city, 400000000));
        EXPECT_EQ(city->getTouchedPosition(), c.selected);
        EXPECT_EQ(city->getLastSelectedPosition(), c.selected);
        city->removeFromParent();
        step(0.6f);
    }
}

TEST_F(CityTouchTest, TheNewPlayerTutorialIgnoresTapsUntilItWaitsForOne) {
    putBuilding(400000, 0, 10, "main");
    HVRGuideController* guide = HVRGuideController::getInstance();
    // No target is set in this test, so the guide is not waiting for a tap anywhere.
    guide->setInNewGuide(true);
    HVRBuildingScene* city = enterCity();
    tapAt(middleOfBuilding(city, 400000000), 0.6f);
    EXPECT_EQ(city->getLastSelectedPosition(), -1);
    EXPECT_TRUE(city->isTouchUnlocked()) << "an ignored tap does not lock touches";
    ASSERT_FALSE(guide->getSpeStepRecords().empty());
    // 6 is the step recorded for a tap the guide ignores, which sets it apart from the 5 of a
    // locked one.
    EXPECT_EQ(guide->getSpeStepRecords().back(), 6);
}

TEST_F(CityTouchTest, OverlappingBuildingsGiveTheTapToTheLowerTouchPriority) {
    struct Case {
        int priority20, priority21;
        int selected;
    };
    putBuilding(400000, 0, 10, "main");
    putBuilding(412000, 20, 1, "a");
    putBuilding(412000, 21, 1, "b");
    // The third case is a tie: at 850 each, position 20 keeps the tap.
    for (const Case& c : {Case{900, 800, 21}, Case{800, 900, 20}, Case{850, 850, 20}}) {
        SCOPED_TRACE(std::to_string(c.priority20) + " " + std::to_string(c.priority21));
        HVRBuildingScene* city = enterCity();
        // Puts one holder on the other so that both touch areas meet; without this the tap would
        // lie on one building and the priorities would decide nothing.
        city->getPositionNode(21)->setPosition(city->getPositionNode(20)->getPosition());
        // Entry derives the priorities from the z order, so they have to be overwritten after
        // enterCity.
        city->getBuildingNodeAt(20)->setTouchPriority(c.priority20);
        city->getBuildingNodeAt(21)->setTouchPriority(c.priority21);
        tapAt(middleOfBuilding(city, 412000020));
        EXPECT_EQ(city->getTouchedPosition(), c.selected);
        city->removeFromParent();
        step(0.6f);
    }
}

// What lies under the finger on open ground decides the one taker, in the city's fixed order.
TEST_F(CityTouchTest, AGroundTapGoesToTheFirstTakerUnderTheFinger) {
    // Listed in the order in which the cases expect them to win. Where a case has a winner under
    // the finger, it is the first of its list, with lower-ranked takers behind it that must stay
    // quiet.
    enum Taker { kAnimal, kTalkTip, kExploreField, kActivityCentre, kHarbour, kGoldMine, kHelpBoard, kFountain, kExploreBase };
    struct Case {
        const char* name;
        std::vector<Taker> under;  ///< what covers the tapped point
        bool moveMode;
        const char* taker;  ///< the one that reacts; "click effect" when none, "" for nothing at all
    };
    const Case cases[] = {
        {"animal first", {kAnimal, kTalkTip, kExploreField, kActivityCentre}, false, "animal"},
        {"an animal takes the tap in move mode too", {kAnimal, kTalkTip}, true, "animal"},
        {"talk tip before the explore fields", {kTalkTip, kExploreField, kActivityCentre, kHelpBoard}, false, "talk tip"},
        {"explore field before the activity buildings", {kExploreField, kActivityCentre, kHelpBoard}, false,
         "explore field"},
        {"activity centre", {kActivityCentre, kHarbour, kGoldMine, kHelpBoard}, false, "activity centre"},
        {"harbour before the gold mine", {kHarbour, kGoldMine, kHelpBoard}, false, "harbour"},
        {"gold mine", {kGoldMine, kHelpBoard, kFountain}, false, "gold mine"},
        {"help board before the fountain", {kHelpBoard, kFountain, kExploreBase}, false, "help board"},
        {"fountain before the explore base", {kFountain, kExploreBase}, false, "fountain"},
        {"explore base", {kExploreBase}, false, "explore base"},
        {"open ground", {}, false, "click effect"},
        {"move mode leaves the ground alone", {kTalkTip, kExploreField, kActivityCentre}, true, ""},
    };
    putBuilding(400000, 0, 10, "main");
    // A window point away from all buildings, since a building there would take the tap; the
    // assertion after the tap checks this.
    const Vec2 ground(560, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingScene* city = enterCity();
        for (Taker taker : c.under) {
            switch (taker) {
            case kAnimal: {
                HVRAnimal* animal = HVRAnimal::create(0, 1);
                ASSERT_NE(city->getAnimalLayer(), nullptr) << "the own city's animal layer comes at entry";
                city->getAnimalLayer()->addChild(animal);
                // Hands the animal its touch area by member name, as a layout would, so that the
                // area lies exactly under the finger.
                animal->onAssignCCBMemberVariable(animal, "m_touchNode", touchAreaAt(animal, ground));
                break;
            }
            case kTalkTip: {
                HVRTalkTip* tip = city->getTalkTip();
                // The tip is made visible first, so that its new area counts as shown.
                tip->setVisible(true);
                tip->onAssignCCBMemberVariable(tip, "m_touchNode", touchAreaAt(tip, ground));
                break;
            }
            case kExploreField: cover(city->getExploreField(9994), ground); break;
            case kActivityCentre:
            case kHarbour:
            case kGoldMine: {
                const int id = taker == kActivityCentre ? HVRActBuilding::kActivityCentre
                               : taker == kHarbour      ? HVRActBuilding::kHarbour
                                                        : HVRActBuilding::kGoldMine;
                // These buildings come with the scene, so just their touch area is replaced, and
                // their own tap counters tell later whether they reacted.
                HVRActBuilding* building = city->getFixedActBuilding(id);
                ASSERT_NE(building, nullptr);
                building->onAssignCCBMemberVariable(building, "m_touchNode", touchAreaAt(building, ground));
                break;
            }
            case kHelpBoard: cover(city->getLayoutMember("m_desNode1"), ground); break;
            case kFountain: cover(city->getLayoutMember("m_FountainTouchNode"), ground); break;
            case kExploreBase: {
                Sprite* effect = Sprite::create();
                // Added to its parent before it is covered, and then registered with the scene as
                // the effect of the explore base.
                city->getLayoutMember("baseExplore1")->addChild(effect);
                cover(effect, ground);
                city->setExploreBaseEffect(effect);
                break;
            }
            }
        }
        // Move mode belongs to the controller and not to the scene, so it would carry over to the
        // next case if it were not cancelled at the end of this one.
        if (c.moveMode) HVRBuildingController::getInstance()->OpenMoveBuild();
        // The values before the tap. The screen list, the stage counter and the fountain's
        // children may already hold something, so the checks compare against these.
        const size_t screens = HVRGATrackingController::changedScreens().size();
        const int counter = city->getExploreEffectCounter();
        Node* fountain = city->getLayoutMember("m_fountainNode");
        const size_t sprays = fountain ? fountain->getChildrenCount() : 0;
        tapAt(ground);
        ASSERT_EQ(city->getTouchedPosition(), -1) << "the point lies on no building";

        // Gathers every reaction and compares the whole list, so a second taker that reacts fails
        // the case just as a missing one does.
        std::vector<std::string> reacted;
        Layer* animals = city->getAnimalLayer();
        // The layer is empty unless the case placed an animal, so the first child is read only
        // after the count has been checked.
        if (HVRAnimal* animal = animals && animals->getChildrenCount() > 0
                                    ? dynamic_cast<HVRAnimal*>(animals->getChildren().at(0))
                                    : nullptr;
            animal && animal->getTaps() > 0)
            reacted.push_back("animal");
        if (city->getTalkTip()->getClicks() > 0) reacted.push_back("talk tip");
        if (screenReported(screens, "Unlockarea")) reacted.push_back("explore field");
        if (city->getFixedActBuilding(HVRActBuilding::kActivityCentre)->getTaps() > 0)
            reacted.push_back("activity centre");
        if (city->getFixedActBuilding(HVRActBuilding::kHarbour)->getTaps() > 0) reacted.push_back("harbour");
        if (city->getFixedActBuilding(HVRActBuilding::kGoldMine)->getTaps() > 0) reacted.push_back("gold mine");
        if (screenReported(screens, "HnSBoard")) reacted.push_back("help board");
        // The fountain has no counter to read; it shows its reaction by a node added under it.
        if (fountain && fountain->getChildrenCount() > sprays) reacted.push_back("fountain");
        if (!city->exploreBaseStages().empty()) {
            // One tap plays one stage, numbered one above the counter before it: from 3 the list
            // is {4} and the counter ends at 4.
            EXPECT_EQ(city->exploreBaseStages(), std::vector<int>{counter + 1}) << "the next stage, counted";
            EXPECT_EQ(city->getExploreEffectCounter(), counter + 1);
            reacted.push_back("explore base");
        }
        if (called(city, "showClickEff")) reacted.push_back("click effect");
        // An empty taker becomes an empty list. The click effect counts as a reaction, so nothing
        // at all is expected only in move mode with no animal under the finger.
        const std::vector<std::string> expected =
            *c.taker ? std::vector<std::string>{c.taker} : std::vector<std::string>{};
        EXPECT_EQ(reacted, expected);

        HVRBuildingController::getInstance()->CancelMoveBuild();
        HVRDialogController::getInstance()->removeAllDialog();  // the explore field's dialog
        city->removeFromParent();
        step(0.6f);
    }
}

// The takers before the buildings, under one finger on a building: the first one alone reacts.
TEST_F(CityTouchTest, ATapGoesToTheFirstFixedTakerBeforeTheBuildings) {
    // In the order in which the cases expect them to win. The national flag is the exception in
    // the new-player guide, where the ship takes the tap in spite of it.
    enum Taker { kFlag, kShip, kHero, kQuestBoard };
    struct Case {
        const char* name;
        std::vector<Taker> under;
        bool newGuide;      ///< the new-player guide runs and waits for a tap on position 5
        const char* taker;  ///< the one that reacts; "building" when the building under them does
    };
    const Case cases[] = {
        {"national flag first", {kFlag, kShip, kHero, kQuestBoard}, false, "flag picker"},
        {"no flag picker in the new-player guide", {kFlag, kShip, kHero}, true, "ship"},
        {"ship before the heroes", {kShip, kHero, kQuestBoard}, false, "ship"},
        {"hero before the quest board", {kHero, kQuestBoard}, false, "hero"},
        {"quest board", {kQuestBoard}, false, "quest board"},
        {"a hidden flag lets the building have it", {}, false, "building"},
    };
    putBuilding(400000, 0, 10, "main");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGuideController::getInstance()->setInNewGuide(c.newGuide);
        HVRBuildingScene* city = enterCity();
        // The guide ignores taps while it waits for none, so it needs a target here. Position 5 is
        // not the main building's, so a redirected tap could not pass for a tap on the building.
        if (c.newGuide) city->setClickId(5);
        // The point lies on the main building, which gets the tap when no taker covers it.
        const Vec2 point = middleOfBuilding(city, 400000000);
        Node* flag = touchAreaAt(city->getMapLayer(), point);
        // touchAreaAt leaves the node shown, so it is hidden again; the cases that want the flag
        // show it through cover.
        flag->setVisible(false);
        city->setNationalFlag(flag);
        // Two heroes, of whom just the one in slot 1 is ever put under the finger, so a tap handed
        // to the wrong slot is noticed.
        HVRBuildHero* heroes[] = {HVRBuildHero::create(0), HVRBuildHero::create(1)};
        for (int slot = 0; slot < 2; ++slot) {
            ASSERT_NE(heroes[slot], nullptr) << "a hero on its road";
            city->getMapLayer()->addChild(heroes[slot]);
            heroes[slot]->setVisible(false);
            city->setBuildHero(slot, heroes[slot]);
        }
        for (Taker taker : c.under) {
            switch (taker) {
            case kFlag: cover(flag, point); break;
            case kShip: cover(city->getLayoutMember("hero1"), point); break;
            case kHero: cover(heroes[1], point); break;
            case kQuestBoard: cover(city->getLayoutMember("m_questNPC"), point); break;
            }
        }
        tapAt(point);
        settle(0.6f);

        std::vector<std::string> reacted;
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        if (auto* picker = dynamic_cast<LanguageSettingView*>(dialogs->getCurrentDialog())) {
            // The same view also serves for something other than flags, so its class alone does
            // not prove that the right picker opened.
            EXPECT_TRUE(picker->isFlagPicker());
            reacted.push_back("flag picker");
        }
        if (called(city, "autoClickHangmu")) reacted.push_back("ship");
        // The sum catches a click on either hero; the check inside then asks for the one that was
        // under the finger.
        if (heroes[0]->getClicks() + heroes[1]->getClicks() > 0) {
            EXPECT_EQ(heroes[1]->getClicks(), 1) << "the hero under the finger";
            reacted.push_back("hero");
        }
        if (dynamic_cast<HVRTaskDlg*>(dialogs->getCurrentDialog())) reacted.push_back("quest board");
        if (city->getLastSelectedPosition() == 0) reacted.push_back("building");
        EXPECT_EQ(reacted, std::vector<std::string>{c.taker});

        // Dialogs and guide state outlast the city. A picker left open would be counted as the
        // next case's reaction.
        HVRDialogController::purge();
        HVRGuideController::getInstance()->setInNewGuide(false);
        city->removeFromParent();
        step(0.6f);
    }
}

// While the tutorial's battle plays on, a tap reaches nothing and the tutorial hears of it.
TEST_F(CityTouchTest, ATutorialBattleThatHoldsTapsGivesThemToNoOne) {
    struct Case {
        bool canClick;
        int selected;
        bool reported;
    };
    putBuilding(400000, 0, 10, "main");
    for (const Case& c : {Case{false, -1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.canClick);
        HVRBuildingScene* city = enterCity();
        Node* battleLayer = nullptr;
        // Finds the layer for the battle among the map layer's children by its z order, 3000; if
        // several had it, the last would be used.
        for (Node* child : city->getMapLayer()->getChildren())
            if (child->getLocalZOrder() == 3000) battleLayer = child;
        ASSERT_NE(battleLayer, nullptr);
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        battle->setCanClick(c.canClick);
        // The battle goes into its layer under its own tag, with the click setting already made.
        battleLayer->addChild(battle, 0, HVRGuideBattleLayer::kTag);
        HVRGuideController* guide = HVRGuideController::getInstance();
        const size_t reports = guide->getSpeStepRecords().size();

        tapAt(middleOfBuilding(city, 400000000));
        EXPECT_EQ(city->getLastSelectedPosition(), c.selected);
        // One expectation covers both cases: a held tap leaves touches unlocked, while the tap the
        // building takes still has them locked 0.05 s later.
        EXPECT_EQ(city->isTouchUnlocked(), c.reported) << "a held tap does not lock touches";
        // Parentheses, not braces: this is a count and a value, so {7, 7} for a held tap and an
        // empty list otherwise. Braces would make the two numbers the elements.
        const std::vector<int> sevens(c.reported ? 2 : 0, 7);  // the begin and the end
        const std::vector<int> after(guide->getSpeStepRecords().begin() + static_cast<long>(reports),
                                     guide->getSpeStepRecords().end());
        EXPECT_EQ(after, sevens);
        city->removeFromParent();
        step(0.6f);
    }
}

// The own city sets its animals up at entry, with no animal of the controller yet: its animal
// layer takes the animals added later, each on its marker; a spot without a marker places none.
TEST_F(CityTouchTest, AnAnimalAddedLaterGoesOnItsMarkerInTheLayerMadeAtEntry) {
    HVRBuildingScene* city = enterCity();
    Layer* layer = city->getAnimalLayer();
    ASSERT_NE(layer, nullptr);
    // Under the map layer, so that the animals move and scale with the camera.
    EXPECT_EQ(layer->getParent(), city->getMapLayer());
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the controller has no animals";
    ASSERT_NE(city->getArrowBatch(), nullptr);
    // Asking again must return the same layer; a second one would leave the animals of the first
    // behind.
    EXPECT_EQ(city->makeAnimalLayer(), layer) << "made once";
    Node* marker = Node::create();
    marker->setPosition(Vec2(120.7f, 340.2f));
    city->onAssignCCBMemberVariable(city, "m_animalNode", marker);
    // The marker just assigned goes to the end of the list, so its spot is the last index,
    // whatever markers the layout brought along.
    const int spot = static_cast<int>(city->getAnimalMarkers().size()) - 1;

    // One past the last marker and one before the first: both ends of the range have to be refused
    // without adding an animal.
    city->addHVRAnimal(spot + 1, 1);  // no marker there
    city->addHVRAnimal(-1, 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    city->addHVRAnimal(spot, 0);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* animal = dynamic_cast<HVRAnimal*>(layer->getChildren().at(0));
    ASSERT_NE(animal, nullptr);
    // The marker lies at (120.7, 340.2); the fractions are dropped and not rounded, or x would be
    // 121.
    EXPECT_EQ(animal->getPosition(), Vec2(120, 340)) << "whole points";
    EXPECT_EQ(animal->getZBase(), spot);

    // A tap on it reaches the animal alone.
    animal->onAssignCCBMemberVariable(animal, "m_touchNode", touchAreaAt(animal, Vec2(560, 120)));
    tapAt(Vec2(560, 120));
    settle(0.6f);
    EXPECT_EQ(animal->getTaps(), 1);
    // The click effect belongs to open ground, so its absence shows that the animal kept the tap
    // to itself.
    EXPECT_FALSE(called(city, "showClickEff"));
}

// The tip takes the tap from the building under it and sends the camera to its map point; once
// the tip is gone the building takes the next tap.
TEST_F(CityTouchTest, ATalkTipOverABuildingTakesTheTapAndMovesTheCamera) {
    putBuilding(400000, 0, 10, "main");
    HVRBuildingScene* city = enterCity();
    const Vec2 point = middleOfBuilding(city, 400000000);
    // The camera's position and scale before the tap, to show later that the tip moved the one and
    // left the other.
    const Vec2 view = city->getMapLayer()->getPosition();
    const float scale = city->getTouchLayerScale();
    HVRTalkTip* tip = city->getTalkTip();
    tip->setVisible(true);
    tip->onAssignCCBMemberVariable(tip, "m_touchNode", touchAreaAt(tip, point));
    tapAt(point);
    settle(0.6f);
    EXPECT_TRUE(city->isTalkTipTouched());
    EXPECT_EQ(tip->getClicks(), 1);
    EXPECT_EQ(city->getTouchedPosition(), -1);
    EXPECT_EQ(city->getLastSelectedPosition(), -1);
    EXPECT_EQ(shownRingKey(city), 0) << "no ring under the tip";
    EXPECT_EQ(city->getLastTargetPoint(), Vec2(2243, 1677));
    // settle has to outlast the camera move for this to hold; during the move the map would still
    // be short of its target.
    EXPECT_EQ(city->getMapLayer()->getPosition(), city->getLastTargetPosition()) << "the move has ended";
    EXPECT_NE(city->getMapLayer()->getPosition(), view);
    EXPECT_FLOAT_EQ(city->getTouchLayerScale(), scale) << "kind 4 keeps the zoom";

    tip->setVisible(false);
    // The camera has moved, so the earlier point no longer fits; the building's middle is worked
    // out again.
    tapAt(middleOfBuilding(city, 400000000));
    settle(0.6f);
    EXPECT_FALSE(city->isTalkTipTouched());
    // Still 1: a hidden tip takes no tap, although its touch area remains in place.
    EXPECT_EQ(tip->getClicks(), 1);
    EXPECT_EQ(shownRingKey(city), 400000000);
}

TEST_F(CityTouchTest, ClosingTheButtonRingEndsTheHighlightAndHidesBothRings) {
    putBuilding(400000, 0, 10, "main");
    HVRBuildingScene* city = enterCity();
    tapAt(middleOfBuilding(city, 400000000));
    settle(0.6f);
    ASSERT_TRUE(city->getBuildingBtnMenu()->isVisible());
    Sprite* picture = city->getBuildingNode(400000000)->getMainSprite();
    ASSERT_NE(picture, nullptr);
    ASSERT_GT(picture->getNumberOfRunningActions(), 0u) << "the building blinks while its ring is open";
    // Opens the second ring beside the first by a direct call, so that one close has two rings to
    // hide.
    city->onShowSpeBtnsView(100, 200, HVRActBuilding::kHarbour);
    ASSERT_TRUE(city->getActBuildingBtnMenu()->isVisible());

    city->closeBuildingButton();
    settle(0.3f);  // the ring's fade-out
    EXPECT_FALSE(city->getBuildingBtnMenu()->isVisible());
    EXPECT_FALSE(city->getBuildingBtnMenu()->isOpened());
    EXPECT_FALSE(city->getActBuildingBtnMenu()->isVisible());
    EXPECT_EQ(city->getActRingShownId(), 0);
    // The blink has to be stopped and not just covered up, or the building would go on blinking
    // with no ring open.
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
    // A blink stopped halfway could leave a tint behind, so the colour has to be back to white as
    // well.
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
    // Closing has to free this lock too, or the next tap would be lost.
    EXPECT_FALSE(city->isSingleTouchLocked());

    city->onShowSpeBtnsView(100, 200, HVRActBuilding::kHarbour);  // opens again: nothing stale
    EXPECT_TRUE(city->getActBuildingBtnMenu()->isVisible());
}

// The camera lock keeps the player from dragging while a camera move runs; taps still reach the
// begin, so the building under the finger (not the one touched before) takes the tap.
TEST_F(CityTouchTest, ATapDuringACameraMoveGoesToTheBuildingUnderTheFinger) {
    putBuilding(400000, 0, 10, "main");
    putBuilding(412000, 20, 1, "mine");
    HVRBuildingScene* city = enterCity();
    // Selects the main building first, so that a scene which kept the old target would give itself
    // away by staying at position 0.
    tapAt(middleOfBuilding(city, 400000000));
    settle(0.6f);
    ASSERT_EQ(city->getLastSelectedPosition(), 0);

    // Sets the lock by hand instead of starting a camera move, so the mine stays under the point
    // worked out for it.
    city->setUnMoveScence(true);
    ASSERT_TRUE(city->isCameraLocked());
    tapAt(middleOfBuilding(city, 412000020));
    settle(0.6f);
    EXPECT_EQ(city->getTouchedPosition(), 20);
    EXPECT_EQ(city->getLastSelectedPosition(), 20);
    EXPECT_EQ(shownRingKey(city), 412000020);
}

// The helicopter's ring closes on any tap that reaches the common end, a building tap included.
TEST_F(CityTouchTest, ATapClosesTheHelicoptersRing) {
    putBuilding(400000, 0, 10, "main");
    HVRBuildingScene* city = enterCity();
    // A plain node is enough, because the test looks at the ring and at the recorded call and not
    // at the helicopter itself.
    Node* helicopter = Node::create();
    city->setRescueHelicopter(helicopter);
    city->getRescueHelicopterBtnMenu()->setVisible(true);
    tapAt(middleOfBuilding(city, 400000000));
    // Checked without settle: the ring has to be gone within the 0.05 s that tapAt steps, unlike
    // the building ring with its fade-out.
    EXPECT_FALSE(city->getRescueHelicopterBtnMenu()->isVisible());
    EXPECT_TRUE(called(city, "hideShadow")) << "the helicopter stops its pulse";
}

}  // namespace
