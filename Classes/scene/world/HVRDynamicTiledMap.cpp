/*
 * Converts between tiles and map points, and keeps the laid window and the area requests in step
 * with the view. A move enters through setPosition, where isNeedUpdate compares the view centre
 * with requestCentre; once it is too far off, updateDynamicMap re-lays the layers and asks the
 * world scene for the new area.
 */
#include "scene/world/HVRDynamicTiledMap.h"

#include <cmath>
#include <cstdlib>

#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

// Halved rounding away from zero.
int halveAway(int n) { return n > 0 ? (n + 1) / 2 : (n < 0 ? static_cast<int>(std::floor(n / 2.0)) : 0); }

int clampTile(float v) {
    const int n = static_cast<int>(v);
    return n < 0 ? 0 : (n > HVRDynamicTiledMap::kKingdomTiles - 1 ? HVRDynamicTiledMap::kKingdomTiles - 1 : n);
}

}  // namespace

HVRDynamicTiledMap* HVRDynamicTiledMap::create(const std::string& file, const Vec2& tile) {
    auto* map = new HVRDynamicTiledMap();
    map->setWindowShape(kWindowA, kWindowB);
    if (!map->initWithFile(file, tile, Vec2::ZERO, Size(kKingdomTiles, kKingdomTiles))) {
        delete map;
        return nullptr;
    }
    map->currentTile = tile;
    map->requestCentre = tile;
    map->autorelease();
    return map;
}

Vec2 HVRDynamicTiledMap::getViewPointByTilePoint(const Vec2& tile) {
    const float dx = tile.x - 600, dy = tile.y - 600;
    return Vec2(153728 + (dx - dy) * kHalfTileWidth, 76864 - (dx + dy) * kHalfTileHeight);
}

// With dx and dy counted from tile 600, c is dx - dy and e is -(dx + dy), so c - e is 2dx and -c -
// e is 2dy. The point (153856, 76800) gives c = 1 and e = -1, hence 2 and 0, halved to tile (601,
// 600).
Vec2 HVRDynamicTiledMap::getTilePointByViewPoint(const Vec2& point) {
    const float c = (point.x - 153728) / kHalfTileWidth;
    const float e = (point.y - 76864) / kHalfTileHeight;
    const int f = halveAway(static_cast<int>(c - e));
    const int g = halveAway(static_cast<int>(-c - e));
    return Vec2(static_cast<float>(f + 600), static_cast<float>(g + 600));
}

void HVRDynamicTiledMap::setPosition(const Vec2& position) {
    TileMap::setPosition(position);
    HVRWorldScene* world = HVRWorldScene::instance();
    if (world && HVRSceneController::getInstance()->getCurrentSceneId() == HVRWorldScene::kSceneId) {
        world->showAndHideUnBatchLabel();
        world->onShowAndHideSpinLb();
    }
    // The negative tile selects the refresh around requestCentre, which isNeedUpdate has just
    // moved to the view centre.
    if (isNeedUpdate()) updateDynamicMap(Vec2(-1, -1));
}

bool HVRDynamicTiledMap::isNeedUpdate() {
    HVRWorldScene* world = HVRWorldScene::instance();
    if (!world || !world->getViewport() || world->getMap() != this) return false;
    world->updateDirection();
    const Vec2 tile = getTilePointByViewPoint(world->getViewport()->getCurrentCenterGridPoint());
    if (static_cast<int>(currentTile.x - tile.x) == 0 && static_cast<int>(currentTile.y - tile.y) == 0) return false;
    world->showCoordinates(clampTile(tile.x), clampTile(tile.y), world->viewServerId());
    currentTile = tile;
    const Vec2 d = requestCentre - tile;
    // Small moves add up, because requestCentre stays put until a limit is passed. Along the x
    // axis alone, 5 tiles give 5 and 5 and do nothing; the sixth exceeds the sideways limit.
    if (std::fabs(d.x - d.y) > 5 || std::fabs(-d.x - d.y) > 10) {
        requestCentre = tile;
        return true;
    }
    return false;
}

void HVRDynamicTiledMap::updateDynamicMap(const Vec2& wanted) {
    HVRWorldScene* world = HVRWorldScene::instance();
    if (!world || HVRGlobalData::shared()->playerInfo.uid.empty()) return;
    Vec2 tile = wanted;
    unsigned type = 1;
    if (tile.x < 0 || tile.y < 0) {
        tile = requestCentre;
        updateMap(requestCentre, Vec2::ZERO);
        type = 0;
    } else {
        updateMap(tile, Vec2::ZERO);
    }
    // A request that is not made leaves requestSent as it was.
    if (world->requestArea(tile, type)) requestSent = true;
}
