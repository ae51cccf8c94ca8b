/*
 * Checks the sea layer, a grid of 5 columns and 6 rows of wave sprites that seems endless because
 * columns and rows are moved across instead of new ones being made. A move adds to an offset; once
 * that passes one picture, 358 wide or 267 high, the far column or row changes sides and the
 * offset drops by one picture. Every sprite belongs to both a column and a row array, and the
 * order of those arrays follows the places on screen. A timer steps all sprites through 14 frames
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene/world/HVRWorldMapWater.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SeaLayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A borrowed pointer: the scene keeps the layer alive, so it must be added before any
        // frame is stepped.
        sea = HVRWorldMapWater::create();
        ASSERT_NE(sea, nullptr);
        scene()->addChild(sea);
    }
    // The x of every sprite of each column, left to right in the layer's order.
    std::vector<float> columnXs() const {
        std::vector<float> xs;
        for (unsigned int c = 0; c < sea->getColumnCount(); ++c)
            xs.push_back(static_cast<Node*>(sea->getColumn(c)->objectAtIndex(0))->getPositionX());
        return xs;
    }
    std::vector<float> rowYs() const {
        std::vector<float> ys;
        for (unsigned int r = 0; r < sea->getRowCount(); ++r)
            ys.push_back(static_cast<Node*>(sea->getRow(r)->objectAtIndex(0))->getPositionY());
        return ys;
    }
    // Whole multiples of 358 and 267 are exact in a float, so the position lists can be compared
    // with plain equality.
    static std::vector<float> steps(std::vector<int> factors, float step) {
        std::vector<float> out;
        for (int f : factors) out.push_back(f * step);
        return out;
    }
    HVRWorldMapWater* sea = nullptr;
};

TEST_F(SeaLayerTest, APhoneWindowGetsFiveColumnsOfSixSpritesInOneBatch) {
    EXPECT_EQ(sea->getColumnCount(), 5u);
    EXPECT_EQ(sea->getRowCount(), 6u);
    SpriteBatchNode* batch = sea->getBatch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 30u);
    EXPECT_EQ(batch->getTextureName(), "Images/worldMap.png");
    SpriteFrame* first = SpriteFrameCache::getInstance()->getSpriteFrameByName("worldMap_1.png");
    ASSERT_NE(first, nullptr);
    for (unsigned int c = 0; c < 5; ++c) {
        Array* column = sea->getColumn(c);
        ASSERT_EQ(column->count(), 6u);
        for (unsigned int r = 0; r < 6; ++r) {
            auto* sprite = static_cast<Sprite*>(column->objectAtIndex(r));
            EXPECT_EQ(sprite->getPosition(), Vec2(c * 358.f, r * 267.f)) << c << "," << r;
            EXPECT_EQ(sprite->getOpacity(), 100);
            EXPECT_EQ(sprite->getSpriteFrame(), first);
            // Row and column arrays must hold the same sprite objects, or moving a column would
            // leave the rows with stale places.
            EXPECT_EQ(sea->getRow(r)->objectAtIndex(c), sprite);
        }
    }
    // One past the last column gives null, not an error.
    EXPECT_EQ(sea->getColumn(5), nullptr);
}

TEST_F(SeaLayerTest, AMovePastAPictureMovesOneColumnOrRowAcross) {
    struct Case {
        const char* name;
        float dx, dy;
        std::vector<float> xs, ys;
        float offsetX, offsetY;
    } cases[] = {
        {"right: the last column goes first", 400, 0, steps({-1, 0, 1, 2, 3}, 358), steps({0, 1, 2, 3, 4, 5}, 267), 42, 0},
        {"left: the first column goes last", -400, 0, steps({1, 2, 3, 4, 5}, 358), steps({0, 1, 2, 3, 4, 5}, 267), -42, 0},
        {"up: the top row goes first", 0, 300, steps({0, 1, 2, 3, 4}, 358), steps({-1, 0, 1, 2, 3, 4}, 267), 0, 33},
        {"down: the bottom row goes last", 0, -300, steps({0, 1, 2, 3, 4}, 358), steps({1, 2, 3, 4, 5, 6}, 267), 0, -33},
        {"two columns at once", 800, 0, steps({-2, -1, 0, 1, 2}, 358), steps({0, 1, 2, 3, 4, 5}, 267), 84, 0},
        {"within one picture nothing moves", 358, -267, steps({0, 1, 2, 3, 4}, 358), steps({0, 1, 2, 3, 4, 5}, 267), 358, -267},
        {"beyond the grid it only adds up", 5 * 358 + 10, 0, steps({0, 1, 2, 3, 4}, 358), steps({0, 1, 2, 3, 4, 5}, 267), 5 * 358 + 10, 0},
    };
    // A move of 400 passes one picture, so one column crosses and 400 - 358 = 42 remains; 800
    // takes two columns and leaves 84. Exactly 358 moves nothing, as the offset has to exceed a
    // picture. A move longer than the whole grid, 1800 here, recycles nothing and is only added to
    // the offset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offsets and array order carry over between moves, so each case has to start from the
        // untouched grid.
        sea->reset();
        sea->onMove(c.dx, c.dy);
        EXPECT_EQ(columnXs(), c.xs);
        EXPECT_EQ(rowYs(), c.ys);
        EXPECT_NEAR(sea->getOffsetX(), c.offsetX, 1e-3);
        EXPECT_NEAR(sea->getOffsetY(), c.offsetY, 1e-3);
    }
    // The world scene's scroll is a move; a reset puts every sprite back.
    sea->scrollBy(Vec2(-400, 0));
    sea->reset();
    EXPECT_EQ(columnXs(), steps({0, 1, 2, 3, 4}, 358));
    EXPECT_EQ(rowYs(), steps({0, 1, 2, 3, 4, 5}, 267));
    EXPECT_EQ(sea->getOffsetX(), 0);
    for (unsigned int c = 0; c < 5; ++c)
        for (Ref* sprite : *sea->getColumn(c)) EXPECT_EQ(static_cast<Node*>(sprite)->getPositionX(), c * 358.f);
}

TEST_F(SeaLayerTest, ThirtySmallMovesKeepTheGridWhole) {
    // The offset builds up over calls: the fourth move brings x to 400, one column crosses and 42
    // is left, while y reaches -280 and leaves -13.
    for (int i = 0; i < 30; ++i) sea->onMove(100, -70);
    // Every sprite still sits on the grid, the columns 358 apart and the rows 267 apart.
    std::vector<float> xs = columnXs(), ys = rowYs();
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 358);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i] - ys[i - 1], 267);
    EXPECT_LE(std::abs(sea->getOffsetX()), 358);
    EXPECT_LE(std::abs(sea->getOffsetY()), 267);
    EXPECT_EQ(sea->getBatch()->getChildrenCount(), 30u);
}

TEST_F(SeaLayerTest, TheWaveShowsFrameOneAgainAtTheFifteenthTick) {
    auto shown = [this] {
        // One sprite stands for all during the ticks; 0 means it shows none of the 14 frames.
        auto* sprite = static_cast<Sprite*>(sea->getBatch()->getChildren().back());
        for (int frame = 1; frame <= 14; ++frame)
            if (sprite->getSpriteFrame() ==
                SpriteFrameCache::getInstance()->getSpriteFrameByName("worldMap_" + std::to_string(frame) + ".png"))
                return frame;
        return 0;
    };
    // The first tick shows frame 1 and the 14th frame 14; ticks 15 and 29 are back at frame 1, so
    // 29 ticks cover two full rounds and the start of a third.
    for (int tick = 1; tick <= 29; ++tick) {
        sea->updateFrame(0.1f);
        EXPECT_EQ(shown(), (tick - 1) % 14 + 1) << "tick " << tick;
    }
    // Every sprite shows the same frame.
    SpriteFrame* frame = static_cast<Sprite*>(sea->getBatch()->getChildren().front())->getSpriteFrame();
    for (Node* child : sea->getBatch()->getChildren()) EXPECT_EQ(static_cast<Sprite*>(child)->getSpriteFrame(), frame);

    // The layer's own timer ticks every 0.1 s.
    const int before = sea->getFrameIndex();
    step(0.1f, 3);
    // The index runs from 1 to 14, so it is shifted to 0 for the modulo and back: from 13, three
    // ticks lead to (12 + 3) % 14 + 1 = 2.
    EXPECT_EQ(sea->getFrameIndex(), (before - 1 + 3) % 14 + 1);
}

TEST_F(SeaLayerTest, TheLayerTakesItsFramesWithIt) {
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Images/worldMap.plist"));
    sea->removeFromParent();
    // The layer is about to be destroyed, so the fixture's pointer is dropped before it can
    // dangle.
    sea = nullptr;
    step();  // the pool lets go of the layer
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Images/worldMap.plist"));
}

}  // namespace
