/*
 * Checks the rings of buttons around an alliance fort (type 14) and a resource point (type 18):
 * which buttons they show, how their title counts, and what presses on them lead to. The tests
 * share one main tile: put resets its record, creating a ring queues the detail request, reply
 * answers it, and step brings the title up to date. The tables, the queue and the dialogs are
 * shared too, so loops clear what the case before left. Expected rings are written as the
 * slot:state text that ringOf builds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVREnemyInfoController.h"
#include "support/HintCards.h"
#include "tilepopups2/TilePopUps2Fixture.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRTerritoryTile.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using nlohmann::json;

namespace {

// The alliance fort and resource point rings: the player "u-1" of alliance "a-1".
class TerritoryTileTest : public TilePopUps2Test {
protected:
    void SetUp() override {
        TilePopUps2Test::SetUp();
        data()->playerInfo.setAllianceId("a-1");
        // Zero means the player has no protection; tests that need it set a time in the future
        // themselves.
        data()->playerInfo.protectTimeStamp = 0;
        world()->stationedMarchTable.clear();
    }
    void TearDown() override {
        // The enemy list and the player data live outside the test object, so what a test put
        // there has to be taken out again.
        HVREnemyInfoController::getInstance()->clearEnemies();
        data()->playerInfo.setAllianceId("");
        TilePopUps2Test::TearDown();
    }

    static constexpr int kX = 700, kY = 700;
    static uint32_t mainTile() { return indexOf(kX, kY); }
    static HVRWorldCityInfo& put(int type) {
        HVRWorldCityInfo& info = world()->cityTable[mainTile()];
        info = HVRWorldCityInfo();
        info.setInfo(mainTile());
        info.cityType = worldCityTypeOf(type);
        return info;
    }
    static double now() { return static_cast<double>(data()->getTimeStamp()); }
    // The detail request's reply.
    static bool reply(const json& params) {
        CommandBase* request = waitingCommand("world.get.detail");
        // A missing request gives false, so asserting on this helper also proves that the ring did
        // ask for its detail.
        if (!request) return false;
        json full = params;
        // The tile is filled in here for all callers, since a reply has to name the tile that was
        // asked for.
        full["point"] = mainTile();
        return answer(request, full);
    }
    // "slot:state" of every shown slot, by slot.
    static std::string ringOf(HVRBaseTile* ring) {
        std::string out;
        for (int slot = 1; slot <= 6; ++slot) {
            // Empty slots leave no trace in the text: "2:11 3:6" says that slots 2 and 3 are used
            // and that 1, 4, 5 and 6 show nothing.
            if (ring->getButtonState(slot) == TileButtonNone) continue;
            if (!out.empty()) out += " ";
            out += std::to_string(slot) + ":" + std::to_string(ring->getButtonState(slot));
        }
        return out;
    }
    // The id given here is the one the recall command must carry later. The ring reads this table,
    // so call it before the ring is made.
    static void stationHere() { world()->stationedMarchTable[mainTile()] = "m-9"; }
    static void press(HVRBaseTile* ring, int slot) {
        ControlButton* button = ring->getButton(slot);
        ASSERT_NE(button, nullptr);
        // Goes through the button's own event, so the ring's wiring is tested along with its
        // handler. A failed assertion above leaves only this helper, not the calling test.
        button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    }
};

TEST_F(TerritoryTileTest, AFortsTitleGrowsToItsMaximumAndFallsNoLowerThanNothing) {
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(ring);
    // create has already opened the ring in the scene; no separate call adds it.
    ASSERT_EQ(scene()->openRing(), ring.get());
    const double start = now() - 300;  // the defence has grown for 300 s
    // The speed is per millisecond and the start time is in milliseconds: 300 seconds give 300000
    // * 0.002 = 600, which on top of 1000 makes the 1,600 expected below.
    ASSERT_TRUE(reply({{"stat", 0}, {"curDef", 1000}, {"maxDef", 5000}, {"speed", 0.002}, {"startTime", start * 1000},
                       {"territory", {{"allianceId", "a-1"}, {"name", "Keep"}}}}));
    EXPECT_FALSE(ring->isRequesting());
    step();
    EXPECT_EQ(ring->getTitle()->getString(), "1,600");
    EXPECT_EQ(ring->getTitle()->getColor(), Color3B(0, 190, 13));
    // Now 2900 seconds have passed since the start, which would make 1000 + 5800 = 6800, above the
    // maximum of 5000.
    advance(2600);
    step();
    EXPECT_EQ(ring->getTitle()->getString(), "5,000") << "capped at the maximum";

    // Losing defence: never below 0.
    ring->requestDetail();
    // In state 6 the same speed counts down: 900 seconds take 1800 from 1000, which would be -800.
    // The start is worked out from now() again because the clock was moved on above.
    ASSERT_TRUE(reply({{"stat", 6}, {"curDef", 1000}, {"maxDef", 5000}, {"speed", 0.002}, {"startTime", (now() - 900) * 1000},
                       {"territory", {{"allianceId", "a-1"}}}}));
    step();
    EXPECT_EQ(ring->getTitle()->getString(), "0");
    EXPECT_EQ(ring->getShownValue(), 0);
    EXPECT_EQ(ring->getTitle()->getColor(), Color3B(220, 176, 0));
}

TEST_F(TerritoryTileTest, BadDetailNumbersKeepWhatTheFortShows) {
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(ring);
    // A good reply first, so that there are known values for the bad ones to leave alone.
    ASSERT_TRUE(reply({{"stat", 1}, {"curDef", 1200}, {"maxDef", 5000}, {"territory", {{"allianceId", "a-1"}}}}));
    step();
    ASSERT_EQ(ring->getTitle()->getString(), "1,200");
    // Between them the two replies hold a state out of range, words in place of numbers and
    // negative numbers. Each bad field is passed over by itself and the old value stays, while the
    // reply as a whole is still claimed.
    const json bad[] = {
        {{"stat", 99}, {"curDef", "lots"}, {"territory", {{"allianceId", "a-1"}}}},
        {{"stat", "x"}, {"curDef", -5}, {"maxDef", -1}, {"speed", -3}, {"territory", {{"allianceId", "a-1"}}}},
    };
    for (const json& b : bad) {
        SCOPED_TRACE(b.dump());
        // The request before has been answered, so each further reply needs a new one to answer.
        ring->requestDetail();
        ASSERT_TRUE(reply(b));
        step();
        EXPECT_EQ(ring->getTitle()->getString(), "1,200");
        EXPECT_EQ(world()->cityTable[mainTile()].areaDetail.state, 1);
        EXPECT_EQ(world()->cityTable[mainTile()].areaDetail.maxDefence, 5000);
    }
    // A reply without a dictionary, or an error: the ring stays as it was.
    ring->requestDetail();
    ASSERT_TRUE(answer(waitingCommand("world.get.detail"), {{"point", mainTile()}, {"errorCode", "E1"}}));
    // An error must end the request as well, or the ring would go on counting as waiting.
    EXPECT_FALSE(ring->isRequesting());
    step();
    EXPECT_EQ(ring->getTitle()->getString(), "1,200");
}

// The detail's "owner" is read as the owner pushes are: a picture only as a frame key, the team
// flag with it, and no owner empties the record.
TEST_F(TerritoryTileTest, TheDetailsOwnerIsReadAsThePushesReadIt) {
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(ring);
    ASSERT_TRUE(reply({{"stat", 1},
                       {"territory",
                        {{"allianceId", "a-1"},
                         {"owner", {{"uid", "u-7"}, {"name", "Wolf"}, {"pic", "../../etc/x"}, {"team", "true"}}}}}}));
    // A reference into the table's record, so after the second reply the same name shows the new
    // content without another lookup.
    const HVRAllianceAreaOwnerInfo& owner = world()->cityTable[mainTile()].areaDetail.owner;
    EXPECT_EQ(owner.uid, "u-7");
    EXPECT_EQ(owner.name, "Wolf");
    EXPECT_TRUE(owner.pic.empty()) << owner.pic;
    // The flag came as the text "true" and must still be read as a boolean.
    EXPECT_TRUE(owner.team);
    ring->requestDetail();
    // Leaving the owner out is itself information: the record is emptied instead of keeping the
    // last holder.
    ASSERT_TRUE(reply({{"stat", 1}, {"territory", {{"allianceId", "a-1"}}}}));
    EXPECT_TRUE(owner.uid.empty());
    EXPECT_FALSE(owner.team);
}

TEST_F(TerritoryTileTest, TheFortsRingFollowsItsStateGarrisonAndTroops) {
    struct Case {
        const char* name;
        std::string alliance;  ///< the fort's
        int stat;
        bool stationed;
        int limit, count;
        const char* ring;
    };
    // While an own fort is being built, button 23 needs room in the garrison: it is absent at 10
    // of 10 and there at 3 of 10, and a limit of 0 counts as no limit. Troops of the player bring
    // the recall, 6, into slot 3 and push 23 to slot 1. Another alliance's fort offers attack (4),
    // rally (7) and scout (3) instead.
    const Case cases[] = {
        {"own, building, full, no troops", "a-1", 0, false, 10, 10, "1:11"},
        {"own, building, full, troops", "a-1", 0, true, 10, 10, "2:11 3:6"},
        {"own, building, room, troops", "a-1", 0, true, 10, 3, "1:23 2:11 3:6"},
        {"own, building, room, no troops", "a-1", 0, false, 10, 3, "2:11 3:23"},
        {"own, no limit counts as room", "a-1", 0, false, 0, 0, "2:11 3:23"},
        {"own, built", "a-1", 1, false, 10, 10, "2:11 3:23"},
        {"own, state 2, room", "a-1", 2, false, 10, 3, "2:11 3:24"},
        {"own, state 3", "a-1", 3, true, 10, 3, "2:11 3:24"},
        {"own, state 5, troops", "a-1", 5, true, 10, 3, "1:25 2:11 3:6"},
        {"own, unknown state", "a-1", 4, false, 10, 3, "2:11 3:25"},
        {"own, losing", "a-1", 6, false, 10, 3, "1:7 2:11 3:4"},
        {"another's", "a-2", 1, false, 10, 3, "2:11 3:4 4:7 5:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is set before the ring is made and its detail answered, because the buttons
        // depend on whether the player has troops here.
        world()->stationedMarchTable.clear();
        if (c.stationed) stationHere();
        HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
        ASSERT_TRUE(ring);
        ASSERT_TRUE(reply({{"stat", c.stat}, {"maxSoldier", c.limit}, {"alreadySoldier", c.count},
                           {"territory", {{"allianceId", c.alliance}}}}));
        EXPECT_EQ(ringOf(ring.get()), c.ring);
        // Closing the ring and clearing the queue keep the next case from finding this one's
        // request when it answers by name.
        ring->closeImmediately();
        HVRNetController::shared()->clearRequestQueue();
    }
    // Another alliance's losing fort held by the player's alliance: recall only with troops.
    for (bool stationed : {false, true}) {
        SCOPED_TRACE(stationed);
        world()->stationedMarchTable.clear();
        if (stationed) stationHere();
        HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
        ASSERT_TRUE(reply({{"stat", 6}, {"territory", {{"allianceId", "a-2"}, {"owner", {{"allianceId", "a-1"}, {"uid", "u-7"}}}}}}));
        // State 9 is not sent by the server: the ring works it out from state 6, a fort of a-2 and
        // a holder whose alliance is the player's own.
        EXPECT_EQ(ring->getState(), 9);
        EXPECT_EQ(ringOf(ring.get()), stationed ? "2:11 3:6" : "1:11");
        ring->closeImmediately();
        HVRNetController::shared()->clearRequestQueue();
    }
}

TEST_F(TerritoryTileTest, ATerritoryRefreshRebuildsTheOpenRingOnce) {
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(reply({{"stat", 1}, {"territory", {{"allianceId", "a-1"}}}}));
    step();
    ASSERT_EQ(ringOf(ring.get()), "2:11 3:23");
    // The fort changed hands: nothing moves until the refresh flag says so.
    world()->cityTable[mainTile()].areaDetail.allianceId = "a-2";
    step();
    EXPECT_EQ(ringOf(ring.get()), "2:11 3:23");
    world()->territoryRefresh = true;
    // This step sees the flag, rebuilds the ring from the changed record and clears the flag, so
    // the rebuild is not repeated on later steps.
    step();
    EXPECT_FALSE(world()->territoryRefresh);
    EXPECT_EQ(ringOf(ring.get()), "2:11 3:4 4:7 5:3");
}

TEST_F(TerritoryTileTest, TheRecallDropsIncomingEnemiesOnlyAfterTheServerTookIt) {
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
        enemies->clearEnemies();
        // Two attacks differ only in id and target: e-1 heads for this fort, e-2 for another tile.
        // Only the first may go when the troops are recalled.
        enemies->pushEnemyData(makeReply({{"uuid", "e-1"}, {"type", 0}, {"defXy", mainTile()}, {"et", (kNowSeconds + 500) * 1000}}));
        enemies->pushEnemyData(makeReply({{"uuid", "e-2"}, {"type", 0}, {"defXy", indexOf(1, 1)}, {"et", (kNowSeconds + 500) * 1000}}));
        ASSERT_EQ(enemies->getList().size(), 2u);
        stationHere();
        HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
        // A full garrison and stationed troops give the ring "2:11 3:6", which puts the recall
        // into slot 3.
        ASSERT_TRUE(reply({{"stat", 0}, {"maxSoldier", 10}, {"alreadySoldier", 10}, {"territory", {{"allianceId", "a-1"}}}}));
        ASSERT_EQ(ring->getButtonState(3), TileRecall);
        press(ring.get(), 3);
        // The ring closes on the press itself, before the server has said anything; the enemy list
        // has to wait.
        EXPECT_EQ(ring->closeCount(), 1);
        CommandBase* retreat = waitingCommand("world.march.retreat");
        ASSERT_NE(retreat, nullptr);
        EXPECT_EQ(HVRDictReader::getString(retreat->getData(), "uuid"), "m-9");
        EXPECT_EQ(enemies->getList().size(), 2u) << "nothing goes before the answer";
        // Refused and accepted replies differ in the error code. After a refusal the troops are
        // still there, so both attacks must stay listed.
        answer(retreat, accepted ? json{{"uuid", "m-9"}} : json{{"errorCode", "E1"}});
        EXPECT_EQ(enemies->getList().size(), accepted ? 1u : 2u);
        if (accepted) {
            EXPECT_EQ(enemies->getList().front()->uuid, "e-2");
        }
        HVRNetController::shared()->clearRequestQueue();
    }
    // Nothing stationed: the press does nothing and the ring stays.
    world()->stationedMarchTable.clear();
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(reply({{"stat", 0}, {"territory", {{"allianceId", "a-1"}}}}));
    // Without troops the ring would not offer a recall, so the test puts the button there by hand;
    // a count of 2 uses slots 2 and 3.
    ring->setButtonCount(2);
    ring->setButtonState(3, TileRecall);
    press(ring.get(), 3);
    EXPECT_EQ(ring->closeCount(), 0);
    EXPECT_EQ(waitingCount("world.march.retreat"), 0);
}

TEST_F(TerritoryTileTest, AnotherAlliancesFortIsScoutedAttackedAndRalliedAgainst) {
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(reply({{"stat", 1}, {"territory", {{"allianceId", "a-2"}, {"name", "Keep"}}}}));
    ASSERT_EQ(ring->getButtonState(4), TileRally);
    // An old card is taken away first, so that an empty hint text really means this press showed
    // none.
    removeHintCards();
    press(ring.get(), 4);
    // The rally goes on to the alliance manager (its rally view is still a stand-in): no refusal.
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(ring->closeCount(), 1);

    // Rallying under the own protection: hint 108623, the ring stays.
    data()->playerInfo.protectTimeStamp = (now() + 3600) * 1000;
    HVRSafeObject<HVRTerritoryTile> guarded(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(reply({{"stat", 1}, {"territory", {{"allianceId", "a-2"}}}}));
    removeHintCards();
    press(guarded.get(), 4);
    EXPECT_EQ(shownHintText(), "Protected");
    EXPECT_EQ(guarded->closeCount(), 0);
    // Protection is lifted again and the same ring, still open after the refused rally, is used
    // for the scout.
    data()->playerInfo.protectTimeStamp = 0;

    ASSERT_EQ(guarded->getButtonState(5), TileScout);
    press(guarded.get(), 5);
    auto* scout = shownDialog<HVRScoutDlg>();
    ASSERT_NE(scout, nullptr);
    // The scout dialog asks for its own detail as soon as it opens, apart from the one the ring
    // asked for.
    EXPECT_NE(waitingCommand("world.scout.detail"), nullptr);
    EXPECT_EQ(guarded->closeCount(), 1);
}

TEST_F(TerritoryTileTest, AResourcePointsAmountIsGatheredDownToNothingAndNoFurther) {
    HVRSafeObject<HVRTerritoryResourceTile> ring(HVRTerritoryResourceTile::create(put(18)));
    ASSERT_TRUE(ring);
    // Taken before any reply, since the first one already moves the icon.
    const float iconX = ring->getIconNode()->getPositionX();
    // The rate is per millisecond: 600 seconds * 0.01 take 6000 from 12000. After 2000 more
    // seconds it would be 26000, more than there was, so the amount stops at 0.
    const json gathering = {{"tq", 12000},
                            {"territory", {{"allianceId", "a-1"}, {"stat", 6}, {"buildingSpd", 0.01}, {"startTime", (now() - 600) * 1000},
                                           {"resType", 1}}}};
    ASSERT_TRUE(reply(gathering));
    step();
    EXPECT_EQ(ring->getTitle()->getString(), "6,000");
    EXPECT_EQ(ring->getTitle()->getColor(), Color3B(255, 255, 255));
    advance(2000);
    step();
    EXPECT_EQ(ring->getTitle()->getString(), "0");
    EXPECT_EQ(ring->getShownValue(), 0) << "clamped at 0";
    // Two replies in a row move the icon 20 points left once.
    ring->requestDetail();
    ASSERT_TRUE(reply(gathering));
    // Shifting from the icon's current place would end at 40 after two replies; the shift must be
    // counted from the first position.
    EXPECT_EQ(ring->getIconNode()->getPositionX(), iconX - 20);
    EXPECT_EQ(ringOf(ring.get()), "2:11 3:27");
}

TEST_F(TerritoryTileTest, TheResourcePointsRingFollowsItsStateAndTroops) {
    struct Case {
        const char* name;
        std::string alliance;
        int stat;
        bool stationed;
        const char* ring;
    };
    // Troops show the recall, 6, in slot 3 here too, and in state 0 they push button 23 to slot 1.
    // Another alliance's point is left with one button, 2, in slot 1, whatever else the tile
    // holds.
    const Case cases[] = {
        {"built", "a-1", 1, false, "2:11 3:23"},
        {"building, troops", "a-1", 0, true, "1:23 2:11 3:6"},
        {"building", "a-1", 0, false, "2:11 3:23"},
        {"ready", "a-1", 3, false, "2:11 3:27"},
        {"gathering, troops", "a-1", 6, true, "1:11 2:2 3:6"},
        {"another's", "a-2", 1, false, "1:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world()->stationedMarchTable.clear();
        if (c.stationed) stationHere();
        HVRSafeObject<HVRTerritoryResourceTile> ring(HVRTerritoryResourceTile::create(put(18)));
        ASSERT_TRUE(ring);
        // For a resource point the state stands inside the territory record, while a fort's stands
        // beside it at the top of the reply.
        ASSERT_TRUE(reply({{"territory", {{"allianceId", c.alliance}, {"allianceName", "Mine"}, {"stat", c.stat}}}}));
        EXPECT_EQ(ringOf(ring.get()), c.ring);
        ring->closeImmediately();
        HVRNetController::shared()->clearRequestQueue();
    }
    // Another alliance's profile is searched by its name.
    HVRSafeObject<HVRTerritoryResourceTile> ring(HVRTerritoryResourceTile::create(put(18)));
    ASSERT_TRUE(reply({{"territory", {{"allianceId", "a-2"}, {"allianceName", "Mine"}, {"stat", 1}}}}));
    press(ring.get(), 1);
    CommandBase* search = waitingCommand("al.search");
    ASSERT_NE(search, nullptr);
    // The search goes by the alliance's name, not by its id, so the answer may list other
    // alliances as well.
    EXPECT_EQ(HVRDictReader::getString(search->getData(), "key"), "Mine");
    EXPECT_EQ(HVRDictReader::getInt(search->getData(), "page"), 1);
    EXPECT_EQ(HVRDictReader::getInt(search->getData(), "type"), 1);
}

TEST_F(TerritoryTileTest, InformationOpensTheViewOfTheBuildingsStateAndTroops) {
    struct Case {
        const char* name;
        int type;
        int stat;
        bool stationed;
        const char* view;  ///< the dialog opened; "" none
    };
    // For a point the view depends on both troops and state: with troops, states 0 and 6 open the
    // detail view, and state 1 opens the same view as a point without troops. State 3 with troops
    // opens none, yet the ring still closes.
    const Case cases[] = {
        {"fort", 14, 1, false, "TerritoryInformationView"},
        {"point, no troops", 18, 3, false, "TerritoryResourceInfoView"},
        {"point, troops, building", 18, 0, true, "TerritoryResourceDetailView"},
        {"point, troops, gathering", 18, 6, true, "TerritoryResourceDetailView"},
        {"point, troops, built", 18, 1, true, "TerritoryResourceInfoView"},
        {"point, troops, ready", 18, 3, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs of the case before are removed first, or the check below could find an old one
        // as the current dialog.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        world()->stationedMarchTable.clear();
        if (c.stationed) stationHere();
        // Both kinds of ring are held through their common base. The cast on one branch gives the
        // conditional a single type, since the two pointers are otherwise unrelated.
        HVRSafeObject<HVRBaseTile> ring(c.type == 14 ? static_cast<HVRBaseTile*>(HVRTerritoryTile::create(put(c.type)))
                                                     : HVRTerritoryResourceTile::create(put(c.type)));
        ASSERT_TRUE(ring);
        // The state goes to the top for a fort and into the territory for a point, so each ring
        // gets its reply in its own shape.
        ASSERT_TRUE(reply(c.type == 14 ? json{{"stat", c.stat}, {"territory", {{"allianceId", "a-1"}}}}
                                       : json{{"territory", {{"allianceId", "a-1"}, {"stat", c.stat}}}}));
        // Press the slot that carries the information.
        int slot = 0;
        // The information sits in a different slot from case to case, so it is looked up by its
        // state; a result of 0 means it was not found.
        for (int i = 1; i <= 6; ++i)
            if (ring->getButtonState(i) == TileInformation) slot = i;
        ASSERT_NE(slot, 0) << ringOf(ring.get());
        press(ring.get(), slot);
        EXPECT_EQ(ring->closeCount(), 1);
        HVRBaseDialog* shown = dialogs()->getCurrentDialog();
        // No open dialog reads as an empty string, which is what the last case expects.
        EXPECT_EQ(shown ? shown->getDescription() : std::string(), c.view);
        HVRNetController::shared()->clearRequestQueue();
    }
}

TEST_F(TerritoryTileTest, AttackingAFortUnderTheOwnProtectionAsksFirst) {
    data()->playerInfo.protectTimeStamp = (now() + 3600) * 1000;
    HVRSafeObject<HVRTerritoryTile> ring(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(reply({{"stat", 1}, {"territory", {{"allianceId", "a-2"}}}}));
    ASSERT_EQ(ring->getButtonState(3), TileAttack);
    press(ring.get(), 3);
    // Unlike the rally, which shows a hint and keeps the ring, the attack closes the ring and puts
    // the question in its place.
    EXPECT_EQ(ring->closeCount(), 1);
    EXPECT_EQ(shownMessage(), "Break your shield?");
}

TEST_F(TerritoryTileTest, TheAllianceSearchOpensOnlyThePointsOwnAlliance) {
    struct Case {
        const char* name;
        json list;
        const char* opened;
    };
    // The wanted alliance stands second, behind one whose name merely begins the same way, so
    // neither the first entry nor a partial match will do. The last case has text where the list
    // belongs, and nothing may open.
    const Case cases[] = {
        {"listed", json::array({{{"uid", "a-3"}, {"alliancename", "Mine 2"}}, {{"uid", "a-2"}, {"alliancename", "Mine"}}}), "a-2"},
        {"not listed", json::array({{{"uid", "a-3"}, {"alliancename", "Mine 2"}}}), ""},
        {"no list", json("none"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        HVRSafeObject<HVRTerritoryResourceTile> ring(HVRTerritoryResourceTile::create(put(18)));
        ASSERT_TRUE(reply({{"territory", {{"allianceId", "a-2"}, {"allianceName", "Mine"}, {"stat", 1}}}}));
        press(ring.get(), 1);
        CommandBase* search = waitingCommand("al.search");
        ASSERT_NE(search, nullptr);
        // The reply is claimed in all three cases, even when the list is of no use.
        ASSERT_TRUE(answer(search, {{"list", c.list}, {"total", 2}}));
        auto* page = dynamic_cast<HVRCheckAllianceInfoDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(page ? page->getAllianceUid() : std::string(), c.opened);
        HVRNetController::shared()->clearRequestQueue();
    }
}

TEST_F(TerritoryTileTest, SeenFromAnotherKingdomEachRingHasOnlyItsOneButton) {
    // Viewing another server than the player's own overrides alliance and state when the buttons
    // are chosen.
    data()->playerInfo.viewServerId = 2;
    HVRSafeObject<HVRTerritoryTile> fort(HVRTerritoryTile::create(put(14)));
    ASSERT_TRUE(reply({{"stat", 6}, {"territory", {{"allianceId", "a-1"}}}}));
    // At home this own fort in state 6 would show "1:7 2:11 3:4"; from abroad only the information
    // is left, moved to slot 1.
    EXPECT_EQ(ringOf(fort.get()), "1:11");
    fort->closeImmediately();
    HVRNetController::shared()->clearRequestQueue();
    HVRSafeObject<HVRTerritoryResourceTile> point(HVRTerritoryResourceTile::create(put(18)));
    ASSERT_TRUE(reply({{"territory", {{"allianceId", "a-1"}, {"stat", 1}}}}));
    // The same point would show "2:11 3:23" at home.
    EXPECT_EQ(ringOf(point.get()), "1:2");
    // Its bookmark is named with the title the ring shows, for the main tile.
    step();
    // The step before has set the title, which the bookmark takes as its name. The view comes back
    // as the base type, hence the cast to reach its index and name.
    HVROldBaseTile* bookmark = point->getFavoriteView();
    auto* favorite = dynamic_cast<HVRAddFavorite*>(bookmark);
    ASSERT_NE(favorite, nullptr);
    EXPECT_EQ(favorite->getTileIndex(), mainTile());
    EXPECT_EQ(favorite->getFavoriteName(), point->getTitle()->getString());
    // Player data is shared, so the home kingdom is put back for whatever runs next.
    data()->playerInfo.viewServerId = 1;
}

}  // namespace
