/*
 * Taps tiles on the world map and checks which pop-up, hint or command follows. Most tests write a
 * tile into cityTable, tap it and compare the name the scene chose with the one expected. A choice
 * is made at once, but a dialog appears only after the tile's highlight has faded, so the scene
 * has to be stepped on in between. Until then the tile stays in clickedTiles and further taps are
 * dropped. An open ring or dialog also changes what the next tap does, which is why the order of
 * taps matters and loops clear up between cases.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRIniParser.h"
#include "controller/HVRLocalController.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRTilePopUps.h"
#include "view/world/HVRWildMonsterDlg.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorldTileTouchTest : public WorldAreaTest {
protected:
    // The texts are loaded after the base set-up. In the first, {0} takes the level and {1} the
    // resource's name, which gives hints such as "Needs level 30 for iron".
    void SetUp() override {
        WorldAreaTest::SetUp();
        HVRLocalController::shared()->TextINIManager()->parseText(
            "108666=Needs level {0} for {1}\n108641=iron\n108640=mithril\n1100000=Ruins are closed\n");
    }
    // The dialog controller is a shared instance, so a dialog left open would still be up for the
    // next test. Cards and dialogs go before the base class takes down the world.
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        WorldAreaTest::TearDown();
    }

    // A tile of the type at (700, 700) in the table.
    static uint32_t put(int type, int resourceKind = 0) {
        // All calls write to the same tile, so a second put() replaces the type of the first, even
        // while a ring is still open over it.
        const uint32_t index = indexOf(700, 700);
        HVRWorldCityInfo& info = world()->cityTable[index];
        info.setInfo(index);
        // The number goes through the conversion, so a type the client does not know, such as 25,
        // ends up as the empty tile.
        info.cityType = worldCityTypeOf(type);
        info.resource.type = resourceKind;
        return index;
    }
    // Taps the tile: the pop-up chosen, once its highlight has faded.
    std::string tap(uint32_t index) {
        // A tile still highlighted would make the scene ignore this tap, so leftovers are dropped
        // first.
        scene()->clickedTiles.clear();
        scene()->openTilePanel(index);
        // Read before stepping, as the choice is already known here. The eight steps of 0.1
        // seconds that follow give the highlight time to fade and the dialog time to open.
        const std::string chosen = scene()->lastPopupChosen();
        step(0.1f, 8);
        return chosen;
    }
};

TEST_F(WorldTileTouchTest, EachCityTypeOpensItsPopUp) {
    // With this switch off, type 6 would answer with the hint about closed ruins instead of its
    // pop-up.
    data()->teamExploreSwitch = true;
    struct Case {
        int type;
        const char* popup;
    };
    // The order counts. A tap on an empty tile while a ring is open only closes the ring, so type
    // 0 comes first and type 25 follows taps that choose no pop-up.
    const Case cases[] = {
        {0, "HVRBlankTile"},      {1, "HVRPlayerTile"},           {2, "HVRPlayerTile"},
        {3, "HVRResourceTile"},   {6, "HVRMonsterTile"},          {9, "HVRWildMonsterDlg"},
        {14, "HVRTerritoryTile"}, {15, "HVRActBossDlg"},          {18, "HVRTerritoryResourceTile"},
        {21, "LittleWarNoticeInfoView"}, {10, ""},  // the throne war not announced
        {11, ""},
        {25, "HVRBlankTile"},  // a type the client does not know is read as the empty tile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A dialog left from the case before would keep the next tap from opening another.
        HVRDialogController::getInstance()->removeAllDialog();
        step(0.1f, 8);
        EXPECT_EQ(tap(put(c.type)), c.popup);
    }
}

TEST_F(WorldTileTouchTest, ARingOpensOverItsTileAndADialogThroughTheDialogController) {
    EXPECT_EQ(tap(put(2)), "HVRPlayerTile");
    ASSERT_NE(scene()->openRing(), nullptr);
    EXPECT_EQ(scene()->openRing()->getCityInfo().cityIndex, indexOf(700, 700));
    // Tells the two kinds apart: a ring is in place once the tap is done, while a dialog is held
    // by the controller and leaves openRing() null.
    EXPECT_TRUE(scene()->clickedTiles.empty()) << "the ring is placed";

    EXPECT_EQ(tap(put(9)), "HVRWildMonsterDlg");
    EXPECT_EQ(scene()->openRing(), nullptr) << "the ring closes on the next tap";
    auto* dialog = dynamic_cast<HVRWildMonsterDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // The dialog carries the index of its tile as its tag.
    EXPECT_EQ(dialog->getTag(), static_cast<int>(indexOf(700, 700)));
    // A second tap while that dialog is up opens no other.
    EXPECT_EQ(tap(put(9)), "");
}

TEST_F(WorldTileTouchTest, AResourceBelowItsUnlockLevelGivesAHintAndNoPopUp) {
    // The index into buildingBase is not the resource kind: kind 2 is checked against entry 2, but
    // kind 1 against entry 3. The different levels, 30 and 40, show which entry was used.
    HVRBuildingController::getInstance()->buildingBase[2] = 30;
    HVRBuildingController::getInstance()->buildingBase[3] = 40;
    struct Case {
        int kind;
        const char* hint;
    };
    const Case cases[] = {{2, "Needs level 30 for iron"}, {1, "Needs level 40 for mithril"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Otherwise the card of the case before could be the one read below.
        removeHintCards();
        EXPECT_EQ(tap(put(3, c.kind)), "");
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(scene()->openRing(), nullptr);
        EXPECT_TRUE(scene()->clickedTiles.empty());
    }
    // Wood needs no level.
    EXPECT_EQ(tap(put(3, 0)), "HVRResourceTile");
}

TEST_F(WorldTileTouchTest, ClosedRuinsGiveTheirHintAndASiegeRecordOpensTheSiegeView) {
    data()->teamExploreSwitch = false;
    EXPECT_EQ(tap(put(6)), "");
    EXPECT_EQ(shownHintText(), "Ruins are closed");
    data()->teamExploreSwitch = true;
    // The same tile and type now lead to another view, because an entry for the tile's index in
    // this table takes precedence over the ruin's usual pop-up.
    world()->monsterAttackTable[indexOf(700, 700)] = HVRExploreInfo::create();
    EXPECT_EQ(tap(put(6)), "HVRMonsterAttackDetailDlg2");
}

// Whatever a ruin opens, closed ruins too, the guide hears "WL_relic" and the screen is "Ruin".
TEST_F(WorldTileTouchTest, EveryRuinTapTellsTheGuideAndTheScreen) {
    // Created before the taps, since it counts what is posted while it exists.
    PostLog guide({notice::kGuideIndexChange});
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        data()->teamExploreSwitch = open;
        HVRDialogController::getInstance()->removeAllDialog();
        step(0.1f, 8);
        // The list of screens and the guide's log both grow over the rounds, so each round
        // compares against its own starting counts. They are taken after the old dialog is gone,
        // which keeps the closing out of the measurement.
        const size_t screens = HVRGATrackingController::changedScreens().size();
        const int told = guide.count(notice::kGuideIndexChange);
        EXPECT_EQ(tap(put(6)), open ? "HVRMonsterTile" : "");
        ASSERT_EQ(guide.count(notice::kGuideIndexChange), told + 1);
        EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange).back(), "WL_relic");
        ASSERT_EQ(HVRGATrackingController::changedScreens().size(), screens + 1);
        EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "Ruin");
    }
    data()->teamExploreSwitch = true;
}

TEST_F(WorldTileTouchTest, ABlankTapWithARingOpenOnlyClosesIt) {
    EXPECT_EQ(tap(put(2)), "HVRPlayerTile");
    ASSERT_NE(scene()->openRing(), nullptr);
    // The first empty tap is used up by closing the ring and chooses nothing; the same tap again
    // finds no ring and opens the tile's own.
    EXPECT_EQ(tap(put(0)), "");
    EXPECT_EQ(scene()->openRing(), nullptr);
    // With no ring open a blank tile opens its own.
    EXPECT_EQ(tap(put(0)), "HVRBlankTile");
}

TEST_F(WorldTileTouchTest, TapsWhileAPopUpIsOnItsWayOpenNothing) {
    put(9);
    // Calls the scene directly because tap() would clear clickedTiles and step the time on, ending
    // the very state this test needs.
    scene()->openTilePanel(indexOf(700, 700));
    EXPECT_EQ(scene()->lastPopupChosen(), "HVRWildMonsterDlg");
    ASSERT_FALSE(scene()->clickedTiles.empty()) << "the dialog waits for the highlight to fade";
    // Type 2 would normally choose "HVRPlayerTile", so the empty answer below shows that the tap
    // was dropped.
    put(2);
    scene()->openTilePanel(indexOf(700, 700));
    EXPECT_EQ(scene()->lastPopupChosen(), "");
    step(0.1f, 8);
    EXPECT_TRUE(scene()->clickedTiles.empty());
}

TEST_F(WorldTileTouchTest, ATapGoesFromThePointToItsTileUnlessTapsAreHeld) {
    put(2);
    const Vec2 point = HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(700, 700));
    // The conversion to a view point and back must return the same tile, or the taps below would
    // hit a neighbour.
    EXPECT_EQ(HVRDynamicTiledMap::getTilePointByViewPoint(point), Vec2(700, 700));
    scene()->onSingleTouchBegin(point);
    EXPECT_EQ(scene()->touchedTile, Vec2(700, 700));
    // The two holds are tried one at a time, each with the other released, so each is shown to be
    // enough by itself. The last touch end uses the same point with both released, which shows
    // that the earlier silence came from the holds and not from a wrong point.
    scene()->blockTileTap = true;
    scene()->onSingleTouchEnd(point);
    EXPECT_EQ(scene()->openRing(), nullptr);
    scene()->blockTileTap = false;
    scene()->setTouchEnabled(false);
    scene()->onSingleTouchEnd(point);
    EXPECT_EQ(scene()->openRing(), nullptr);
    scene()->setTouchEnabled(true);
    scene()->onSingleTouchEnd(point);
    EXPECT_NE(scene()->openRing(), nullptr);
}

TEST_F(WorldTileTouchTest, TheBackKeyClosesOldStyleDialogsFirstThenLeavesWithWorldLeave) {
    HVRWorldCityInfo& info = world()->cityTable[put(2)];
    // Goes into the scene's own dialog layer, not through the dialog controller, and it is this
    // layer the back key empties first.
    scene()->addDialog(HVROldBaseTile::create(info));
    scene()->clearPopupView();
    EXPECT_TRUE(scene()->getDialogLayer()->getChildren().empty());
    EXPECT_EQ(scene()->leaveWorldCount(), 0);
    // Goes through the waiting commands anew on each call, so it can be used before and after the
    // second key press. The comparison adds 1 for a match and 0 otherwise.
    auto leaves = [] {
        int count = 0;
        for (const auto& command : waiting()) count += command->getCommand() == "world.leave";
        return count;
    };
    EXPECT_EQ(leaves(), 0);
    // The layer is empty now, so the same call leaves the world: one command is queued and the
    // world is no longer active.
    scene()->clearPopupView();
    EXPECT_EQ(leaves(), 1);
    EXPECT_FALSE(world()->worldActive);
}

}  // namespace

namespace {

TEST_F(WorldTileTouchTest, ATileAskedForBeforeTheAreaCameOpensWithTheArea) {
    struct Case {
        const char* name;
        int type;
        bool invitation;
        int areaMark;
        const char* opened;  ///< the current dialog, or the ring
    };
    // All four ask for the same tile. Its type, the pending invitation and the area mark decide
    // between the tile's own ring, the city move and the two placing dialogs.
    const Case cases[] = {
        {"the tile's own pop-up", 2, false, 0, "HVRPlayerTile"},
        {"an invitation's city move", 2, true, 0, "HVRMoveCityDlg"},
        {"an alliance fort to place", 14, false, 1, "HVRAllianceAreaView"},
        {"a super mine to place", 18, false, 1, "HVRSuperMineDlg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        step(0.1f, 8);
        const uint32_t index = indexOf(610, 600);
        const json tile = {{"i", index}, {"t", c.type}, {"o", "Raider"}, {"tdirection", "l"}};
        // The requests are set before the area's reply, since it is the arriving area that acts on
        // them.
        world()->openTileOnEnter = static_cast<int>(index);
        HVRAllianceManager::getInstance()->pendingInviteMove = c.invitation ? 1 : 0;
        HVRAllianceManager::getInstance()->inviteMailUid = "mail-9";
        world()->areaDialogMark = c.areaMark;
        // Types 14 and 18 are not drawn from an area: the record comes from the table.
        world()->cityTable[index].setInfo(index);
        world()->cityTable[index].cityType = worldCityTypeOf(c.type);
        reply(areaAt(json::array({tile})));
        step(0.1f, 8);
        // The requests are used up by one area, or the next one would open the tile again. The
        // mail uid is set in all cases, so it must be cleared even where no invitation was
        // pending.
        EXPECT_EQ(world()->openTileOnEnter, -1);
        EXPECT_EQ(world()->areaDialogMark, 0);
        EXPECT_EQ(HVRAllianceManager::getInstance()->pendingInviteMove, 0);
        EXPECT_TRUE(HVRAllianceManager::getInstance()->inviteMailUid.empty());
        HVRBaseDialog* current = HVRDialogController::getInstance()->getCurrentDialog();
        // A dialog is looked at first and the ring only when there is none; the description gives
        // the name to compare.
        const std::string opened = current ? current->getDescription()
                                   : scene()->openRing() ? scene()->openRing()->getDescription()
                                                         : std::string();
        EXPECT_EQ(opened, c.opened);
        if (auto* move = dynamic_cast<HVRMoveCityDlg*>(current)) {
            // The dialog has its own copy of the uid, as the manager's was already found empty
            // above.
            EXPECT_EQ(move->getMailUid(), "mail-9");
        }
        // Removing the dialogs at the start of a round does not touch a ring, so it is closed here
        // and cannot be taken for the next case's result.
        if (HVRBaseTile* ring = scene()->openRing()) ring->closeImmediately();
    }
}

}  // namespace
