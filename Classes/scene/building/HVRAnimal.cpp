#include "scene/building/HVRAnimal.h"

#include "Ext/GUI/HVRTouchUtils.h"

HVRAnimal* HVRAnimal::create(int kind, int extra) {
    auto* animal = new HVRAnimal();
    animal->m_kind = kind;
    animal->m_extra = extra;
    return engine::autoreleasedOrNull(animal, animal->init());
}

void HVRAnimal::setNamePos(int x, int y, engine::Node* particleLayer, engine::SpriteBatchNode* batch, int zBase) {
    setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    m_particleLayer = particleLayer;
    m_batch = batch;
    m_zBase = zBase;
}

bool HVRAnimal::onAssignCCBMemberVariable(engine::Ref*, const std::string& memberName, engine::Node* node) {
    if (memberName != "m_touchNode") return false;
    m_touchNode = node;
    return true;
}

bool HVRAnimal::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && isVisible() && m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

void HVRAnimal::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (onTouchBegan(touch)) ++m_taps;
}
