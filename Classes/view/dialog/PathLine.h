#pragma once

#include "Engine.h"

// One unit segment of a skill-tree connector on the line grid (x: the column, 0 to 6; y: 0 at the
// parent, 1 on the crossing line, 2 at the child). All fields are 0 when created.
class PathLine : public engine::Ref {
public:
    static PathLine* create();

    float startX = 0, startY = 0;  ///< grid point where the segment starts
    float endX = 0, endY = 0;      ///< grid point where it ends, one unit away
    int targetRow = 0;             ///< the row of the child skill it leads to
    bool lit = false;              ///< drawn lit

    bool isHorizontal() const { return startY == endY; }

private:
    PathLine() = default;
};
