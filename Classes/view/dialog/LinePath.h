#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class PathLine;

// The route of the connector lines that leave one skill for the skills it leads to (or reach one
// skill from several): unit segments down from each start, along the crossing line and down into
// each end, walked in waves outwards. A segment shared by several ends exists once and keeps the
// lit flag of the first end that made it. Only one start with any ends, or any starts with one
// end, is routed; points off the grid's columns 0 to 6 route nothing.
class LinePath : public engine::Ref {
public:
    static constexpr int kColumns = 7;  ///< grid columns; a point's key is x + y x 7

    // Points are (column, row); one lit flag per end (a missing flag is unlit).
    static LinePath* create(const std::vector<engine::Vec2>& starts, const std::vector<engine::Vec2>& ends,
                            const std::vector<bool>& lit);

    // The next wave: the first one, then the segments that start where the current ones end; the
    // path is finished when there are none.
    void next();
    // The segments of the current wave.
    engine::Array* getCurrentPathLine() const { return m_current.get(); }
    bool isFinished() const { return m_finished; }
    // Files the segment under its start's key unless one with the same start and end is there.
    void addLineToMap(PathLine* line);
    // The segments filed under a grid key; null for none.
    engine::Array* linesAt(int key) const;


private:
    LinePath() = default;
    bool init(const std::vector<engine::Vec2>& starts, const std::vector<engine::Vec2>& ends,
              const std::vector<bool>& lit);
    void generatePath(const std::vector<engine::Vec2>& starts, const std::vector<engine::Vec2>& ends,
                      const std::vector<bool>& lit);
    // Files a new segment unless an equal one is filed: then it is made only when `always`
    // (unfiled), else the answer is null.
    PathLine* addSegment(int fromX, int fromY, int toX, int toY, int targetRow, bool lit, bool always);
    // The segments filed under a key, made empty on first use.
    HVRSafeObject<engine::Array>& slotOf(int key);

    static constexpr int kGridKeys = 3 * kColumns;  ///< keys of the rows 0 to 2 the routes start on

    bool m_finished = false;
    HVRSafeObject<engine::Array> m_current;
    HVRSafeObject<engine::Array> m_first;
    HVRSafeObject<engine::Array> m_spare;  ///< the wave before the current one, refilled by next()
    std::array<HVRSafeObject<engine::Array>, kGridKeys> m_grid;  ///< keys 0 to kGridKeys - 1
    std::map<int, HVRSafeObject<engine::Array>> m_map;            ///< any other key
};
