/*
 * Sends march pushes through the push dispatcher and checks what they leave in the world model:
 * the march record, the tile-to-march index, the explore record of the start tile, the clock, the
 * shield end times and the hints on screen. A case builds its message from the defaults of own()
 * or other() plus a few overriding fields, sends it with push() and reads the record back through
 * march(). The world and player data are shared by all pushes of a test, so a loop that reuses a
 * uuid empties the march table first, and the clock test sets the time back before each case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "marchpush/MarchPushFixture.h"
#include "model/HVRExploreInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

using WorldMarchPushTest = MarchPushTest;

// Start, target, owner name and the two times are not passed here; they come from the defaults of
// other(), hence the expected kCity, kTarget, "Rival" and the span of 60000 ms.
TEST_F(WorldMarchPushTest, ANewMarchTakesEveryPushedValue) {
    push("push.world.march",
         other("m-1", {{"ouid", "u-9"}, {"mt", 50000}, {"tct", 3000}, {"team", "t-1"}, {"asn", "ABC"}, {"mType", 4},
                       {"tType", 2}, {"sType", 1}, {"tali", "XYZ"}, {"officer", "duke"}, {"color", 255000000},
                       {"monsterLevel", 7}, {"monsterCount", 3}, {"shili", 900}, {"honor", 12},
                       {"altarHeroId", "h-3"}, {"countryFlag", "DE"},
                       {"army", json::array({{{"armId", 4}, {"total", 100}, {"dead", 2}}})},
                       {"mt2", json::array({{{"mt", 20000}}, {{"mt", 30000}}})}}));
    HVRMarchInfo* m = march("m-1");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ownerUid, "u-9");
    EXPECT_EQ(m->startPointIndex, kCity);
    EXPECT_EQ(m->endPointIndex, kTarget);
    EXPECT_DOUBLE_EQ(m->startTime, kNow);
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 60000);
    // A pushed "mt" wins over the span of the two times: 50000 here, although "et" - "st" is
    // 60000.
    EXPECT_DOUBLE_EQ(m->marchTime, 50000);
    EXPECT_DOUBLE_EQ(m->rallyTime, 3000);
    EXPECT_EQ(m->team, "t-1");
    EXPECT_EQ(m->allianceShortName, "ABC");
    EXPECT_EQ(m->marchType, 4);
    EXPECT_EQ(m->targetType, 2);
    EXPECT_EQ(m->ownerType, 2);
    EXPECT_EQ(m->state, 1);
    EXPECT_EQ(m->ownerName, "Rival");
    EXPECT_EQ(m->targetAlliance, "XYZ");
    EXPECT_EQ(m->officer, "duke");
    // The colour is read as three decimal digits per channel: 255000000 is 255, 000, 000, which is
    // pure red.
    EXPECT_EQ(m->getMarchColor(), Color3B(255, 0, 0));
    EXPECT_EQ(m->monsterLevel, 7);
    EXPECT_EQ(m->monsterCount, 3);
    EXPECT_EQ(m->power, 900);
    EXPECT_EQ(m->honor, 12);
    EXPECT_EQ(m->altarHeroId, "h-3");
    EXPECT_EQ(m->countryFlag, "DE");
    // The lookup number is one above the pushed "armId": the entry sent with 4 is found under 5.
    EXPECT_EQ(m->getMarchSoldierInfo(5).total, 100);
    EXPECT_EQ(m->segments, (std::vector<int>{20000, 30000}));
    EXPECT_EQ(m->needRedraw, 1);
    EXPECT_EQ(m->displayState, -1) << "a new march has no pending view action";
    EXPECT_NE(m->marchTag, 0);

    // The next push of the march keeps its tag; what it leaves out takes its default.
    const int tag = m->marchTag;
    // Cleared by hand, so that the 1 expected at the end can only come from the second push.
    m->needRedraw = 0;
    push("push.world.march", other("m-1", {{"st", kNow + 1000}, {"et", kNow + 9000}}));
    // The same pointer has to come back: an update writes into the existing record and does not
    // replace it, so m stays usable below.
    EXPECT_EQ(march("m-1"), m);
    EXPECT_EQ(m->marchTag, tag);
    EXPECT_DOUBLE_EQ(m->marchTime, 8000) << "no \"mt\": \"et\" - \"st\"";
    EXPECT_DOUBLE_EQ(m->rallyTime, -1) << "no \"tct\"";
    EXPECT_EQ(m->team, "");
    EXPECT_EQ(m->countryFlag, "");
    EXPECT_EQ(m->power, 0);
    EXPECT_TRUE(m->segments.empty());
    EXPECT_EQ(m->needRedraw, 1);
}

// A null reply, a missing "uuid", an empty one and one that is an object are all dropped before a
// record is made. The last three carry an "oType", so only the uuid can be what stops them.
TEST_F(WorldMarchPushTest, APushWithoutAUuidChangesNothing) {
    PushBase::handleResponse(nullptr);
    push("push.world.march", {{"sp", kCity}, {"oType", 0}});
    push("push.world.march", {{"uuid", ""}, {"oType", 0}});
    push("push.world.march", {{"uuid", json::object()}, {"oType", 0}});
    EXPECT_TRUE(world()->marchs.empty());
}

// Without "oType" a new march is another player's and a known one keeps its owner: never the
// player's own by default.
TEST_F(WorldMarchPushTest, AMissingOwnerTypeNeverMakesAMarchOwn) {
    // own() fills in "oType" itself, so the key has to be erased to get a message without it.
    json unowned = own("new", {});
    unowned.erase("oType");
    push("push.world.march", unowned);
    EXPECT_EQ(march("new")->ownerType, 2);
    EXPECT_FALSE(queued("new"));

    push("push.world.march", own("mine", {}));
    // An unreadable owner type is tried on a march already known as own, where falling back to the
    // default for new marches would turn 0 into 2.
    json update = own("mine", {{"oType", "x"}});
    push("push.world.march", update);
    EXPECT_EQ(march("mine")->ownerType, 0) << "a value that is no number counts as missing";
    update.erase("oType");
    push("push.world.march", update);
    EXPECT_EQ(march("mine")->ownerType, 0);
    // A readable "oType" still changes a known march, so the owner is kept only for want of a
    // value and is not fixed by the first push.
    push("push.world.march", other("mine", {}));
    EXPECT_EQ(march("mine")->ownerType, 2);
}

// Only a push that makes a new outbound march moves the clock, when its start lies 1 to 10 s off.
TEST_F(WorldMarchPushTest, OnlyANewOutboundMarchSetsTheClock) {
    struct Case {
        const char* what;
        int64_t offset;   // "st" against the clock, ms
        int state;
        bool known;
        bool resets;
    };
    // Both limits are exclusive: 1001 and 9999 ms move the clock, 1000 and 10000 ms do not. The
    // last three rows use an offset inside the window, so only the state or the known uuid can
    // hold the clock still.
    const Case cases[] = {
        {"new, 5 s behind", -5000, 0, false, true},
        {"new, 5 s ahead", 5000, 0, false, true},
        {"new, 1.001 s behind", -1001, 0, false, true},
        {"new, 1 s behind", -1000, 0, false, false},
        {"new, 0.5 s behind", -500, 0, false, false},
        {"new, 9.999 s behind", -9999, 0, false, true},
        {"new, 10 s behind", -10000, 0, false, false},
        {"new, 20 s behind", -20000, 0, false, false},
        {"new at its target, 5 s behind", -5000, 1, false, false},
        {"new and returning, 5 s behind", -5000, 2, false, false},
        {"an update, 5 s behind", -5000, 0, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Without this, a clock moved by one case would shift the distance measured in the next.
        world()->resetTime(kNow);
        // The march table is not emptied in this loop, so each case needs a uuid of its own; a
        // repeated one would count as an update and never set the clock.
        const std::string uuid = "c-" + std::to_string(++n);
        // This first push starts at kNow, an offset of 0, so it makes the march known without
        // moving the clock itself.
        if (c.known) push("push.world.march", other(uuid, {}));
        push("push.world.march", other(uuid, {{"sType", c.state}, {"st", kNow + c.offset}}));
        // The clock takes over the start time as it is: for "5 s behind" it must read kNow - 5000.
        EXPECT_DOUBLE_EQ(world()->getTime(), c.resets ? kNow + c.offset : kNow) << c.what;
    }
}

struct TileCase {
    const char* what;
    json fields;
    int displayState;      // of the march after the push
    bool leftStationed;    // the march's old entry at kCity is gone
    bool stationedAtTarget;
    int overBackPosts;
};

// What a push does to the tile-to-march index, the explore record of its start and the drawing's
// next action.
TEST_F(WorldMarchPushTest, ArrivalsKeepTheTileIndexInStep) {
    // own() keeps kCity as the start even when "sType" is 2, so kCity is the tile a homecoming
    // march leaves. Display state 4 marks such a departure and 5 one from a field sent with
    // "empty"; the plain march home from a city stays at -1, while the one with "mType" 5 gets 4.
    const TileCase cases[] = {
        {"own outbound to a camp", {{"tType", 6}, {"mType", 0}}, -1, false, true, 0},
        {"own rally staying at a camp", {{"tType", 6}, {"mType", 4}, {"sType", 1}}, -1, false, true, 0},
        {"own march staying at a camp", {{"tType", 6}, {"mType", 0}, {"sType", 1}}, -1, false, false, 0},
        {"another's outbound to a camp", {{"tType", 6}, {"oType", 2}}, -1, false, false, 0},
        {"own march home from a camp", {{"tType", 6}, {"mType", 0}, {"sType", 2}}, 4, true, false, 1},
        // The rally leaves the camp: its tile stays free of it.
        {"own rally home from a camp", {{"tType", 6}, {"mType", 4}, {"sType", 2}}, 4, true, false, 1},
        {"own rally home from a city", {{"tType", 1}, {"mType", 5}, {"sType", 2}}, 4, true, false, 1},
        {"home from a territory", {{"tType", 14}, {"sType", 2}}, 4, true, false, 0},
        {"home from a super mine", {{"tType", 18}, {"sType", 2}}, 4, true, false, 0},
        {"home from a field", {{"tType", 3}, {"mType", 0}, {"sType", 2}}, 4, false, false, 0},
        {"home from an emptied field", {{"tType", 3}, {"mType", 0}, {"sType", 2}, {"empty", 1}}, 5, false, false, 0},
        {"home from a city", {{"tType", 1}, {"mType", 0}, {"sType", 2}}, -1, false, false, 0},
    };
    for (const TileCase& c : cases) {
        world()->marchs.clear();
        world()->stationedMarchTable.clear();
        // The start tile begins with an entry for this very march, so the test can tell an entry
        // that was removed from one that was left alone.
        world()->stationedMarchTable[kCity] = "m";
        HVRSafeObject<HVRExploreInfo>& camp = world()->monsterAttackTable[kCity];
        // A filled record with one result makes a reset visible: it must end unfilled with 0
        // results, or keep its 1 result when nothing is announced.
        camp = HVRExploreInfo::create();
        camp->filled = true;
        camp->results->addObject(Integer::create(1));
        // A new log in each round lets the count start from 0, so posts of earlier cases do not
        // add up.
        PostLog overBack({notice::kWorldMonsterOverBack});
        push("push.world.march", own("m", c.fields));
        EXPECT_EQ(march("m")->displayState, c.displayState) << c.what;
        EXPECT_EQ(stationedAt(kCity).empty(), c.leftStationed) << c.what;
        EXPECT_EQ(stationedAt(kTarget) == "m", c.stationedAtTarget) << c.what;
        EXPECT_EQ(overBack.count(), c.overBackPosts) << c.what;
        if (c.overBackPosts) {
            // The notice carries the start tile's index as decimal text, not the march's uuid.
            EXPECT_EQ(overBack.objectsOf(notice::kWorldMonsterOverBack), std::vector<std::string>{std::to_string(kCity)});
            EXPECT_FALSE(camp->filled) << c.what;
            EXPECT_EQ(camp->results->count(), 0u) << c.what;
        } else {
            EXPECT_EQ(camp->results->count(), 1u) << c.what;
        }
    }
}

TEST_F(WorldMarchPushTest, ABrokenShieldEndsOnlyItsOwnersProtection) {
    data()->playerInfo.protectTimeStamp = 5e12;
    data()->statusEndTimes[500001] = 7e12;
    world()->playerTileTable["Me"].protectEndTime = 5e12;
    push("push.world.march", other("r", {{"prt", 1}}));
    // An ended shield is stored as 2.0 on the tile but as 0 in the player's own data. at() throws
    // on a missing key, so an absent record fails the test and does not read as a default.
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Rival").protectEndTime, 2.0);
    EXPECT_DOUBLE_EQ(data()->playerInfo.protectTimeStamp, 5e12);
    EXPECT_DOUBLE_EQ(data()->statusEndTimes.at(500001), 7e12);
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Me").protectEndTime, 5e12);

    push("push.world.march", own("o", {{"prt", 1}}));
    EXPECT_DOUBLE_EQ(data()->playerInfo.protectTimeStamp, 0);
    // Only 500001 was given an end time above, yet all five statuses need an entry that reads 0.
    for (int status = 500000; status <= 500004; ++status) EXPECT_DOUBLE_EQ(data()->statusEndTimes.at(status), 0) << status;
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Me").protectEndTime, 2.0);
}

TEST_F(WorldMarchPushTest, OwnMarchesAreQueuedAndAnnounced) {
    // The log spans both pushes, so a list holding just "mine" also proves that the other player's
    // march was not announced.
    PostLog updates({notice::kMarchUpdate});
    push("push.world.march", other("theirs", {}));
    EXPECT_FALSE(queued("theirs"));
    push("push.world.march", own("mine", {}));
    EXPECT_TRUE(queued("mine"));
    EXPECT_EQ(updates.objectsOf(notice::kMarchUpdate), std::vector<std::string>{"mine"});
}

TEST_F(WorldMarchPushTest, OwnArrivalsShowTheirHints) {
    push("push.world.march", own("scout", {{"sType", 2}, {"tType", 1}, {"mType", 1}}));
    ASSERT_EQ(shownHintCards().size(), 1u);
    EXPECT_EQ(shownFlyHint()->getTitleText()->getString(), "Scouted");
    EXPECT_EQ(shownHintText(), "Me scouted");
    // The cards stay until removed; without this the emptiness check below would still find the
    // scout's.
    removeHintCards();

    push("push.world.march", other("scout-2", {{"sType", 2}, {"tType", 1}, {"mType", 1}}));
    push("push.world.march", own("attack", {{"sType", 2}, {"tType", 1}, {"mType", 0}}));
    EXPECT_TRUE(shownHintCards().empty()) << "no hint for another's march, nor for an attack coming home";

    // This hint appears at "sType" 0, not on the way home, and takes its name from "fn".
    push("push.world.march", own("gone", {{"sType", 0}, {"mType", 10}, {"fn", "Friend"}}));
    EXPECT_EQ(march("gone")->displayState, -1);
    EXPECT_EQ(shownHintText(), "Friend left");
}

// Times that are no number or below 0 read as 0, legs below 0 as 0, arrays of the wrong kind as
// none: the march stands at its line's end, nowhere inf or NaN.
TEST_F(WorldMarchPushTest, BadTimesAndListsLeaveAFiniteMarchAtItsEnd) {
    // The texts "1e999", "inf" and "nan" matter because a plain text-to-double conversion can turn
    // them into values that are not finite, which then spread through every later sum.
    const json bad[] = {
        {{"st", "soon"}, {"et", -5}, {"mt", "x"}, {"tct", "later"}, {"mt2", "legs"}, {"army", "many"}},
        {{"st", -1e300}, {"et", "1e999"}, {"mt", -3}, {"mt2", json::array({{{"mt", -4000}}, {{"mt", "x"}}})},
         {"army", json::object({{"armId", 1}})}},
        {{"st", "nan"}, {"et", "inf"}, {"mt2", json::array({{{"mt", 0}}, {{"mt", 0}}})}},
    };
    for (const json& fields : bad) {
        world()->marchs.clear();
        push("push.world.march", own("bad", fields));
        HVRMarchInfo* m = march("bad");
        ASSERT_NE(m, nullptr) << fields.dump();
        for (double value : {m->startTime, m->endTime, m->marchTime})
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << fields.dump();
        // An unreadable "tct" ends up as -1, the same as one left out, and not as 0 like the other
        // times.
        EXPECT_TRUE(m->rallyTime == -1) << fields.dump();
        for (int leg : m->segments) EXPECT_GE(leg, 0) << fields.dump();
        EXPECT_TRUE(m->marchSoldiers.empty()) << fields.dump();
        const Vec2 a = world()->getViewPointByIndex(kCity), b = world()->getViewPointByIndex(kTarget);
        // Start and end both read as 0, so the trip has no length, and a share of the way worked
        // out by dividing by it would be inf or NaN.
        const Vec2 at = m->getCurrentPos(a, b, world()->getTime());
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << fields.dump();
        EXPECT_EQ(at, b) << "no time left: at its line's end; " << fields.dump();
        // These are new outbound marches, which may set the clock, but a start read as 0 lies far
        // outside the 1 to 10 s window.
        EXPECT_DOUBLE_EQ(world()->getTime(), kNow) << fields.dump();
    }
}

}  // namespace
