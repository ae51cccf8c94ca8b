#include "scene/world/HVRFakeWorld.h"

void HVRFakeWorld::initSingleton() { init(); }
