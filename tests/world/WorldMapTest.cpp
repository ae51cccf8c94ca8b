/*
 * Checks how the world controller numbers tiles, judges where a city may stand, measures distances
 * and turns server JSON into tile, player, activity and bookmark records. The tests set
 * configuration and player through data(), call world() or the controller's static functions, and
 * read the tables it fills. Tiles are numbered row by row from 1, so a kingdom tile is x + y *
 * 1201 + 1 and 0 means no tile. Some tests expect empty tables at their start, so no records may
 * carry over between tests.
 */
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorldMapTest : public WorldTest {};

// The last index is 1201 * 1201 = 1442401. Both 0 and 1442402 lie just outside the range and fall
// back to (1, 1), whose index is 1 + 1201 + 1 = 1203.
TEST_F(WorldMapTest, IndicesAndPointsMapBothWays) {
    struct Case {
        int64_t index;
        float x, y;
    };
    // Bad indices give the tile (1, 1), which maps back to its own index.
    const Case cases[] = {{1, 0, 0},   {1201, 1200, 0}, {1202, 0, 1}, {1442401, 1200, 1200},
                          {0, 1, 1},   {1442402, 1, 1}, {-3, 1, 1},   {INT_MAX, 1, 1}};
    for (const Case& c : cases) {
        const Vec2 p = world()->getPointByIndex(static_cast<int>(c.index));
        EXPECT_EQ(p, Vec2(c.x, c.y)) << c.index;
        const bool onMap = c.index >= 1 && c.index <= 1442401;
        const uint32_t back = HVRWorldController::getIndexByPoint(p);
        EXPECT_EQ(back, onMap ? static_cast<uint32_t>(c.index) : 1203u) << c.index;
    }
    struct PointCase {
        Vec2 point;
        uint32_t index;
    };
    // This direction answers 0 for a bad point instead of falling back to a tile. 1200.9 is cut to
    // 1200 and gives 1201, but -0.5 is refused although cutting would make it 0, so the sign has
    // to be tested before the fraction is dropped.
    const PointCase points[] = {{{1200.9f, 0}, 1201}, {{-0.5f, 3}, 0}, {{0, 1201}, 0}, {{1201, 0}, 0},
                                {{NAN, 2}, 0},        {{3, INFINITY}, 0}, {{2.7f, 1.2f}, 2 + 1441 + 1}};
    for (const PointCase& c : points)
        EXPECT_EQ(HVRWorldController::getIndexByPoint(c.point), c.index) << c.point.x << ", " << c.point.y;
}

TEST_F(WorldMapTest, SmallerMapsNumberTheirOwnTiles) {
    // Map type 2 takes its side from the first value: 10 tiles of 256 pixels make 2560. Rows then
    // hold 10 tiles, so index 12 is 11 = 1 * 10 + 1, the point (1, 1), and 101 is one past the
    // last of 100 tiles.
    data()->worldConfig.pveValues = {10, 20};
    world()->enterMap(2);
    EXPECT_EQ(world()->mapWidth, 10);
    EXPECT_EQ(world()->mapPixelWidth, 2560);
    EXPECT_FALSE(world()->isKingdomMap);
    EXPECT_EQ(world()->getPointByMapTypeAndIndex(12, 2), Vec2(1, 1));
    EXPECT_EQ(world()->getPointByIndexNew(101, -1, -1), Vec2(-1, -1));
    world()->enterMap(0);
    EXPECT_EQ(world()->getMapType(), 1);
    EXPECT_TRUE(world()->isKingdomMap);
    EXPECT_EQ(world()->getPointByMapTypeAndIndex(5, 2), Vec2(4, 0));
    // A side the configuration cannot mean stays on the map.
    data()->worldConfig.pveValues = {0, 99999};
    world()->enterMap(3);
    // The side falls back to the kingdom's 1201 tiles, so 1442401 is the last index again.
    EXPECT_EQ(world()->mapWidth, 1201);
    EXPECT_EQ(world()->getPointByIndexNew(1442401, -1, -1), Vec2(1200, 1200));
}

TEST_F(WorldMapTest, CitySettlesOnFourEmptyTilesOnly) {
    // A city covers its anchor (5, 5), index 6011, and the tiles to the left, above and diagonally
    // between: 6010, 4810 and 4809. An index without a record counts as empty ground.
    const uint32_t anchor = 5 + 5 * 1201 + 1;
    EXPECT_TRUE(world()->isCityCanSettle(anchor));
    // Too low, off the map, or at column 0 (its left tiles would wrap to the row above).
    for (uint32_t index : {1202u, 1u, 0u, 1442402u, 4000000000u, 1u + 5 * 1201})
        EXPECT_FALSE(world()->isCityCanSettle(index)) << index;
    // Looking up a tile with operator[] would insert a blank record, and the checks above would
    // then have filled the table.
    EXPECT_TRUE(world()->cityTable.empty()) << "the test must not add records";
    // The left tile is blocked by its terrain, then the diagonal one by its type. The terrain is
    // reset before the type is set, so each refusal has a single cause.
    world()->cityTable[anchor - 1].terrainType = "stop";
    EXPECT_FALSE(world()->isCityCanSettle(anchor));
    world()->cityTable[anchor - 1].terrainType = "space";
    world()->cityTable[anchor - 1202].cityType = WORLD_CITY_RESOURCE;
    EXPECT_FALSE(world()->isCityCanSettle(anchor));
    world()->cityTable[anchor - 1202].cityType = WORLD_CITY_EMPTY;
    EXPECT_TRUE(world()->isCityCanSettle(anchor));
}

TEST_F(WorldMapTest, BeginnersAreaByRingWidth) {
    struct Case {
        int ring;
        float x, y;
        bool forbidden;
    };
    // With ring 100 the closed area reaches 200 tiles from (600, 600), edge included: 800 is in,
    // while 801 and 399 are 201 away and out. Rings of 0 and 1 still close tiles near the centre.
    // Both axes count: with ring 1, (603, 603) is closed but (603, 630) is free.
    const Case cases[] = {{100, 600, 600, true},  {0, 600, 600, true},   {100, 800, 600, true},
                          {100, 801, 600, false}, {100, 600, 399, false}, {0, 700, 700, false},
                          {1, 627, 600, false},    {1, 603, 603, true},   {1, 603, 630, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HVRWorldController::isForbiddenPoint(Vec2(c.x, c.y), c.ring), c.forbidden)
            << c.ring << ": " << c.x << ", " << c.y;
    // A city anchored at (802, 601) covers (801, 600): free with R 100; at (801, 601) it covers (800, 600).
    data()->worldConfig.resKey = 100;
    EXPECT_FALSE(world()->isInFresherForbidenArea(802 + 601 * 1201 + 1));
    EXPECT_TRUE(world()->isInFresherForbidenArea(801 + 601 * 1201 + 1));
}

TEST_F(WorldMapTest, DistancesCountTheObjectsTiles) {
    struct Case {
        Vec2 a, b;
        bool aFour, bFour, bNine;
        float distance;
    };
    // A four-tile object extends from its point towards lower coordinates, so it shortens the way
    // only on that side: from (10, 14) it reaches row 13 and leaves 3 to row 10, while from (10,
    // 10) the way to row 14 stays 4. The nine-tile object is centred on its point.
    const Case cases[] = {
        {{10, 10}, {13, 14}, false, false, false, 5},
        {{10, 10}, {10, 14}, true, false, false, 4},   // a's own row is nearest
        {{10, 14}, {10, 10}, true, false, false, 3},   // (10, 13) of a
        {{10, 10}, {10, 14}, false, true, false, 3},   // (10, 13) of b
        {{10, 10}, {10, 14}, false, false, true, 3},   // the throne's 3 x 3
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HVRWorldController::getDistance(c.a, c.b, c.aFour, c.bFour, c.bNine), c.distance)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
}

TEST_F(WorldMapTest, TileRecordsFromWorldData) {
    data()->playerInfo.name = "Me";
    const double now = world()->getTime();
    // The controller's clock runs in milliseconds, while tile fields such as pt, st and rt carry
    // seconds.
    const int64_t s = static_cast<int64_t>(now / 1000);
    struct Case {
        const char* name;
        json tile;
        int cityType, tileKind;
    };
    // Time and hit points decide whether an object is still there. A resource 60 seconds past its
    // rt stays while o names somebody, and otherwise becomes an empty tile of kind -1. A monster
    // inside its window with 0 hit points turns empty too, as does a camp whose st is 5 seconds
    // ahead.
    const Case cases[] = {
        {"empty with decoration", {{"i", 10}, {"t", 0}, {"t1", "3"}}, 0, 30},
        {"own city", {{"i", 11}, {"t", 1}, {"o", "Me"}, {"l", 9}, {"pt", s + 5}}, 1, 6},
        {"resource alive", {{"i", 12}, {"t", 3}, {"t1", "2"}, {"v", 500}, {"rt", s + 60}}, 3, 2},
        {"resource past, gathered", {{"i", 13}, {"t", 3}, {"t1", "2"}, {"v", 500}, {"rt", s - 60}, {"o", "X"}}, 3, 2},
        {"resource past, nobody", {{"i", 14}, {"t", 3}, {"t1", "2"}, {"v", 500}, {"rt", s - 60}}, 0, -1},
        {"monster without hit points", {{"i", 15}, {"t", 9}, {"t1", "m7"}, {"st", s - 5}, {"rt", s + 5}, {"mchp", 0}, {"mmhp", 80}}, 0, -1},
        {"camp out of its window", {{"i", 16}, {"t", 6}, {"t1", "0"}, {"st", s + 5}, {"rt", s + 50}}, 0, -1},
        {"camp in its window", {{"i", 17}, {"t", 6}, {"t1", "0"}, {"st", s - 5}, {"rt", s + 50}}, 6, 8},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(world()->applyTile(c.tile, false)) << c.name;
        const HVRWorldCityInfo& t = world()->cityTable.at(c.tile["i"].get<uint32_t>());
        EXPECT_EQ(t.cityType, c.cityType) << c.name;
        EXPECT_EQ(t.tileKind, c.tileKind) << c.name;
        EXPECT_EQ(t.point, world()->getPointByIndex(c.tile["i"].get<int>())) << c.name;
    }
    // A record that turned empty still holds the monster fields it was sent.
    const HVRWorldCityInfo& monster = world()->cityTable.at(15);
    EXPECT_EQ(monster.monsterId, "m7");
    EXPECT_EQ(monster.monsterMaxHp, 80);
    EXPECT_EQ(world()->cityTable.at(17).campText, "");
    EXPECT_EQ(world()->playerTileTable.at("Me").relation, 0);
    EXPECT_EQ(world()->playerTileTable.at("Me").level, 9);
    EXPECT_EQ(world()->playerTileTable.at("Me").countryFlag, "UN");
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Me").protectEndTime, (s + 5) * 1000.0);
}

TEST_F(WorldMapTest, TileDefaultsAndSubTiles) {
    ASSERT_TRUE(world()->applyTile({{"i", 20}, {"t", 14}, {"taid", "a-1"}, {"tid", 4}, {"tdirection", "n"}}, false));
    // This reference is read again after later applyTile calls, so a repeated index has to update
    // its record in place; erasing and inserting it again would leave the reference dangling.
    HVRWorldCityInfo& fort = world()->cityTable.at(20);
    EXPECT_EQ(fort.tlv, -1);
    // A missing time is -1 second and goes through the same step to milliseconds, hence -1000.
    EXPECT_DOUBLE_EQ(fort.territoryUpdateTime, -1000);
    EXPECT_EQ(fort.territoryState, -1);
    // With true the tile is accepted but leaves the record's own taid, tid and tdirection alone.
    // With false the record is rewritten, so a field left out returns to its default, as tid does
    // below.
    ASSERT_TRUE(world()->applyTile({{"i", 20}, {"t", 14}, {"taid", "a-2"}, {"tid", 9}}, true));
    EXPECT_EQ(fort.taid, "a-1");
    EXPECT_EQ(fort.tid, 4);
    EXPECT_EQ(fort.tdirection, "n");
    ASSERT_TRUE(world()->applyTile({{"i", 20}, {"t", 14}}, false));
    EXPECT_EQ(fort.tid, -1);
}

TEST_F(WorldMapTest, BadTilesChangeNothing) {
    const json bad[] = {{{"t", 1}},          {{"i", 0}, {"t", 1}},           {{"i", 1442402}, {"t", 1}},
                        {{"i", -4}, {"t", 1}}, {{"i", "12"}, {"t", 1}},      {{"i", 1e30}, {"t", 1}},
                        json::array(),        json("tile")};
    for (const json& tile : bad) EXPECT_FALSE(world()->applyTile(tile, false)) << tile.dump();
    EXPECT_TRUE(world()->cityTable.empty());
    EXPECT_TRUE(world()->playerTileTable.empty());
    // Numbers out of range fall back to the defaults instead of wrapping.
    ASSERT_TRUE(world()->applyTile({{"i", 30}, {"t", 9}, {"mmhp", 1e20}, {"tlv", 99999999999LL}}, false));
    EXPECT_EQ(world()->cityTable.at(30).monsterMaxHp, 1);
    EXPECT_EQ(world()->cityTable.at(30).tlv, -1);
}

TEST_F(WorldMapTest, NumbersThatAreNoTypeOrStateGiveTheDefaults) {
    struct Case {
        const char* name;
        json tile;
        WorldCityType cityType;
        AAreaState territoryState, superMineState;
    };
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1 and a plain cast would turn the tile into a
    // city. State 0 is a real state, distinct from none, and 6 is the last one accepted.
    const Case cases[] = {
        {"a type to come", {{"i", 50}, {"t", 25}, {"o", "Future"}}, WORLD_CITY_EMPTY, AAREA_STATE_NONE, AAREA_STATE_NONE},
        {"a negative type", {{"i", 51}, {"t", -1}}, WORLD_CITY_EMPTY, AAREA_STATE_NONE, AAREA_STATE_NONE},
        {"a type beyond int", {{"i", 52}, {"t", 4294967297LL}}, WORLD_CITY_EMPTY, AAREA_STATE_NONE, AAREA_STATE_NONE},
        {"a type without values", {{"i", 53}, {"t", 20}}, WORLD_CITY_TYPE_20, AAREA_STATE_NONE, AAREA_STATE_NONE},
        {"a fort's last state", {{"i", 54}, {"t", 14}, {"tstat", 6}}, WORLD_CITY_ALLIANCE_FORT, AAREA_STATE_6,
         AAREA_STATE_NONE},
        {"a fort's state to come", {{"i", 55}, {"t", 14}, {"tstat", 7}}, WORLD_CITY_ALLIANCE_FORT, AAREA_STATE_NONE,
         AAREA_STATE_NONE},
        {"a mine's negative state", {{"i", 56}, {"t", 18}, {"trstat", -2}}, WORLD_CITY_SUPER_MINE, AAREA_STATE_NONE,
         AAREA_STATE_NONE},
        {"a mine's first state", {{"i", 57}, {"t", 18}, {"trstat", 0}}, WORLD_CITY_SUPER_MINE, AAREA_STATE_NONE,
         AAREA_STATE_0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world()->applyTile(c.tile, false));
        const HVRWorldCityInfo& t = world()->cityTable.at(c.tile["i"].get<uint32_t>());
        EXPECT_EQ(t.cityType, c.cityType);
        EXPECT_EQ(t.territoryState, c.territoryState);
        EXPECT_EQ(t.superMineState, c.superMineState);
    }
    // The small-kingdom buildings and their activities; every other type has the throne's.
    const std::pair<int, WorldActivityType> activities[] = {
        {21, WORLD_ACT_KING_BUILD_1}, {24, WORLD_ACT_KING_BUILD_4}, {10, WORLD_ACT_THRONE}, {25, WORLD_ACT_THRONE}};
    // Index 60 is written again in each round, so the activity has to follow the newest type.
    for (const auto& [type, activity] : activities) {
        ASSERT_TRUE(world()->applyTile({{"i", 60}, {"t", type}}, false));
        EXPECT_EQ(world()->cityTable.at(60).getWorldActType(), activity) << type;
    }
}

TEST_F(WorldMapTest, ThroneOnTheHomeServerFeedsItsActivity) {
    data()->playerInfo.serverId = 3;
    data()->playerInfo.viewServerId = 3;
    const int64_t s = static_cast<int64_t>(world()->getTime() / 1000);
    ASSERT_TRUE(world()->applyTile({{"i", 40}, {"t", 10}, {"opt", s - 100}, {"st", s - 10}, {"et", s + 100}}, false));
    ASSERT_EQ(world()->activityTable.count(WORLD_ACT_THRONE), 1u);
    EXPECT_DOUBLE_EQ(world()->activityTable.at(WORLD_ACT_THRONE).endTime, (s + 100) * 1000.0);
    EXPECT_EQ(world()->cityTable.at(40).thronePicture, "301");
    // The player now views server 4 from home server 3: the tile is still recorded, but its
    // activity stays out of the table.
    data()->playerInfo.viewServerId = 4;
    ASSERT_TRUE(world()->applyTile({{"i", 41}, {"t", 22}, {"opt", s}}, false));
    EXPECT_EQ(world()->activityTable.count(WORLD_ACT_KING_BUILD_2), 0u);
    EXPECT_EQ(world()->cityTable.at(41).getWorldActType(), 8);
}

TEST_F(WorldMapTest, BookmarksByKeyAndFourTiles) {
    // The key is server * 10000000 + point. The largest kingdom index, 1442401, is below that
    // factor, so equal tiles on two servers get different keys.
    EXPECT_DOUBLE_EQ(HVRWorldController::getFavoriteKey(7, 2), 20000007);
    // The second entry has neither point nor server and is still kept, which makes the two records
    // counted below.
    Array* list = static_cast<Array*>(replyValue(json::array(
        {{{"point", 1300}, {"name", "home"}, {"type", 1}, {"server", 2}, {"createTime", 55}}, {{"name", "x"}}})));
    world()->onFavoriteInfoCallback(NetResult::createWithSuccess(list));
    ASSERT_EQ(world()->favoriteTable.count(HVRWorldController::getFavoriteKey(1300, 2)), 1u);
    const HVRFavoriteInfo& mark = world()->favoriteTable.at(HVRWorldController::getFavoriteKey(1300, 2));
    EXPECT_EQ(mark.name, "home");
    EXPECT_EQ(mark.point, world()->getPointByIndex(1300));
    EXPECT_EQ(mark.createTime, 55);
    // A failed reply leaves the table as it was.
    world()->onFavoriteInfoCallback(NetResult::create(NetResult::kServerError, list));
    EXPECT_EQ(world()->favoriteTable.size(), 2u);
    HVRWorldCityInfo anchor;
    anchor.setCityIndex(1301);
    EXPECT_FALSE(world()->isInFavorite(anchor, 2));
    // The neighbours are searched from parentCityIndex: 1301 - 1 = 1300 is the bookmarked tile.
    // The city index alone finds nothing.
    anchor.parentCityIndex = 1301;
    EXPECT_TRUE(world()->isInFavorite(anchor, 2)) << "the left neighbour is bookmarked";
    EXPECT_FALSE(world()->isInFavorite(anchor, 3));
}

}  // namespace
