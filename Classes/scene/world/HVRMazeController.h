#pragma once

#include <cstdint>
#include <map>

#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRRandomSource.h"

// The maze of a monster-attack camp: land patches on a 100 x 100 grid, a picture number per grid
// vertex, five marked vertices and the step the exploration has reached. A camp gets a new maze
// every five monster-search records. Cells are numbered y x 100 + x + 1 (0: none). A vertex's
// picture is the sum of the corner flags of the land cells around it (0 water .. 15 land all
// round), with the variants 16, 17, 18, 19 for 3, 5, 10, 12. Main thread only.
class HVRMazeController {
public:
    HVR_SINGLETON_ACCESSOR(HVRMazeController, getInstance)

    static constexpr int kGridSide = 100;
    static constexpr int kMarkedSlots = 5;
    static constexpr int kStepsPerMaze = 5;
    static constexpr int kLandCells = 30;

    static int getIndexByPos(const engine::Vec2& point);
    // (-1, -1) for 0 and below.
    static engine::Vec2 getPosByIndex(int index);
    // Cells of 136 x 68 around the grid centre (50, 50).
    static engine::Vec2 getRealPosByIndex(int index);

    // The opened step: the camp's records mod 5, plus 1.
    void resetOpenIdx(int tile);
    // -1 when the camp has none.
    int getOpenedIdx(int tile) const;
    // A new maze when the camp's records reached another multiple of five (or it has none yet).
    void generateNewMaze(int tile);
    // Empties the camp's grid, then marks the area land may take (picture 0): 54 cells.
    void resetMap(int tile);
    // Grows up to `count` cells at random from (x, y) inside the camp's grid; each is put in `out`
    // with value 1.
    void addTileFourCells(int x, int y, int count, std::map<int, int>& out, int tile);
    // Grows the land, gives each vertex its picture in the grid and marks up to five vertices.
    void addTileFourLand(int tile);

    // 0 when the camp has none.
    int getMazeNumber(int tile) const;
    // The camp's grid (cell -> picture) and marked vertices (slot 1..5 -> cell), made on first use.
    std::map<int, int>& getMap(int tile) { return m_maps[tile]; }
    std::map<int, int>& getMarked(int tile) { return m_marked[tile]; }
    // Makes the random draws repeatable.
    void seedRandom(uint64_t seed) { m_random.seed(seed); }

private:
    HVRMazeController() = default;
    static int recordCount(int tile);

    std::map<int, int> m_openedSteps;
    std::map<int, int> m_mazeNumbers;
    std::map<int, std::map<int, int>> m_maps;
    std::map<int, std::map<int, int>> m_marked;
    HVRRandomSource m_random;
};
