#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The influence zones of player cities of level 6 and above, outlined per alliance: which tiles
// each alliance claims, cut into 4 x 4 sub-cells, and the vertex cells of those sub-cells whose
// open corners (1 right-top, 2 left-top, 4 right-bottom, 8 left-bottom) pick the outline picture.
// Plain values only; the world scene turns the result into sprites.
class HVRConflictZones {
public:
    static constexpr int kSide = 1201;
    static constexpr int64_t kSubSide = 4 * kSide;  ///< sub-cells in a row
    static constexpr int64_t kMaxKey = 16LL * kSide * kSide;

    struct City {
        int x = 0, y = 0;     ///< the city's tile point
        int level = 0;
        std::string alliance; ///< alliance id, or the owner's name outside an alliance
        double time = 0;      ///< 0 when unset
        uint32_t index = 0;   ///< the city's main tile
    };
    // Offsets (dx, dy) of a level's zone; a zone tile is (x - dx, y - dy).
    using Shape = std::vector<std::pair<int, int>>;
    // The shape of the row masks k1..k12: row k, bit b set gives (k - 6, 6 - b).
    static Shape shapeOf(const int (&rows)[12]);

    // One outline piece: the vertex cell's key (sy * kSubSide + sx) and its corner total (1..14).
    struct Piece {
        int64_t key = 0;
        int total = 0;
        size_t alliance = 0;  ///< index into alliances()
    };

    // Builds the zones of the cities (in candidate order) with the level's shape (empty for
    // levels up to 5); zone tiles outside 0..1200 are dropped.
    template <typename ShapeOf>
    void build(const std::vector<City>& cities, ShapeOf&& shapeOfLevel) {
        clear();
        for (const City& city : cities) {
            if (city.level <= 5) continue;
            addCity(city, shapeOfLevel(city.level));
        }
        outline();
    }
    void clear();
    const std::vector<std::string>& alliances() const { return m_alliances; }
    const std::vector<Piece>& pieces() const { return m_pieces; }
    // The alliance claiming a tile index; empty when none.
    std::string allianceAt(int64_t tileIndex) const;

private:
    struct Entry {
        int level = 0;
        size_t alliance = 0;
        bool own = false;
        double time = 0;
        uint32_t cityIndex = 0;
    };
    void addCity(const City& city, const Shape& shape);
    void outline();
    size_t allianceSlot(const std::string& alliance);

    std::unordered_map<int64_t, Entry> m_zone;  ///< by tile index
    std::vector<std::string> m_alliances;
    std::vector<Piece> m_pieces;
};
