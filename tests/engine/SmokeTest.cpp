/*
 * After one step the pool's reference is gone, leaving the node those of test and parent.
 */
#include "support/EngineTest.h"

using namespace engine;

using SmokeTest = EngineTest;

TEST_F(SmokeTest, SceneRunsAndPoolDrains) {
    Node* node = Node::create();
    node->retain();
    scene()->addChild(node);
    EXPECT_TRUE(node->isRunning());
    step();
    EXPECT_EQ(node->getReferenceCount(), 2u);
    node->removeFromParent();
    node->release();
}
