#include "scene/building/HVRBuilding.h"

void HVRBuilding::checkIncreasedStatus() {}
