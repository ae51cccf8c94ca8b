/*
 * Checks the activity buildings of the city by placing them on a layer and sprite batch owned by
 * the fixture, or next to a shown city, and calling their tap, refresh and notification handlers
 * by hand. Each test first sets the shared state a building reads (event list, cargo time, month
 * cards, gold-mine phase, stored flags), then makes the call and reads the building's nodes. Other
 * results arrive through shared places: the current dialog, the shown hint, the queued network
 * commands and the city's ring menu. These outlive a single building, so tests that loop over
 * cases clear them and remove the building before the next round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/PortActController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRMonthCardInfo.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "scene/battle/HVRFirstBattle.h"
#include "support/QueuedCommands.h"
#include "controller/HVRNetController.h"
#include "support/HintCards.h"
#include "view/dialog/activity/HVROpenTileDlg.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "support/GoldMinePhase.h"

using namespace engine;

namespace {

// Activity buildings on their own layer and batch (the tile batch on the fixture's texture), or
// in the city shown as the scene container's city; the areas 9993 (main level 1) and 9995
// (main level 3) in the game database.
class ActBuildingTest : public CitySceneTest {
protected:
    // The base fixture runs first; the tables, the sprite frames and the layer with its batch
    // follow, so that place() finds them ready.
    void SetUp() override {
        CitySceneTest::SetUp();
        std::string database = kSceneDatabase;
        // The 9 is the length of "</tables>". The closing tag is swapped for the new group plus
        // the same tag, which keeps the text one document. The tag must be present in
        // kSceneDatabase: with no match, find returns npos and replace throws.
        database.replace(database.find("</tables>"), 9,
                         "  <Group id=\"position_unlock\">\n"
                         "    <ItemSpec id=\"9995\" unlock=\"0\" lv=\"3\"/>\n"
                         "    <ItemSpec id=\"9993\" unlock=\"0\" lv=\"1\"/>\n"
                         "  </Group>\n</tables>\n");
        // The expected hints come from these texts with {0} filled in: 102118 with 3 gives "Needs
        // castle level 3", and 102299 with 2 gives "Opens at level 2".
        loadLocalTables("102118=Needs castle level {0}\n102299=Opens at level {0}\n119000=Soon\n"
                        "5000003=Not yet\n",
                        database.c_str());
        HVRBuildingController::purgeData();
        // The frames share one 50 by 50 rectangle of kTexture, since only their names matter here.
        // The texture has to be the one the batch is made from: a SpriteBatchNode takes only
        // sprites that use its own texture.
        for (const char* frame : {"picCargo.png", "picFeiTing_1.png", "pichd_1.png", "picGoldMine_1.png",
                                  "pichuochuan.png", "picjiuguan_2.png", "wasteland_9993_1.png", "CityBuild_Open.png",
                                  "pic464000_1_1.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 50, 50)), frame);
        // The batch hangs under the layer, not beside it. The launcher test relies on this when it
        // checks which parent the batch has.
        layer = Node::create();
        scene()->addChild(layer.get());
        batch = SpriteBatchNode::create(kTexture);
        layer->addChild(batch.get());
    }
    void TearDown() override {
        // Cards are taken down while the scene still stands, so that a hint of one test is not
        // read by the next.
        removeHintCards();
        CitySceneTest::TearDown();
    }

    // A building placed at (x, y) with z base 7 on the test's layer and batch.
    HVRActBuilding* place(int id, int x = 100, int y = 200) {
        HVRActBuilding* building = HVRActBuilding::create(id);
        // ASSERT_NE cannot stand in a function that returns a value, so the failure is recorded
        // here and null is returned. Callers check for null before they use the building.
        EXPECT_NE(building, nullptr) << id;
        if (!building) return nullptr;
        layer->addChild(building);
        // The z base of 7 given here is what the 7000 and 7001 of the placement test derive from.
        building->setNamePos(x, y, layer.get(), nullptr, batch.get(), 7, nullptr);
        return building;
    }

    // The own city as the scene container's city, its buildings made.
    HVRBuildingScene* showCity() {
        // The main building's record has to exist before the scene is created, because the scene
        // makes its buildings from the records.
        putBuilding(400000, 0, mainLevel, "main");
        HVRBuildingScene* city = HVRBuildingScene::create(1);
        Node* sceneLevel = HVRSceneController::getInstance()->getLevelNode(0);
        // A missing scene or level node is recorded as a failure and returned as null, which the
        // callers stop on with ASSERT_NE.
        EXPECT_TRUE(city && sceneLevel);
        if (!city || !sceneLevel) return nullptr;
        sceneLevel->addChild(city);
        // The buildings are not ready right after create: frames must run until the scene reports
        // them, with a limit so that a scene that stays unready cannot hang the test.
        pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }

    // Calls the end-of-touch handler directly with no touch, so no hit test comes first. The tap's
    // action still waits for its delay, so wait() has to follow before a result is read;
    // onClickThis, used by other tests, acts at once.
    static void tap(HVRActBuilding* building) {
        building->onTouchEnded(nullptr, nullptr);
    }
    // Steps the clock by `seconds` of frames.
    static void wait(float seconds) { pumpFrames(static_cast<int>(seconds * 60) + 1); }

    // Held by the fixture as well as by the scene graph, so both pointers stay good when a node
    // changes its parent, as the batch does in the launcher test.
    HVRSafeObject<Node> layer;
    HVRSafeObject<SpriteBatchNode> batch;
    // The level showCity gives the main building. It is above the gold mine's limit of 2; tests
    // about levels put their own main record instead.
    int mainLevel = 5;
};

// Events as the activity controller lists them (views make them by hand the same way).
struct ListedEvent {
    // The fields are filled by position from brace lists. The times are points in time like kNow,
    // not durations: start kNow - 10 and end kNow + 100 is a running event, while start kNow + 10
    // has not begun.
    const char* id;
    int type;
    int startTime;
    int endTime;
};
// Puts a new list in place of the old one, so events of an earlier call are gone. The order given
// is kept, and the cycling test depends on it: the first running event is shown first.
void listEvents(std::initializer_list<ListedEvent> events) {
    engine::Array* list = engine::Array::create();
    for (const ListedEvent& listed : events) {
        HVRActivityEventObj* event = HVRActivityEventObj::create();
        event->id = listed.id;
        event->type = listed.type;
        event->startTime = listed.startTime;
        event->endTime = listed.endTime;
        list->addObject(event);
    }
    HVRActivityController::getInstance()->eventList = list;
}

// Each id is placed at (100, 200) and the expected points follow from its touch area. The harbour
// ship, 320 by 200, has its middle at (260, 300) and its top node 30 higher at (260, 330); the
// gold mine, 300 by 220, has its middle at (250, 310) and its info node at (250, 460).
TEST_F(ActBuildingTest, PlacingMovesTheLayoutSpritesIntoTheBatchAndTheOverlaysOntoTheLayer) {
    struct Case {
        int id;
        int width, height;  // from the layout's touch area
        float topDy;        // top node above the middle
        float infoDy;       // info node above the middle (the fixture's city style is 1)
    };
    for (const Case& c : {Case{HVRActBuilding::kCargoShip, 260, 180, 0, 0},
                          Case{HVRActBuilding::kHarbourShip, 320, 200, 30, 0},
                          Case{HVRActBuilding::kGoldMine, 300, 220, 0, 150},
                          Case{HVRActBuilding::kHarbour, 280, 240, 0, 0}, Case{9993, 600, 400, 0, 0}}) {
        SCOPED_TRACE(c.id);
        HVRActBuilding* building = place(c.id);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getWidth(), c.width);
        EXPECT_EQ(building->getHeight(), c.height);
        const std::vector<HVRSafeObject<Sprite>>& sprites = building->getBatchedSprites();
        ASSERT_EQ(sprites.size(), 2u) << "the picture and its colour part";
        for (size_t n = 0; n < sprites.size(); ++n) {
            // The sprites become children of the batch, so their positions are counted from the
            // batch and must already include the building's own (100, 200).
            EXPECT_EQ(sprites[n]->getParent(), batch.get());
            // Base 7 times 1000 plus the sprite's index: 7000 for the picture and 7001 for its
            // colour part, which therefore draws over it.
            EXPECT_EQ(sprites[n]->getLocalZOrder(), 7000 + static_cast<int>(n));
            EXPECT_EQ(sprites[n]->getPosition(), Vec2(100 + c.width / 2.0f, 200 + c.height / 2.0f));
        }
        EXPECT_EQ(building->getColorSprites().size(), 1u) << "\"m_sprColor0\" is a colour sprite";
        const Vec2 middle(100 + c.width / 2.0f, 200 + c.height / 2.0f);
        EXPECT_EQ(building->getBaseNode()->getParent(), layer.get());
        EXPECT_EQ(building->getBaseNode()->getPosition(), Vec2(100, 200));
        EXPECT_EQ(building->getTopNode()->getPosition(), middle + Vec2(0, c.topDy));
        EXPECT_EQ(building->getInfoNode()->getPosition(), middle + Vec2(0, c.infoDy));
        // Ten times the order of the name node, so among siblings the info node is drawn above the
        // name.
        EXPECT_EQ(building->getInfoNode()->getLocalZOrder(), 100000000);
        EXPECT_EQ(building->getNameNode()->getLocalZOrder(), 10000000);

        // The sprites and overlay nodes sit under the batch and the layer, not under the building,
        // so it has to take them off itself. The next case counts on this: the batch must be empty
        // for its own count to come back to 0.
        building->onBuildDelete();
        EXPECT_TRUE(building->getBatchedSprites().empty());
        EXPECT_EQ(batch->getChildrenCount(), 0u) << "its sprites left the batch";
        EXPECT_EQ(building->getBaseNode()->getParent(), nullptr);
        EXPECT_EQ(building->getTopNode()->getParent(), nullptr);
        building->removeFromParent();
    }
}

// For both buildings create succeeds and the object exists; what is missing is the placing: no
// sprite in the batch and no overlay on the layer.
TEST_F(ActBuildingTest, TheTavernAndTheMerchantDuringTheTutorialAreHiddenAndNotPlaced) {
    HVRActBuilding* tavern = place(HVRActBuilding::kTavern);
    ASSERT_NE(tavern, nullptr);
    EXPECT_FALSE(tavern->isVisible());
    EXPECT_FALSE(tavern->isPlaced());
    EXPECT_EQ(tavern->getBaseNode()->getParent(), nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 0u);

    // Set before the merchant is placed, since its state is read right after. The assertion that
    // follows makes sure the tutorial condition really holds, so a failure further down points at
    // the building.
    HVRGuideController::getInstance()->setFirstStepPending(true);
    ASSERT_TRUE(HVRGuideController::getInstance()->needGuide());
    HVRActBuilding* merchant = place(HVRActBuilding::kMerchant);
    ASSERT_NE(merchant, nullptr);
    EXPECT_FALSE(merchant->isVisible());
    EXPECT_FALSE(merchant->isPlaced());
    EXPECT_EQ(merchant->getInfoNode()->getParent(), nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

// The tap runs on a clock: pressed colour and disarmed at once, handled after 0.1 s, armed again
// later. A tap that falls in between is lost and is not queued.
TEST_F(ActBuildingTest, ATapIsHandledAfterATenthAndADoubleTapOnlyReArms) {
    HVRActBuilding* sign = place(HVRActBuilding::kCityBuildSign);
    ASSERT_NE(sign, nullptr);
    tap(sign);
    EXPECT_FALSE(sign->isTapArmed());
    EXPECT_EQ(sign->getBatchedSprites().front()->getColor(), Color3B(166, 166, 166)) << "pressed";
    EXPECT_EQ(shownFlyHint(), nullptr) << "handled 0.1 s later";
    tap(sign);  // while the first is handled: dropped
    // wait(0.12f) is 7.2 frames, cut to 7 plus one: 8 frames or about 0.13 s, just past the 0.1 s
    // after which the tap is handled.
    wait(0.12f);
    EXPECT_EQ(shownHintText(), "Soon");
    EXPECT_EQ(sign->getBatchedSprites().front()->getColor(), Color3B::WHITE);
    // The first card is removed so that a card seen after the next wait could come only from the
    // second tap.
    removeHintCards();
    wait(0.25f);
    EXPECT_TRUE(sign->isTapArmed());
    EXPECT_EQ(shownFlyHint(), nullptr) << "the dropped tap did nothing";
    tap(sign);
    wait(0.12f);
    EXPECT_EQ(shownHintText(), "Soon") << "the third tap works again";
}

TEST_F(ActBuildingTest, EveryTapOnTheHarbourIsHandledNotEveryOther) {
    // The harbour building opens the sign-in while its month-card entry is not shown; each tap,
    // well apart, opens it once.
    HVRActBuilding* harbour = place(HVRActBuilding::kHarbour);
    ASSERT_NE(harbour, nullptr);
    data()->publishRegion = "market";
    // The count adds up over the loop. If every other tap were lost, it would read 1, 1, 2 instead
    // of 1, 2, 3.
    for (int n = 1; n <= 3; ++n) {
        tap(harbour);
        // Half a second covers both the delay of the tap and its re-arming, so the next tap of the
        // loop finds the building ready.
        wait(0.5f);
        EXPECT_EQ(queuedCommands("signIn.info"), n) << "tap " << n;
        EXPECT_TRUE(harbour->isTapArmed()) << "tap " << n;
    }
}

TEST_F(ActBuildingTest, EveryTapOnTheHarbourShipTogglesItsRing) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    HVRActBuilding* ship = place(HVRActBuilding::kHarbourShip);
    ASSERT_NE(ship, nullptr);
    // The ring belongs to the city scene and not to the ship, which is why this test shows a city
    // although the ship stands on the test's own layer.
    HVRActBuildingBtnMenu* ring = city->getActBuildingBtnMenu();
    ASSERT_NE(ring, nullptr);
    // Three taps cover on, off and on again. A lost second tap would leave the ring visible and
    // fail the second step.
    for (bool shown : {true, false, true}) {
        tap(ship);
        wait(0.5f);
        EXPECT_EQ(ring->isVisible(), shown);
    }
}

TEST_F(ActBuildingTest, ALockedAreaOpensItsUnlockOnlyFromItsLevel) {
    struct Case {
        int area;
        int mainLevel;
        const char* hint;  // empty: the unlock dialog opens
    };
    // Area 9995 asks for level 3: level 2 gives the hint, and level 3 itself is enough. Area 9993
    // asks for level 1 and opens at 1.
    for (const Case& c : {Case{9995, 2, "Needs castle level 3"}, Case{9995, 3, ""}, Case{9993, 1, ""}}) {
        SCOPED_TRACE(std::to_string(c.area) + " at " + std::to_string(c.mainLevel));
        putBuilding(400000, 0, c.mainLevel, "main");
        HVRActBuilding* area = place(c.area);
        ASSERT_NE(area, nullptr);
        area->onClickThis();
        // The cast gives null both when no dialog is open and when another kind is, so one check
        // covers both in the hint case.
        auto* unlock = dynamic_cast<HVROpenTileDlg*>(dialogs()->getCurrentDialog());
        if (*c.hint) {
            EXPECT_EQ(shownHintText(), c.hint);
            EXPECT_EQ(unlock, nullptr);
        } else {
            ASSERT_NE(unlock, nullptr);
            EXPECT_EQ(unlock->getAreaId(), c.area);
            // Dialogs and hints are shared by the whole test, so each case clears what it opened;
            // otherwise the next one would read the old dialog or text.
            dialogs()->removeAllDialog();
        }
        removeHintCards();
        area->onBuildDelete();
        area->removeFromParent();
    }
}

TEST_F(ActBuildingTest, TheGoldMineBelowMainLevelTwoOnlyHints) {
    data()->publishRegion = "market";
    // A reward is ready from the start, so a reward command would go out if the level allowed it.
    // The count of 0 below is therefore owed to the level alone.
    setMinePhase(MinePhase::RewardReady);
    putBuilding(400000, 0, 1, "main");
    HVRActBuilding* mine = place(HVRActBuilding::kGoldMine);
    ASSERT_NE(mine, nullptr);
    mine->onClickThis();
    EXPECT_EQ(shownHintText(), "Opens at level 2");
    EXPECT_EQ(queuedCommands("hvr.friend.goldmine.reward"), 0);
    // The mine is not placed again, yet the same click now claims the reward: the main level is
    // read at the click, not kept from the placing.
    putBuilding(400000, 0, 2, "main");
    mine->onClickThis();
    EXPECT_EQ(queuedCommands("hvr.friend.goldmine.reward"), 1);
}

// Firing moves the batch under the launcher's parent node when it has one. The first half runs
// without one and expects the batch to stay where it was.
TEST_F(ActBuildingTest, TheLauncherWithoutAParentNodeKeepsItsBatch) {
    HVRActBuilding* launcher = place(HVRActBuilding::kLauncher);
    ASSERT_NE(launcher, nullptr);
    launcher->onClickThis();
    EXPECT_TRUE(launcher->isFiring());
    wait(0.6f);
    EXPECT_EQ(batch->getParent(), layer.get()) << "no parent node: the batch stays";

    Node* parentNode = Node::create();
    scene()->addChild(parentNode);
    launcher->setParentNode(parentNode);
    // The firing timeline is started by its name here instead of by a click, so the move of the
    // batch has to come from the timeline.
    launcher->getAnimationManager()->runAnimationsForSequenceNamed("fashe");
    wait(0.6f);
    EXPECT_EQ(batch->getParent(), parentNode);
    // The batch takes the layer's position less 10 in height. The layer is not moved in this test
    // and stands at (0, 0), so the batch ends at (0, -10).
    EXPECT_EQ(batch->getPosition(), layer->getPosition() - Vec2(0, 10));
}

// ---------------------------------------------------------------------------------------------
// Cargo ship

class CargoShipTest : public ActBuildingTest {
protected:
    // The flags and the counter live in UserDefault, which outlasts a test, so they are reset here
    // before a ship is created. A ship reads them at creation, and a value left over would change
    // the first tap.
    void SetUp() override {
        ActBuildingTest::SetUp();
        for (const char* key : {HVRActBuilding::kCargoClickPlayKey, HVRActBuilding::kCargoHaveClickPlayKey})
            UserDefault::getInstance()->setBoolForKey(key, false);
        UserDefault::getInstance()->setIntegerForKey(HVRActBuilding::kCargoClickPlayNumKey, 0);
        PortActController::getInstance()->cargoOn = true;
        // The pop-up opens only on a cargo item.
        PortActController::getInstance()->cargoRewardInfo = "goods,200001,1";
    }
    // Takes a point in time, not a duration: tests pass now() plus or minus some seconds.
    static void rewardAt(int seconds) { PortActController::getInstance()->cargoRewardTime = seconds; }
    static int now() { return data()->getTimeStamp(); }
    // The cartoon is looked up by tag among the city's children, so tests that expect one must
    // call showCity first. The result is null when none is running.
    static HVRCargoLayer* cartoon(HVRBuildingScene* city) {
        return dynamic_cast<HVRCargoLayer*>(city->getChildByTag(HVRCargoLayer::kTag));
    }
};

TEST_F(CargoShipTest, ARewardTimeEqualToNowAddsTheBubbleInThatSecond) {
    rewardAt(now() + 5);
    HVRActBuilding* ship = place(HVRActBuilding::kCargoShip);
    ASSERT_NE(ship, nullptr);
    ship->checkLeftTime(1);
    EXPECT_TRUE(ship->getInfoNode()->isVisible()) << "counting down";
    EXPECT_EQ(ship->getRewardBtn(), nullptr);
    EXPECT_EQ(ship->getTimeLabel()->getString(), "00:00:05");
    // The border case: a reward time equal to now counts as reached. The countdown goes and the
    // bubble comes in the same check, so no second passes without either of them.
    rewardAt(now());
    ship->checkLeftTime(1);
    EXPECT_FALSE(ship->getInfoNode()->isVisible());
    ASSERT_NE(ship->getRewardBtn(), nullptr) << "the play bubble";
    EXPECT_TRUE(ship->getTopNode()->isVisible());
    EXPECT_TRUE(PortActController::getInstance()->isCanRwd());
}

TEST_F(CargoShipTest, WatchingTheCartoonStoresTheFlagsAndOffersTheReward) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    rewardAt(now() + 1);
    HVRActBuilding* ship = place(HVRActBuilding::kCargoShip);
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->getIsClickPlay());
    ship->checkLeftTime(1);
    EXPECT_EQ(ship->getRewardBtn(), nullptr) << "counting down";
    // The time jumps from one second ahead to one behind, so no check sees it equal to now. The
    // bubble must appear all the same, which a test for equality alone would miss.
    rewardAt(now() - 1);
    ship->checkLeftTime(1);
    ASSERT_NE(ship->getRewardBtn(), nullptr) << "a time passed while counting down adds the play bubble";

    ship->onClickThis();  // the building's tap: not watched yet, the cartoon starts
    HVRCargoLayer* first = cartoon(city);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getLockCamera()) << "never watched";
    EXPECT_FALSE(first->getSkippable());
    EXPECT_FALSE(ship->getIsPlayAnimationFinish());
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);

    // The end of the cartoon is reported by hand instead of waiting for it to play. It stores the
    // flags, raises the counter and turns the play bubble into the reward bubble.
    ship->onAnimationPlayFinished();
    UserDefault* store = UserDefault::getInstance();
    // The default passed to each read is the opposite of the expected value, so a key that was not
    // stored fails the check. The later read after the reward uses true for the same reason.
    EXPECT_TRUE(store->getBoolForKey(HVRActBuilding::kCargoClickPlayKey, false));
    EXPECT_TRUE(store->getBoolForKey(HVRActBuilding::kCargoHaveClickPlayKey, false));
    EXPECT_EQ(store->getIntegerForKey(HVRActBuilding::kCargoClickPlayNumKey, 0), 1);
    EXPECT_EQ(ship->getClickPlayCount(), 1);
    ASSERT_NE(ship->getRewardBtn(), nullptr) << "the reward bubble";
    // The reward bubble stands 10 to the left of the middle: for the ship of 260 by 180 at (100,
    // 200) that is (220, 290).
    EXPECT_EQ(ship->getTopNode()->getPosition(),
              Vec2(100 + ship->getWidth() / 2.0f - 10, 200 + ship->getHeight() / 2.0f));
    ship->onAnimationPlayFinished();
    EXPECT_EQ(ship->getClickPlayCount(), 1) << "a second end of the same cartoon counts nothing";

    // The same tap that started the cartoon now opens the reward, because the watched flag is set.
    ship->onClickThis();
    EXPECT_NE(dynamic_cast<HVRTimeRwdDlg*>(dialogs()->getCurrentDialog()), nullptr) << "the reward";
    EXPECT_TRUE(city->getIsJumpOverCargoClickGuide());
    dialogs()->removeAllDialog();

    // Taking the reward clears only the flag of the current cargo. That a cartoon was once
    // watched, and how many were, stays stored, as the newly created ship shows.
    ship->onGetRewardFinished();
    EXPECT_FALSE(store->getBoolForKey(HVRActBuilding::kCargoClickPlayKey, true));
    HVRActBuilding* again = place(HVRActBuilding::kCargoShip);
    EXPECT_FALSE(again->getIsClickPlay()) << "read back at creation";
    EXPECT_TRUE(again->getIsHaveClickPlay());
    EXPECT_EQ(again->getClickPlayCount(), 1);
}

TEST_F(CargoShipTest, TheFourthCartoonStartsInItsSecondForm) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    rewardAt(now() - 1);
    for (int watched : {2, 3}) {
        SCOPED_TRACE(watched);
        // Stored before the ship is placed, because the ship reads the counter when it is created.
        // With 2 watched the next cartoon is the third and cannot be skipped; with 3 it is the
        // fourth and can.
        UserDefault::getInstance()->setIntegerForKey(HVRActBuilding::kCargoClickPlayNumKey, watched);
        UserDefault::getInstance()->setBoolForKey(HVRActBuilding::kCargoHaveClickPlayKey, true);
        HVRActBuilding* ship = place(HVRActBuilding::kCargoShip);
        ASSERT_NE(ship, nullptr);
        ship->onClickPlayBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_NE(cartoon(city), nullptr);
        EXPECT_FALSE(cartoon(city)->getLockCamera());
        EXPECT_EQ(cartoon(city)->getSkippable(), watched == 3);
        // The lookup goes by tag, so the first round's cartoon has to be gone by the second; if it
        // stayed, its form that cannot be skipped would be found again.
        ship->onBuildDelete();
        ship->removeFromParent();
    }
}

TEST_F(CargoShipTest, AStoredWatchedFlagGivesNoRewardTheServerDoesNotOffer) {
    UserDefault::getInstance()->setBoolForKey(HVRActBuilding::kCargoClickPlayKey, true);
    // The stored flag says watched and the time has passed, so the switch is the only thing that
    // holds back the bubble and the dialog.
    PortActController::getInstance()->cargoOn = false;
    rewardAt(now() - 1);
    HVRActBuilding* ship = place(HVRActBuilding::kCargoShip);
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(ship->getIsClickPlay());
    ship->checkLeftTime(1);
    EXPECT_EQ(ship->getRewardBtn(), nullptr) << "no reward bubble";
    ship->onClickThis();
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "no reward dialog";
}

TEST_F(CargoShipTest, ATapBeforeTheRewardTimeHints) {
    rewardAt(now() + 60);
    HVRActBuilding* ship = place(HVRActBuilding::kCargoShip);
    ASSERT_NE(ship, nullptr);
    ship->onClickThis();
    EXPECT_EQ(shownHintText(), "Not yet");
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Activity centre, harbour and gold mine bubbles

TEST_F(ActBuildingTest, TheAllianceRewardsWinTheActivityBubbleAndOpenTheirSignInTab) {
    struct Case {
        int wages, active, contribution;
        const char* picture;
        int tab;
    };
    // A running event is listed as well, so the centre would have a bubble picture even with no
    // alliance reward; the alliance pictures must win over it.
    listEvents({{"2001", 9, kNow - 10, kNow + 100}});
    // Wages come before active rewards, and those before contributions. The second case has 2
    // active and 1 contribution reward and shows the active picture with tab 1.
    for (const Case& c : {Case{1, 1, 1, "chuqin.png", 0}, Case{0, 2, 1, "huoyue.png", 1},
                          Case{0, 0, 3, "gongxian.png", 2}}) {
        SCOPED_TRACE(c.picture);
        HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
        alliance.allianceWageNum = c.wages;
        alliance.allianceActiveRewardNum = c.active;
        alliance.allianceContributionRewardNum = c.contribution;
        HVRActBuilding* centre = place(HVRActBuilding::kActivityCentre);
        ASSERT_NE(centre, nullptr);
        centre->refreshHD(1);
        ASSERT_NE(centre->getActivityBubble(), nullptr);
        // The second refresh meets a bubble that already stands; the picture is read after it, so
        // it must hold beyond the refresh that made the bubble.
        centre->refreshHD(1);
        EXPECT_EQ(centre->getBubblePicture(), c.picture);
        centre->onClickHDBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        auto* sign = dynamic_cast<HVRAllianceSignDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->getTab(), c.tab);
        dialogs()->removeAllDialog();
        centre->onBuildDelete();
        centre->removeFromParent();
    }
}

TEST_F(ActBuildingTest, TheActivityCentreShowsNoBubbleForEvent1001Alone) {
    // The event is within its time, so it is left out because of its id and not because of its
    // dates.
    listEvents({{"1001", 9, kNow - 10, kNow + 100}});
    HVRActBuilding* centre = place(HVRActBuilding::kActivityCentre);
    ASSERT_NE(centre, nullptr);
    centre->refreshHD(1);
    EXPECT_EQ(centre->getActivityBubble(), nullptr);
}

TEST_F(ActBuildingTest, TheHarbourBubbleFollowsTheMonthCardAndTheSignIn) {
    HVRActBuilding* harbour = place(HVRActBuilding::kHarbour);
    ASSERT_NE(harbour, nullptr);
    harbour->refreshFeiTing(1);
    ASSERT_NE(harbour->getHarbourBubble(), nullptr);
    EXPECT_EQ(harbour->getHarbourBubble()->getTag(), HVRActBuilding::kSignInBubbleTag);
    EXPECT_EQ(harbour->getHarbourBubble()->getParent(), harbour->getTopNode());
    // The sign-in counts as done from here. With no month-card reward either, the next refresh has
    // nothing to announce and takes the bubble away.
    PortActController::getInstance()->isValid = 1;
    harbour->refreshFeiTing(1);
    EXPECT_EQ(harbour->getHarbourBubble(), nullptr) << "signed and no month-card reward";
}

TEST_F(ActBuildingTest, TheGoldMineAtWorkShowsItsProgressAndCountdown) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    HVRActBuilding* building = place(HVRActBuilding::kGoldMine);
    ASSERT_NE(building, nullptr);
    // A run of 4,000 s (a quarter done), then one whose start lies ahead (counted as done).
    for (float progress : {0.25f, 1.0f}) {
        SCOPED_TRACE(progress);
        // 3725 s remain, which is 3600 + 120 + 5 and reads 01:02:05. Against a run of 4966 s, 1241
        // s are done, or 0.2499. Against 3000 s more is left than the whole run, so the progress
        // counts as 1 instead of going below 0.
        setMinePhase(MinePhase::Working, 3725, progress < 1 ? 4966 : 3000);
        EXPECT_NEAR(mine->getProgress(), progress, 0.001f);
        building->refreshGoldMine(1);
        Node* group = building->getInfoNode()->getChildByTag(HVRActBuilding::kMineProgressTag);
        ASSERT_NE(group, nullptr);
        // The bar is hidden once the progress is full, but the countdown is not tied to it and
        // stays until the mine leaves its working phase.
        EXPECT_EQ(group->isVisible(), progress < 1);
        if (progress < 1) {
            EXPECT_NEAR(building->getProgressBar()->getScaleX(), progress, 0.001f);
        }
        ASSERT_NE(building->getTimeLabel(), nullptr) << "the countdown still shows";
        EXPECT_EQ(building->getTimeLabel()->getString(), "01:02:05");
        EXPECT_EQ(building->getGoldMineBubble(), nullptr);
    }
    setMinePhase(MinePhase::Idle);
    building->refreshGoldMine(1);
    ASSERT_NE(building->getGoldMineBubble(), nullptr);
    EXPECT_EQ(building->getGoldMineBubble()->getTag(), HVRActBuilding::kMineIdleTag);
    EXPECT_EQ(building->getTimeLabel(), nullptr);
    EXPECT_FALSE(building->getInfoNode()->getChildByTag(HVRActBuilding::kMineProgressTag)->isVisible());
}

}  // namespace

namespace {

TEST_F(ActBuildingTest, TheActivityCentreCyclesItsRunningEventsAboutEverySixSeconds) {
    listEvents({{"2001", 9, kNow - 10, kNow + 100}, {"2002", 4, kNow - 10, kNow + 100}, {"2003", 9, kNow + 10, kNow + 100}});
    HVRActBuilding* centre = place(HVRActBuilding::kActivityCentre);
    ASSERT_NE(centre, nullptr);
    std::vector<bool> shown;
    std::vector<std::string> pictures;
    // The seconds are counted by the calls to refreshHD, each passing 1; no frames run in between.
    for (int second = 1; second <= 13; ++second) {
        centre->refreshHD(1);
        ASSERT_NE(centre->getActivityBubble(), nullptr) << second;
        shown.push_back(centre->getActivityBubble()->isVisible());
        pictures.push_back(centre->getBubblePicture());
    }
    // Six calls with the bubble shown, six with it hidden, then shown again with the next picture.
    // Call 6 is still the first event and call 13 is the second.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false, false,
                                        true}));
    EXPECT_EQ(pictures[5], "xianshihuodong.png") << "the first running event";
    EXPECT_EQ(pictures[12], "activity_world_boss.png") << "then the second; the one not begun is left out";
    EXPECT_EQ(centre->getCentreAction(), HVRActBuilding::kCentreList);
}

TEST_F(ActBuildingTest, TheTimedRewardEndRemovesTheBubbleWhileTheBuildingIsOnScreen) {
    PortActController::getInstance()->cargoOn = true;
    PortActController::getInstance()->cargoRewardTime = data()->getTimeStamp();
    HVRActBuilding* ship = place(HVRActBuilding::kCargoShip);
    ASSERT_NE(ship, nullptr);
    ship->checkLeftTime(1);
    ASSERT_NE(ship->getRewardBtn(), nullptr);
    // The post is handled before it returns, so the bubble can be checked with no frames in
    // between.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kNewTimeRwdEnd);
    EXPECT_EQ(ship->getRewardBtn(), nullptr);
    EXPECT_FALSE(ship->getTopNode()->isVisible());

    // Hidden overlays keep the bubble hidden.
    ship->setAllBuildVisible(false);
    ship->checkLeftTime(1);
    EXPECT_FALSE(ship->getTopNode()->isVisible());
    EXPECT_FALSE(ship->getInfoNode()->isVisible());

    // Off screen it no longer listens (and survives the post).
    HVRSafeObject<HVRActBuilding> kept = ship;
    ship->setAllBuildVisible(true);
    // Brings the bubble back without a call to checkLeftTime, so that the post after the removal
    // has something it could wrongly take away.
    ship->addActBuildingState();
    ASSERT_NE(ship->getRewardBtn(), nullptr);
    ship->removeFromParent();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kNewTimeRwdEnd);
    EXPECT_NE(ship->getRewardBtn(), nullptr);
}

}  // namespace

namespace {

TEST_F(ActBuildingTest, ATouchHitsOnlyTheLayoutsTouchArea) {
    HVRActBuilding* sign = place(HVRActBuilding::kCityBuildSign);
    ASSERT_NE(sign, nullptr);
    // The touch area is 160 by 160 from the building's origin.
    struct Case {
        Vec2 local;
        bool hits;
    };
    for (const Case& c : {Case{Vec2(10, 10), true}, Case{Vec2(150, 150), true}, Case{Vec2(170, 20), false},
                          Case{Vec2(-5, 20), false}}) {
        SCOPED_TRACE(std::to_string(c.local.x) + "," + std::to_string(c.local.y));
        Touch touch;
        // The point is given from the building's origin and turned into world space, so the cases
        // do not depend on where the building stands. x = 170 lies past the width of 160, and x =
        // -5 lies before the origin.
        touch.setTouchInfo(0, sign->convertToWorldSpace(c.local), true);
        EXPECT_EQ(sign->onTouchBegan(&touch, nullptr), c.hits);
    }
    // A layout-less id has no touch area: nothing hits it.
    HVRActBuilding* unknown = place(9990099);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getWidth(), 0);
    Touch touch;
    touch.setTouchInfo(0, unknown->convertToWorldSpace(Vec2(1, 1)), true);
    EXPECT_FALSE(unknown->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(unknown->getBatchedSprites().empty());
}

}  // namespace

namespace {

// The tap depends on three things. Without the month-card entry it signs in; with the entry and a
// bubble it claims a ready reward or else signs in; with the entry and no bubble it opens the
// ring. Only the claim removes the bubble.
TEST_F(ActBuildingTest, TheHarbourTapClaimsTheMonthCardSignsInOrOpensItsRing) {
    struct Case {
        const char* name;
        bool monthCardShown;  // the activity controller shows month-card entry 2
        bool bubble;          // the harbour bubble stands
        bool rewardReady;
        int signIns;      // sign-in openings
        bool bubbleAfter;
        bool ringShown;
    };
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    data()->publishRegion = "market";
    for (const Case& c : {Case{"no month-card entry", false, true, true, 1, true, false},
                          Case{"reward ready", true, true, true, 0, false, false},
                          Case{"no reward", true, true, false, 1, true, false},
                          Case{"no bubble", true, false, false, 0, false, true}}) {
        SCOPED_TRACE(c.name);
        PortActController::purgeData();
        HVRNetController::purgeShared();  // no sign-in request of the last case waits
        data()->monthCards.clear();
        if (c.rewardReady)
            data()->monthCards["card"] = HVRMonthCardInfo::create(cityDict(
                {{"itemId", "card"}, {"available", "1"}, {"count", "30"}, {"times", "1"}, {"accepted", "0"}}));
        // The index counts from 0, so 1 is the second entry.
        HVRGlobalData::shared()->monthCardSwitches[1] = c.monthCardShown;
        if (data()->monthCards.empty())  // the port's entry needs a card to show
            data()->monthCards["card"] = HVRMonthCardInfo::create(cityDict({{"itemId", "card"}, {"available", "0"}}));
        // Hidden before each case, so a visible ring afterwards was opened by this tap and not by
        // the one before.
        city->getActBuildingBtnMenu()->setVisible(false);
        HVRActBuilding* harbour = place(HVRActBuilding::kHarbour);
        ASSERT_NE(harbour, nullptr);
        // The bubble is made only by a refresh; leaving the call out is how the last case gets a
        // harbour without one.
        if (c.bubble) harbour->refreshFeiTing(1);
        ASSERT_EQ(harbour->getHarbourBubble() != nullptr, c.bubble);
        harbour->onClickThis();
        EXPECT_EQ(queuedCommands("signIn.info"), c.signIns);
        EXPECT_EQ(harbour->getHarbourBubble() != nullptr, c.bubbleAfter);
        EXPECT_EQ(city->getActBuildingBtnMenu()->isVisible(), c.ringShown);
        harbour->onBuildDelete();
        harbour->removeFromParent();
    }
}

}  // namespace
