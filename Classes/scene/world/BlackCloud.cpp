/*
 * Clears a cloud map corner by corner and remembers which cells are fully open. A map point or a
 * stored list becomes cell numbers, openCell() opens a cell's corners in the cells that share
 * them, and cells whose total reaches 15 go to the store. After that the store needs commit(), and
 * refreshFog() must turn the changes gathered in m_changed into tiles. Both openFog() forms do
 * this once at their end; setFogAroundPt() only commits, so its changes wait for the next
 * refreshFog().
 */
#include "scene/world/BlackCloud.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Ext/GUI/TiledFourCell.h"
#include "controller/HVRFogController.h"

using namespace engine;

namespace {

// Cells this far out are off any fog; keeps the conversions to int defined.
constexpr double kFarCell = 1e8;

int cellNumber(double value) {
    // The negated test also catches NaN, which fails both comparisons. The cast cuts toward zero,
    // so -0.4 becomes cell 0.
    if (!(value > -kFarCell && value < kFarCell)) return -static_cast<int>(kFarCell);
    return static_cast<int>(value);
}

}  // namespace

BlackCloud* BlackCloud::create(const std::string& name, int width, int height) {
    auto* fog = new BlackCloud();
    if (!fog->init(name, width, height)) {
        delete fog;
        return nullptr;
    }
    fog->autorelease();
    return fog;
}

BlackCloud::~BlackCloud() { m_changed.clear(); }

bool BlackCloud::init(const std::string& name, int width, int height) {
    if (!Layer::init()) return false;
    m_map = TileMap::create(kMapFile);
    if (!m_map) return false;
    m_map->setPosition(Vec2::ZERO);
    addChild(m_map, 1);
    m_pictures = Array::create();
    // The index is the corner total, the value its tile id: 0 gives 1, 5 gives 1 x 4 + 1 + 1 = 6,
    // 15 gives 16.
    for (int total = 0; total < 16; ++total) m_pictures->addObject(Integer::create(tileIdOfTotal(total)));
    m_cells = Dictionary::create();
    m_name = name;
    m_width = width;
    m_height = height;
    setScale(0.5f);
    m_store = HVRFogController::create(name);
    // Must stay last: opening the stored cells uses the map, pictures, cells, size, name and store
    // set above.
    initFog();
    return true;
}

int BlackCloud::mapWidth() const { return m_map ? m_map->getInfo().width : 0; }

int BlackCloud::mapHeight() const { return m_map ? m_map->getInfo().height : 0; }

TileLayer* BlackCloud::getCloudLayer() const { return m_map ? m_map->getLayer(kLayerName) : nullptr; }

Vec2 BlackCloud::getMapTiledPos(const Vec2& point) const {
    const double hw = m_map->getInfo().tileWidth / 2.0, hh = m_map->getInfo().tileHeight / 2.0;
    if (hw <= 0 || hh <= 0) return Vec2(-1, -1);
    // Rows count down from the top edge. With half tiles of 50 by 25 and 20 rows, top is 500, and
    // the point (130, 400) gives x = 105 / 50 = 2 and y = 87.5 / 25 = 3.
    const double top = std::trunc(hh * mapHeight());
    return Vec2(static_cast<float>(cellNumber((point.x - hw / 2) / hw)),
                static_cast<float>(cellNumber((top - point.y - hh / 2) / hh)));
}

TiledFourCell* BlackCloud::getCellByTiledPos(const Vec2& cell) {
    const long long key = static_cast<long long>(mapWidth()) * static_cast<long long>(cell.x) + static_cast<long long>(cell.y);
    const std::string name = std::to_string(key);
    if (auto* known = dynamic_cast<TiledFourCell*>(m_cells->objectForKey(name))) return known;
    TiledFourCell* made = TiledFourCell::create();
    if (made) m_cells->setObject(made, name);
    return made;
}

void BlackCloud::setGidByTotalNum(TileLayer* layer, int x, int y, int total) {
    // Opening a cell on the rim also changes neighbours outside the map; they have a total but no
    // tile to set.
    if (!layer || x < 0 || y < 0 || x >= mapWidth() || y >= mapHeight()) return;
    auto* id = dynamic_cast<Integer*>(m_pictures->objectAtIndex(static_cast<size_t>(total & 15)));
    layer->setTileGID(static_cast<uint32_t>(id ? id->getValue() : tileIdOfTotal(total & 15)), Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void BlackCloud::changeCorner(int bit, const Vec2& cell) {
    TiledFourCell* four = getCellByTiledPos(cell);
    if (!four) return;
    const int before = four->getiTotalNum();
    four->openCorner(bit);
    if (four->getiTotalNum() != before) m_changed[{static_cast<int>(cell.x), static_cast<int>(cell.y)}] = 1;
}

void BlackCloud::changeCloudTiled1(TileLayer*, const Vec2& cell) { changeCorner(TiledFourCell::kRightTop, cell); }
void BlackCloud::changeCloudTiled2(TileLayer*, const Vec2& cell) { changeCorner(TiledFourCell::kLeftTop, cell); }
void BlackCloud::changeCloudTiled4(TileLayer*, const Vec2& cell) { changeCorner(TiledFourCell::kRightBottom, cell); }
void BlackCloud::changeCloudTiled8(TileLayer*, const Vec2& cell) { changeCorner(TiledFourCell::kLeftBottom, cell); }

void BlackCloud::openCell(const Vec2& c) {
    const double w = mapWidth(), h = mapHeight();
    // The fog's size narrows the range within the map: for a map of 40 by 40 and a fog of 60 by
    // 60, x runs from 0 to 9 and y from 10 to 39.
    if (c.x < 0 || c.y >= h || c.x >= w - m_width / 2.0 || c.y < h - m_height / 2.0) return;
    TiledFourCell* centre = getCellByTiledPos(c);
    // At 15 the four corners are open, and each was opened in the cells that meet there, so
    // nothing is left to pass on.
    if (!centre || centre->getiTotalNum() == 15) return;
    TileLayer* layer = getCloudLayer();
    const float x = c.x, y = c.y;
    // Rows grow downward, so y - 1 is the cell above and gets its two bottom corners, while a
    // diagonal neighbour gets just the one corner that touches the centre.
    changeCloudTiled4(layer, c);
    changeCloudTiled8(layer, c);
    changeCloudTiled1(layer, c);
    changeCloudTiled2(layer, c);
    changeCloudTiled4(layer, Vec2(x, y - 1));
    changeCloudTiled8(layer, Vec2(x, y - 1));
    changeCloudTiled8(layer, Vec2(x + 1, y - 1));
    changeCloudTiled8(layer, Vec2(x + 1, y));
    changeCloudTiled2(layer, Vec2(x + 1, y));
    changeCloudTiled2(layer, Vec2(x + 1, y + 1));
    changeCloudTiled1(layer, Vec2(x, y + 1));
    changeCloudTiled2(layer, Vec2(x, y + 1));
    changeCloudTiled1(layer, Vec2(x - 1, y + 1));
    changeCloudTiled4(layer, Vec2(x - 1, y));
    changeCloudTiled1(layer, Vec2(x - 1, y));
    changeCloudTiled4(layer, Vec2(x - 1, y - 1));
    // A neighbour may reach 15 here as well, when openings on its other sides came first, so all
    // nine cells are checked.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Vec2 near(x + dx, y + dy);
            TiledFourCell* cell = getCellByTiledPos(near);
            if (cell && cell->getiTotalNum() == 15) m_store->addFogOpenArea(HVRFogController::cellText(near.x, near.y));
        }
}

void BlackCloud::setFogAroundPt(const Vec2& cell) {
    openCell(cell);
    m_store->commit();
}

void BlackCloud::refreshFog() {
    TileLayer* layer = getCloudLayer();
    for (const auto& entry : m_changed) {
        const int x = entry.first.first, y = entry.first.second;
        TiledFourCell* cell = getCellByTiledPos(Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (cell) setGidByTotalNum(layer, x, y, cell->getiTotalNum());
    }
    m_changed.clear();
}

void BlackCloud::openFog(const Vec2& point, int radius) {
    if (radius < 1) return;
    const Vec2 t = getMapTiledPos(point);
    // Cuts the corners off the square of cells: radius 5 gives d = 4 + (3 - 1) / 2 = 5, so offset
    // (4, 1) opens and (4, 2) does not. Radius 1 gives 0, the centre alone.
    const int d = (radius - 1) + (((2 * radius - 1) / 3) - 1) / 2;
    for (int i = 1 - radius; i <= radius - 1; ++i)
        for (int j = 1 - radius; j <= radius - 1; ++j)
            if (std::abs(i) + std::abs(j) <= d) openCell(Vec2(t.x + i, t.y + j));
    m_store->commit();
    refreshFog();
}

void BlackCloud::openFog(const std::string& list) {
    if (list.empty()) return;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        // The end of the list counts as a comma, so the last entry is read too; start then passes
        // the size and the loop ends.
        if (comma == std::string::npos) comma = list.size();
        int x = 0, y = 0;
        if (HVRFogController::parseCell(list.substr(start, comma - start), x, y))
            openCell(Vec2(static_cast<float>(x), static_cast<float>(y)));
        start = comma + 1;
    }
    m_store->commit();
    refreshFog();
}

void BlackCloud::initFog() { openFog(m_store->getFogOpenArea(m_name)); }

bool BlackCloud::checkFog(int x, int y) {
    const double hw = m_map->getInfo().tileWidth / 2.0, hh = m_map->getInfo().tileHeight / 2.0;
    const double top = std::trunc(hh * mapHeight());
    for (const auto& cell : m_store->getOpenCells()) {
        // The box is two half tiles each way, so neighbouring boxes overlap. In the example of
        // getMapTiledPos(), cell (2, 3) covers x 75 to 175 and y 387 to 437, edges included.
        const double left = std::trunc(cell.first * hw - hw / 2);
        const double bottom = std::trunc(top - hh * (cell.second + 1.0) - hh / 2);
        if (x >= left && x <= left + 2 * hw && y >= bottom && y <= bottom + 2 * hh) return true;
    }
    return false;
}

int BlackCloud::getFogOpenPercent(int total) {
    const int quarter = static_cast<int>(total * 0.25);
    if (quarter < 1) return 0;
    // A total of 400 makes a quarter of 100, so 37 stored cells give 37. The result is not capped
    // at 100.
    return static_cast<int>(static_cast<long long>(m_store->getOpenCellCount()) * 100 / quarter);
}
