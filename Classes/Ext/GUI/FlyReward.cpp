/*
 * Makes a node that holds the reply and, when a scene is running, adds it there by name.
 */
#include "Ext/GUI/FlyReward.h"

FlyReward* FlyReward::create(engine::Dictionary* reply) {
    auto* node = new FlyReward();
    node->m_reward = reply;
    FlyReward* made = engine::autoreleasedOrNull(node, node->init());
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene(); made && scene)
        scene->addChild(made, 0, kName);
    return made;
}
