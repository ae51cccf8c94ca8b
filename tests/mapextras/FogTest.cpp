#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "Ext/GUI/TiledFourCell.h"
#include "controller/HVRFogController.h"
#include "scene/world/BlackCloud.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The fog map "cloud2.tmx" has 32 x 32 tiles of 128 x 64, so cells of 64 x 32. A fog of 32 by 64
// cells may open the cells 0 <= x < 16, 0 <= y < 32.
constexpr int kFogWidth = 32;
constexpr int kFogHeight = 64;
constexpr char kName[] = "fog_test";

class FogTest : public EngineTest {
protected:
    BlackCloud* makeFog(const std::string& name = kName) {
        BlackCloud* fog = BlackCloud::create(name, kFogWidth, kFogHeight);
        if (fog) scene()->addChild(fog);
        return fog;
    }
    static uint32_t gid(BlackCloud* fog, int x, int y) {
        return fog->getCloudLayer()->getTileGIDAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    static std::string stored(const std::string& name = kName) { return UserDefault::getInstance()->getStringForKey(name); }
    static void store(const std::string& text, const std::string& name = kName) {
        UserDefault::getInstance()->setStringForKey(name, text);
    }
    // A map point inside a cell.
    static Vec2 pointIn(int x, int y) { return Vec2(32 + 64.f * x + 5, 1024 - 16 - 32.f * y - 5); }
};

TEST(TiledFourCellTest, CornersAddUpToTheirBits) {
    TiledFourCell* cell = TiledFourCell::create();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getiTotalNum(), 0);
    cell->openCorner(TiledFourCell::kRightTop);
    cell->openCorner(TiledFourCell::kLeftBottom);
    cell->openCorner(TiledFourCell::kLeftBottom);
    cell->openCorner(6);  // no corner
    EXPECT_EQ(cell->getiTotalNum(), 9);
    EXPECT_EQ(cell->getiRightTop(), 1);
    EXPECT_EQ(cell->getiLeftBottom(), 8);
    cell->setiLeftTop(2);
    cell->setiRightBottom(4);
    EXPECT_EQ(cell->getiTotalNum(), 15);
}

TEST(FogPictureTest, TheTotalPicksItsTile) {
    const int ids[16] = {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16};
    for (int total = 0; total < 16; ++total) EXPECT_EQ(BlackCloud::tileIdOfTotal(total), ids[total]) << total;
}

TEST_F(FogTest, ANewFogIsCoveredEverywhere) {
    BlackCloud* fog = makeFog();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->getScale(), 0.5f);
    EXPECT_EQ(fog->getFogMap()->getParent(), fog);
    EXPECT_EQ(fog->getFogMap()->getLocalZOrder(), 1);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) ASSERT_EQ(gid(fog, x, y), 1u) << x << "," << y;
    EXPECT_EQ(fog->getCloudLayer()->changedTileCount(), 0u);
    EXPECT_FALSE(fog->checkFog(300, 830));
    EXPECT_EQ(fog->getFogOpenPercent(400), 0);
}

TEST_F(FogTest, OpeningACellOpensItAndTheMatchingCornersAround) {
    BlackCloud* fog = makeFog();
    const uint64_t writes = UserDefault::changes();
    fog->setFogAroundPt(Vec2(5, 5));
    EXPECT_EQ(UserDefault::changes(), writes + 1);
    EXPECT_EQ(stored(), "5_5");  // only the fully open cell
    fog->refreshFog();
    struct Near {
        int dx, dy;
        uint32_t id;
    } around[] = {{0, 0, 16}, {0, -1, 4}, {1, -1, 3}, {1, 0, 11}, {1, 1, 9},
                  {0, 1, 13}, {-1, 1, 5}, {-1, 0, 6}, {-1, -1, 2}};
    for (const Near& n : around) EXPECT_EQ(gid(fog, 5 + n.dx, 5 + n.dy), n.id) << n.dx << "," << n.dy;
    EXPECT_EQ(gid(fog, 7, 5), 1u);
    EXPECT_EQ(fog->getCloudLayer()->changedTileCount(), 9u);
    EXPECT_EQ(fog->getChangedCount(), 0u);

    // A fully open cell is not opened again.
    fog->setFogAroundPt(Vec2(5, 5));
    EXPECT_EQ(UserDefault::changes(), writes + 1);
    // The neighbour to the right joins: both fully open, stored in order.
    fog->setFogAroundPt(Vec2(6, 5));
    EXPECT_EQ(stored(), "5_5,6_5");
}

TEST_F(FogTest, CellsOutsideTheFogAreaStayClosed) {
    BlackCloud* fog = makeFog();
    const uint64_t writes = UserDefault::changes();
    for (Vec2 cell : {Vec2(-1, 5), Vec2(16, 5), Vec2(5, 32), Vec2(5, -1), Vec2(1e9f, 5), Vec2(5, -1e9f)}) {
        fog->setFogAroundPt(cell);
        fog->refreshFog();
    }
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(UserDefault::changes(), writes);
    EXPECT_EQ(fog->getCloudLayer()->changedTileCount(), 0u);
    // A point far off the map opens nothing either.
    fog->openFog(Vec2(-1e30f, 1e30f), 5);
    EXPECT_EQ(stored(), "");
}

TEST_F(FogTest, OpeningAroundAPointWritesTheStoreOnce) {
    struct Case {
        int radius;
        size_t cells;
    } cases[] = {{4, 25}, {5, 57}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        const std::string name = std::string(kName) + std::to_string(c.radius);
        BlackCloud* fog = makeFog(name);
        const uint64_t writes = UserDefault::changes();
        fog->openFog(pointIn(8, 16), c.radius);
        EXPECT_EQ(UserDefault::changes(), writes + (c.cells ? 1 : 0));
        EXPECT_EQ(fog->getStore()->getOpenCellCount(), c.cells);
        if (c.cells) {
            EXPECT_EQ(gid(fog, 8, 16), 16u);
        }
        // Again at the same point: every cell is open already, nothing is written.
        fog->openFog(pointIn(8, 16), c.radius);
        EXPECT_EQ(UserDefault::changes(), writes + (c.cells ? 1 : 0));
    }
}

TEST_F(FogTest, AFogOpensItsStoredCellsAgainAndSkipsJunk) {
    const std::string list = "3_4,abc,5_x,_,1_2_3,,7_8,99999999999_1,3_4";
    store(list);
    const uint64_t writes = UserDefault::changes();
    BlackCloud* fog = makeFog();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(UserDefault::changes(), writes);  // reading writes nothing
    EXPECT_EQ(gid(fog, 3, 4), 16u);
    EXPECT_EQ(gid(fog, 7, 8), 16u);
    // Nothing of the junk is opened: not "5_x" as (5, 0), not "1_2_3" as (1, 2), not "_" as (0, 0).
    for (auto cell : {std::make_pair(5, 0), std::make_pair(1, 2), std::make_pair(0, 0), std::make_pair(9, 1)})
        EXPECT_EQ(gid(fog, cell.first, cell.second), 1u) << cell.first << "," << cell.second;
    EXPECT_EQ(fog->getStore()->getOpenCellCount(), 2u);
    EXPECT_EQ(fog->getStore()->getFogOpenArea(kName), list);
    // A new cell goes after the stored text, junk and all.
    fog->setFogAroundPt(Vec2(10, 10));
    EXPECT_EQ(stored(), list + ",10_10");
}

TEST_F(FogTest, StoredEntriesCompareWhole) {
    store("11_2,3_30");
    HVRFogController* fog = HVRFogController::create(kName);
    EXPECT_FALSE(fog->isFogOpen(kName, "1_2"));
    EXPECT_TRUE(fog->isFogOpen(kName, "11_2"));
    EXPECT_FALSE(fog->isFogOpen(kName, "3_3"));
    EXPECT_FALSE(fog->isFogOpen(kName, ""));
    EXPECT_FALSE(fog->isFogOpen("another", "11_2"));

    // Saving a listed or an empty cell changes nothing; a new one is appended.
    const uint64_t writes = UserDefault::changes();
    fog->saveFogOpenArea(kName, "11_2");
    fog->saveFogOpenArea(kName, "");
    EXPECT_EQ(UserDefault::changes(), writes);
    fog->saveFogOpenArea(kName, "1_2");
    EXPECT_EQ(stored(), "11_2,3_30,1_2");
    EXPECT_TRUE(fog->isFogOpen(kName, "1_2"));
    // Another fog's name goes to that fog's list.
    fog->saveFogOpenArea("another", "4_4");
    EXPECT_EQ(stored("another"), "4_4");
    EXPECT_TRUE(fog->isFogOpen("another", "4_4"));
    // A list changed behind the controller is read again.
    store("9_9");
    EXPECT_TRUE(fog->isFogOpen(kName, "9_9"));
    EXPECT_FALSE(fog->isFogOpen(kName, "1_2"));
}

TEST_F(FogTest, ThePercentOpenNeverDividesByZero) {
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += (i ? "," : "") + std::to_string(i) + "_20";
    store(ten);
    BlackCloud* fog = makeFog();
    struct Case {
        int total, percent;
    } cases[] = {{400, 10}, {40, 100}, {4, 1000}, {7, 1000}, {3, 0}, {1, 0}, {0, 0}, {-400, 0}};
    for (const Case& c : cases) EXPECT_EQ(fog->getFogOpenPercent(c.total), c.percent) << c.total;
}

TEST_F(FogTest, APointIsInTheFogWhenItLiesInAnOpenedCell) {
    BlackCloud* fog = makeFog();
    fog->setFogAroundPt(Vec2(5, 5));
    // The cell (5, 5) stands for the rectangle from (288, 816), 128 wide and 64 high.
    struct Case {
        int x, y;
        bool open;
    } cases[] = {{300, 830, true}, {288, 816, true}, {416, 880, true}, {287, 830, false}, {300, 881, false}, {100, 100, false}};
    for (const Case& c : cases) EXPECT_EQ(fog->checkFog(c.x, c.y), c.open) << c.x << "," << c.y;
    EXPECT_EQ(fog->getMapTiledPos(pointIn(5, 5)), Vec2(5, 5));
}

}  // namespace
