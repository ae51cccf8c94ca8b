#pragma once

#include "base/Ref.h"

// A position on the battle field in grid units.
class HVRBattleGrid : public engine::Ref {
public:
    static HVRBattleGrid* create(int col, int row) { return engine::autoreleasedOrNull(new HVRBattleGrid(col, row), true); }

    HVRBattleGrid(int c, int r) : col(c), row(r) {}

    int col = 0;  ///< horizontal position (column index)
    int row = 0;  ///< vertical position (row index)
};
