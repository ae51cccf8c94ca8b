/*
 * Settles which alliance holds each tile around the cities, then turns the result into outline
 * pieces. addCity lays one city after another into m_zone and resolves overlaps there; outline
 * reads the finished map, so it has to run last. Alliances are kept as slots into m_alliances,
 * which stay valid until clear.
 */
#include "scene/world/HVRConflictZones.h"

#include <algorithm>

// Offsets run from -5 to 6 both ways. Row 6 with bit 6 gives (0, 0), the city's own tile point;
// row 7 with bit 5 gives (1, 1), the tile (x - 1, y - 1).
HVRConflictZones::Shape HVRConflictZones::shapeOf(const int (&rows)[12]) {
    Shape shape;
    for (int k = 1; k <= 12; ++k)
        for (int b = 0; b < 12; ++b)
            if (rows[k - 1] & (1 << b)) shape.emplace_back(k - 6, 6 - b);
    return shape;
}

void HVRConflictZones::clear() {
    m_zone.clear();
    m_alliances.clear();
    m_pieces.clear();
}

size_t HVRConflictZones::allianceSlot(const std::string& alliance) {
    auto it = std::find(m_alliances.begin(), m_alliances.end(), alliance);
    if (it != m_alliances.end()) return static_cast<size_t>(it - m_alliances.begin());
    m_alliances.push_back(alliance);
    return m_alliances.size() - 1;
}

std::string HVRConflictZones::allianceAt(int64_t tileIndex) const {
    auto it = m_zone.find(tileIndex);
    return it == m_zone.end() ? std::string() : m_alliances[it->second.alliance];
}

void HVRConflictZones::addCity(const City& city, const Shape& shape) {
    const size_t alliance = allianceSlot(city.alliance);
    for (const auto& offset : shape) {
        const int tx = city.x - offset.first;
        const int ty = city.y - offset.second;
        if (tx < 0 || ty < 0 || tx >= kSide || ty >= kSide) continue;
        const int64_t index = static_cast<int64_t>(tx) + static_cast<int64_t>(ty) * kSide + 1;
        const bool own = (tx == city.x - 1 || tx == city.x) && (ty == city.y - 1 || ty == city.y);
        const Entry fresh{city.level, alliance, own, city.time, city.index};
        auto found = m_zone.find(index);
        if (found == m_zone.end()) {
            m_zone.emplace(index, fresh);
            continue;
        }
        Entry& held = found->second;
        if (held.own) continue;
        if (own) {
            held = fresh;
            continue;
        }
        // The holder stays only if its level is at least the newcomer's and it also comes first: a
        // set time beats an unset one, equal set times favour the holder, and with both unset the
        // lower city index wins.
        const bool precedes = (held.time != 0 && (city.time == 0 || city.time >= held.time)) ||
                              (held.time == 0 && city.time == 0 && held.cityIndex <= city.index);
        if (held.level >= city.level && precedes) continue;
        held = fresh;
    }
}

void HVRConflictZones::outline() {
    // Vertex cells per alliance: key -> open corners.
    std::vector<std::unordered_map<int64_t, uint8_t>> cells(m_alliances.size());
    auto same = [this](int64_t index, size_t alliance) {
        auto it = m_zone.find(index);
        return it != m_zone.end() && it->second.alliance == alliance;
    };
    // A sub-cell opens one corner in each of the four vertex cells around it. Alone it leaves the
    // totals 4, 8, 1 and 2; where four sub-cells meet, the bits make 15, an inner point that needs
    // no picture.
    auto mark = [&cells](size_t alliance, int64_t sx, int64_t sy) {
        const int64_t b = sy * kSubSide + sx;
        auto open = [&](int64_t key, uint8_t bit) {
            if (key < 0 || key > kMaxKey) return;
            cells[alliance][key] |= bit;
        };
        open(b, 4);
        open(b + 1, 8);
        open(b + kSubSide, 1);
        open(b + kSubSide + 1, 2);
    };
    for (const auto& zone : m_zone) {
        const int64_t r = zone.first;
        const size_t alliance = zone.second.alliance;
        const int64_t tx = (r - 1) % kSide, ty = (r - 1) / kSide;
        // Tile 1201 ends the first row and 1202 starts the second, so without the column test a
        // zone would join across the map's edges.
        const bool right = tx + 1 < kSide && same(r + 1, alliance), below = same(r + kSide, alliance);
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) mark(alliance, 4 * tx + j, 4 * ty + k);
            if (right) mark(alliance, 4 * tx + 3, 4 * ty + j);
            if (below) mark(alliance, 4 * tx + j, 4 * ty + 3);
        }
        if (right && below && same(r + kSide + 1, alliance)) mark(alliance, 4 * tx + 3, 4 * ty + 3);
    }
    for (size_t a = 0; a < cells.size(); ++a) {
        for (const auto& cell : cells[a])
            if (cell.second != 15) m_pieces.push_back({cell.first, cell.second, a});
    }
    // A fixed drawing order, whatever the hash order.
    std::sort(m_pieces.begin(), m_pieces.end(), [](const Piece& a, const Piece& b) {
        return a.alliance != b.alliance ? a.alliance < b.alliance : a.key < b.key;
    });
}
