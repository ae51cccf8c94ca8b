/*
 * Pins down the exact results of the math helpers: a fixed table of 200 random values read by a
 * shared counter or by a key, the conversion from grid cells to positions, and angles. Exact
 * values matter because the same calls in the same order must give the same sequence. Each call
 * that uses the counter moves it on, so the order of calls inside a test is part of the
 * expectation.
 */
#include <gtest/gtest.h>

#include "Ext/HVRBattleGrid.h"
#include "Ext/HVRMathUtils.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MathUtilsTest : public EngineTest {
protected:
    // The counter is shared by all callers, so without the reset a test would depend on those run
    // before it.
    void SetUp() override {
        EngineTest::SetUp();
        HVRMathUtils::resetRandomCounter();
    }
};

TEST_F(MathUtilsTest, TheSequenceStartsAtIndexOneAndWrapsAfterTheLastValue) {
    EXPECT_EQ(HVRMathUtils::getRandom(0, 1), 0.850785f);
    EXPECT_EQ(HVRMathUtils::getRandom(0, 1), 0.138896f);
    // Two values are used up, and this loop takes the 196 at indices 3 to 198, so the next call
    // reads index 199.
    for (int i = 3; i < 199; ++i) HVRMathUtils::getRandom(0, 1);
    EXPECT_EQ(HVRMathUtils::getRandom(0, 1), 0.413216f);  // index 199
    EXPECT_EQ(HVRMathUtils::getRandom(0, 1), 0.264345f);  // back to 0
    EXPECT_EQ(HVRMathUtils::getRandom(0, 1), 0.850785f);
}

TEST_F(MathUtilsTest, ScaledAndIntegerValues) {
    EXPECT_FLOAT_EQ(HVRMathUtils::getRandom(10, 20), 10 + 10 * 0.850785f);
    HVRMathUtils::resetRandomCounter();
    // Equal bounds still use up a table value: this call takes index 1, which is why the next one
    // works with 0.138896 from index 2.
    EXPECT_EQ(HVRMathUtils::getRandomInt(3, 3), 3);
    EXPECT_EQ(HVRMathUtils::getRandomInt(0, 9), 1);  // 10 x 0.138896
    // Every table value maps into the closed range.
    for (int i = 0; i < 200; ++i) {
        int value = HVRMathUtils::getRandomInt(-2, 2);
        EXPECT_GE(value, -2);
        EXPECT_LE(value, 2);
    }
    HVRMathUtils::resetRandomCounter();
    EXPECT_EQ(HVRMathUtils::getRandomPlusOrMinus(), 1);   // 0.850785
    EXPECT_EQ(HVRMathUtils::getRandomPlusOrMinus(), -1);  // 0.138896
}

// Keys are reduced to the table size of 200: 205 reads index 5, -1 reads 199 and -200 reads 0. The
// last line still gets the value of index 1, so none of the keyed calls moved the counter.
TEST_F(MathUtilsTest, KeyedValuesLeaveTheCounterAlone) {
    EXPECT_EQ(HVRMathUtils::getRandomWithKey(0, 10, 205), 10 * 0.562798f);
    EXPECT_EQ(HVRMathUtils::getRandomWithKey(0, 1, 5), HVRMathUtils::getRandomWithKey(0, 1, 205));
    // Negative keys wrap into the table instead of reading before it.
    EXPECT_EQ(HVRMathUtils::getRandomWithKey(0, 1, -1), 0.413216f);
    EXPECT_EQ(HVRMathUtils::getRandomWithKey(0, 1, -200), 0.264345f);
    EXPECT_EQ(HVRMathUtils::getRandomIntWithKey(0, 9, 1), 8);  // 10 x 0.850785
    EXPECT_EQ(HVRMathUtils::getRandomIntWithKey(4, 4, -7), 4);
    EXPECT_EQ(HVRMathUtils::getRandom(0, 1), 0.850785f);
}

TEST_F(MathUtilsTest, GridPositionsClampTheColumnAndTheTop) {
    // The window is 640 x 852: the highest y is 852 / 2 - 60 = 366.
    struct Case {
        int col, row;
        float x, y;
        int colAfter;
    } cases[] = {
        {10, 10, 760, -370, 10}, {60, 0, 1180, -430, 45}, {-60, 0, 100, -430, -45},
        {45, 132, 1180, 362, 45}, {0, 200, 640, 366, 0},
    };
    // x is 640 + 12 * col and y is 6 * row - 430, so (10, 10) gives 760 and -370. Columns are
    // limited to -45 to 45, and the limited value is written back to the grid. Row 200 would give
    // 770 and is cut to 366.
    for (const Case& c : cases) {
        HVRBattleGrid* grid = HVRBattleGrid::create(c.col, c.row);
        Vec2 pos = HVRMathUtils::getPosByGrid(grid);
        EXPECT_EQ(pos.x, c.x) << c.col << "," << c.row;
        EXPECT_EQ(pos.y, c.y) << c.col << "," << c.row;
        EXPECT_EQ(grid->col, c.colAfter);
    }
    Vec2 none = HVRMathUtils::getPosByGrid(nullptr);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

// The angle runs from the first point to the second, counterclockwise from the positive x axis.
// From (10, 10) to (0, 0) both differences are -10, which gives -135 and not 225.
TEST_F(MathUtilsTest, AnglesInDegrees) {
    Vec2 origin(10, 10);
    EXPECT_NEAR(HVRMathUtils::getAngle(origin, Vec2(20, 10)), 0, 1e-4);
    EXPECT_NEAR(HVRMathUtils::getAngle(origin, Vec2(10, 20)), 90, 1e-4);
    EXPECT_NEAR(HVRMathUtils::getAngle(origin, Vec2(10, 0)), -90, 1e-4);
    EXPECT_NEAR(HVRMathUtils::getAngle(origin, Vec2(0, 0)), -135, 1e-4);
    EXPECT_NEAR(HVRMathUtils::getAngle(origin, Vec2(0, 10)), 180, 1e-4);
}

}  // namespace
