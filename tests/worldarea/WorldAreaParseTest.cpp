/*
 * Sends area replies through the scene and checks which are parsed, which tiles reach the city
 * table, and how those tiles are drawn over the following frames. A reply must carry the stamp of
 * the last request or a newer one; its tiles are then parsed on a worker, stored under their
 * index, and drawn at once or queued for update(). The tests read the table, the drawn list and
 * the parse counter after settle(). Indices run row by row over a grid 1201 wide, starting at 1,
 * and many expected values rest on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "command/WorldCommands.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRTilePopUps.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// A ring of the base alone over a tile: it holds the tile's record while it lives.
class HeldRing : public HVRBaseTile {
public:
    // Gives back an autoreleased ring, or null when initTile fails. A caller that wants to keep it
    // must retain it, and after the last reference is dropped it can live on until the frame ends.
    static HeldRing* create(HVRWorldCityInfo& info) {
        auto* ring = new HeldRing(info);
        return engine::autoreleasedOrNull(ring, ring->initTile());
    }

private:
    explicit HeldRing(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};


constexpr int64_t kNow = 1700000000;  // the fixture's device seconds

TEST_F(WorldAreaTest, RepliesOlderThanTheLastRequestOrWithoutAStampAreDroppedUnparsed) {
    // Set before the replies are built, as areaAt copies it into their stamp. 99 is then older and
    // dropped, while 100 is equal and accepted.
    scene()->lastRequestTime = 100;
    const json city = json::array({{{"i", indexOf(10, 10)}, {"t", 2}}});
    struct Case {
        const char* name;
        json params;
        bool parsed;
    };
    json stale = areaAt(city), missing = areaAt(city), current = areaAt(city);
    stale["timeStamp"] = 99;
    missing.erase("timeStamp");
    current["timeStamp"] = 100;
    const Case cases[] = {{"older", stale, false}, {"no stamp", missing, false}, {"the last request's", current, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the tile found afterwards can only come from this case's
        // reply.
        world()->cityTable.clear();
        const int before = scene()->parsesApplied();
        reply(c.params);
        EXPECT_EQ(scene()->parsesApplied() - before, c.parsed ? 1 : 0);
        EXPECT_EQ(tile(indexOf(10, 10)) != nullptr, c.parsed);
    }
}

TEST_F(WorldAreaTest, TheThroneFillsTheNineTilesAroundTheCentreWithItsIndex) {
    const uint32_t throne = indexOf(600, 600);
    reply(areaAt(json::array({{{"i", throne}, {"t", 10}}})));
    // A single tile in the reply must give the full 3 by 3 block. Each part keeps its own
    // cityIndex and points to the centre through parentCityIndex, so a tap on a part can be led
    // back to the throne.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
            const HVRWorldCityInfo* part = tile(indexOf(600 + dx, 600 + dy));
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->cityType, 10);
            EXPECT_EQ(part->parentCityIndex, static_cast<int>(throne));
            EXPECT_EQ(part->cityIndex, indexOf(600 + dx, 600 + dy));
        }
    }
    // Exactly nine: a reply of type 1 adds its tiles without blanking the window, unlike type 0.
    EXPECT_EQ(world()->cityTable.size(), 9u);
}

TEST_F(WorldAreaTest, FourTileBuildingsFillTheirPartsButNeverPastTheKingdomsEdge) {
    struct Case {
        const char* name;
        int x, y;
        std::set<uint32_t> filled;
    };
    // A building covers its anchor and the tiles at x - 1, y - 1 and both. At (600, 600) that is
    // 721201, 721200, 720000 and 719999. At x 0 the anchor 720601 minus 1 is 720600, a valid index
    // that belongs to (1200, 599) at the far end of the row before, so a check of the index range
    // alone would not catch it; x itself has to be checked.
    const Case cases[] = {
        {"inside", 600, 600, {721201, 721200, 720000, 719999}},
        {"x 0: nothing on the row before's end", 0, 600, {indexOf(0, 600), indexOf(0, 599)}},
        {"y 0", 600, 0, {indexOf(600, 0), indexOf(599, 0)}},
        {"the corner", 0, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world()->cityTable.clear();
        const uint32_t anchor = indexOf(c.x, c.y);
        // The owner is needed, because a city without one is skipped and would leave the table
        // empty.
        reply(areaAt(json::array({{{"i", anchor}, {"t", 1}, {"o", "Raider"}}}), c.x, c.y));
        std::set<uint32_t> stored;
        for (const auto& entry : world()->cityTable) {
            stored.insert(entry.first);
            EXPECT_EQ(entry.second.parentCityIndex, static_cast<int>(anchor)) << entry.first;
            EXPECT_EQ(entry.second.cityIndex, entry.first);
            EXPECT_EQ(entry.second.cityType, 1);
        }
        EXPECT_EQ(stored, c.filled);
    }
}

TEST_F(WorldAreaTest, TilesTheMapMustNotShowAreSkippedAndTheRestApplied) {
    // The camp rows are built around the device clock in seconds: a camp shows from "st" until
    // "rt", so one that ended a second ago and one that starts in ten seconds are both left out.
    const int64_t now = kNow;
    struct Case {
        const char* name;
        json tile;
        bool stored;
    };
    // The kingdom has 1201 x 1201 = 1442401 tiles and indices start at 1, so 0 and 1442402 are the
    // first values outside on either side.
    const Case cases[] = {
        {"a city without an owner", {{"i", indexOf(5, 5)}, {"t", 1}}, false},
        {"a city with one", {{"i", indexOf(5, 5)}, {"t", 1}, {"o", "Raider"}}, true},
        {"a camp past its end", {{"i", indexOf(5, 5)}, {"t", 6}, {"st", now - 100}, {"rt", now - 1}}, false},
        {"a camp before its start", {{"i", indexOf(5, 5)}, {"t", 6}, {"st", now + 10}, {"rt", now + 100}}, false},
        {"a camp in its time", {{"i", indexOf(5, 5)}, {"t", 6}, {"st", now - 10}, {"rt", now + 100}}, true},
        {"index 0", {{"i", 0}, {"t", 2}}, false},
        {"an index past the kingdom", {{"i", 1442402}, {"t", 2}}, false},
        {"a type above 24", {{"i", indexOf(5, 5)}, {"t", 25}}, false},
        {"a type the map does not show", {{"i", indexOf(5, 5)}, {"t", 12}}, false},
        {"a negative type", {{"i", indexOf(5, 5)}, {"t", -1}}, false},
        {"a texture without its direction", {{"i", indexOf(5, 5)}, {"t", 7}}, false},
        {"a texture with it", {{"i", indexOf(5, 5)}, {"t", 7}, {"tdirection", "l"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world()->cityTable.clear();
        // A good tile after the one tried: the rest of the reply still applies.
        reply(areaAt(json::array({c.tile, {{"i", indexOf(50, 50)}, {"t", 2}}})));
        EXPECT_EQ(tile(indexOf(5, 5)) != nullptr, c.stored);
        EXPECT_NE(tile(indexOf(50, 50)), nullptr);
    }
}

TEST_F(WorldAreaTest, WrappedElementsAreUnwrappedAndBadOnesSkipped) {
    // Here "points" is an array of texts, each holding a JSON array of its own. The broken ones
    // stand between two good ones, so the second tile is found only if a bad element is skipped
    // and does not end the loop.
    const json wrapped = json::array({json::array({{{"i", indexOf(1, 1)}, {"t", 2}}}).dump(), "", "x", "[3]", "[{\"i\":",
                                      json::array({{{"i", indexOf(2, 2)}, {"t", 2}}}).dump()});
    json params = areaAt(json::array());
    // Replaces the single text that areaAt puts there; the parse has to take both forms.
    params["points"] = wrapped;
    params["m"] = json::array({{{"uuid", "m-1"}, {"ownerType", 0}}});
    reply(params);
    EXPECT_NE(tile(indexOf(1, 1)), nullptr);
    EXPECT_NE(tile(indexOf(2, 2)), nullptr);
    EXPECT_EQ(world()->cityTable.size(), 2u);

    // Points that do not parse give no tiles; the marches still come and the hand-over runs.
    world()->cityTable.clear();
    json broken = params;
    // This time the one text as a whole is cut off, so no element can be rescued from it.
    broken["points"] = "[{\"i\": 5,";
    const int before = scene()->parsesApplied();
    reply(broken);
    EXPECT_TRUE(world()->cityTable.empty());
    // The counter goes up for a reply without tiles too: it counts hand-overs, not stored tiles.
    EXPECT_EQ(scene()->parsesApplied(), before + 1);
    EXPECT_TRUE(world()->marchViewActive);
    EXPECT_EQ(world()->marchs.count("m-1"), 1u);
}

TEST_F(WorldAreaTest, ARefreshBlanksTheWholeWindowBeforeApplyingTheReply) {
    world()->cityTable[indexOf(600, 600)].setInfo(indexOf(600, 600));
    world()->cityTable[indexOf(600, 600)].cityType = WORLD_CITY_CAMP;
    // Type 0 is a refresh. The reply names no tile, so the camp stored above must be blanked to
    // type 0 together with the rest of the window, or something that has left the map would stay
    // visible.
    reply(areaAt(json::array(), 600, 600, 0));
    EXPECT_EQ(world()->cityTable.size(), 592u);
    for (const auto& entry : world()->cityTable) EXPECT_EQ(entry.second.cityType, 0) << entry.first;
    // The pending list is shared with the worker that parses, so it is read under its mutex.
    std::lock_guard<std::mutex> lock(scene()->pendingMutex);
    // The blanked tiles are queued for drawing as well, as what was drawn there before has to go.
    EXPECT_EQ(scene()->pendingCities.size(), 592u);
}

TEST_F(WorldAreaTest, PendingTilesAreDrawnNearestFirstFortyOneAFrame) {
    // Fifty march camps around the centre, at distances 1 to 25 on two sides.
    json tiles = json::array();
    // Each distance occurs twice, once to the right on the same row and once on a row with a
    // smaller y, which gives the tie-break below something to decide.
    for (int d = 1; d <= 25; ++d) {
        tiles.push_back({{"i", indexOf(600 + d, 600)}, {"t", 2}});
        tiles.push_back({{"i", indexOf(600, 600 - d)}, {"t", 2}});
    }
    reply(areaAt(tiles));
    EXPECT_TRUE(scene()->isLoadingShown());
    EXPECT_TRUE(scene()->drawnCities().empty()) << "many tiles wait for the frames";

    // Calls update directly, one call for one frame. The first takes 41 of the 50 tiles: both of
    // distances 1 to 20 and one of distance 21. The second takes the remaining 9 and hides the
    // loading sign.
    scene()->update(0.016f);
    ASSERT_EQ(scene()->drawnCities().size(), 41u);
    EXPECT_TRUE(scene()->isLoadingShown());
    scene()->update(0.016f);
    ASSERT_EQ(scene()->drawnCities().size(), 50u);
    EXPECT_FALSE(scene()->isLoadingShown());
    EXPECT_FALSE(scene()->hasPendingCities);

    // Nearest first; of one distance the higher index first.
    const std::vector<uint32_t>& drawn = scene()->drawnCities();
    auto distance = [](uint32_t index) {
        // Undoes indexOf. For 721202 the steps are 721201 % 1201 = 601 and 721201 / 1201 = 600, so
        // the tile is (601, 600) at distance 1.
        const int x = static_cast<int>((index - 1) % 1201), y = static_cast<int>((index - 1) / 1201);
        return std::abs(x - 600) + std::abs(y - 600);
    };
    for (size_t k = 1; k < drawn.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_LE(distance(drawn[k - 1]), distance(drawn[k]));
        if (distance(drawn[k - 1]) == distance(drawn[k])) {
            // At distance 1 the tile 721202 to the right comes before 720000 on the row with the
            // smaller y.
            EXPECT_GT(drawn[k - 1], drawn[k]);
        }
    }
}

TEST_F(WorldAreaTest, ASingleTileIsDrawnAtOnce) {
    reply(areaAt(json::array({{{"i", indexOf(610, 600)}, {"t", 2}}})));
    // The hand-over itself draws a lone tile; no update call is needed and the loading sign stays
    // hidden.
    EXPECT_EQ(scene()->drawnCities(), std::vector<uint32_t>{indexOf(610, 600)});
    EXPECT_FALSE(scene()->hasPendingCities);
    EXPECT_FALSE(scene()->isLoadingShown());
}

TEST_F(WorldAreaTest, OfTwoRepliesInFlightOnlyTheNewerIsApplied) {
    scene()->callBackMapInfo(makeReply(areaAt(json::array({{{"i", indexOf(1, 1)}, {"t", 2}}}))));
    // Both replies carry the same stamp, so the stamp check lets both through. The later arrival
    // replaces the parse before it, and the counter shows that the first was never handed over.
    scene()->callBackMapInfo(makeReply(areaAt(json::array({{{"i", indexOf(2, 2)}, {"t", 2}}}))));
    settle();
    EXPECT_EQ(tile(indexOf(1, 1)), nullptr);
    EXPECT_NE(tile(indexOf(2, 2)), nullptr);
    EXPECT_EQ(scene()->parsesApplied(), 1);
}

TEST_F(WorldAreaTest, LeavingTheWorldStopsAParseUnderWay) {
    scene()->callBackMapInfo(makeReply(areaAt(json::array({{{"i", indexOf(1, 1)}, {"t", 2}}}))));
    // Cleared after the parse was started, so the reply had passed the entry check and has to be
    // stopped further on.
    world()->worldActive = false;
    settle();
    EXPECT_EQ(tile(indexOf(1, 1)), nullptr);
    EXPECT_EQ(scene()->parsesApplied(), 0);
}

TEST_F(WorldAreaTest, ANewCentreDropsFarRecordsButThoseAPopUpHolds) {
    // The limit is 60 tiles on each axis, not on the sum: (660, 540) is 60 away on both and stays,
    // while 661 and 539 are 61 away on one axis and go. (900, 900) is far outside and stays only
    // because of the ring.
    const uint32_t near = indexOf(660, 540), farX = indexOf(661, 600), farY = indexOf(600, 539), held = indexOf(900, 900);
    for (uint32_t index : {near, farX, farY, held}) world()->cityTable[index].setInfo(index);
    // The safe object keeps the ring alive beyond its autorelease until it is set to null below.
    HVRSafeObject<HVRBaseTile> ring(HeldRing::create(world()->cityTable[held]));
    ASSERT_TRUE(ring);
    // Far records go when the request is made; no reply is needed for it.
    scene()->requestArea(Vec2(600, 600), 1);
    EXPECT_NE(tile(near), nullptr);
    EXPECT_EQ(tile(farX), nullptr);
    EXPECT_EQ(tile(farY), nullptr);
    EXPECT_NE(tile(held), nullptr);
    ASSERT_FALSE(waiting().empty());
    EXPECT_EQ(waiting().back()->getCommand(), "world.get");
    EXPECT_EQ(scene()->lastRequestTime, static_cast<int>(kNow));

    // A refresh at the same centre keeps the table; the ring gone, its record may go.
    ring = nullptr;
    step();  // the autoreleased ring goes
    // The ring no longer protects the record here. It survives because a type 0 request drops
    // nothing, and the type 1 request after it removes it.
    scene()->requestArea(Vec2(600, 600), 0);
    EXPECT_NE(tile(held), nullptr);
    scene()->requestArea(Vec2(600, 600), 1);
    EXPECT_EQ(tile(held), nullptr);
}

TEST_F(WorldAreaTest, AClaimedReplyIsParsedEndToEnd) {
    auto* command = new WorldCommand(Vec2(600, 600), static_cast<int>(kNow), 1, 1);
    // Must match the stamp in the reply, or the scene would drop it before parsing.
    scene()->lastRequestTime = static_cast<int>(kNow);
    const json params = {{"timeStamp", kNow}, {"x", 600}, {"y", 600},
                         {"points", json::array({{{"i", indexOf(600, 600)}, {"t", 10}}}).dump()}};
    // True means the command recognised the reply as its own and passed it on. The reply has the
    // full envelope with "cmd" and "params" here, where the other tests hand the scene the params
    // directly.
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "world.get"}, {"params", params}})));
    // The test made the command with new and gives back its own reference.
    command->release();
    settle();
    // (599, 599) is a corner of the throne's block that the reply does not name, so finding it
    // proves that the parse ran to its end.
    ASSERT_NE(tile(indexOf(599, 599)), nullptr);
    EXPECT_EQ(tile(indexOf(599, 599))->parentCityIndex, static_cast<int>(indexOf(600, 600)));
}

}  // namespace

namespace {

TEST_F(WorldAreaTest, RepliesOneAfterAnotherKeepTheTableWhole) {
    json tiles = json::array();
    // Fills rows of 36 from x 582 to 617, two rows apart. Odd k are cities, whose parts reach onto
    // the camp to their left and the free row at y - 1, so tiles overlap and are written again in
    // each round.
    for (int k = 0; k < 500; ++k) {
        const int x = 582 + (k % 36), y = 589 + (k / 36) * 2;
        if (k % 2)
            tiles.push_back({{"i", indexOf(x, y)}, {"t", 1}, {"o", "Player" + std::to_string(k)}});
        else
            tiles.push_back({{"i", indexOf(x, y)}, {"t", 2}});
    }
    for (int round = 0; round < 40; ++round) {
        reply(areaAt(tiles));
        // Settling in each round means no reply is overtaken, so the count must be 1 after the
        // first and 40 after the last. A lost one stops the test at its round.
        ASSERT_EQ(scene()->parsesApplied(), round + 1);
    }
    // The 500 positions are all different, so at least that many records must be there; the extra
    // parts of the cities may add more.
    EXPECT_GE(world()->cityTable.size(), 500u);
}

}  // namespace
