#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/HVRMarchInfo.h"
#include "model/HVRWorldMapData.h"
#include "model/HVRWorldTerrainSeam.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

// Where marches are drawn on the kingdom map: tiles in view coordinates, the footprints marches
// stop at, their route through the relic ground and their facing.

namespace {

class WorldGeometryTest : public WorldTest {
protected:
    static int index(int x, int y) { return x + y * 1201 + 1; }
    static Vec2 view(int x, int y) { return HVRWorldMapData::viewPointOfTile(Vec2(x, y)); }
    static HVRMarchInfo* marchBetween(int from, int to, int state, int targetType) {
        HVRMarchInfo* m = HVRMarchInfo::create();
        m->startPointIndex = from;
        m->endPointIndex = to;
        m->state = state;
        m->targetType = targetType;
        return m;
    }
    // Where the line from a to the centre meets the diamond of half-widths w x h around it.
    static Vec2 onDiamond(const Vec2& a, const Vec2& centre, float w, float h) {
        const Vec2 u = a - centre;
        return centre + u * (1 / (std::fabs(u.x) / w + std::fabs(u.y) / h));
    }
    static void expectNear(const Vec2& actual, const Vec2& expected, float within) {
        EXPECT_NEAR(actual.x, expected.x, within);
        EXPECT_NEAR(actual.y, expected.y, within);
    }
};

TEST_F(WorldGeometryTest, TilesInViewCoordinates) {
    struct Case {
        int x, y;
        float viewX, viewY;
    };
    // Tile (600, 600) at the map's middle; +x is half a tile right and down, +y half left and down.
    const Case cases[] = {{600, 600, 153728, 76864}, {601, 600, 153856, 76800}, {600, 601, 153600, 76800},
                          {0, 0, 153728, 153664},    {1200, 0, 307328, 76864},  {0, 1200, 128, 76864},
                          {1200, 1200, 153728, 64}};
    for (const Case& c : cases) {
        EXPECT_EQ(HVRWorldMapData::viewPointOfTile(Vec2(c.x, c.y)), Vec2(c.viewX, c.viewY)) << c.x << ", " << c.y;
        EXPECT_EQ(world()->getViewPointByIndex(index(c.x, c.y)), Vec2(c.viewX, c.viewY)) << c.x << ", " << c.y;
    }
}

TEST_F(WorldGeometryTest, MarchesStopAtTheirTargetsFootprint) {
    const int far = index(590, 600), near = index(600, 600);
    struct Case {
        const char* name;
        int from, to, state, targetType;
        float radius;
        Vec2 start, centre;  ///< the line's start and the footprint's centre
        float r;             ///< the footprint's radius in tiles
    };
    const Case cases[] = {
        {"a tile", far, near, 0, 3, -1, view(590, 600), view(600, 600) + Vec2(0, 64), 1},
        {"radius given", far, near, 0, 3, 1.1f, view(590, 600), view(600, 600) + Vec2(0, 64), 1.1f},
        {"returning: from the target back", far, near, 2, 3, -1, view(600, 600), view(590, 600) + Vec2(0, 64), 1},
        {"a city's centre", far, near, 0, 1, 0, view(590, 600), view(600, 600) + Vec2(0, 128), 1},
        {"a super mine's centre", far, near, 0, 18, 0, view(590, 600), view(600, 600) + Vec2(0, 128), 1},
        {"a throne is wider", far, near, 0, 10, 0, view(590, 600), view(600, 600) + Vec2(0, 64), 2},
        {"from below", index(610, 612), near, 0, 9, -1, view(610, 612), view(600, 600) + Vec2(0, 64), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 at = world()->getCrossPointAtCity(marchBetween(c.from, c.to, c.state, c.targetType), c.radius);
        // The footprint's corners stand one unit out: within a unit of the plain diamond.
        expectNear(at, onDiamond(c.start, c.centre, 256 * c.r, 128 * c.r), 1.5f);
        // And on the line itself.
        const Vec2 along = c.centre - c.start, off = at - c.start;
        EXPECT_NEAR((along.x * off.y - along.y * off.x) / along.length(), 0, 0.05f);
    }
    // A line that starts inside the footprint crosses nothing.
    EXPECT_EQ(world()->getCrossPointAtCity(marchBetween(near, near, 0, 3), -1), Vec2(-1, -1));
    EXPECT_EQ(world()->getCrossPointAtCity(marchBetween(index(601, 600), near, 0, 10), -1), Vec2(-1, -1));
    EXPECT_EQ(world()->getCrossPointAtCity(nullptr, -1), Vec2(-1, -1));
}

TEST_F(WorldGeometryTest, RoutesBendAtTheRelicGroundsBorder) {
    const Vec2 m = view(600, 600);
    struct Case {
        const char* name;
        Vec2 a, b;
        size_t crossings;
    };
    const Case cases[] = {
        {"through the middle", view(570, 600), view(630, 600), 2},
        {"from the middle out", m, view(630, 600), 1},
        {"into the middle", view(600, 640), m, 1},
        {"inside only", view(590, 600), view(610, 600), 0},
        {"outside only", view(100, 100), view(100, 900), 0},
        {"from the far side", view(630, 630), view(560, 570), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec2> route = world()->getCrossPointAtRelicGround(c.a, c.b);
        ASSERT_EQ(route.size(), c.crossings + 2);
        EXPECT_EQ(route.front(), c.a);
        EXPECT_EQ(route.back(), c.b);
        for (size_t i = 1; i + 1 < route.size(); ++i) {
            // On the border: 26.5 tiles out, 6785 x 3393 units.
            const Vec2 d = route[i] - m;
            EXPECT_NEAR(std::fabs(d.x) / 6785 + std::fabs(d.y) / 3393, 1, 0.001f) << i;
            EXPECT_LT(c.a.distance(route[i - 1]), c.a.distance(route[i])) << "nearest to the start first, " << i;
        }
    }
    // Straight through the middle the two crossings sit opposite each other.
    const std::vector<Vec2> through = world()->getCrossPointAtRelicGround(view(570, 600), view(630, 600));
    expectNear(through[1], onDiamond(view(570, 600), m, 6785, 3393), 1.5f);
    expectNear(through[2], onDiamond(view(630, 600), m, 6785, 3393), 1.5f);
}

TEST_F(WorldGeometryTest, PositionAlongTheCurrentLeg) {
    const double now = world()->getTime();
    const Vec2 a = view(570, 600), b = view(630, 600);
    const std::vector<Vec2> route = world()->getCrossPointAtRelicGround(a, b);
    ASSERT_EQ(route.size(), 4u);

    // One leg: straight from a to b, a quarter of the way after a quarter of the time.
    HVRMarchInfo* m = HVRMarchInfo::create();
    m->startTime = now - 1000;
    m->endTime = now + 3000;
    Vec2 from(-7, -7), to(-7, -7);
    m->calculateCurrentLine(a, b, from, to, now);
    EXPECT_EQ(from, a);
    EXPECT_EQ(to, b);
    expectNear(m->getCurrentPos(a, b, now), a + (b - a) * 0.25f, 0.01f);
    // Outside its time the march stays on its line.
    const struct {
        double at;
        Vec2 expected;
    } outside[] = {{now + 5000, b}, {now - 2000, a}};
    for (const auto& c : outside) {
        SCOPED_TRACE(c.at - now);
        expectNear(m->getCurrentPos(a, b, c.at), c.expected, 0.01f);
    }

    // Three legs through the relic ground, 1500 of the middle leg's 2000 ms to go.
    m->startTime = now - 1500;
    m->endTime = now + 2500;
    m->segments = {1000, 2000, 1000};
    m->calculateCurrentLine(a, b, from, to, now);
    EXPECT_EQ(from, route[1]);
    EXPECT_EQ(to, route[2]);
    const Vec2 pos = m->getCurrentPos(a, b, now);
    expectNear(pos, route[1] + (route[2] - route[1]) * 0.25f, 0.01f);
    expectNear(m->calculateCurrentLineLeft(a, b, pos, now), route[2] - pos, 0.01f);
    // The last leg from the exit on.
    m->calculateCurrentLine(a, b, from, to, now + 2000);
    EXPECT_EQ(from, route[2]);
    EXPECT_EQ(to, b);

    // Legs the route has no place for leave the line as it was.
    const Vec2 c = view(570, 500), d = view(630, 500);
    ASSERT_EQ(world()->getCrossPointAtRelicGround(c, d).size(), 2u);
    from = to = Vec2(-7, -7);
    m->calculateCurrentLine(c, d, from, to, now);
    EXPECT_EQ(from, Vec2(-7, -7));
    EXPECT_EQ(to, Vec2(-7, -7));

    // A leg of no time (the server's "mt2" of 0) puts the march at the leg's end, never NaN.
    m->segments = {0, 0};
    m->startTime = now + 100;
    m->endTime = now + 100;
    m->calculateCurrentLine(a, b, from, to, now);
    const Vec2 still = m->getCurrentPos(a, b, now);
    EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y));
    EXPECT_EQ(still, to);
}

TEST_F(WorldGeometryTest, MarchFacingInEightDirections) {
    struct Case {
        const char* name;
        int dx, dy;  ///< the target's tile from the start's
        int state, targetType;
        int direction;
    };
    const Case cases[] = {
        {"right", 10, -10, 0, 3, 0},  {"up and right", 0, -10, 0, 3, 1},  {"up", -10, -10, 0, 3, 2},
        {"up and left", -10, 0, 0, 3, 3}, {"left", -10, 10, 0, 3, 4},  {"down and left", 0, 10, 0, 3, 5},
        {"down", 10, 10, 0, 3, 6},    {"down and right", 10, 0, 0, 3, 7},
        // Next door the raised city end turns the line: out the start is raised, back the end.
        {"out, next door", 0, -1, 0, 3, 0},
        {"back, next door", 0, -1, 2, 3, 1},
        {"out to a 2 x 2 target", 0, -1, 0, 14, 1},
        // Staying at the target the line runs from the target back to the start.
        {"staying at a 2 x 2 target", 0, -1, 1, 14, 5},
        {"staying at a tile", 1, 0, 1, 3, 4},
    };
    for (const Case& c : cases) {
        const int from = index(600, 600), to = index(600 + c.dx, 600 + c.dy);
        EXPECT_EQ(world()->getArmyDirectionByInfo(*marchBetween(from, to, c.state, c.targetType)), c.direction) << c.name;
    }
}

// A world map of three tile ids on "ground" and "tile", as the world scene's map answers.
class FakeTerrain : public HVRWorldTerrainSeam {
public:
    FakeTerrain() { attach(this); }
    ~FakeTerrain() { detach(this); }
    int getTileGIDAt(const std::string& layer, const Vec2& tile) override {
        auto it = gids.find({layer, tile.x, tile.y});
        return it == gids.end() ? 0 : it->second;
    }
    Ref* getPropertiesForGID(int gid) override {
        auto it = properties.find(gid);
        return it == properties.end() ? nullptr : it->second.get();
    }
    Dictionary* getLayerProperties(const std::string& layer) override {
        auto it = layers.find(layer);
        return it == layers.end() ? nullptr : it->second.get();
    }
    std::map<std::tuple<std::string, float, float>, int> gids;
    std::map<int, HVRSafeObject<Ref>> properties;
    std::map<std::string, HVRSafeObject<Dictionary>> layers;
};

TEST_F(WorldGeometryTest, TerrainFromTheMapsLayers) {
    FakeTerrain map;
    map.layers["ground"] = makeReply({{"grass", {{"name", "Grass"}, {"type", "land"}}},
                                      {"sea", {{"name", "Sea"}, {"type", "space"}}},
                                      {"odd", "not a dictionary"}});
    map.layers["tile"] = makeReply({{"rock", {{"name", "Rock"}, {"type", "stop"}}}});
    map.properties[1] = makeReply({{"terrain", json::array({"sea", "grass"})}});
    map.properties[2] = makeReply({{"terrain", json::array({"sea"})}});
    map.properties[3] = makeReply({{"terrain", json::array({"odd"})}});
    map.properties[4] = makeReply({{"terrain", json::array()}});
    map.properties[5] = String::create("no map of values");
    map.properties[9] = makeReply({{"terrain", json::array({"rock"})}});
    struct Case {
        const char* name;
        int groundGid, tileGid;
        const char* terrainName;
        const char* terrainType;
        int mapTileId;
    };
    const Case cases[] = {
        {"the last terrain key of the ground", 1, 9, "Grass", "land", 1},
        {"space on the ground: the tile layer's", 2, 9, "Rock", "stop", 9},
        {"an entry that is no dictionary", 3, 9, "Rock", "stop", 9},
        {"no terrain keys", 4, 9, "Rock", "stop", 9},
        {"properties that are no map", 5, 9, "Rock", "stop", 9},
        {"nothing on either layer", 0, 0, "", "", 0},
        {"space everywhere", 2, 2, "Sea", "space", 2},
    };
    int x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++x;
        map.gids[{"ground", static_cast<float>(x), 20.f}] = c.groundGid;
        map.gids[{"tile", static_cast<float>(x), 20.f}] = c.tileGid;
        HVRWorldCityInfo tile;
        tile.setInfo(static_cast<uint32_t>(index(x, 20)));
        EXPECT_EQ(tile.terrainName, c.terrainName);
        EXPECT_EQ(tile.terrainType, c.terrainType);
        EXPECT_EQ(tile.mapTileId, c.mapTileId);
    }
}

TEST_F(WorldGeometryTest, WorldDataReadsTheTerrainOfNewTiles) {
    const uint32_t anchor = static_cast<uint32_t>(index(30, 30));
    HVRWorldCityInfo bare;
    bare.setInfo(anchor);
    EXPECT_EQ(bare.terrainType, "") << "no map: no terrain";
    {
        FakeTerrain map;
        map.layers["ground"] = makeReply({{"rock", {{"name", "Rock"}, {"type", "stop"}}}});
        map.properties[7] = makeReply({{"terrain", json::array({"rock"})}});
        map.gids[{"ground", 29.f, 30.f}] = 7;
        // The left neighbour of a city's anchor comes with the world data and stands on rock.
        ASSERT_TRUE(world()->applyTile({{"i", anchor - 1}, {"t", 0}}, false));
        EXPECT_EQ(world()->cityTable.at(anchor - 1).terrainType, "stop");
        EXPECT_EQ(world()->cityTable.at(anchor - 1).mapTileId, 7);
        EXPECT_FALSE(world()->isCityCanSettle(anchor));
        // A record that has its index already keeps its terrain.
        map.gids[{"ground", 29.f, 30.f}] = 0;
        ASSERT_TRUE(world()->applyTile({{"i", anchor - 1}, {"t", 3}}, false));
        EXPECT_EQ(world()->cityTable.at(anchor - 1).mapTileId, 7);
    }
    // Without a map a new record still takes its index and point.
    ASSERT_TRUE(world()->applyTile({{"i", anchor + 5}, {"t", 0}}, false));
    EXPECT_EQ(world()->cityTable.at(anchor + 5).point, Vec2(35, 30));
    EXPECT_EQ(world()->cityTable.at(anchor + 5).terrainType, "");
}

}  // namespace
