/*
 * Checks how territories change the tile table and the layers drawn over it: marking a range
 * square, building and removing a fort or super mine, drawing borders and names, and outlining the
 * zones of cities. A push here takes effect before the call returns, while animations move on
 * through run(), so the tests place their checks between steps of game time. The tile table, the
 * clicked tiles and the tagged child nodes share the tile index, which lets a test follow one tile
 * through them. The zone tests need no scene and call HVRConflictZones directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/HVRWorldCityInfo.h"
#include "Ext/GUI/HVRLabel.h"
#include "scene/world/HVRConflictZones.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "worldareas/AllianceAreaFixture.h"

using namespace engine;

namespace {

struct RangeCase {
    int range;
    int low, high;  ///< the marked x and y around (100, 100)
};

}  // namespace

TEST_F(AllianceAreaTest, RangeSquareMarksItsSideClampedAndClearsIt) {
    // The low edge is centre - range / 2 in whole numbers and the side is the range: 4 gives 100 -
    // 2 = 98 up to 98 + 3 = 101, so an even range reaches one tile less to the high side. Ranges
    // below 1 count as 1, and 100000 is cut to 99, from 100 - 49 = 51 to 149.
    const RangeCase cases[] = {
        {5, 98, 102}, {4, 98, 101}, {1, 100, 100}, {2, 99, 100}, {0, 100, 100}, {-7, 100, 100},
        {99, 51, 149}, {100000, 51, 149},
    };
    const uint32_t centre = indexOf(100, 100);
    for (const RangeCase& c : cases) {
        world()->cityTable.clear();
        scene()->initAAreaBlankInfo(static_cast<int>(centre), c.range, true);
        int marked = 0;
        for (const auto& entry : world()->cityTable) {
            const HVRWorldCityInfo& info = entry.second;
            if (!info.inAllianceArea) continue;
            ++marked;
            EXPECT_TRUE(info.inOwnAllianceArea);
            EXPECT_GE(info.point.x, c.low) << c.range;
            EXPECT_LE(info.point.x, c.high) << c.range;
            EXPECT_GE(info.point.y, c.low) << c.range;
            EXPECT_LE(info.point.y, c.high) << c.range;
        }
        // The bounds alone would pass with holes in the square; the count shows that it is filled.
        // Range 4 must mark 4 * 4 = 16 tiles.
        const int side = c.high - c.low + 1;
        EXPECT_EQ(marked, side * side) << c.range;
        scene()->resetAAreaInfo(static_cast<int>(centre), c.range);
        for (const auto& entry : world()->cityTable) EXPECT_FALSE(entry.second.inAllianceArea) << c.range;
    }
}

TEST_F(AllianceAreaTest, RangeSquareAtTheMapsCornerStaysOnTheMap) {
    world()->cityTable.clear();
    world()->cityTable[indexOf(0, 0)].setInfo(indexOf(0, 0));
    world()->cityTable[indexOf(0, 0)].territoryState = AAREA_STATE_3;
    scene()->initAAreaBlankInfo(static_cast<int>(indexOf(0, 0)), 100000, false);
    int marked = 0;
    for (const auto& entry : world()->cityTable) {
        ASSERT_GE(entry.first, 1u);
        ASSERT_LE(entry.first, HVRWorldCityInfo::kMaxIndex);
        if (!entry.second.inAllianceArea) continue;
        ++marked;
        EXPECT_FALSE(entry.second.inOwnAllianceArea);
        EXPECT_TRUE(entry.second.inEstablishedArea);  // "tstat" 3
    }
    // The cut range of 99 would run from -49 to 49; the map keeps 0 to 49, which is 50 on both
    // axes. A negative x folded into the row before could have a valid index and would show up in
    // this count.
    EXPECT_EQ(marked, 50 * 50);
}

TEST_F(AllianceAreaTest, TerritoryRemovalClearsTheSquareThenAsksForTheAreaOnce) {
    const uint32_t main = indexOf(602, 602);
    // (601, 600) lies in the range square 600 to 604 around (602, 602) but outside the fort's own
    // four tiles.
    const uint32_t inside = indexOf(601, 600);
    scene()->doAllianceArea(1, main, false, 0);
    run(5);
    scene()->initAAreaBlankInfo(static_cast<int>(main), 5, true);
    world()->cityTable[inside].taid = "a-1";
    world()->cityTable[inside].tdirection = "1_lt";
    Node* labels = Node::create();
    labels->addChild(Node::create());
    scene()->getLowerChild(HVRWorldScene::kLowerBorderNames)->addChild(labels, 0, static_cast<int>(inside));
    scene()->getLowerChild(HVRWorldScene::kLowerBorder)->addChild(Sprite::create(), 0, static_cast<int>(inside));
    const int requests = waitingCount("world.get");

    push("push.territory.cancel", {{"pointId", main}, {"range", 5}});
    const HVRWorldCityInfo& cleared = world()->cityTable[inside];
    EXPECT_FALSE(cleared.inAllianceArea);
    EXPECT_TRUE(cleared.taid.empty());
    EXPECT_TRUE(cleared.tdirection.empty());
    EXPECT_EQ(scene()->getLowerChild(HVRWorldScene::kLowerBorderNames)->getChildByTag(static_cast<int>(inside)), nullptr);
    EXPECT_EQ(scene()->getLowerChild(HVRWorldScene::kLowerBorder)->getChildByTag(static_cast<int>(inside)), nullptr);
    // A fort covers two by two tiles with the main tile at the highest x and y: -1 steps one
    // column back, -1201 one row, -1202 both. A parentCityIndex of -1 means no parent.
    for (uint32_t tile : {main, main - 1, main - 1201, main - 1202}) {
        EXPECT_EQ(world()->cityTable[tile].cityType, 0) << tile;
        EXPECT_EQ(world()->cityTable[tile].parentCityIndex, -1) << tile;
    }
    EXPECT_TRUE(clicked(main));
    // Removal holds the main tile for between 1.75 and 2.25 seconds. The area is asked for when
    // the hold ends, and not while the animation still plays.
    run(1.75f);
    EXPECT_TRUE(clicked(main));
    EXPECT_EQ(waitingCount("world.get"), requests);
    run(0.5f);
    EXPECT_FALSE(clicked(main));
    EXPECT_EQ(waitingCount("world.get"), requests + 1);
    EXPECT_EQ(scene()->getLowerLayer()->getChildByTag(static_cast<int>(main)), nullptr);
}

TEST_F(AllianceAreaTest, SuperMineRemovalAsksForNoArea) {
    const uint32_t main = indexOf(602, 602);
    push("push.territory.resource.create", {{"tid", main}, {"type", 4}});
    run(5);
    const int requests = waitingCount("world.get");
    push("push.territory.resource.cancel", {{"pointId", main}});
    EXPECT_EQ(world()->cityTable[main].cityType, 0);
    run(2.5f);
    EXPECT_FALSE(clicked(main));
    EXPECT_EQ(waitingCount("world.get"), requests);
}

TEST_F(AllianceAreaTest, BuildHoldsItsTileUntilTheLandingThenDrawsStateOne) {
    const uint32_t main = indexOf(605, 603);
    push("push.territory.create", {{"tid", main}});
    for (uint32_t tile : {main, main - 1, main - 1201, main - 1202}) {
        const HVRWorldCityInfo& info = world()->cityTable[tile];
        EXPECT_EQ(info.cityType, 14) << tile;
        EXPECT_EQ(info.tileKind, 9) << tile;
        EXPECT_EQ(info.parentCityIndex, static_cast<int>(main)) << tile;
    }
    Node* animated = scene()->getLowerLayer()->getChildByTag(static_cast<int>(main));
    ASSERT_NE(animated, nullptr);
    const Vec2 rest = HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(605, 603)) + Vec2(0, 6);
    // The building starts 50 above its resting place, is still there after 2.5 seconds, has landed
    // by 4.25 and gives way to a drawn tile by 4.75.
    EXPECT_EQ(animated->getPosition(), rest + Vec2(0, 50));
    run(2.5f);
    EXPECT_EQ(animated->getPosition(), rest + Vec2(0, 50));
    run(1.75f);
    EXPECT_EQ(animated->getPosition(), rest);
    EXPECT_TRUE(clicked(main));
    world()->cityTable[main].territoryState = AAREA_STATE_4;  // a state push while it lands
    run(0.5f);
    EXPECT_FALSE(clicked(main));
    EXPECT_EQ(scene()->getLowerLayer()->getChildByTag(static_cast<int>(main)), nullptr);
    // The end of the landing writes state 1 over the 4 set in between.
    EXPECT_EQ(world()->cityTable[main].territoryState, 1);
    // Drawn as a tile again: its building stands at the main tile.
    EXPECT_NE(scene()->getLowerChild(HVRWorldScene::kLowerNode3)->getChildByTag(static_cast<int>(main)), nullptr);
}

TEST_F(AllianceAreaTest, SuperMinePushRoutedOnlyWithTheResourceSwitchAtTwo) {
    const uint32_t main = indexOf(606, 606);
    data()->territoryResourceSwitch = 1;
    push("push.territory.resource.create", {{"tid", main}, {"type", 4}});
    EXPECT_FALSE(clicked(main));
    // count() looks without creating; the subscript would insert the very record that must be
    // absent.
    EXPECT_EQ(world()->cityTable.count(main), 0u);
    data()->territoryResourceSwitch = 2;
    push("push.territory.resource.create", {{"tid", main}, {"type", 4}});
    EXPECT_TRUE(clicked(main));
    EXPECT_EQ(world()->cityTable[main].cityType, 18);
    EXPECT_EQ(world()->cityTable[main].superMineResource, 4);
    EXPECT_EQ(HVRWorldScene::getPicIdByCityInfo(world()->cityTable[main]), 44993);
}

TEST_F(AllianceAreaTest, TileIndexOutsideTheMapChangesNothing) {
    // Valid indexes run from 1 to 1201 * 1201 = 1442401, so 1442402 is the first one too many.
    // Text that is no whole number is refused as well.
    for (const char* bad : {"0", "1442402", "-5", "1.5", "abc", "", "1e12"}) {
        const size_t records = world()->cityTable.size();
        push("push.territory.create", {{"tid", bad}});
        push("push.territory.resource.create", {{"tid", bad}, {"type", 1}});
        push("push.territory.cancel", {{"pointId", bad}, {"range", 5}});
        push("push.territory.resource.cancel", {{"pointId", bad}});
        EXPECT_TRUE(scene()->clickedTiles.empty()) << bad;
        EXPECT_EQ(world()->cityTable.size(), records) << bad;
    }
}

TEST_F(AllianceAreaTest, BorderDrawingLeavesAFilledLabelNodeAlone) {
    const uint32_t main = indexOf(600, 600);
    world()->cityTable[main].setInfo(main);
    world()->cityTable[main].tname = "Wolves";
    world()->cityTable[main].tabbr = "WLF";
    Node* names = scene()->getLowerChild(HVRWorldScene::kLowerBorderNames);

    scene()->addAllianceArea(static_cast<int>(main), true);
    Node* labels = names->getChildByTag(static_cast<int>(main));
    ASSERT_NE(labels, nullptr);
    EXPECT_FALSE(labels->isVisible());
    ASSERT_EQ(labels->getChildrenCount(), 36u);
    auto* first = dynamic_cast<HVRLabel*>(labels->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "(WLF)Wolves");
    Node* holder = scene()->getLowerChild(HVRWorldScene::kLowerBorder)->getChildByTag(static_cast<int>(main));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 44u);
    // Eleven pieces a side in side order, leaning with the map's diagonals.
    const float lean[] = {-26.5f, 26.5f, -26.5f, 26.5f};
    // 44 pieces are 4 sides of 11, so i / 11 is the side: 0 to 10 give 0, 33 to 43 give 3.
    for (size_t i = 0; i < holder->getChildrenCount(); ++i)
        EXPECT_FLOAT_EQ(holder->getChildren().at(i)->getSkewY(), lean[i / 11]) << i;

    // Again over the filled node: the border is made anew, the labels are not added twice.
    scene()->addAllianceArea(static_cast<int>(main), false);
    EXPECT_EQ(names->getChildByTag(static_cast<int>(main)), labels);
    EXPECT_EQ(labels->getChildrenCount(), 36u);
    EXPECT_EQ(scene()->getLowerChild(HVRWorldScene::kLowerBorder)->getChildrenCount(), 1u);
}

TEST_F(AllianceAreaTest, NameLabelsShowNearTheWindowOnlyWhileAFingerIsDown) {
    Node* names = scene()->getLowerChild(HVRWorldScene::kLowerBorderNames);
    Node* far = Node::create();
    Node* near = Node::create();
    names->addChild(far, 0, 1);
    names->addChild(near, 0, 2);
    // Both nodes sit at half the window's height, so x alone decides. 200 left of the window still
    // counts as near and 300 does not; the conversion keeps these distances true whatever the
    // layer's own position.
    const float y = scene()->winSize.height / 2;
    far->setPosition(names->convertToNodeSpace(Vec2(-300, y)));
    near->setPosition(names->convertToNodeSpace(Vec2(-200, y)));
    scene()->onShowAAreaLb(true);
    EXPECT_FALSE(far->isVisible());
    EXPECT_TRUE(near->isVisible());
    scene()->onShowAAreaLb(false);
    EXPECT_FALSE(near->isVisible());
}

// --- the influence zones ---

namespace {

// A city with this shape claims a single tile, which keeps the piece counts small enough to work
// out by hand.
HVRConflictZones::Shape centreOnly() {
    int rows[12] = {};
    rows[5] = 1 << 6;  // row 6, bit 6: the city's own tile
    return HVRConflictZones::shapeOf(rows);
}

struct ZoneCase {
    const char* name;
    std::vector<HVRConflictZones::City> cities;
    size_t pieces;
};

}  // namespace

// A tile is four sub-cells wide and marks three of them, leaving one as a gap. Neighbours of one
// alliance fill that gap: 7 x 3 marked cells give 8 x 4 = 32 vertex cells less 6 x 2 closed ones,
// so 20 pieces. Two alliances keep the gap and get 12 + 12 = 24.
TEST(ConflictZonesTest, OutlinesJoinWithinAnAllianceAndKeepAGapBetweenAlliances) {
    // One tile: 3 x 3 marked sub-cells give 4 x 4 vertex cells, the 4 inner ones closed.
    const ZoneCase cases[] = {
        {"one tile", {{10, 10, 6, "a", 0, 1}}, 12},
        {"two tiles of one alliance", {{10, 10, 6, "a", 0, 1}, {11, 10, 6, "a", 0, 2}}, 20},
        {"two tiles of two alliances", {{10, 10, 6, "a", 0, 1}, {11, 10, 6, "b", 0, 2}}, 24},
        {"level 5 claims nothing", {{10, 10, 5, "a", 0, 1}}, 0},
    };
    const HVRConflictZones::Shape shape = centreOnly();
    for (const ZoneCase& c : cases) {
        HVRConflictZones zones;
        // The return type is spelled out because the lambda would otherwise return a copy of the
        // shape instead of a reference to it.
        zones.build(c.cities, [&shape](int) -> const HVRConflictZones::Shape& { return shape; });
        EXPECT_EQ(zones.pieces().size(), c.pieces) << c.name;
        for (const auto& piece : zones.pieces()) {
            // A total of 15 is a closed cell and 0 an empty one; neither has an outline to draw.
            EXPECT_NE(piece.total, 15) << c.name;
            EXPECT_GT(piece.total, 0) << c.name;
        }
    }
}

TEST(ConflictZonesTest, ZonesAtTheEdgeStayOnTheMapAndOwnTilesWin) {
    int rows[12];
    for (int& row : rows) row = 0xFFF;
    const HVRConflictZones::Shape full = HVRConflictZones::shapeOf(rows);
    ASSERT_EQ(full.size(), 144u);
    HVRConflictZones zones;
    // A stronger city beside a weaker one's own tiles: those stay the weaker's.
    const std::vector<HVRConflictZones::City> cities = {{0, 0, 6, "weak", 0, 1}, {3, 3, 9, "strong", 0, 3607}};
    zones.build(cities, [&full](int) -> const HVRConflictZones::Shape& { return full; });
    for (const auto& piece : zones.pieces()) {
        // A key is sx + sy * kSubSide, and four sub-cells make a tile, hence the division by 4
        // before the comparison with the last tile, 1200.
        const int64_t sx = piece.key % HVRConflictZones::kSubSide, sy = piece.key / HVRConflictZones::kSubSide;
        EXPECT_LE(sx / 4, 1200);
        EXPECT_LE(sy / 4, 1200);
    }
    EXPECT_EQ(zones.allianceAt(1), "weak");             // (0, 0): the weaker city's own tile
    EXPECT_EQ(zones.allianceAt(2 + 2 * 1201 + 1), "strong");
    // Stepping left from row 1 to (-1, 1) would compute -1 + 1201 + 1 = 1201, which is the index
    // of (1200, 0).
    EXPECT_EQ(zones.allianceAt(1200 + 1), std::string());  // (1200, 0): no wrap from x 0 leftwards
}
