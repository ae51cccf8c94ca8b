/*
 * Checks the ring of buttons that opens over a player's city or camp: which slots show, what a
 * press does and what the server's answer changes. Each test first fills the shared world and
 * player tables and then opens the pop-up, because the ring is built from them. Opening a foreign
 * city also sends a detail request, and the answer supplies the owner's uid, the strength flag and
 * the missile code. A press ends in a hint, a dialog, a command or a plain close. Pop-ups are held
 * in an HVRSafeObject so that they can still be questioned after they have closed.
 */
#include <gtest/gtest.h>

#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRTroopInfoDlg.h"
#include "view/dialog/kingdom/KingdomAppointView.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "tilepopups/TilePopUpFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class PlayerTileTest : public TilePopUpsTest {
protected:
    void SetUp() override {
        TilePopUpsTest::SetUp();
        // The 10 is the level from which a target can be rallied: a Rival of level 10 gets the
        // rally button, one of level 9 does not.
        data()->allianceWar = {10, 0};
    }
    static HVRPlayerTile* open(HVRWorldCityInfo& info) { return HVRPlayerTile::create(info); }
};

// Slots move with the number of counted buttons. The scout is in slot 1 in a ring of three, but in
// slot 5 once there are four, where slot 4 goes to the rally or the missile. With five, the rally
// keeps slot 4 and the missile takes slot 1. A test that presses a slot has to know which ring it
// opened.
TEST_F(PlayerTileTest, TheEnemyCityRingByMissileWatchTowerRallyAndOffice) {
    struct Case {
        const char* name;
        bool missile;
        int tower;
        bool rally;  ///< in an alliance with a 407000 building, the target at least "world_alliancewar" k1
        const char* office;
        // The value of getRingCount, which can be less than the number of visible slots: the row
        // "office at home" expects 2 with three slots shown, because the appointment in slot 6 is
        // not counted.
        int count;
        std::vector<Slot> slots;
    };
    const Case cases[] = {
        {"bare", false, 0, false, "", 2, {{3, "108723", TileAttack}, {2, "108721", TileProfile}}},
        {"rally only", false, 0, true, "", 3, {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {1, "108726", TileRally}}},
        {"tower", false, 2, false, "", 3,
         {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {1, "108722", TileScout}}},
        {"tower and rally", false, 2, true, "", 4,
         {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "108726", TileRally}}},
        {"missile and tower", true, 1, false, "", 4,
         {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "88100008", TileMissile}}},
        {"missile, tower and rally", true, 1, true, "", 5,
         {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "108726", TileRally},
          {1, "88100008", TileMissile}}},
        {"office at home", false, 0, false, "216000", 2,
         {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {6, "110064", TileAppoint}}},
        {"another office", false, 0, false, "216001", 2, {{3, "108723", TileAttack}, {2, "108721", TileProfile}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buildings, switch, alliance and office outlive a pass of the loop, so each pass clears
        // or rewrites them. A tower left over from the missile rows would add a scout to the
        // office rows, which expect none.
        data()->buildings.clear();
        data()->missileSwitch = c.missile;
        if (c.tower) building(417000, c.tower);
        if (c.rally) building(407000, 1);
        data()->playerInfo.setAllianceId(c.rally ? "a-1" : "");
        data()->playerInfo.officer = c.office;
        HVRWorldCityInfo& info = put(1, "Rival", 2);
        // Written in both cases because put() resets the tile but not the player's record: a level
        // of 10 from a rally row would otherwise still stand in the next one.
        world()->playerTileTable["Rival"].level = c.rally ? 10 : 9;
        HVRSafeObject<HVRPlayerTile> ring(open(info));
        expectRing(ring.get(), c.count, c.slots);
        ring->closeThis();
    }
    // An alliance tag on the target stands for the level.
    data()->buildings.clear();
    building(407000, 1);
    data()->playerInfo.setAllianceId("a-1");
    data()->playerInfo.officer = "";
    HVRWorldCityInfo& tagged = put(1, "Rival", 2);
    // With level 1, far below the limit of 10, the rally in slot 1 has to come from the tag. The
    // reference from put() points into the tile table, so the tag is in place when the ring opens.
    tagged.allianceShortName = "RV";
    world()->playerTileTable["Rival"].level = 1;
    HVRSafeObject<HVRPlayerTile> ring(open(tagged));
    expectRing(ring.get(), 3, {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {1, "108726", TileRally}});
}

// The relation picks the ring: 0 is the player's own, 1 an ally's, 2 anyone else's. Server 1 is
// home, and with the view on server 2 a foreign city offers nothing but the profile, which then
// sits in slot 1.
TEST_F(PlayerTileTest, OwnAlliedAndForeignRingsOfCitiesAndCamps) {
    struct Case {
        const char* name;
        int type;
        int relation;
        bool abroad;
        int count;
        std::vector<Slot> slots;
        // Expected as the last tracked screen. An empty name skips the check, so the row "another
        // kingdom" says nothing about tracking.
        const char* screen;
    };
    const Case cases[] = {
        {"own city", 1, 0, false, 3, {{2, "108742", TileProfile}, {1, "102282", TileCityStatus}, {3, "108727", TileEnterCity}}, "PCity"},
        {"allied city", 1, 1, false, 3, {{2, "108552", TileProfile}, {1, "108728", TileReinforce}, {3, "108729", TileSendResource}}, "AllyPCity"},
        {"own camp", 2, 0, false, 2, {{2, "108724", TileTroopDetail}, {3, "108725", TileRecall}}, "PTroop"},
        {"allied camp", 2, 1, false, 1, {{1, "108721", TileProfile}}, "AllyPTroop"},
        {"foreign camp", 2, 2, false, 2, {{2, "108721", TileProfile}, {3, "108723", TileAttack}}, "OthPTroop"},
        {"another kingdom", 1, 2, true, 1, {{1, "108721", TileProfile}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->playerInfo.viewServerId = c.abroad ? 2 : 1;
        HVRSafeObject<HVRPlayerTile> ring(open(put(c.type, "Someone", c.relation)));
        expectRing(ring.get(), c.count, c.slots);
        if (*c.screen) {
            EXPECT_EQ(HVRGATrackingController::changedScreens().back(), c.screen);
        }
        ring->closeThis();
    }
    // A foreign camp seen with a watch tower of level 2 adds the scout.
    data()->playerInfo.viewServerId = 1;
    // Profile and attack keep slots 2 and 3, and the scout takes the free slot 1, the same places
    // as in a foreign city's ring of three.
    building(417000, 2);
    HVRSafeObject<HVRPlayerTile> ring(open(put(2, "Someone", 2)));
    expectRing(ring.get(), 3, {{1, "108722", TileScout}, {2, "108721", TileProfile}, {3, "108723", TileAttack}});
}

TEST_F(PlayerTileTest, AnOwnReinforcementInAnAlliedCityShowsItselfAndOpensTheOwnTroops) {
    HVRWorldCityInfo& info = put(1, "Friend", 1);
    // Three records have to agree on the uuid m-1: the march that ends on this tile, the table of
    // marches stationed by tile, and a queue of type 19. With them isStationed() is true and the
    // caption in slot 1 is 108741 instead of an ordinary allied city's 108728, while the button
    // state is TileReinforce in both.
    readMarches(json::array({{{"uuid", "m-1"}, {"dp", std::to_string(tapped())}, {"sp", "5"}, {"sType", "1"}, {"oType", "0"}}}));
    world()->stationedMarchTable[tapped()] = "m-1";
    HVRQueueInfo& queue = data()->queues[7];
    queue.type = 19;
    queue.uuid = "m-1";
    HVRSafeObject<HVRPlayerTile> ring(open(info));
    EXPECT_TRUE(ring->isStationed());
    expectRing(ring.get(), 3, {{2, "108552", TileProfile}, {1, "108741", TileReinforce}, {3, "108729", TileSendResource}});
    press(ring.get(), 1);
    // The troop dialog is added to the scene's dialog layer, so it is looked for there and not
    // through currentDialog().
    std::vector<Node*> shown = worldDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(dynamic_cast<HVRTroopInfoDlg*>(shown[0]), nullptr);
    EXPECT_EQ(ring->getParent(), nullptr);

    // A rally of the player leaving that city moves the reinforcement to slot 4 and adds the war.
    data()->queues[8].type = 18;
    data()->queues[8].uuid = "m-1";
    ring = open(put(1, "Friend", 1));
    expectRing(ring.get(), 4, {{2, "108552", TileProfile}, {4, "108741", TileReinforce}, {5, "108739", TileAllianceWar},
                               {3, "108729", TileSendResource}});
}

TEST_F(PlayerTileTest, ProtectionStopsAttackScoutAndRallyOnACityButNotAnAttackOnACamp) {
    data()->playerInfo.setAllianceId("a-1");
    building(417000, 2);
    building(407000, 1);
    world()->playerTileTable["Rival"].protectEndTime = kNowMs + 60000;
    world()->playerTileTable["Rival"].level = 20;
    // Tower and rally building together give the ring of four, hence scout in slot 5 and rally in
    // slot 4. A refusal closes the pop-up, so each pass opens a new one, and the old hint is
    // removed first so that the text read belongs to this press.
    for (int slot : {3, 5, 4}) {  // attack, scout, rally
        SCOPED_TRACE(slot);
        removeHintCards();
        HVRSafeObject<HVRPlayerTile> ring(open(put(1, "Rival", 2)));
        world()->playerTileTable["Rival"].protectEndTime = kNowMs + 60000;
        ASSERT_EQ(ring->getButtonState(3), TileAttack);
        press(ring.get(), slot);
        EXPECT_EQ(shownHintText(), "108623");
        EXPECT_EQ(ring->getParent(), nullptr);
        EXPECT_TRUE(worldDialogs().empty());
    }
    // Less than a whole second left is no protection.
    removeHintCards();
    // The largest remainder in milliseconds without a whole second in it: 999 / 1000 gives 0,
    // against 60 for the 60000 used above.
    world()->playerTileTable["Rival"].protectEndTime = kNowMs + 999;
    HVRSafeObject<HVRPlayerTile> ring(open(put(1, "Rival", 2)));
    press(ring.get(), 4);
    EXPECT_EQ(shownHintText(), "") << "the rally goes on to the alliance manager (its view is a stand-in)";

    // A camp in protection is attacked all the same.
    removeHintCards();
    // A value the press does not write, so that the 2 found at the end must come from the attack
    // on the camp.
    world()->marchTargetKind = -1;
    world()->playerTileTable["Rival"].protectEndTime = kNowMs + 60000;
    ring = open(put(2, "Rival", 2));
    ASSERT_EQ(ring->getButtonState(3), TileAttack);
    press(ring.get(), 3);
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(world()->marchTargetKind, 2);
}

TEST_F(PlayerTileTest, TheDetailFillsTheUidAndFlagsAndBadRepliesLeaveTheDefaults) {
    HVRSafeObject<HVRPlayerTile> ring(open(put(1, "Rival", 2)));
    // The request is already waiting when create() returns. Its point and server id name the tile
    // that is asked about.
    CommandBase* asked = newest("world.get.detail");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(HVRDictReader::getInt(asked->getData(), "point"), static_cast<int>(tapped()));
    EXPECT_EQ(HVRDictReader::getInt(asked->getData(), "serverId"), 1);

    // Pressing the profile before the detail only closes.
    press(ring.get(), 2);
    EXPECT_EQ(currentDialog(), "");
    EXPECT_EQ(ring->getParent(), nullptr);

    struct Case {
        const char* name;
        json reply;
        std::string uid;
        bool tooStrong;
        int missile;
    };
    // A code of 2 is kept, while 9 and "x" both end as the default 0. The uid beside them is still
    // taken, so one bad flag does not spoil the rest of the reply.
    const Case cases[] = {
        {"full", {{"uid", "u-9"}, {"targetTooStrong", "true"}, {"missileAttackFlg", "2"}}, "u-9", true, 2},
        {"no flags", {{"uid", "u-8"}}, "u-8", false, 0},
        {"a refusal out of range", {{"uid", "u-7"}, {"missileAttackFlg", "9"}}, "u-7", false, 0},
        {"not a number", {{"uid", "u-6"}, {"missileAttackFlg", "x"}}, "u-6", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ring = open(put(1, "Rival", 2));
        ASSERT_TRUE(answerDetail(c.reply));
        EXPECT_EQ(ring->getOwnerUid(), c.uid);
        EXPECT_EQ(ring->isTooStrong(), c.tooStrong);
        EXPECT_EQ(ring->getMissileCode(), c.missile);
    }
    // An error and a time-out leave the uid empty.
    ring = open(put(1, "Rival", 2));
    // The error code outweighs the uid u-5 in the same reply, which is dropped.
    ASSERT_TRUE(answerDetail({{"errorCode", "E1"}, {"uid", "u-5"}}));
    EXPECT_EQ(ring->getOwnerUid(), "");
    ring = open(put(1, "Rival", 2));
    HVRSafeObject<CommandBase> silent(newest("world.get.detail"));
    // A time-out takes the failure path with no reply data, so the uid and the strength flag keep
    // their first values.
    silent->failUnanswered(NetResult::create(NetResult::kTimeout, nullptr));
    EXPECT_EQ(ring->getOwnerUid(), "");
    EXPECT_FALSE(ring->isTooStrong());

    // A reply after the pop-up closed is not read, and the request no longer holds the pop-up.
    ring = open(put(1, "Rival", 2));
    // Held apart from the ring because its callbacks are read after the close. Both must be null
    // by then; the command still accepts its answer, but nothing of it reaches the pop-up.
    HVRSafeObject<CommandBase> late(newest("world.get.detail"));
    ring->closeThis();
    EXPECT_EQ(late->getSuccessCallback(), nullptr);
    EXPECT_EQ(late->getFailCallback(), nullptr);
    ASSERT_TRUE(answerDetail({{"uid", "u-4"}}));
    EXPECT_EQ(ring->getOwnerUid(), "");
}

TEST_F(PlayerTileTest, TheMissileRefusalsAndTheAppointmentOpenOnlyTheirOwn) {
    data()->missileSwitch = true;
    building(417000, 1);
    // Entry 0 is a filler that makes the code the index: code 2 expects 88100014. These three keys
    // are not in kKeys, so the table loaded next lets them read as themselves.
    const char* hints[] = {"", "88100013", "88100014", "88100015"};
    loadLocalTables("88100013=88100013\n88100014=88100014\n88100015=88100015\n108723=108723\n", nullptr);
    for (int code = 1; code <= 3; ++code) {
        SCOPED_TRACE(code);
        removeHintCards();
        HVRSafeObject<HVRPlayerTile> ring(open(put(1, "Rival", 2)));
        ASSERT_TRUE(answerDetail({{"uid", "u-9"}, {"missileAttackFlg", std::to_string(code)}}));
        // The switch and a tower without a rally give the ring of four with the missile in slot 4.
        // The code has to be in before the press, which picks its hint by it.
        ASSERT_EQ(ring->getButtonState(4), TileMissile);
        press(ring.get(), 4);
        EXPECT_EQ(shownHintText(), hints[code]);
        EXPECT_EQ(currentDialog(), "");
    }
    data()->playerInfo.officer = "216000";
    HVRSafeObject<HVRPlayerTile> ring(open(put(1, "Rival", 2)));
    // Answered before the press because the appointment takes its uid from this reply; the name is
    // that of the tile's holder.
    ASSERT_TRUE(answerDetail({{"uid", "u-9"}}));
    press(ring.get(), 6);
    auto* appoint = dynamic_cast<KingdomAppointView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(appoint, nullptr);
    EXPECT_EQ(appoint->getUid(), "u-9");
    EXPECT_EQ(appoint->getName(), "Rival");
}

TEST_F(PlayerTileTest, RecallDropsTheIncomingEnemiesOnlyAfterTheServerTookIt) {
    const uint32_t camp = tapped();
    readMarches(json::array({{{"uuid", "own"}, {"dp", std::to_string(camp)}, {"sp", "5"}, {"sType", "1"}, {"oType", "0"}},
                             {{"uuid", "foe"}, {"dp", std::to_string(camp)}, {"sp", "9"}, {"sType", "0"}, {"oType", "2"}}}));
    // Puts the march "foe" on the list of incoming enemies. The list belongs to a controller and
    // not to the pop-up, so its size can be compared before and after a recall.
    auto pushEnemy = [] {
        HVREnemyInfoController::getInstance()->pushEnemyData(makeReply({{"uuid", "foe"}, {"type", "0"}, {"defXy", "1"}}));
    };
    pushEnemy();
    ASSERT_EQ(HVREnemyInfoController::getInstance()->getList().size(), 1u);

    // No own march on the tile: nothing is sent and the pop-up stays.
    world()->stationedMarchTable.erase(camp);
    HVRSafeObject<HVRPlayerTile> ring(open(put(2, "Tester", 0)));
    press(ring.get(), 3);
    EXPECT_EQ(countOf("world.march.retreat"), 0);
    EXPECT_NE(ring->getParent(), nullptr);
    ring->closeThis();

    world()->stationedMarchTable[camp] = "own";
    // The order matters: a refused recall leaves the one enemy on the list for the second pass.
    // With the accepted one first, the list would be empty and the check before the answer would
    // fail.
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        ring = open(put(2, "Tester", 0));
        // Counted after the pop-up opened, so that requests sent by the opening are left out and
        // the newest command is the recall.
        const size_t before = waiting().size();
        press(ring.get(), 3);
        ASSERT_EQ(waiting().size(), before + 1) << "the recall is sent";
        HVRSafeObject<CommandBase> recall(waiting().back().get());
        EXPECT_EQ(HVREnemyInfoController::getInstance()->getList().size(), 1u) << "kept until the answer";
        json params = {{"uuid", "own"}, {"marchId", "own"}};
        if (!accepted) params["errorCode"] = "E1";
        recall->handleRecieve(makeReply({{"cmd", recall->getCommand()}, {"params", params}}));
        EXPECT_EQ(HVREnemyInfoController::getInstance()->getList().size(), accepted ? 0u : 1u);
    }
}

TEST_F(PlayerTileTest, TheWorldRefreshRebuildsTheRingAndTheBookmarkNamesTheOwner) {
    HVRWorldCityInfo& info = put(1, "Rival", 2);
    info.allianceShortName = "RV";
    HVRSafeObject<HVRPlayerTile> ring(open(info));
    // The tag RV alone adds no rally: that also takes an alliance of the player's and a 407000
    // building.
    ASSERT_EQ(ring->getRingCount(), 2);
    // The relation changes in the shared table first, since the rebuild takes it from there when
    // the notification arrives. Slot 3 is filled in both rings, so its state tells them apart:
    // TileAttack before, TileSendResource after.
    world()->playerTileTable["Rival"].relation = 1;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldMapRefresh);
    EXPECT_EQ(ring->getButtonState(3), TileSendResource) << "now the allied ring";
    HVRSafeObject<HVROldBaseTile> favorite(ring->getFavoriteView());
    auto* add = dynamic_cast<HVRAddFavorite*>(favorite.get());
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getFavoriteName(), "(RV)Rival");
    EXPECT_EQ(add->getTileIndex(), tapped());
}

}  // namespace
