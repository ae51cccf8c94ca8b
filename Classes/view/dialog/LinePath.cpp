/*
 * Routes connector lines on a grid seven columns wide and hands them out wave by wave.
 * generatePath() cuts each route into unit segments and files them by the key of their start
 * point, so next() finds what follows a segment by looking up the key of its end. Small keys live
 * in an array and the rest in a map; slotOf() and linesAt() hide the difference. A path that
 * cannot be routed is created all the same, but is finished from the start.
 */
#include "view/dialog/LinePath.h"

#include <new>

#include "view/dialog/PathLine.h"

using namespace engine;

namespace {

// Point (3, 1) gets 3 + 1 x 7 = 10. Keys are unique only for columns 0 to 6: (7, 0) would share
// key 7 with (0, 1).
int keyOf(float x, float y) { return static_cast<int>(x) + static_cast<int>(y) * LinePath::kColumns; }

// Only the column is tested. 6.5 passes and is later cut to 6.
bool onGrid(const Vec2& point) { return point.x >= 0 && point.x < LinePath::kColumns; }

// Whether the segments filed under a key hold one from (fromX, fromY) to (toX, toY), compared as
// whole numbers.
bool holdsSegment(const Array* filed, int fromX, int fromY, int toX, int toY) {
    // Nothing has been filed under this key yet.
    if (!filed) return false;
    for (Ref* object : *filed) {
        auto* held = static_cast<PathLine*>(object);
        if (static_cast<int>(held->startX) == fromX && static_cast<int>(held->startY) == fromY &&
            static_cast<int>(held->endX) == toX && static_cast<int>(held->endY) == toY)
            return true;
    }
    return false;
}

}  // namespace

LinePath* LinePath::create(const std::vector<Vec2>& starts, const std::vector<Vec2>& ends, const std::vector<bool>& lit) {
    auto* path = new (std::nothrow) LinePath();
    if (!path) return nullptr;
    return autoreleasedOrNull(path, path->init(starts, ends, lit));
}

bool LinePath::init(const std::vector<Vec2>& starts, const std::vector<Vec2>& ends, const std::vector<bool>& lit) {
    m_current = Array::create();
    m_first = Array::create();
    m_map.clear();
    for (HVRSafeObject<Array>& slot : m_grid) slot = nullptr;
    m_finished = false;
    generatePath(starts, ends, lit);
    return true;
}

PathLine* LinePath::addSegment(int fromX, int fromY, int toX, int toY, int targetRow, bool lit, bool always) {
    HVRSafeObject<Array>& filed = slotOf(fromX + fromY * kColumns);
    // With one start and two ends, the second end finds the drop from the start already filed and
    // gets null; the filed segment keeps the target row and lit flag of the first end.
    const bool equalFiled = holdsSegment(filed.get(), fromX, fromY, toX, toY);
    // A segment filed already is not filed again: none is made for it unless asked for.
    if (equalFiled && !always) return nullptr;
    PathLine* line = PathLine::create();
    line->startX = static_cast<float>(fromX);
    line->startY = static_cast<float>(fromY);
    line->endX = static_cast<float>(toX);
    line->endY = static_cast<float>(toY);
    line->targetRow = targetRow;
    line->lit = lit;
    // This copy stays out of the grid; the caller puts it in the first wave only.
    if (equalFiled) return line;
    if (!filed) filed = Array::create();
    filed->addObject(line);
    return line;
}

// Keys 0 to 20 use the array. For other keys the map lookup inserts an empty slot, so code that
// only reads goes through linesAt().
HVRSafeObject<Array>& LinePath::slotOf(int key) {
    if (key >= 0 && key < kGridKeys) return m_grid[static_cast<size_t>(key)];
    return m_map[key];
}

void LinePath::generatePath(const std::vector<Vec2>& starts, const std::vector<Vec2>& ends, const std::vector<bool>& lit) {
    if (starts.empty() || ends.empty() || (starts.size() > 1 && ends.size() > 1)) {
        m_finished = true;
        return;
    }
    // Columns come from the tree's database item: off the grid, nothing is routed (and a far
    // column cannot make an endless crossing line).
    for (const Vec2& point : starts)
        if (!onGrid(point)) m_finished = true;
    for (const Vec2& point : ends)
        if (!onGrid(point)) m_finished = true;
    if (m_finished) return;
    // The routes run on rows 0 to 2 whatever the rows of the points; an end's row is only passed
    // on as the target row. Start column 2 and end column 4 give (2,0)-(2,1), (2,1)-(3,1),
    // (3,1)-(4,1) and (4,1)-(4,2).
    for (const Vec2& start : starts) {
        const int xs = static_cast<int>(start.x);
        for (size_t j = 0; j < ends.size(); ++j) {
            const int xe = static_cast<int>(ends[j].x);
            const int ye = static_cast<int>(ends[j].y);
            const bool on = j < lit.size() && lit[j];
            // The first end's drop begins the first wave even when another start filed it.
            PathLine* drop = addSegment(xs, 0, xs, 1, ye, on, j == 0);
            // Not null here, since `always` was set for j == 0.
            if (j == 0) m_first->addObject(drop);
            // For equal columns the step is -1 but unused, as the loop below does not run.
            const int step = xe > xs ? 1 : -1;
            for (int k = xs; k != xe; k += step) addSegment(k, 1, k + step, 1, ye, on, false);
            addSegment(xe, 1, xe, 2, ye, on, false);
        }
    }
}

void LinePath::addLineToMap(PathLine* line) {
    if (!line) return;
    HVRSafeObject<Array>& filed = slotOf(keyOf(line->startX, line->startY));
    if (holdsSegment(filed.get(), static_cast<int>(line->startX), static_cast<int>(line->startY),
                     static_cast<int>(line->endX), static_cast<int>(line->endY)))
        return;
    if (!filed) filed = Array::create();
    filed->addObject(line);
}

Array* LinePath::linesAt(int key) const {
    if (key >= 0 && key < kGridKeys) return m_grid[static_cast<size_t>(key)].get();
    auto found = m_map.find(key);
    return found == m_map.end() ? nullptr : found->second.get();
}

void LinePath::next() {
    if (m_finished) return;
    // The first call: nothing is current before it, and the start drops become the current wave.
    if (m_current->count() == 0) {
        m_current = m_first.get();
        if (m_current->count() == 0) m_finished = true;
        return;
    }
    // The wave before the current one is filled again: only the current one is handed out.
    HVRSafeObject<Array> wave = m_spare ? m_spare : HVRSafeObject<Array>(Array::create());
    wave->removeAllObjects();
    for (Ref* object : *m_current) {
        auto* line = static_cast<PathLine*>(object);
        // Two drops down and a crossing of two columns take four calls; the fifth finds nothing
        // under the last end's key and finishes the path.
        if (Array* following = linesAt(keyOf(line->endX, line->endY)))
            for (Ref* next : *following) wave->addObject(next);
    }
    // m_first is never recycled, because refilling it would wipe the start drops. An array from
    // getCurrentPathLine() therefore keeps its contents through one more next(), but may be
    // refilled by the one after.
    m_spare = m_current != m_first ? m_current : nullptr;
    m_current = wave;
    if (m_current->count() == 0) m_finished = true;
}
