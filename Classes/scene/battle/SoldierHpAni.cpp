/*
 * Shows a troop change as a label that waits, rises by 100 and fades, then removes label and node
 * together. setLose adds the label to the batch node, which therefore has to be set beforehand,
 * and keeps it in m_numList, where remove finds it.
 */
#include "scene/battle/SoldierHpAni.h"

#include <string>

#include "Ext/GUI/HVRLabel.h"

using namespace engine;

namespace {
constexpr const char* kRemoveKey = "SoldierHpAni::remove";
}  // namespace

SoldierHpAni* SoldierHpAni::create(int side) {
    auto* hp = new SoldierHpAni();
    hp->m_side = side;
    return autoreleasedOrNull(hp, hp->init());
}

bool SoldierHpAni::init() {
    if (!Node::init()) return false;
    m_numList = Array::create();
    return true;
}

std::string SoldierHpAni::textOf(int lose) { return (lose > 0 ? "+" : "") + std::to_string(lose); }

void SoldierHpAni::setLose(int type, int lose, const Vec2& point, float delay) {
    m_type = type;
    m_lose = lose;
    // The fade ends at delay + 0.9 s (0.2 + 0.3 + 0.1 + 0.3), so removal comes 0.4 s after it.
    m_removeDelay = delay + 1.3f;
    HVRLabel* label = HVRLabel::create(textOf(lose), 22);
    if (label) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setColor(Color3B(255, 0, 0));
        label->setPosition(point);
        if (m_batchNode) m_batchNode->addChild(label);
        m_numList->addObject(label);
        label->runAction(Spawn::create(
            {Sequence::create({DelayTime::create(delay + 0.2f), FadeTo::create(0.3f, 200), DelayTime::create(0.1f),
                               FadeTo::create(0.3f, 0)}),
             Sequence::create({DelayTime::create(delay + 0.2f), MoveTo::create(0.2f, Vec2(point.x, point.y + 100))})}));
    }
    scheduleOnce([this](float dt) { remove(dt); }, m_removeDelay, kRemoveKey);
}

void SoldierHpAni::remove(float) {
    // Leaving the parent may drop the last other reference, so this one keeps the object alive
    // until the method ends.
    HVRSafeObject<SoldierHpAni> self(this);
    for (Ref* object : *m_numList) {
        auto* label = static_cast<Node*>(object);
        label->stopAllActions();
        label->removeFromParentAndCleanup(true);
    }
    m_numList->removeAllObjects();
    removeFromParentAndCleanup(true);
}
