/*
 * Checks the maze grids that one shared controller keeps per camp: the arithmetic between cell
 * numbers and places, when a maze is replaced, and how land grows. Cells of the 100 x 100 grid are
 * numbered from 1, row by row. Building goes in order: resetMap leaves the permitted cells at 0,
 * then addTileFourLand lays land and turns it into vertex sums and a short list of marked
 * vertices. The getters return references, so tests plant values straight into the controller's
 * state, and reseeding makes the random growth repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/HVRExploreInfo.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "scene/world/HVRMazeController.h"
#include "scene/world/HVRWorldController.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kCamp = 700123;

class MazeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        maze()->seedRandom(7);
    }
    static HVRMazeController* maze() { return HVRMazeController::getInstance(); }
    // Gives the camp one more monster-search record.
    static void addRecord(int tile = kCamp) {
        // The reference matters: a missing entry is created in the table itself, so later calls
        // for the same tile add to one growing result list.
        auto& camp = HVRWorldController::getInstance()->monsterAttackTable[static_cast<uint32_t>(tile)];
        if (!camp) camp = HVRExploreInfo::create();
        camp->results->addObject(HVRMonsterSearchResultInfo::create());
    }
    // The 54 cells land may take: columns 45..54, rows 46..47 widening to six rows.
    static std::set<int> area() {
        std::set<int> cells;
        // Each column is a run of rows. Column 45 has rows 46..47, column 46 has 45..48 and column
        // 47 has 44..49; from column 48 on, the run stays six long and slides down one row per
        // column, ending at 51..56 in column 54. That makes 2 + 4 + 8 * 6 = 54 cells.
        for (int x = 45; x <= 54; ++x) {
            const int i = x - 45;
            const int first = i <= 2 ? 46 - i : i + 42, count = i <= 2 ? 2 * i + 2 : 6;
            for (int y = first; y < first + count; ++y) cells.insert(y * 100 + x + 1);
        }
        return cells;
    }
    static std::set<int> keys(const std::map<int, int>& map) {
        std::set<int> out;
        for (const auto& entry : map) out.insert(entry.first);
        return out;
    }
};

TEST(MazeGridTest, IndicesAndPlaces) {
    struct Case {
        int index;
        Vec2 pos;
        Vec2 real;
    } cases[] = {{1, {0, 0}, {0, 3400}},          {10000, {99, 99}, {0, -3332}},
                 {5051, {50, 50}, {0, 0}},        {5052, {51, 50}, {68, -34}},
                 {5151, {50, 51}, {-68, -34}},    {0, {-1, -1}, {0, 3468}}};
    for (const Case& c : cases) {
        EXPECT_EQ(HVRMazeController::getPosByIndex(c.index), c.pos) << c.index;
        EXPECT_EQ(HVRMazeController::getRealPosByIndex(c.index), c.real) << c.index;
        // Index 0 has no way back: its place (-1, -1) would give -1 * 100 - 1 + 1 = -100 by the
        // formula the other cases follow.
        if (c.index > 0) {
            EXPECT_EQ(HVRMazeController::getIndexByPos(c.pos), c.index);
        }
    }
    EXPECT_EQ(HVRMazeController::getPosByIndex(-5), Vec2(-1, -1));
    // The sum is truncated, not each coordinate: 1.5 * 100 + 2.9 + 1 = 153.9 gives 153, while
    // cutting the coordinates first would give 103.
    EXPECT_EQ(HVRMazeController::getIndexByPos(Vec2(2.9f, 1.5f)), 153);  // float, truncated
}

TEST_F(MazeTest, EveryFiveRecordsBeginANewMaze) {
    EXPECT_EQ(maze()->getOpenedIdx(kCamp), -1);
    EXPECT_EQ(maze()->getMazeNumber(kCamp), 0);
    for (int records = 0; records <= 4; ++records) {
        SCOPED_TRACE(records);
        maze()->resetOpenIdx(kCamp);
        maze()->generateNewMaze(kCamp);
        EXPECT_EQ(maze()->getMazeNumber(kCamp), 1);
        EXPECT_EQ(maze()->getOpenedIdx(kCamp), records + 1);
        EXPECT_FALSE(maze()->getMap(kCamp).empty());
        addRecord();
    }
    // Within a maze the grid stands; with the fifth record a new one is made.
    maze()->getMap(kCamp)[1] = 42;
    // Both planted values are traces of the old maze. Cell 1 lies outside the land area, so only
    // clearing or replacing the grid can remove it.
    maze()->getMarked(kCamp)[5] = 1;
    // The loop has added five records by now, so the maze number becomes 5 / 5 + 1 = 2 and the
    // opened index starts over at 5 % 5 + 1 = 1.
    maze()->resetOpenIdx(kCamp);
    maze()->generateNewMaze(kCamp);
    EXPECT_EQ(maze()->getMazeNumber(kCamp), 2);
    EXPECT_EQ(maze()->getOpenedIdx(kCamp), 1);
    EXPECT_EQ(maze()->getMap(kCamp).count(1), 0u);
    // Slot 5 may be absent in the new maze; operator[] then inserts 0, which also passes.
    EXPECT_NE(maze()->getMarked(kCamp)[5], 1);
    // Other camps are their own.
    EXPECT_EQ(maze()->getOpenedIdx(kCamp + 1), -1);
}

TEST_F(MazeTest, ResetMapLeavesOnlyTheAreaOfFiftyFourCells) {
    maze()->getMap(kCamp)[9999] = 7;  // a vertex of an older maze
    maze()->resetMap(kCamp);
    const std::map<int, int>& grid = maze()->getMap(kCamp);
    EXPECT_EQ(keys(grid), area());
    EXPECT_EQ(grid.size(), 54u);
    for (const auto& entry : grid) EXPECT_EQ(entry.second, 0);
}

TEST_F(MazeTest, EachGrowthStaysInsideTheArea) {
    const std::set<int> allowed = area();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        maze()->seedRandom(seed);
        // The second round meets a grid already filled with vertex sums by addTileFourLand, so it
        // shows that resetMap restores the area before land grows again.
        for (int growth = 1; growth <= 2; ++growth) {
            // A growth after an earlier maze starts from its grid's vertices left in place.
            maze()->resetMap(kCamp);
            std::map<int, int> land;
            maze()->addTileFourCells(50, 50, 30, land, kCamp);
            EXPECT_FALSE(land.empty());
            EXPECT_LE(land.size(), 30u);
            for (const auto& cell : land) {
                EXPECT_TRUE(allowed.count(cell.first)) << cell.first;
                EXPECT_EQ(cell.second, 1);
            }
            maze()->addTileFourLand(kCamp);
        }
    }
    // Outside the grid nothing grows.
    std::map<int, int> none;
    maze()->addTileFourCells(10, 10, 30, none, kCamp);
    EXPECT_TRUE(none.empty());
}

TEST_F(MazeTest, ALoneLandCellMarksItsFourVertices) {
    std::map<int, int>& grid = maze()->getMap(kCamp);
    grid.clear();
    grid[5051] = 0;
    maze()->addTileFourLand(kCamp);
    // Each corner of a cell adds its own bit: cell (50, 50) puts 4 on its own number, 8 on the
    // next column, 1 on the next row and 2 on the diagonal. A vertex surrounded by four land cells
    // therefore sums to 15.
    EXPECT_EQ(grid, (std::map<int, int>{{5051, 4}, {5052, 8}, {5151, 1}, {5152, 2}}));
    EXPECT_EQ(maze()->getMarked(kCamp), (std::map<int, int>{{1, 5051}, {2, 5052}, {3, 5151}, {4, 5152}}));
}

TEST_F(MazeTest, AGrownMazeMarksFullVerticesFirstAndAtMostFive) {
    std::map<int, int> first;
    for (int run = 0; run < 2; ++run) {
        maze()->seedRandom(11);
        maze()->resetMap(kCamp);
        maze()->getMarked(kCamp).clear();
        maze()->addTileFourLand(kCamp);
        const std::map<int, int>& grid = maze()->getMap(kCamp);
        if (run == 0) {
            first = grid;
        } else {
            EXPECT_EQ(grid, first) << "a seed repeats the maze";
        }
    }
    const std::map<int, int>& grid = maze()->getMap(kCamp);
    int full = 0;
    for (const auto& entry : grid) {
        EXPECT_GE(entry.second, 0);
        EXPECT_LE(entry.second, 19);
        full += entry.second == 15;
    }
    const std::map<int, int>& marked = maze()->getMarked(kCamp);
    ASSERT_FALSE(marked.empty());
    EXPECT_LE(marked.size(), 5u);
    bool edgeSeen = false;
    // The map iterates by slot number, so once a vertex below 15 has been seen, a later full one
    // breaks the order.
    for (const auto& slot : marked) {
        EXPECT_GE(slot.first, 1);
        EXPECT_LE(slot.first, 5);
        ASSERT_TRUE(grid.count(slot.second)) << slot.second;
        const bool isFull = grid.at(slot.second) == 15;
        EXPECT_FALSE(isFull && edgeSeen) << "full vertices come first";
        edgeSeen = edgeSeen || !isFull;
    }
    // Five full vertices are enough to fill all the slots, leaving no room for an edge vertex.
    if (full >= 5) {
        EXPECT_FALSE(edgeSeen);
    }
}

}  // namespace
