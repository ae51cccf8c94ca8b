#pragma once

#include <map>
#include <string>
#include <utility>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "scene/TileMap.h"

class HVRFogController;
class TiledFourCell;

// A fog over a tile map: cloud tiles from "cloud2.tmx" (layer "cloudLayer") cleared around the
// points the player reached. Each fog cell (half a map tile each way) knows its open corners; its
// picture is one of sixteen chosen by their sum. The fully opened cells are remembered on the device
// under the fog's name, so the same fog opens again at the next start.
class BlackCloud : public engine::Layer {
public:
    static constexpr const char* kMapFile = "cloud2.tmx";
    static constexpr const char* kLayerName = "cloudLayer";

    // Null when the fog cannot be made (no map file).
    static BlackCloud* create(const std::string& name, int width, int height);
    ~BlackCloud() override;

    // Opens an octagon of cells around a map point, then writes the opened cells once.
    void openFog(const engine::Vec2& point, int radius);
    // Opens the cells of a stored list ("x_y" joined by ","); entries that are not two integers
    // are skipped.
    void openFog(const std::string& list);
    // Opens the stored cells of this fog.
    void initFog();
    // Opens one cell and the matching corners of its eight neighbours, and stores the fully open.
    void setFogAroundPt(const engine::Vec2& cell);
    // Opens a corner (1 right-top, 2 left-top, 4 right-bottom, 8 left-bottom) of the cell at a place.
    void changeCloudTiled1(engine::TileLayer* layer, const engine::Vec2& cell);
    void changeCloudTiled2(engine::TileLayer* layer, const engine::Vec2& cell);
    void changeCloudTiled4(engine::TileLayer* layer, const engine::Vec2& cell);
    void changeCloudTiled8(engine::TileLayer* layer, const engine::Vec2& cell);
    // Draws the cells whose corners changed.
    void refreshFog();
    // Whether a map point lies in an opened cell.
    bool checkFog(int x, int y);
    // Stored cells x 100 / int(total / 4); 0 while int(total / 4) is below 1.
    int getFogOpenPercent(int total);

    // The fog cell of a map point.
    engine::Vec2 getMapTiledPos(const engine::Vec2& point) const;
    // The cell at a place, made on first use.
    TiledFourCell* getCellByTiledPos(const engine::Vec2& cell);
    // The tile id of a corner total: (t mod 4) x 4 + t div 4 + 1.
    static int tileIdOfTotal(int total) { return (total % 4) * 4 + total / 4 + 1; }

    engine::TileMap* getFogMap() const { return m_map; }
    engine::TileLayer* getCloudLayer() const;
    HVRFogController* getStore() const { return m_store.get(); }
    const std::string& getName() const { return m_name; }
    size_t getChangedCount() const { return m_changed.size(); }
    std::string getDescription() const override { return "BlackCloud"; }

private:
    BlackCloud() = default;
    bool init(const std::string& name, int width, int height);
    // Opens the cell and its neighbours' corners; the fully open go to the store unwritten.
    void openCell(const engine::Vec2& cell);
    void setGidByTotalNum(engine::TileLayer* layer, int x, int y, int total);
    void changeCorner(int bit, const engine::Vec2& cell);
    int mapWidth() const;
    int mapHeight() const;

    engine::TileMap* m_map = nullptr;            ///< child
    HVRSafeObject<engine::Dictionary> m_cells;   ///< decimal key -> TiledFourCell
    HVRSafeObject<engine::Array> m_pictures;     ///< tile id by corner total
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    HVRSafeObject<HVRFogController> m_store;
    std::map<std::pair<int, int>, int> m_changed;  ///< cells to redraw
};
