/*
 * Grows a random maze for a world tile and keeps its grid, marked vertices, maze number and opened
 * step in maps keyed by tile. generateNewMaze() derives the number from the tile's record count
 * and rebuilds only when it changes. The rebuild has a fixed order: the grid is reset to the
 * allowed area, land is grown inside it, and then the land's corners are written back as picture
 * numbers. Cells and vertices share one index scheme, counted from 1 along rows of kGridSide.
 */
#include "scene/world/HVRMazeController.h"

#include <set>
#include <vector>

#include "Ext/GUI/TiledFourCell.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

constexpr int kLastVertex = 1442401;

// The variant of an edge picture drawn with even odds, or 0 when it has none.
int variantOf(int picture) {
    switch (picture) {
        case 3: return 16;
        case 5: return 17;
        case 10: return 18;
        case 12: return 19;
        default: return 0;
    }
}

}  // namespace

int HVRMazeController::getIndexByPos(const Vec2& point) {
    // Worked out as a double so that the range check comes before the cast to int; NaN fails the
    // check too and gives 0. The + 1 gives point (0, 0) index 1, leaving 0 free for no position.
    const double index = static_cast<double>(point.y) * kGridSide + point.x + 1;
    if (!(index > -2e9 && index < 2e9)) return 0;
    return static_cast<int>(index);
}

Vec2 HVRMazeController::getPosByIndex(int index) {
    if (index <= 0) return Vec2(-1, -1);
    return Vec2(static_cast<float>((index - 1) % kGridSide), static_cast<float>((index - 1) / kGridSide));
}

Vec2 HVRMazeController::getRealPosByIndex(int index) {
    const Vec2 p = getPosByIndex(index);
    // Turns the grid into a diamond layout with (50, 50) at the origin: (51, 50) lands at (68,
    // -34) and (50, 51) at (-68, -34).
    return Vec2(((p.x - 50) - (p.y - 50)) * 68, -((p.x - 50) + (p.y - 50)) * 34);
}

int HVRMazeController::recordCount(int tile) {
    Array* records = HVRWorldController::getInstance()->getMonsterAckInfoByPt(tile);
    return records ? static_cast<int>(records->count()) : 0;
}

// Steps run from 1 to kStepsPerMaze, starting again at 1 when the records fill a maze.
void HVRMazeController::resetOpenIdx(int tile) { m_openedSteps[tile] = recordCount(tile) % kStepsPerMaze + 1; }

int HVRMazeController::getOpenedIdx(int tile) const {
    auto it = m_openedSteps.find(tile);
    return it == m_openedSteps.end() ? -1 : it->second;
}

int HVRMazeController::getMazeNumber(int tile) const {
    auto it = m_mazeNumbers.find(tile);
    return it == m_mazeNumbers.end() ? 0 : it->second;
}

void HVRMazeController::generateNewMaze(int tile) {
    // Numbers start at 1 while getMazeNumber() gives 0 for an unknown tile, so the first call
    // always builds.
    const int number = recordCount(tile) / kStepsPerMaze + 1;
    if (number == getMazeNumber(tile)) return;
    m_mazeNumbers[tile] = number;
    resetOpenIdx(tile);
    getMarked(tile).clear();
    resetMap(tile);
    addTileFourLand(tile);
}

void HVRMazeController::resetMap(int tile) {
    std::map<int, int>& grid = getMap(tile);
    // A grid left from the last maze holds its vertices outside the area: the growth must not see them.
    grid.clear();
    // Columns x = 45, 46 and 47 hold 2, 4 and 6 cells (46 to 47, 45 to 48, 44 to 49). From x = 48
    // on each holds 6 and starts one higher than the last, 45 to 50 up to 51 to 56. The growth's
    // starting cell (50, 50) must stay inside.
    for (int i = 0; i <= 9; ++i) {
        const int x = i + 45;
        const int start = i <= 2 ? 46 - i : i + 42;
        const int length = i <= 2 ? 2 * i + 2 : 6;
        for (int y = start; y < start + length; ++y)
            grid[getIndexByPos(Vec2(static_cast<float>(x), static_cast<float>(y)))] = 0;
    }
}

// Spreads from the first cell by visiting a random candidate and offering its four neighbours;
// cells not in the grid are refused, which keeps the land in the area.
void HVRMazeController::addTileFourCells(int x, int y, int count, std::map<int, int>& out, int tile) {
    const std::map<int, int>& grid = getMap(tile);
    std::set<int> visited;
    std::vector<int> candidates;
    auto offer = [&](int cell) {
        // A cell beside two visited ones can be listed twice and use up two steps, so count is an
        // upper limit on the land's size.
        if (grid.count(cell) && !visited.count(cell)) candidates.push_back(cell);
    };
    offer(getIndexByPos(Vec2(static_cast<float>(x), static_cast<float>(y))));
    for (int step = 0; step < count && !candidates.empty(); ++step) {
        const size_t pick = static_cast<size_t>(m_random.below(static_cast<int>(candidates.size())));
        const int cell = candidates[pick];
        visited.insert(cell);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        for (int near : {cell - 1, cell + 1, cell - kGridSide, cell + kGridSide}) offer(near);
    }
    for (int cell : visited) out[cell] = 1;
}

void HVRMazeController::addTileFourLand(int tile) {
    std::map<int, int> land;
    addTileFourCells(50, 50, kLandCells, land, tile);

    std::map<int, TiledFourCell*> vertices;  // autoreleased: gone at the end of the frame
    auto corner = [&](int vertex, void (TiledFourCell::*set)(int), int bit) {
        if (vertex > kLastVertex) return;
        TiledFourCell*& cell = vertices[vertex];
        if (!cell) cell = TiledFourCell::create();
        if (cell) (cell->*set)(bit);
    };
    // Each land cell sets one corner bit on each of its four vertices, and neighbours share
    // vertices: cells b and b + 1 both touch b + 1 and b + kGridSide + 1.
    for (const auto& entry : land) {
        const int b = entry.first;
        corner(b, &TiledFourCell::setiRightBottom, TiledFourCell::kRightBottom);
        corner(b + 1, &TiledFourCell::setiLeftBottom, TiledFourCell::kLeftBottom);
        corner(b + kGridSide, &TiledFourCell::setiRightTop, TiledFourCell::kRightTop);
        corner(b + kGridSide + 1, &TiledFourCell::setiLeftTop, TiledFourCell::kLeftTop);
    }

    std::map<int, int>& grid = getMap(tile);
    std::vector<int> full, edge;
    for (const auto& entry : vertices) {
        if (!entry.second) continue;
        int picture = entry.second->getiTotalNum();
        if (int variant = variantOf(picture))
            if (m_random.below(2) == 0) picture = variant;
        // Written only after the growth is done, as vertices may lie outside the area and would
        // count as allowed cells.
        grid[entry.first] = picture;
        (picture == 15 ? full : edge).push_back(entry.first);
    }
    // Drops random vertices until each list fits the slots; those left keep their order.
    for (std::vector<int>* list : {&full, &edge})
        while (list->size() > static_cast<size_t>(kMarkedSlots))
            list->erase(list->begin() + m_random.below(static_cast<int>(list->size())));

    std::map<int, int>& marked = getMarked(tile);
    // Slots count from 1. Full vertices come first, and edge ones are used only if slots remain.
    int slot = 1;
    for (int vertex : full) marked[slot++] = vertex;
    for (; slot <= kMarkedSlots && static_cast<size_t>(slot - 1) < edge.size(); ++slot) marked[slot] = edge[static_cast<size_t>(slot - 1)];
}
