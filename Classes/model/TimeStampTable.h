#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "model/TimeStamp.h"

// The game data's time stamps by id, in id order, as the one-second tick walks them. Main thread
// only. Beside the map it keeps a flat copy in id order that walks read; the copy is made again
// at the first walk after any access that may change the table (adding, removing, writing a
// stamp, or handing out the plain map), and such an access first tells the running walks.
class TimeStampTable {
public:
    using Map = std::map<int, TimeStamp>;

    // A walk in id order over the stamps the table held when the walk began; stamps added during
    // it wait for the next walk. It reads the flat copy while nothing changes the table; the first
    // change while it runs makes it keep the stamps it has still to visit, and from then on each
    // is looked up again when its turn comes (a removed stamp is skipped, and so is a replaced one).
    class Walk {
    public:
        explicit Walk(TimeStampTable& table);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        // The next stamp to visit, as it is in `live` (the table the game data holds now); false
        // at the end.
        bool next(TimeStampTable& live, int& id, TimeStamp& stamp);
        // Removes the stamp last visited from `live` if it is still as it was visited.
        void dropVisited(TimeStampTable& live);

    private:
        friend class TimeStampTable;
        // Before the first change: the stamps still to visit are kept.
        void keepRest();

        TimeStampTable* m_table;  ///< null once the table is gone
        Walk* m_outer;            ///< the walk this one runs inside, if any
        size_t m_next = 0;        ///< while reading the flat copy: its next entry
        bool m_kept = false;
        std::vector<std::pair<int, TimeStamp>> m_rest;  ///< once kept: the stamps still to visit
        size_t m_restIndex = 0;
        size_t m_visited = 0;  ///< the flat entry last visited, while the copy holds
        int m_visitedId = 0;
        TimeStamp m_visitedStamp;
    };

    TimeStampTable() = default;
    TimeStampTable(const TimeStampTable& other) : m_map(other.m_map) {}
    TimeStampTable& operator=(const TimeStampTable& other);
    ~TimeStampTable();

    // The stamp of the id, made empty when missing; the reference lasts as long as the stamp.
    TimeStamp& operator[](int id) {
        changing();
        return m_map[id];
    }
    size_t erase(int id) {
        changing();
        return m_map.erase(id);
    }
    void clear() {
        changing();
        m_map.clear();
    }
    size_t count(int id) const { return m_map.count(id); }
    size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }
    const Map& stamps() const { return m_map; }

    // The plain map, for code that wants one. A reference kept from here must not change the
    // table while a walk runs or after it: take it anew for each use.
    operator Map&() {
        changing();
        return m_map;
    }
    operator const Map&() const { return m_map; }

private:
    struct Flat {
        int id;
        TimeStamp stamp;
        Map::iterator node;
        bool gone;  ///< removed by a walk since the copy was made
    };

    // Tells the running walks that the table is about to change; the flat copy no longer holds.
    void changing();
    // Makes the flat copy again when it does not hold or is half gone.
    void flatten();

    Map m_map;
    std::vector<Flat> m_flat;
    size_t m_gone = 0;  ///< entries of the copy marked gone
    bool m_flatHolds = false;
    Walk* m_walks = nullptr;  ///< the innermost running walk
};
