/*
 * Supplies tile coordinates, with (600, 600) as the centre when no map exists, and locks viewport
 * touch moves while a full view is open.
 */
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

Vec2 HVRWorldScene::getMapCentreTile() const { return m_map ? m_map->currentTile : Vec2(600, 600); }

Vec2 HVRWorldScene::getViewPointByTilePoint(const Vec2& tile) const { return HVRDynamicTiledMap::getViewPointByTilePoint(tile); }

void HVRWorldScene::setFullViewOpen(bool open) {
    setMiniMapModel(open);
    if (m_viewport) m_viewport->touchMoveLocked = open;
}
