#pragma once

#include <cstdint>
#include <map>

#include "Engine.h"

// The alliance's tiles of one opening of the minimap.
class HVRMinimapInfo : public engine::Ref {
public:
    static HVRMinimapInfo* create() {
        auto* info = new HVRMinimapInfo();
        info->init();
        info->autorelease();
        return info;
    }
    bool init() { return true; }

    int32_t selfPoint = 0;     ///< tile index of the own city
    int32_t leaderPoint = -1;  ///< tile index of the alliance leader's city; -1 for none
    // Tile index -> 1 a member's city, 2 an alliance territory point.
    std::map<int32_t, int32_t> points;
};
