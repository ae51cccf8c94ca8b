#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene/Node.h"

namespace engine {

// The tile points of a diamond window around a centre tile on an isometric grid, column by column
// (x from cx - (a/2 + b/2) for 2 * (a/2 + b/2) columns): b columns growing by 2 tiles from 2, then
// columns of 2 * b tiles while the column number is below a, then columns shrinking by 2. With a 26
// and b 11: 36 columns, 592 tiles. Points outside any map are given too.
template <typename Visit>
void forEachWindowTile(int cx, int cy, int a, int b, Visit visit) {
    const int d = a / 2 + b / 2;
    for (int j = cx - d; j < cx + d; ++j) {
        const int g = j - cx + d;
        int start = 0, count = 0;
        if (g < b) {
            count = 2 * (g + 1);
            start = cx + cy - a - j - 1;
        } else {
            start = cy + j - cx - b;
            count = g < a ? 2 * b : 2 * (b + cx + a - d - j);
        }
        for (int k = 0; k < count; ++k) visit(j, start + k);
    }
}

// Properties of a tile of a tile set or of the map (name to text).
using TileProperties = std::map<std::string, std::string>;

// One tile layer of a map file: its name and its tile ids (gids, 0 empty) row by row.
struct TileLayerInfo {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint32_t> gids;
    TileProperties properties;
};

// A ".tmx" map file (Tiled's XML form, orientation "isometric" or "orthogonal", layer data "csv" or
// plain <tile gid=...> elements).
struct TileMapInfo {
    // Larger maps or layers are refused.
    static constexpr int kMaxTiles = 4 << 20;

    std::string orientation;
    int width = 0, height = 0;           ///< tiles
    int tileWidth = 0, tileHeight = 0;   ///< points
    TileProperties properties;
    std::map<uint32_t, TileProperties> tileProperties;  ///< by gid (the tile set's first gid + id)
    std::vector<TileLayerInfo> layers;
    std::string error;                   ///< why reading failed; empty when it did not

    // Reads the text of a file; false (error set) for damaged XML, a missing <map>, sizes of 0 or
    // negative, a layer whose data has another count than width x height, an unknown encoding or a
    // gid that is no number.
    bool parse(const std::string& text);
};

// One tile the layer has laid out: the tile point, its gid and its centre in the map's space.
struct LaidTile {
    Vec2 tile;
    uint32_t gid = 0;
    Vec2 position;
};

class TileMap;

// A tile layer of a map. The map is laid out over its layout size (which may exceed the file's
// extent); the layer lays tiles only in a window around a centre tile. The file's tiles repeat
// mirrored across the file's edges, so any tile point has a picture.
class TileLayer : public Node {
public:
    static TileLayer* create(TileMap* map, const TileLayerInfo& info);

    const std::string& getLayerName() const { return m_info.name; }
    const TileProperties& getProperties() const { return m_info.properties; }

    // The gid shown at a tile point: one set by setTileGID, else the file's.
    uint32_t getTileGIDAt(const Vec2& tile) const;
    // The file's gid at a tile point (mirrored back into the file's extent).
    uint32_t getFileGIDAt(const Vec2& tile) const;
    // Shows another gid at a tile point (a laid tile takes it at once).
    void setTileGID(uint32_t gid, const Vec2& tile);
    // Shows the file's gid at a tile point again.
    void revertTileGID(const Vec2& tile);
    // How many tile points carry a gid of setTileGID.
    size_t changedTileCount() const { return m_changed.size(); }

    // Re-lays the window around the centre tile (shape forEachWindowTile(a, b) of the map), each
    // tile at its point plus the offset (tiles). Nothing when the centre and offset are those of
    // the last laying, unless forced.
    void setupTilesByCoordinate(const Vec2& centre, const Vec2& offset, bool force);
    const std::vector<LaidTile>& getLaidTiles() const { return m_laid; }

    void draw(Renderer* renderer) override;
    std::string getDescription() const override { return "TileLayer"; }

protected:
    TileLayer() = default;

private:
    bool initWithInfo(TileMap* map, const TileLayerInfo& info);
    static uint64_t key(int x, int y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }

    TileMap* m_map = nullptr;  ///< the parent map (not retained)
    TileLayerInfo m_info;
    std::unordered_map<uint64_t, uint32_t> m_changed;
    std::vector<LaidTile> m_laid;
    std::unordered_map<uint64_t, size_t> m_laidAt;  ///< tile point -> index in m_laid
    bool m_laidOnce = false;
    Vec2 m_laidCentre, m_laidOffset;
};

// A tile map read from a ".tmx" file: one TileLayer child per layer of the file, in file order.
class TileMap : public Node {
public:
    // Null when the file is missing or unreadable (logged). A zero layout size takes the file's.
    static TileMap* create(const std::string& file);
    static TileMap* create(const std::string& file, const Vec2& centre, const Vec2& offset,
                           const Size& layoutTiles);
    virtual bool initWithFile(const std::string& file, const Vec2& centre, const Vec2& offset,
                              const Size& layoutTiles);

    const TileMapInfo& getInfo() const { return m_info; }
    // Tiles of the whole laid-out map.
    const Size& getLayoutSize() const { return m_layout; }
    Size getTileSize() const { return Size(static_cast<float>(m_info.tileWidth), static_cast<float>(m_info.tileHeight)); }
    // The layer of that name, or null.
    TileLayer* getLayer(const std::string& name) const;
    const std::vector<TileLayer*>& getLayers() const { return m_layers; }
    // The properties of a gid's tile, or null when it has none.
    const TileProperties* getPropertiesForGID(uint32_t gid) const;

    // The window's shape (forEachWindowTile); 26 and 11 unless set.
    void setWindowShape(int a, int b) { m_windowA = a; m_windowB = b; }
    int windowA() const { return m_windowA; }
    int windowB() const { return m_windowB; }
    // Every layer re-lays its window around the centre tile.
    void updateMap(const Vec2& centre, const Vec2& offset);

    // The centre of a tile in the map's space. Isometric: (tw/2 (W + x - y), th/2 (2H - x - y - 1))
    // over the layout size W x H; orthogonal: (tw (x + 1/2), th (H - y - 1/2)).
    Vec2 positionAt(const Vec2& tile) const;

    std::string getDescription() const override { return "TileMap"; }

protected:
    TileMap() = default;

private:
    TileMapInfo m_info;
    Size m_layout;
    std::vector<TileLayer*> m_layers;  ///< children
    int m_windowA = 26, m_windowB = 11;
};

}  // namespace engine
