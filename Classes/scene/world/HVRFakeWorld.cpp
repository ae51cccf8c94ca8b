#include "scene/world/HVRFakeWorld.h"

HVRFakeWorld* HVRFakeWorld::getInstance() {
    static HVRFakeWorld* world = [] {
        auto* layer = new HVRFakeWorld();
        layer->init();
        return layer;
    }();
    return world;
}
