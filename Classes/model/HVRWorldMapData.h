#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// What the world map's records read of the map below its controller: the map's server clock and
// the numbering of its tiles. HVRWorldController answers with these; it ends this data with
// itself, so a controller made afresh starts on the device clock again.
class HVRWorldMapData {
public:
    HVR_SINGLETON(HVRWorldMapData, shared, purgeData)

    // Tiles of the 1201 x 1201 map are numbered x + y * 1201 + 1.
    static constexpr int kMapWidth = 1201;
    // The tile of an index 1 to 1442401; (-1, -1), which maps back to index 0, for any other.
    static engine::Vec2 tileOfIndex(int index);
    // The tile a report names by index: tileOfIndex, and the tile (1, 1) for an index off the map.
    static engine::Vec2 reportTileOfIndex(int index);

    // View coordinates of the kingdom map: isometric tiles of 256 x 128 units, tile (600, 600) at
    // (153728, 76864); one tile along x is half a tile right and down, along y half left and down.
    static constexpr float kHalfTileWidth = 128;
    static constexpr float kHalfTileHeight = 64;
    static engine::Vec2 viewPointOfTile(const engine::Vec2& tile);
    static engine::Vec2 viewPointOfIndex(int index) { return viewPointOfTile(tileOfIndex(index)); }
    // The polyline from a to b (view points) through the points where it crosses the border of the
    // relic ground (the diamond of tiles 574..626 around (600, 600)), nearest to a first.
    static std::vector<engine::Vec2> crossPointsAtRelicGround(const engine::Vec2& a, const engine::Vec2& b);

    // The server time in milliseconds: the device clock plus the offset of the last resetTime.
    double getTime() const;
    // Stores the offset of the server time (milliseconds) from the device clock.
    void resetTime(double serverMilliseconds);

private:
    HVRWorldMapData() = default;
    double m_serverTimeOffset = 0;  ///< server milliseconds minus device milliseconds
};
