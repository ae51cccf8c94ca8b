/*
 * Follows a tile map from its XML text to the tiles laid around a centre. Parsing fills the layers
 * with tile ids; a layer answers for coordinates past the file by mirroring it, and an id set by
 * hand goes before the file's until it is reverted. Each layer lays only a diamond-shaped window
 * of tiles, which moves with the map's centre. The last test checks the 3D transforms of plain
 * nodes against their 2D ones and the matrix inverse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "scene/TileMap.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TileMapTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up and lets the tests name WorldMap.tmx without a folder.
        FileUtils::getInstance()->setSearchPaths({HVR_FIXTURES_DIR, HVR_RESOURCES_DIR});
    }

    // A one-layer map text around the layer's data element.
    static std::string mapText(const std::string& layer, const std::string& mapAttrs = R"(width="2" height="2")") {
        // The size attributes are a parameter of their own, so that a test can leave one out or
        // give a bad value and keep the rest of the map valid.
        return R"(<map orientation="isometric" )" + mapAttrs + R"( tilewidth="256" tileheight="128">)" + layer + "</map>";
    }
};

TEST_F(TileMapTest, ReadsLayersAndTileProperties) {
    TileMap* map = TileMap::create("WorldMap.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getInfo().width, 4);
    EXPECT_EQ(map->getInfo().height, 3);
    ASSERT_EQ(map->getLayers().size(), 2u);
    EXPECT_EQ(map->getLayers()[0]->getLayerName(), "ground");
    EXPECT_EQ(map->getLayer("tile"), map->getLayers()[1]);
    EXPECT_EQ(map->getLayer("sea"), nullptr);

    TileLayer* ground = map->getLayer("ground");
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 1u);
    EXPECT_EQ(ground->getTileGIDAt(Vec2(3, 0)), 4u);
    // Ids run row by row in the four-column ground layer: x 1, y 2 is 2 * 4 + 1 + 1 = 10.
    EXPECT_EQ(ground->getTileGIDAt(Vec2(1, 2)), 10u);
    EXPECT_EQ(map->getLayer("tile")->getTileGIDAt(Vec2(1, 1)), 3u);

    ASSERT_NE(map->getPropertiesForGID(3), nullptr);
    EXPECT_EQ(map->getPropertiesForGID(3)->at("terrain"), "stop");
    EXPECT_EQ(map->getPropertiesForGID(138)->at("terrain"), "space");
    // An id without properties gives null, not an empty map.
    EXPECT_EQ(map->getPropertiesForGID(7), nullptr);
}

TEST_F(TileMapTest, TilesPastTheFileRepeatMirrored) {
    TileMap* map = TileMap::create("WorldMap.tmx");
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->getLayer("ground");
    // The pattern repeats every 8 columns and 6 rows. Tile 5, 4 mirrors to column 2, row 1, so its
    // id is 1 * 4 + 2 + 1 = 7; 1201 leaves 1 in both directions, which gives id 6.
    struct Case {
        Vec2 tile;
        uint32_t gid;
    };
    // 4 x 3 file: columns 4..7 mirror 3..0, rows 3..5 mirror 2..0, negatives mirror 0.. back.
    const Case cases[] = {
        {{4, 0}, 4},  {{5, 0}, 3},  {{7, 0}, 1}, {{8, 0}, 1},   {{-1, 0}, 1}, {{-2, 0}, 2},
        {{0, 3}, 9},  {{0, 5}, 1},  {{0, 6}, 1}, {{0, -1}, 1},  {{5, 4}, 7},  {{1201, 1201}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile.x << ", " << c.tile.y);
        EXPECT_EQ(ground->getFileGIDAt(c.tile), c.gid);
        // With no id set by hand, both lookups must agree.
        EXPECT_EQ(ground->getTileGIDAt(c.tile), c.gid);
    }
}

TEST_F(TileMapTest, SetAndRevertTileGIDReachTheLaidWindow) {
    TileMap* map = TileMap::create("WorldMap.tmx", Vec2(600, 600), Vec2::ZERO, Size(1201, 1201));
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->getLayer("ground");
    const Vec2 tile(600, 600);
    // The id the window shows for a tile, or -1 when the tile is not laid. The wider signed type
    // keeps -1 apart from every unsigned id.
    auto laidGid = [&](const Vec2& t) -> long {
        for (const LaidTile& laid : ground->getLaidTiles())
            if (laid.tile == t) return laid.gid;
        return -1;
    };
    const uint32_t original = ground->getFileGIDAt(tile);
    ASSERT_EQ(laidGid(tile), static_cast<long>(original));

    ground->setTileGID(138, tile);
    EXPECT_EQ(ground->getTileGIDAt(tile), 138u);
    EXPECT_EQ(laidGid(tile), 138);
    // The change lies over the file's id and does not replace it, which is what makes reverting
    // possible.
    EXPECT_EQ(ground->getFileGIDAt(tile), original);
    // A point outside the window keeps its change for when the window comes.
    ground->setTileGID(138, Vec2(10, 10));
    // Moves the window away from 600, 600: the change made earlier at 10, 10 shows up, and the
    // first tile is no longer laid.
    map->updateMap(Vec2(10, 10), Vec2::ZERO);
    EXPECT_EQ(laidGid(Vec2(10, 10)), 138);
    EXPECT_EQ(laidGid(tile), -1);

    // Reverts one tile inside the window, whose laid id must follow at once, and then one outside
    // it.
    ground->revertTileGID(Vec2(10, 10));
    EXPECT_EQ(laidGid(Vec2(10, 10)), static_cast<long>(ground->getFileGIDAt(Vec2(10, 10))));
    ground->revertTileGID(tile);
    EXPECT_EQ(ground->getTileGIDAt(tile), original);
    // A revert removes the entry itself; storing the file's id as a new change would leave the
    // count at 2.
    EXPECT_EQ(ground->changedTileCount(), 0u);
}

TEST_F(TileMapTest, WindowIsTheThirtySixColumnDiamond) {
    std::vector<int> columnLengths;
    std::set<std::pair<int, int>> tiles;
    int lastColumn = -1000;
    forEachWindowTile(600, 600, 26, 11, [&](int x, int y) {
        // A new x opens a new column, so the tiles must come column by column; going back to an
        // earlier column would add an entry and fail the comparison.
        if (x != lastColumn) {
            columnLengths.push_back(0);
            lastColumn = x;
        }
        ++columnLengths.back();
        tiles.insert({x, y});
    });
    const std::vector<int> expected = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 22, 22, 22, 22, 22, 22, 22,
                                       22, 22, 22, 22, 22, 22, 22, 22, 22, 20, 18, 16, 14, 12, 10, 8,  6,  4};
    EXPECT_EQ(columnLengths, expected);
    // The expected lengths also add up to 592, so the set having that size means no tile is
    // visited twice.
    EXPECT_EQ(tiles.size(), 592u);
    // The centre and its direct neighbours lie inside; the columns run from x - 18 to x + 17.
    for (auto t : {std::pair<int, int>{600, 600}, {599, 600}, {601, 600}, {600, 599}, {600, 601}})
        EXPECT_TRUE(tiles.count(t)) << t.first << ", " << t.second;
    // Pairs sort by x first, so the two ends of the set hold the outermost columns: 582 to 617 is
    // 36 columns.
    EXPECT_EQ(tiles.begin()->first, 582);
    EXPECT_EQ(tiles.rbegin()->first, 617);

    TileMap* map = TileMap::create("WorldMap.tmx", Vec2(600, 600), Vec2::ZERO, Size(1201, 1201));
    ASSERT_NE(map, nullptr);
    for (TileLayer* layer : map->getLayers()) EXPECT_EQ(layer->getLaidTiles().size(), 592u);
}

TEST_F(TileMapTest, IsometricPositionsOverTheLayoutSize) {
    TileMap* map = TileMap::create("WorldMap.tmx", Vec2(600, 600), Vec2::ZERO, Size(1201, 1201));
    ASSERT_NE(map, nullptr);
    // Width and height are (1201 + 1201) half tiles: 2402 * 128 = 307456 and 2402 * 64 = 153728.
    EXPECT_EQ(map->getContentSize(), Size(307456, 153728));
    struct Case {
        Vec2 tile;
        Vec2 position;
    };
    // A step in x moves half a tile right and down, a step in y half a tile left and down. For
    // 601, 600 that is 153728 + 128 = 153856 and 76864 - 64 = 76800.
    const Case cases[] = {
        {{600, 600}, {153728, 76864}},  {{601, 600}, {153856, 76800}}, {{600, 601}, {153600, 76800}},
        {{0, 1200}, {128, 76864}},       {{1200, 0}, {307328, 76864}},  {{0, 0}, {153728, 153664}},
    };
    for (const Case& c : cases) {
        Vec2 p = map->positionAt(c.tile);
        EXPECT_EQ(p, c.position) << c.tile.x << ", " << c.tile.y << ": " << p.x << ", " << p.y;
    }
    // The laid tiles sit at their positions plus the offset.
    map->getLayer("ground")->setupTilesByCoordinate(Vec2(600, 600), Vec2(1, 0), true);
    for (const LaidTile& laid : map->getLayer("ground")->getLaidTiles())
        ASSERT_EQ(laid.position, map->positionAt(laid.tile + Vec2(1, 0)));
}

TEST_F(TileMapTest, PlainTileElementsAreRead) {
    TileMapInfo info;
    ASSERT_TRUE(info.parse(mapText(R"(<layer name="g" width="2" height="2"><data>)"
                                   R"(<tile gid="5"/><tile/><tile gid="7"/><tile gid="8"/></data></layer>)")))
        << info.error;
    // A tile element without a gid counts as 0 and keeps its place, so the ids after it do not
    // shift.
    EXPECT_EQ(info.layers.at(0).gids, (std::vector<uint32_t>{5, 0, 7, 8}));
}

TEST_F(TileMapTest, DamagedFilesAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::string text;
    };
    // A valid layer for the cases where only the map's size is wrong, so the layer cannot be the
    // reason for the refusal.
    const std::string layerOk = R"(<layer name="g" width="2" height="2"><data encoding="csv">1,2,3,4</data></layer>)";
    const Case cases[] = {
        {"not XML", "<map"},
        {"no map", "<tiles/>"},
        {"no width", mapText(layerOk, R"(height="2")")},
        {"zero size", mapText(layerOk, R"(width="0" height="2")")},
        {"negative size", mapText(layerOk, R"(width="-2" height="2")")},
        {"huge size", mapText(layerOk, R"(width="100000" height="100000")")},
        {"too few ids", mapText(R"(<layer name="g" width="2" height="2"><data encoding="csv">1,2,3</data></layer>)")},
        {"too many ids", mapText(R"(<layer name="g" width="2" height="2"><data encoding="csv">1,2,3,4,5</data></layer>)")},
        {"no number", mapText(R"(<layer name="g" width="2" height="2"><data encoding="csv">1,x,3,4</data></layer>)")},
        {"negative id", mapText(R"(<layer name="g" width="2" height="2"><data encoding="csv">1,-2,3,4</data></layer>)")},
        {"id past 32 bits", mapText(R"(<layer name="g" width="2" height="2"><data encoding="csv">1,4294967296,3,4</data></layer>)")},
        {"empty id", mapText(R"(<layer name="g" width="2" height="2"><data encoding="csv">1,,3,4</data></layer>)")},
        {"other encoding", mapText(R"(<layer name="g" width="2" height="2"><data encoding="base64">AQAAAA==</data></layer>)")},
        {"no data", mapText(R"(<layer name="g" width="2" height="2"></layer>)")},
        {"deep nesting", std::string(5000, '<')},
    };
    for (const Case& c : cases) {
        TileMapInfo info;
        EXPECT_FALSE(info.parse(c.text)) << c.name;
        EXPECT_FALSE(info.error.empty()) << c.name;
        // A refused text leaves no half-read layer behind, even when the fault comes late in the
        // data.
        EXPECT_TRUE(info.layers.empty()) << c.name;
    }
    EXPECT_EQ(TileMap::create("NoSuchMap.tmx"), nullptr);
}

TEST_F(TileMapTest, TiltAboutXTurnsTheNodePlaneAboutItsAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(640, 852));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Position and anchor are both the middle of the 640 x 852 node, so without a turn its own
    // coordinates equal its parent's.
    node->setPosition(Vec2(320, 426));
    node->setRotation3D(Vec3(-15, 0, 0));
    EXPECT_EQ(node->getRotation3D().x, -15);
    Mat4 t = node->getNodeToParentTransform3D();
    // The anchor stays; the top edge leans away from the viewer (z < 0), the bottom towards it.
    Vec3 anchor = t.apply(Vec3(320, 426, 0));
    EXPECT_NEAR(anchor.x, 320, 1e-3);
    EXPECT_NEAR(anchor.y, 426, 1e-3);
    EXPECT_NEAR(anchor.z, 0, 1e-3);
    Vec3 top = t.apply(Vec3(320, 852, 0));
    EXPECT_LT(top.z, 0);
    // The top edge is 426 above the anchor; tilted by 15 degrees that height shrinks to about
    // 411.5, so y is near 837.5.
    EXPECT_NEAR(top.y, 426 + 426 * std::cos(15 * 3.14159265358979 / 180), 1e-3);
    EXPECT_GT(t.apply(Vec3(320, 0, 0)).z, 0);

    // Without 3D turns the 3D transform is the 2D one.
    Node* flat = Node::create();
    flat->setContentSize(Size(100, 50));
    flat->setAnchorPoint(Vec2(0.25f, 0.5f));
    flat->setPosition(Vec2(40, -30));
    flat->setRotation(33);
    flat->setScale(1.5f, 0.5f);
    node->addChild(flat);
    // The parent's tilt has to go first, because the transform to world space includes it. `t` was
    // taken earlier and keeps the tilt for the inverse check below.
    node->setRotation3D(Vec3(0, 0, 0));
    for (const Vec2& p : {Vec2(0, 0), Vec2(100, 50), Vec2(-20, 70)}) {
        Vec2 plain = flat->convertToWorldSpace(p);
        Vec3 deep = flat->getNodeToWorldTransform3D().apply(Vec3(p.x, p.y, 0));
        EXPECT_NEAR(deep.x, plain.x, 1e-3);
        EXPECT_NEAR(deep.y, plain.y, 1e-3);
        EXPECT_NEAR(deep.z, 0, 1e-6);
    }
    Mat4 inverse;
    EXPECT_TRUE(t.inverse(inverse));
    Vec3 back = inverse.apply(t.apply(Vec3(12, 34, 5)));
    EXPECT_NEAR(back.x, 12, 1e-9);
    EXPECT_NEAR(back.y, 34, 1e-9);
    EXPECT_NEAR(back.z, 5, 1e-9);
    // A scale of 0 in y flattens space, so there is no way back and inverse() must answer false.
    EXPECT_FALSE(Mat4::scale(1, 0, 1).inverse(inverse));
}

}  // namespace
