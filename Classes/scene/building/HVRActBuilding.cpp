#include "scene/building/HVRActBuilding.h"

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
