#include "scene/world/HVRWorldMapWater.h"

HVRWorldMapWater* HVRWorldMapWater::create() {
    auto* sea = new HVRWorldMapWater();
    if (!sea->init()) {
        delete sea;
        return nullptr;
    }
    sea->autorelease();
    return sea;
}
