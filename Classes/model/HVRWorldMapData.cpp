/*
 * Converts tile indices to tiles and tiles to view points, cuts a march line at the relic ground's
 * border, and keeps the server clock as an offset from the device clock. The geometry is static
 * and stateless; only getTime and resetTime share a member.
 */
#include "model/HVRWorldMapData.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRClock.h"

engine::Vec2 HVRWorldMapData::tileOfIndex(int index) {
    if (index < 1 || index > kMapWidth * kMapWidth) return engine::Vec2(-1, -1);
    // Index 1 is tile (0, 0), and index 1203 gives 1202 % 1201 = 1 and 1202 / 1201 = 1, so tile
    // (1, 1).
    return engine::Vec2(static_cast<float>((index - 1) % kMapWidth), static_cast<float>((index - 1) / kMapWidth));
}

engine::Vec2 HVRWorldMapData::reportTileOfIndex(int index) {
    const engine::Vec2 tile = tileOfIndex(index);
    return tile.x < 0 ? engine::Vec2(1, 1) : tile;
}

engine::Vec2 HVRWorldMapData::viewPointOfTile(const engine::Vec2& tile) {
    const engine::Vec2 d = tile - engine::Vec2(600, 600);
    // Tile (601, 600) has d = (1, 0) and lands on (153856, 76800).
    return engine::Vec2(153728 + (d.x - d.y) * kHalfTileWidth, 76864 - (d.x + d.y) * kHalfTileHeight);
}

std::vector<engine::Vec2> HVRWorldMapData::crossPointsAtRelicGround(const engine::Vec2& a, const engine::Vec2& b) {
    using engine::Vec2;
    // Four edges, each a pair of points reaching one unit past the corners so that no corner
    // slips between two edges: 26.5 tiles from the centre, 6785 x 3393 units.
    const Vec2 m = viewPointOfTile(Vec2(600, 600));
    const std::vector<Vec2> edges{m + Vec2(-1, 3393),  m + Vec2(6785, -1),  m + Vec2(6785, 1),   m + Vec2(-1, -3393),
                                  m + Vec2(1, -3393),  m + Vec2(-6785, 1),  m + Vec2(-6785, -1), m + Vec2(1, 3393)};
    const std::vector<Vec2> crossings = HVRCommonUtils::getCrossPoints(edges, a, b);
    std::vector<Vec2> line{a, b};
    for (auto it = crossings.rbegin(); it != crossings.rend(); ++it) {
        const float d = a.distance(*it);
        // Inserting before the first strictly farther point keeps the line sorted by distance from
        // a; a crossing exactly on a goes behind it.
        auto at = line.begin();
        while (at != line.end() && !(a.distance(*at) > d)) ++at;
        line.insert(at, *it);
    }
    return line;
}

double HVRWorldMapData::getTime() const {
    return static_cast<double>(HVRClock::deviceMilliseconds()) + m_serverTimeOffset;
}

void HVRWorldMapData::resetTime(double serverMilliseconds) {
    m_serverTimeOffset = serverMilliseconds - static_cast<double>(HVRClock::deviceMilliseconds());
}
