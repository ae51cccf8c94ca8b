#include "scene/world/HVRFakeWorld.h"

HVRFakeWorld::~HVRFakeWorld() { detach(this); }

void HVRFakeWorld::initSingleton() {
    init();
    attach(this);
}

void HVRFakeWorld::destroySingleton(HVRFakeWorld* world) {
    detach(world);
    world->release();
}
