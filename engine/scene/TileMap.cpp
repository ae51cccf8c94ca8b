/*
 * Turns the XML text of a map file into a TileMapInfo, then shows it through one TileLayer per
 * file layer. TileMap::initWithFile parses first, fixes the layout and content size next, and only
 * then creates the layers and lays them, because each laid position is worked out from that layout
 * size. A layer finds a gid by asking its changed points first and the file's grid, mirrored,
 * second. What it lays is kept in m_laid, which changes of single tiles patch in place and draw
 * hands on as a whole.
 */
#include "scene/TileMap.h"

#include <rapidxml/rapidxml.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "base/XmlNesting.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "renderer/Renderer.h"

namespace engine {

namespace {

// A map nests four deep (map, tileset, tile, properties, property); far deeper is refused.
constexpr int kMaxNesting = 32;

using XmlNode = rapidxml::xml_node<char>;

// A missing attribute and an empty one both come back as an empty string, so callers can't tell
// them apart.
std::string attribute(const XmlNode* node, const char* name) {
    const rapidxml::xml_attribute<char>* a = node->first_attribute(name);
    return a ? std::string(a->value(), a->value_size()) : std::string();
}

// A whole decimal attribute in [0, limit]; false for anything else.
bool intAttribute(const XmlNode* node, const char* name, long limit, int& out) {
    // On failure out keeps its old value. errno is cleared first because strtol sets it on
    // overflow but never resets it, and the check of *end refuses trailing text such as "12px".
    const std::string text = attribute(node, name);
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || v < 0 || v > limit) return false;
    out = static_cast<int>(v);
    return true;
}

template <typename Visit>
void forEachElement(const XmlNode* parent, const char* name, Visit visit) {
    for (const XmlNode* n = parent->first_node(name); n; n = n->next_sibling(name))
        if (n->type() == rapidxml::node_element) visit(n);
}

// The text is taken from the value attribute or, when that is missing or empty, from inside the
// element, where longer texts may stand. Of two properties with one name the later wins.
void readProperties(const XmlNode* owner, TileProperties& out) {
    forEachElement(owner, "properties", [&](const XmlNode* list) {
        forEachElement(list, "property", [&](const XmlNode* p) {
            std::string value = attribute(p, "value");
            if (value.empty()) value = std::string(p->value(), p->value_size());
            out[attribute(p, "name")] = value;
        });
    });
}

bool parseGid(const char* begin, const char* end, uint32_t& out) {
    while (begin < end && (*begin == ' ' || *begin == '\n' || *begin == '\r' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\n' || end[-1] == '\r' || end[-1] == '\t')) --end;
    // Ten characters are enough for the largest id, 4294967295, and ten digits can't overflow the
    // 64-bit sum below. An empty piece, as between the commas of "1,,2", is refused here too.
    if (begin == end || end - begin > 10) return false;
    uint64_t v = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + static_cast<uint64_t>(*p - '0');
    }
    // Ten digits can still exceed 32 bits: 4294967296 is refused rather than wrapped to 0.
    if (v > 0xffffffffull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// Fills gids with exactly count ids or fails with a reason. The caller has bounded count by
// kMaxTiles, so the reserve is bounded as well.
bool readLayerData(const XmlNode* data, size_t count, std::vector<uint32_t>& gids, std::string& error) {
    const std::string encoding = attribute(data, "encoding");
    gids.reserve(count);
    if (encoding == "csv") {
        const char* p = data->value();
        const char* end = p + data->value_size();
        while (p < end) {
            const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(end - p)));
            const char* stop = comma ? comma : end;
            uint32_t gid = 0;
            if (!parseGid(p, stop, gid)) {
                error = "a tile id that is no number";
                return false;
            }
            // Checked before the push, so surplus data stops the reading at once instead of
            // growing the vector.
            if (gids.size() == count) {
                error = "more tile ids than the layer's size";
                return false;
            }
            gids.push_back(gid);
            // A comma as the very last character ends the loop without another id; with white
            // space after it, one more, blank piece is read and refused.
            p = comma ? comma + 1 : end;
        }
    } else if (encoding.empty()) {
        bool bad = false;
        forEachElement(data, "tile", [&](const XmlNode* tile) {
            const std::string text = attribute(tile, "gid");
            uint32_t gid = 0;
            // A tile element without a gid counts as 0, an empty tile, and still takes its place
            // in the row order.
            if (!text.empty() && !parseGid(text.data(), text.data() + text.size(), gid)) bad = true;
            // The visitor can't stop the walk, so surplus tiles only set the flag and are not
            // stored.
            if (gids.size() < count) gids.push_back(gid); else bad = true;
        });
        if (bad) {
            error = "a tile id that is no number, or too many tiles";
            return false;
        }
    } else {
        error = "the layer encoding \"" + encoding + "\" is not read";
        return false;
    }
    if (gids.size() != count) {
        error = "fewer tile ids than the layer's size";
        return false;
    }
    return true;
}

// A coordinate mirrored back into 0..n-1 across the edges (period 2n).
int mirror(int v, int n) {
    // Guards the remainder below against a zero period.
    if (n <= 0) return 0;
    const int period = 2 * n;
    // The remainder of a negative number is negative or zero in C++, hence the shift. With n = 4,
    // v = -1 gives 7 and then 0, v = 4 gives 3 and v = 5 gives 2: the edge tile appears twice in a
    // row before the picture runs backwards.
    int m = v % period;
    if (m < 0) m += period;
    return m < n ? m : period - 1 - m;
}

}  // namespace

bool TileMapInfo::parse(const std::string& source) {
    *this = TileMapInfo();
    // Done before parsing because rapidxml descends into nested elements by recursion, so the
    // depth of the input would decide how much stack is used.
    if (!xmlNestingWithin(source.data(), source.data() + source.size(), kMaxNesting)) {
        error = "nested too deep";
        return false;
    }
    // rapidxml parses in place: it writes into the buffer, needs a closing zero, and its nodes
    // point into it. So this is a copy, declared before the document to outlive it.
    std::string text = source;
    text.push_back('\0');
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(&text[0]);
    } catch (const std::exception& e) {
        error = std::string("damaged XML: ") + e.what();
        return false;
    }
    const XmlNode* map = document.first_node("map");
    if (!map) {
        error = "no <map>";
        return false;
    }
    orientation = attribute(map, "orientation");
    if (!intAttribute(map, "width", kMaxTiles, width) || !intAttribute(map, "height", kMaxTiles, height) ||
        !intAttribute(map, "tilewidth", 1 << 16, tileWidth) || !intAttribute(map, "tileheight", 1 << 16, tileHeight) ||
        width == 0 || height == 0 || tileWidth == 0 || tileHeight == 0) {
        error = "map or tile size missing or out of range";
        return false;
    }
    // Each side alone may reach kMaxTiles, so the product is taken in 64 bits. 2048 x 2048 is
    // exactly the limit and passes.
    if (static_cast<long long>(width) * height > kMaxTiles) {
        error = "map too large";
        return false;
    }
    readProperties(map, properties);
    bool ok = true;
    forEachElement(map, "tileset", [&](const XmlNode* set) {
        int first = 0;
        if (!intAttribute(set, "firstgid", 1L << 30, first)) {
            ok = false;
            error = "a tile set without a first gid";
            return;
        }
        forEachElement(set, "tile", [&](const XmlNode* tile) {
            int id = 0;
            // A tile without a usable id is passed over; it does not fail the map.
            if (!intAttribute(tile, "id", 1L << 30, id)) return;
            TileProperties props;
            readProperties(tile, props);
            // Only tiles with properties get an entry, which is why getPropertiesForGID can answer
            // null for a valid gid.
            if (!props.empty()) tileProperties[static_cast<uint32_t>(first + id)] = std::move(props);
        });
    });
    if (!ok) return false;
    forEachElement(map, "layer", [&](const XmlNode* node) {
        // A return inside the visitor ends only that visit. This check skips the remaining layers
        // after a failure, so the first error is the one kept.
        if (!ok) return;
        TileLayerInfo layer;
        layer.name = attribute(node, "name");
        if (!intAttribute(node, "width", kMaxTiles, layer.width) || !intAttribute(node, "height", kMaxTiles, layer.height) ||
            layer.width == 0 || layer.height == 0 ||
            static_cast<long long>(layer.width) * layer.height > kMaxTiles) {
            ok = false;
            error = "layer \"" + layer.name + "\": size missing or out of range";
            return;
        }
        readProperties(node, layer.properties);
        const XmlNode* data = node->first_node("data");
        std::string why;
        if (!data || !readLayerData(data, static_cast<size_t>(layer.width) * layer.height, layer.gids, why)) {
            ok = false;
            error = "layer \"" + layer.name + "\": " + (data ? why : std::string("no <data>"));
            return;
        }
        layers.push_back(std::move(layer));
    });
    return ok;
}

// --- TileLayer ---

TileLayer* TileLayer::create(TileMap* map, const TileLayerInfo& info) {
    auto* layer = new TileLayer();
    // The layer enters the autorelease pool only once it is set up; until then it is deleted
    // directly.
    if (!layer->initWithInfo(map, info)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TileLayer::initWithInfo(TileMap* map, const TileLayerInfo& info) {
    if (!Node::init()) return false;
    m_map = map;
    // The layer keeps its own copy of the ids. Later changes go to m_changed, so the file's ids
    // stay available for revertTileGID.
    m_info = info;
    return true;
}

uint32_t TileLayer::getFileGIDAt(const Vec2& tile) const {
    if (m_info.gids.empty()) return 0;
    // The cast cuts the fraction towards zero before mirroring. In a 10 x 10 layer the point (-1,
    // 12) becomes column 0, row 7, which is index 70.
    const int x = mirror(static_cast<int>(tile.x), m_info.width);
    const int y = mirror(static_cast<int>(tile.y), m_info.height);
    return m_info.gids[static_cast<size_t>(y) * m_info.width + x];
}

uint32_t TileLayer::getTileGIDAt(const Vec2& tile) const {
    // Changes are keyed by the point as given, not the mirrored one, so changing one tile leaves
    // its mirror images as they were.
    auto it = m_changed.find(key(static_cast<int>(tile.x), static_cast<int>(tile.y)));
    return it == m_changed.end() ? getFileGIDAt(tile) : it->second;
}

void TileLayer::setTileGID(uint32_t gid, const Vec2& tile) {
    const uint64_t k = key(static_cast<int>(tile.x), static_cast<int>(tile.y));
    // A point outside the current window is recorded as well and shows when a later laying covers
    // it. Gid 0 is a change like any other: it hides the file's tile.
    m_changed[k] = gid;
    auto laid = m_laidAt.find(k);
    if (laid != m_laidAt.end()) m_laid[laid->second].gid = gid;
}

void TileLayer::revertTileGID(const Vec2& tile) {
    const uint64_t k = key(static_cast<int>(tile.x), static_cast<int>(tile.y));
    m_changed.erase(k);
    auto laid = m_laidAt.find(k);
    if (laid != m_laidAt.end()) m_laid[laid->second].gid = getFileGIDAt(tile);
}

void TileLayer::setupTilesByCoordinate(const Vec2& centre, const Vec2& offset, bool force) {
    // m_laidOnce lets the first laying through even when centre and offset equal the zero
    // defaults. The window's shape is not compared, so a new shape at the same place needs force.
    if (!force && m_laidOnce && centre == m_laidCentre && offset == m_laidOffset) return;
    m_laidOnce = true;
    m_laidCentre = centre;
    m_laidOffset = offset;
    // Both containers are emptied together, since m_laidAt holds indexes into m_laid.
    m_laid.clear();
    m_laidAt.clear();
    const int a = m_map ? m_map->windowA() : 26;
    const int b = m_map ? m_map->windowB() : 11;
    forEachWindowTile(static_cast<int>(centre.x), static_cast<int>(centre.y), a, b, [&](int x, int y) {
        LaidTile t;
        t.tile = Vec2(static_cast<float>(x), static_cast<float>(y));
        t.gid = getTileGIDAt(t.tile);
        // The offset moves only the position; the gid above is looked up at the unshifted point.
        t.position = m_map ? m_map->positionAt(t.tile + offset) : t.tile;
        // The size before the push is the index the new tile will get.
        m_laidAt[key(x, y)] = m_laid.size();
        m_laid.push_back(t);
    });
}

void TileLayer::draw(Renderer* renderer) {
    // The laid tiles go out as one batch.
    if (renderer && !m_laid.empty()) renderer->drawNode(this, m_info.name);
}

// --- TileMap ---

TileMap* TileMap::create(const std::string& file) { return create(file, Vec2::ZERO, Vec2::ZERO, Size()); }

TileMap* TileMap::create(const std::string& file, const Vec2& centre, const Vec2& offset, const Size& layoutTiles) {
    auto* map = new TileMap();
    if (!map->initWithFile(file, centre, offset, layoutTiles)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool TileMap::initWithFile(const std::string& file, const Vec2& centre, const Vec2& offset, const Size& layoutTiles) {
    if (!Node::init()) return false;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        logMessage("TileMap: no map file \"%s\"", file.c_str());
        return false;
    }
    if (!m_info.parse(files->getStringFromFile(file))) {
        logMessage("TileMap: \"%s\": %s", file.c_str(), m_info.error.c_str());
        return false;
    }
    // Both sides must be positive; if either is not, the file's size replaces both.
    m_layout = layoutTiles.width > 0 && layoutTiles.height > 0
                   ? layoutTiles
                   : Size(static_cast<float>(m_info.width), static_cast<float>(m_info.height));
    if (m_info.orientation == "isometric") {
        // The diamond's width and height both depend on the sum of the sides: 10 x 10 tiles of 64
        // x 32 give 640 x 320.
        const float sum = m_layout.width + m_layout.height;
        setContentSize(Size(m_info.tileWidth / 2.0f * sum, m_info.tileHeight / 2.0f * sum));
    } else {
        setContentSize(Size(m_info.tileWidth * m_layout.width, m_info.tileHeight * m_layout.height));
    }
    // The rising z order keeps the layers in file order.
    int z = 0;
    for (const TileLayerInfo& info : m_info.layers) {
        TileLayer* layer = TileLayer::create(this, info);
        if (!layer) return false;
        addChild(layer, z++);
        m_layers.push_back(layer);
    }
    updateMap(centre, offset);
    return true;
}

TileLayer* TileMap::getLayer(const std::string& name) const {
    // When several layers share a name, the first in the file is returned.
    for (TileLayer* layer : m_layers)
        if (layer->getLayerName() == name) return layer;
    return nullptr;
}

const TileProperties* TileMap::getPropertiesForGID(uint32_t gid) const {
    auto it = m_info.tileProperties.find(gid);
    // The pointer leads into m_info, so it must not be kept beyond the map.
    return it == m_info.tileProperties.end() ? nullptr : &it->second;
}

void TileMap::updateMap(const Vec2& centre, const Vec2& offset) {
    for (TileLayer* layer : m_layers) layer->setupTilesByCoordinate(centre, offset, false);
}

Vec2 TileMap::positionAt(const Vec2& tile) const {
    // Tile rows count downwards while y grows upwards, so y is subtracted. With 64 x 32 tiles on a
    // 10 x 10 isometric layout, tile (0, 0) lies at (320, 304), at the top, and (9, 9) at (320,
    // 16). Any orientation other than "isometric" takes the orthogonal formula.
    const float tw = static_cast<float>(m_info.tileWidth), th = static_cast<float>(m_info.tileHeight);
    if (m_info.orientation == "isometric")
        return Vec2(tw / 2 * (m_layout.width + tile.x - tile.y), th / 2 * (2 * m_layout.height - tile.x - tile.y - 1));
    return Vec2(tw * (tile.x + 0.5f), th * (m_layout.height - tile.y - 0.5f));
}

}  // namespace engine
