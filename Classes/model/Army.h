#pragma once

#include "model/ArcInfo.h"

// An item of the soldier (or trap) picker; army cells use index, picture, locked, sheetIndex and
// id (the soldier type's item id).
class Army : public ArcInfo {
public:
    static Army* create() {
        auto* army = new Army();
        army->autorelease();
        return army;
    }
};
