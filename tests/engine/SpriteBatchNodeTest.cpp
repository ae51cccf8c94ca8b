/*
 * Checks which children a sprite batch accepts, how it orders them and how many draws it issues.
 * The sprites come from a helper that first registers a frame in the shared cache, because they
 * are created by frame name; the texture given there decides whether the batch takes them.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

Sprite* framed(const std::string& name, const std::string& texture, int z = 0) {
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 10, 10)), name);
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    sprite->setLocalZOrder(z);
    return sprite;
}

class SpriteBatchNodeTest : public EngineTest {};

TEST_F(SpriteBatchNodeTest, TakesOnlySpritesOfItsTextureInZOrderAndGrows) {
    SpriteBatchNode* batch = SpriteBatchNode::create("city.png", 2);
    ASSERT_NE(batch, nullptr);
    Sprite* high = framed("high.png", "city.png", 3001);
    Sprite* low = framed("low.png", "city.png", 3000);
    Sprite* late = framed("late.png", "city.png", 3000);
    batch->addChild(high, high->getLocalZOrder());
    batch->addChild(low, low->getLocalZOrder());
    batch->addChild(late, late->getLocalZOrder());
    batch->addChild(framed("other.png", "other.png"), 0);
    batch->addChild(Node::create(), 0, 7);

    // Equal z orders keep the order of insertion, so low precedes late, and high comes last with
    // 3001. The sprite on other.png and the plain node are turned away. The third accepted sprite
    // raises the capacity from 2 to 3.
    EXPECT_EQ(batch->getChildren(), (std::vector<Node*>{low, late, high}));
    EXPECT_EQ(batch->getCapacity(), 3);
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteBatchNodeTest, DrawsOneQuadForAllItsVisibleSprites) {
    SpriteBatchNode* batch = SpriteBatchNode::create("city.png");
    scene()->addChild(batch);
    Director::getInstance()->drawScene();
    EXPECT_TRUE(Director::getInstance()->getRenderer()->getDraws().empty()) << "an empty batch draws nothing";

    Sprite* first = framed("a.png", "city.png");
    batch->addChild(first, 1);
    batch->addChild(framed("b.png", "city.png"), 2);
    Director::getInstance()->drawScene();
    ASSERT_EQ(Director::getInstance()->getRenderer()->getDraws().size(), 1u);
    // The draw is recorded under the batch, not under either sprite.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDraws()[0].node, batch);

    // Hidden sprites remain children, yet the batch then draws nothing, just as when empty.
    for (Node* child : batch->getChildren()) child->setVisible(false);
    Director::getInstance()->drawScene();
    EXPECT_TRUE(Director::getInstance()->getRenderer()->getDraws().empty());
}

}  // namespace
