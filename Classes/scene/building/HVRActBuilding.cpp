#include "scene/building/HVRActBuilding.h"

#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRActBuilding* HVRActBuilding::create(int activityId) {
    auto* building = new HVRActBuilding();
    building->m_activityId = activityId;
    const bool made = building->init();
    if (made) building->setAnchorPoint(Vec2::ZERO);
    return autoreleasedOrNull(building, made);
}

void HVRActBuilding::setNamePos(int x, int y, Node* particleLayer, SpriteBatchNode* lockBatch,
                                SpriteBatchNode* tileBatch, int zBase, SpriteBatchNode* secondBatch) {
    m_x = x;
    m_y = y;
    m_particleLayer = particleLayer;
    m_lockBatch = lockBatch;
    m_tileBatch = tileBatch;
    m_zBase = zBase;
    m_secondBatch = secondBatch;
    m_placed = true;
}

bool HVRActBuilding::onAssignCCBMemberVariable(Ref*, const std::string& memberName, Node* node) {
    if (memberName == "m_touchNode") m_touchNode = node;
    else if (memberName == "m_touchNode2") m_touchNode2 = node;
    else return false;
    return true;
}

bool HVRActBuilding::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    return (m_touchNode && isTouchInside(m_touchNode.get(), touch)) ||
           (m_touchNode2 && isTouchInside(m_touchNode2.get(), touch));
}

void HVRActBuilding::onTouchEnded(Touch*, Event*) { ++m_taps; }
