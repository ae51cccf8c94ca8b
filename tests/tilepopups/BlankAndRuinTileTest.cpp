/*
 * Checks the button rings that open over an empty tile (HVRBlankTile) and over a ruin
 * (HVRMonsterTile): which buttons stand in which slots, and what a press leads to. The tests set
 * the player, alliance and activity state first, place a tile with put(), create the ring from it
 * and then either compare its slots or press one. Player data, the dialog stack, hint cards and
 * activities are shared between cases, so the loops reset what they read before or after each
 * round. A ring is made anew after a change of state, since its buttons follow from the state at
 * that time.
 */
#include <gtest/gtest.h>

#include "model/HVRActivityEventObj.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/world/HVRMonsterDetailDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "view/dialog/allianceExplore/HVRAllianceExploreDlg.h"
#include "tilepopups/TilePopUpFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class BlankAndRuinTileTest : public TilePopUpsTest {
protected:
    // The listed events, made as the views make them (types 2 and 3 of the test's own).
    static void activities(const std::vector<int>& types) {
        // The ids follow the place in the list, act-0, act-1 and so on, so two events of one type
        // still differ.
        Array* list = Array::create();
        for (size_t place = 0; place < types.size(); ++place) {
            HVRActivityEventObj* event = HVRActivityEventObj::create();
            event->type = types[place];
            event->activityid = "act-" + std::to_string(place);
            list->addObject(event);
        }
        HVRActivityController::getInstance()->eventList = list;
    }
    static bool greyed(HVRBaseTile* ring, int slot) {
        // Reads the grey state from the shader on the slot's icon. A slot whose icon is no sprite
        // or has no shader program answers false, the same as an icon in colour; the slot itself
        // must have a button.
        auto* icon = dynamic_cast<Sprite*>(ring->getSlotButtonNode(slot)->getChildByTag(HVRBaseTile::kIconTag));
        return icon && icon->getGLProgram() && icon->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }
};

TEST_F(BlankAndRuinTileTest, TheEmptyTileRingByKingdomRankAndTerritorySwitch) {
    struct Case {
        const char* name;
        bool abroad;
        int territorySwitch;
        int rank;
        // Slot number, text key and button function of each button expected.
        std::vector<Slot> slots;
    };
    const Slot occupy{3, "108720", TileOccupy}, move{2, "108719", TileMoveCity};
    // The slots depend on how many buttons there are: one stands in 1, two in 3 and 2, a third
    // joins in 1, and four use 3, 2, 4 and 5. So the invite is in slot 4 at rank 4 with the switch
    // on, but in slot 1 when the territory button is absent. Ranks 3 to 5 get the invite, ranks 4
    // and 5 with the switch on also the territory button, and abroad even rank 5 has just the
    // move.
    const Case cases[] = {
        {"abroad", true, 1, 5, {{1, "108719", TileMoveCity}}},
        {"rank 5", false, 1, 5, {occupy, move, {4, "115285", TileInviteTeleport}, {5, "115302", TilePlaceTerritory}}},
        {"rank 4", false, 1, 4, {occupy, move, {4, "115285", TileInviteTeleport}, {5, "115302", TilePlaceTerritory}}},
        {"rank 3", false, 1, 3, {occupy, move, {1, "115285", TileInviteTeleport}}},
        {"rank 4, switch off", false, 0, 4, {occupy, move, {1, "115285", TileInviteTeleport}}},
        {"rank 2", false, 1, 2, {occupy, move}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->playerInfo.viewServerId = c.abroad ? 2 : 1;
        data()->territorySwitch = c.territorySwitch;
        data()->playerInfo.allianceInfo.rank = c.rank;
        // Created after the state above is set, because the ring's buttons are worked out from it.
        HVRSafeObject<HVRBlankTile> ring(HVRBlankTile::create(put(0)));
        expectRing(ring.get(), static_cast<int>(c.slots.size()), c.slots);
        ring->closeThis();
    }
}

TEST_F(BlankAndRuinTileTest, GroundNoTroopMayStandOnGreysTheOccupyAndItsPressOnlyHints) {
    for (const char* ground : {"stop", "neutrally", "space"}) {
        SCOPED_TRACE(ground);
        // A hint left by the previous ground would be read as this one's.
        removeHintCards();
        // A value that the occupy does not set: it turns to 0 when the press goes through and
        // stays -1 when it is refused.
        world()->marchTargetKind = -1;
        HVRWorldCityInfo& info = put(0);
        // put() returns a reference to the tile's own data, so the ground is changed there before
        // the ring is made from it.
        info.terrainType = ground;
        HVRSafeObject<HVRBlankTile> ring(HVRBlankTile::create(info));
        const bool refused = std::string(ground) != "space";
        EXPECT_EQ(greyed(ring.get(), 3), refused);
        // The greyed button still takes the press; it answers with the hint instead of starting a
        // march.
        press(ring.get(), 3);
        if (refused) {
            EXPECT_EQ(shownHintText(), "108733");
            EXPECT_NE(ring->getParent(), nullptr) << "the pop-up stays";
            EXPECT_EQ(world()->marchTargetKind, -1);
            ring->closeThis();
        } else {
            EXPECT_EQ(world()->marchTargetKind, 0);
            EXPECT_EQ(world()->occupyFlag, 1);
            // The press closed the ring, yet it can still be asked for its parent, as the
            // HVRSafeObject keeps a reference to it.
            EXPECT_EQ(ring->getParent(), nullptr);
        }
    }
}

TEST_F(BlankAndRuinTileTest, MovingTheCityIsRefusedByAMarchAtARuinAndAbroadAboveLevelFive) {
    // A march of the player at a ruin, of a kind other than 11.
    readMarches(json::array({{{"uuid", "r-1"}, {"dp", "77"}, {"sp", "5"}, {"sType", "1"}, {"oType", "0"}, {"tType", "6"}, {"mType", "2"}}}));
    // Ties the march to the tile it stands on, the same 77 as its dp value.
    world()->stationedMarchTable[77] = "r-1";
    HVRSafeObject<HVRBlankTile> ring(HVRBlankTile::create(put(0)));
    press(ring.get(), 2);
    EXPECT_EQ(shownMessage(), "1001002");
    // A refused move leaves the ring open, so the test closes it by hand.
    EXPECT_NE(ring->getParent(), nullptr);
    ring->closeThis();
    // The message has to go, or it could be taken for the dialog that the next press opens.
    HVRDialogController::getInstance()->removeAllDialog();

    // Kind 11 at a ruin does not hold the move.
    march("r-1")->marchType = 11;
    ring = HVRBlankTile::create(put(0));
    press(ring.get(), 2);
    EXPECT_EQ(currentDialog(), "HVRMoveCityDlg");
    EXPECT_EQ(ring->getParent(), nullptr);
    HVRDialogController::getInstance()->removeAllDialog();

    // Abroad: only the move; above main level 5 a hint instead of the cross-kingdom move.
    data()->playerInfo.viewServerId = 2;
    // The two sides of the limit: level 6 is refused and level 5 is still allowed.
    for (int level : {6, 5}) {
        SCOPED_TRACE(level);
        removeHintCards();
        // Emptied so that the one main building made below is alone in deciding the level.
        data()->buildings.clear();
        HVRFunBuildInfo& main = data()->buildings[400000000];
        main.key = 400000000;
        main.itemId = main.type = 400000;
        main.level = level;
        ring = HVRBlankTile::create(put(0));
        // Abroad the move is the single button and stands in slot 1, not in 2 as at home.
        press(ring.get(), 1);
        if (level > 5) {
            EXPECT_EQ(shownHintText(), "108751");
            EXPECT_EQ(currentDialog(), "");
        } else {
            EXPECT_EQ(currentDialog(), "HVRCrossServerMoveCityView");
        }
        HVRDialogController::getInstance()->removeAllDialog();
        ring->closeThis();
    }
}

TEST_F(BlankAndRuinTileTest, InviteAndPlaceAimTheAllianceAtTheTile) {
    // The switch, together with rank 4, gives the ring of four buttons, with the invite in slot 4
    // and the territory in slot 5.
    data()->territorySwitch = 1;
    data()->playerInfo.allianceInfo.rank = 4;
    data()->playerInfo.setAllianceId("a-1");
    HVRSafeObject<HVRBlankTile> ring(HVRBlankTile::create(put(0)));
    press(ring.get(), 4);
    auto* members = dynamic_cast<HVRAllianceInfoMemberDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->getAllianceId(), "a-1");
    EXPECT_EQ(members->getListMode(), 1);
    // The invite's tile is kept in the alliance manager, while the territory dialog below holds
    // its tile itself.
    EXPECT_EQ(HVRAllianceManager::getInstance()->targetTile, static_cast<int>(tapped()));
    HVRDialogController::getInstance()->removeAllDialog();
    ring = HVRBlankTile::create(put(0));
    press(ring.get(), 5);
    auto* place = dynamic_cast<HVRAllianceTerritoryDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getTile(), static_cast<int>(tapped()));
    EXPECT_EQ(place->getMode(), 1);
}

TEST_F(BlankAndRuinTileTest, TheRuinRingByKingdomActivityAndExploreId) {
    struct Case {
        const char* name;
        bool abroad;
        bool activity;
        const char* exploreId;
        std::vector<Slot> slots;
    };
    // As on the empty tile, a third button goes to slot 1 whichever it is, and four buttons fill 2
    // to 5. The ids "null" and "0" count as no explore id, and abroad just the information is
    // left.
    const Slot info{2, "108730", TileRuinInformation}, explore{3, "1000106", TileExplore};
    const Case cases[] = {
        {"abroad", true, true, "e-1", {{1, "108730", TileRuinInformation}}},
        {"activity and id", false, true, "e-1",
         {{5, "133003", TileAllianceActivity}, info, explore, {4, "1000107", TileAllianceExplore}}},
        {"activity, no id", false, true, "", {info, explore, {1, "133003", TileAllianceActivity}}},
        {"activity, id \"null\"", false, true, "null", {info, explore, {1, "133003", TileAllianceActivity}}},
        {"id only", false, false, "e-1", {info, explore, {1, "1000107", TileAllianceExplore}}},
        {"neither", false, false, "0", {info, explore}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purged before the list is filled, so that each case starts with a new activity
        // controller.
        HVRActivityController::purgeData();
        // An event of type 3 brings the alliance activity button; type 2 alone does not.
        activities(c.activity ? std::vector<int>{2, 3} : std::vector<int>{2});
        data()->playerInfo.viewServerId = c.abroad ? 2 : 1;
        HVRWorldCityInfo& ruin = put(6);
        // The explore id is carried in campText and must be there before the ring is made.
        ruin.campText = c.exploreId;
        HVRSafeObject<HVRMonsterTile> ring(HVRMonsterTile::create(ruin));
        expectRing(ring.get(), static_cast<int>(c.slots.size()), c.slots);
        ring->closeThis();
    }
}

TEST_F(BlankAndRuinTileTest, TheRuinButtonsOpenTheirDialogsForTheMainTile) {
    activities({3});
    HVRWorldCityInfo& ruin = put(6);
    ruin.campText = "e-1";
    // The tapped tile is then not the ruin's main one. The dialogs must be given the main tile,
    // one below the tapped index, as the checks at the end show.
    ruin.parentCityIndex = static_cast<int>(tapped()) - 1;
    // Without an alliance the activity asks to join; its button opens the alliance search.
    HVRSafeObject<HVRMonsterTile> ring(HVRMonsterTile::create(ruin));
    // With an activity and an explore id the ring has four buttons, so the activity stands in slot
    // 5.
    press(ring.get(), 5);
    EXPECT_EQ(shownMessage(), "133032");
    EXPECT_EQ(ring->getParent(), nullptr);
    auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->getYesCallback(), nullptr);
    // Runs what the question's yes button would do, without a touch.
    question->getYesCallback()->execute();
    auto* join = dynamic_cast<HVRJoinAllianceDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(join, nullptr);
    HVRDialogController::getInstance()->removeAllDialog();

    // In an alliance: the activity itself.
    data()->playerInfo.setAllianceId("a-1");
    // The press above closed the first ring, so the second try needs a new one.
    ring = HVRMonsterTile::create(ruin);
    press(ring.get(), 5);
    auto* act = dynamic_cast<HVRAllianceAcDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(act, nullptr);
    EXPECT_NE(dynamic_cast<HVRActivityEventObj*>(act->getEvent()), nullptr);
    HVRDialogController::getInstance()->removeAllDialog();

    struct Case {
        int slot;
        const char* dialog;
        const char* screen;
    };
    for (const Case& c : {Case{3, "HVRMonsterDetailDlg", "Ruin_Explore"}, Case{4, "HVRAllianceExploreDlg", ""},
                          Case{2, "HVRTipsNewDlg", "Ruin_Instrctn"}}) {
        SCOPED_TRACE(c.slot);
        ring = HVRMonsterTile::create(ruin);
        press(ring.get(), c.slot);
        EXPECT_EQ(currentDialog(), c.dialog);
        // An empty screen name means that this case checks no screen change.
        if (*c.screen) {
            EXPECT_EQ(HVRGATrackingController::changedScreens().back(), c.screen);
        }
        // The cast succeeds just for the case that opens this dialog; in the others the check is
        // passed over.
        if (auto* detail = dynamic_cast<HVRMonsterDetailDlg*>(dialogs()->getCurrentDialog())) {
            EXPECT_EQ(detail->getMainIndex(), static_cast<int>(tapped()) - 1);
        }
        if (auto* explore = dynamic_cast<HVRAllianceExploreDlg*>(dialogs()->getCurrentDialog())) {
            EXPECT_EQ(explore->getTileIndex(), static_cast<int>(tapped()) - 1);
        }
        // Each of these presses closes the ring, which is why the loop makes a new one every time.
        EXPECT_EQ(ring->getParent(), nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

}  // namespace
