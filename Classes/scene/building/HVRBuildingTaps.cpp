#include "scene/building/HVRBuilding.h"

void HVRBuilding::canShowState() {}

void HVRBuilding::onUpdateUpIcon(float) {}
