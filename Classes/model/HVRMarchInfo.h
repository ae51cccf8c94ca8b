#pragma once

#include <string>

#include "Engine.h"

// A march on the world map. A least record until the world map comes: it keeps only what the
// black knights read, set by whoever makes it.
class HVRMarchInfo : public engine::Ref {
public:
    static HVRMarchInfo* create() {
        auto* march = new HVRMarchInfo();
        march->autorelease();
        return march;
    }

    std::string uuid;         ///< the march's id; empty once the march is gone
    int marchType = 0;        ///< its kind: 1, 10 and 12 change where arrows fly
    int marchTag = 0;         ///< the numeric key tagging its nodes on the map
    int startPointIndex = 0;  ///< the tile it started from
    int endPointIndex = 0;    ///< the tile it goes to
    bool isMoving = false;    ///< still on its way
};
