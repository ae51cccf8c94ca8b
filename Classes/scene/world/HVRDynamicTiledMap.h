#pragma once

#include <string>

#include "Engine.h"
#include "scene/TileMap.h"

// The world's tile-map window: laid out as the whole 1201 x 1201 kingdom of 256 x 128 tiles, but
// its layers hold only the 36-column window around a centre tile, re-laid as the view moves. Map
// points: the fixed window centre tile (600, 600) sits at (153728, 76864).
class HVRDynamicTiledMap : public engine::TileMap {
public:
    static constexpr int kKingdomTiles = 1201;
    static constexpr float kHalfTileWidth = 128;
    static constexpr float kHalfTileHeight = 64;
    // The window's shape (engine::forEachWindowTile).
    static constexpr int kWindowA = 26;
    static constexpr int kWindowB = 11;

    // The map from the file, laid around the tile; null when the file cannot be read.
    static HVRDynamicTiledMap* create(const std::string& file, const engine::Vec2& tile);

    // The map point at the centre of a tile (any point, inside the kingdom or not).
    static engine::Vec2 getViewPointByTilePoint(const engine::Vec2& tile);
    // The tile under a map point.
    static engine::Vec2 getTilePointByViewPoint(const engine::Vec2& point);

    // Moves the map; with a world scene shown, culls its labels and re-centres the window when the
    // view has moved far enough (isNeedUpdate).
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;
    // After a move: true when the view centre left the last request centre by more than 5 half-tile
    // widths sideways or 10 half-tile heights up or down (requestCentre then moves to it).
    bool isNeedUpdate();
    // Asks for the area: a negative tile refreshes around requestCentre (type 0) and re-lays the
    // layers; any other tile is a new centre (type 1).
    void updateDynamicMap(const engine::Vec2& tile);

    engine::Vec2 currentTile;   ///< the tile at the window centre at the last move (not clamped)
    engine::Vec2 requestCentre; ///< the centre of the last area request
    const engine::Vec2 windowCentreTile{600, 600};
    const engine::Vec2 windowCentreView{153728, 76864};
    bool requestSent = false;   ///< a move sent an area request (cleared by gotoTilePoint)

    std::string getDescription() const override { return "HVRDynamicTiledMap"; }

protected:
    HVRDynamicTiledMap() = default;
};
