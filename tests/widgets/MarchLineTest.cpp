#include <cfloat>
#include <cmath>

#include "scene/world/HVRLineBatchedSprite.h"
#include "scene/world/HVRWorldScene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A world scene in the running scene; the shipped footprint texture is 32 by 16 pixels.
class MarchLineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = HVRWorldScene::create(Vec2::ZERO);
        scene()->addChild(world);
        layer = world->getMarchLineLayer();
    }
    HVRLineBatchedSprite* trail(const Vec2& from, const Vec2& to, float speed = 0, float width = FLT_MIN) {
        HVRLineBatchedSprite* t = HVRLineBatchedSprite::create(from, to, width, speed);
        layer->addChild(t);
        return t;
    }
    // The texture column drawn at a point of the trail's line, in [0, 32).
    static float columnAt(HVRLineBatchedSprite* t, const Vec2& layerPoint) {
        const float along = t->getPosition().distance(layerPoint) / t->getLineScale();
        const float u = std::fmod(t->getTextureRect().origin.x + along, 32.0f);
        return u < 0 ? u + 32 : u;
    }

    HVRWorldScene* world = nullptr;
    HVRLineBatchedLayer* layer = nullptr;
};

}  // namespace

TEST_F(MarchLineTest, ATrailInsideTheWindowDrawsFromStartToTarget) {
    HVRLineBatchedSprite* t = trail({100, 100}, {400, 100});
    EXPECT_FALSE(t->isVisible());  // until its first frame
    EXPECT_FLOAT_EQ(t->getLength(), 300);
    EXPECT_EQ(t->getAnchorPoint(), Vec2(0, 0.5f));
    const Texture2D::TexParams& params = t->getTexture()->getTexParameters();
    EXPECT_EQ(params.wrapS, Texture2D::kRepeat);
    EXPECT_EQ(params.minFilter, Texture2D::kLinear);

    t->update(0);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->getPosition(), Vec2(100, 100));
    EXPECT_NEAR(t->getRotation(), 0, 1e-3);
    EXPECT_FLOAT_EQ(t->getLineScale(), 1);
    EXPECT_EQ(t->getTextureRect(), Rect(0, 0, 300, 16));  // the first footprint at phase 0

    // Upwards the sprite turns a quarter against the clock; a width of 25 scales it.
    HVRLineBatchedSprite* up = trail({100, 100}, {100, 400}, 0, 25);
    up->update(0);
    EXPECT_NEAR(up->getRotation(), 270, 1e-3);
    EXPECT_FLOAT_EQ(up->getLineScale(), 25.0f / 16);
    EXPECT_FLOAT_EQ(up->getScale(), 25.0f / 16);
    EXPECT_FLOAT_EQ(up->getLength(), std::trunc(300 / (25.0f / 16)));
}

TEST_F(MarchLineTest, ACrossingTrailDrawsOnlyItsVisiblePiece) {
    HVRLineBatchedSprite* out = trail({100, 100}, {1000, 100});
    out->update(0);
    EXPECT_EQ(out->getPosition(), Vec2(100, 100));
    EXPECT_FLOAT_EQ(out->getLength(), 540);  // to the right edge

    HVRLineBatchedSprite* in = trail({1000, 100}, {100, 100});
    in->update(0);
    EXPECT_EQ(in->getPosition(), Vec2(640, 100));  // from the edge nearer to the start
    EXPECT_NEAR(in->getRotation(), 180, 1e-3);
    EXPECT_FLOAT_EQ(in->getLength(), 540);

    // Outside to outside through the window: between the crossings, the nearer to the start first,
    // the pattern starting 100 pixels into its period count (100 mod 32 = 4).
    HVRLineBatchedSprite* through = trail({-100, 400}, {800, 400});
    through->update(0);
    EXPECT_EQ(through->getPosition(), Vec2(0, 400));
    EXPECT_FLOAT_EQ(through->getLength(), 640);
    EXPECT_FLOAT_EQ(through->getTextureRect().origin.x, 4);
}

TEST_F(MarchLineTest, ThePatternStaysOnTheMapWhileItScrolls) {
    HVRLineBatchedSprite* t = trail({-100, 400}, {800, 400});
    t->update(0);
    const float before = columnAt(t, Vec2(50, 400));
    for (float pan : {-10.0f, -37.0f, 55.0f}) {
        layer->setPositionX(pan);
        t->update(0);
        EXPECT_FLOAT_EQ(columnAt(t, Vec2(50, 400)), before) << pan;
    }
    EXPECT_FLOAT_EQ(t->getPosition().x, -55);  // the window's left edge in the layer
}

TEST_F(MarchLineTest, FootprintsWalkAtTheirSpeedAndThePhaseStaysBelowOne) {
    HVRLineBatchedSprite* t = trail({100, 100}, {400, 100}, 32);  // half a period a quarter second
    t->update(0.25f);
    EXPECT_FLOAT_EQ(t->getPhase(), 0.5f);
    EXPECT_FLOAT_EQ(t->getTextureRect().origin.x, -16);
    t->update(0.25f);
    t->update(0.25f);
    EXPECT_FLOAT_EQ(t->getPhase(), 0.5f);

    HVRLineBatchedSprite* fast = trail({100, 100}, {400, 100}, 1e6f);
    for (int i = 0; i < 5; ++i) {
        fast->update(1.0f / 60);
        EXPECT_GE(fast->getPhase(), 0);
        EXPECT_LT(fast->getPhase(), 1);
    }
}

TEST_F(MarchLineTest, ATrailOutsideTheWindowHidesAndForgetsItsPhase) {
    HVRLineBatchedSprite* t = trail({100, 100}, {400, 100}, 32);
    t->update(0.25f);
    ASSERT_TRUE(t->isVisible());
    layer->setPosition(-3000, -3000);
    t->update(0.25f);
    EXPECT_FALSE(t->isVisible());
    EXPECT_FLOAT_EQ(t->getPhase(), 0);
    EXPECT_FLOAT_EQ(t->getLength(), 0);
    EXPECT_EQ(t->getTextureRect(), Rect::ZERO);

    // Past a corner without crossing in: hidden too.
    layer->setPosition(0, 0);
    HVRLineBatchedSprite* corner = trail({-100, 50}, {50, -100});
    corner->update(0);
    EXPECT_FALSE(corner->isVisible());
}

TEST_F(MarchLineTest, OnlyStrictCrossingsCount) {
    const struct {
        Vec2 a, b, c, d;
        bool crosses;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, false},  // touching at an end
        {{0, 0}, {10, 0}, {5, 0}, {20, 0}, false},    // collinear
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false},    // parallel
        {{0, 0}, {4, 4}, {0, 10}, {10, 0}, false},    // would cross further on
    };
    for (const auto& c : cases) {
        Vec2 out(-1, -1);
        EXPECT_EQ(HVRLineBatchedSprite::getCrossPoint(c.a, c.b, c.c, c.d, out), c.crosses);
        if (c.crosses) {
            EXPECT_EQ(out, Vec2(5, 5));
        }
    }
}

TEST_F(MarchLineTest, TheLayerKeepsTrailsInItsContainerAndTrailsWaitForAWorld) {
    HVRLineBatchedSprite* t = trail({100, 100}, {400, 100});
    t->setTag(77);
    t->setColor(Color3B::RED);
    EXPECT_EQ(t->getParent(), layer->getContainer());
    EXPECT_EQ(layer->getChildByTag(77), t);
    EXPECT_EQ(t->getColor(), Color3B::RED);
    step();  // scheduled while running
    EXPECT_TRUE(t->isVisible());
    layer->removeAllChildren();
    EXPECT_EQ(layer->getChildByTag(77), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);  // the container stays

    // Without a world scene a trail does nothing.
    HVRLineBatchedSprite* orphan = HVRLineBatchedSprite::create({100, 100}, {400, 100}, 25, 10);
    world->removeFromParent();
    world = nullptr;
    ASSERT_EQ(HVRWorldScene::instance(), nullptr);
    orphan->update(1);
    EXPECT_FALSE(orphan->isVisible());
    EXPECT_FLOAT_EQ(orphan->getPhase(), 0);
}
