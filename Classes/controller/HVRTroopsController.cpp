#include "controller/HVRTroopsController.h"

#include "model/HVRDictReader.h"

void HVRTroopsController::initWall(const engine::Dictionary* wall) {
    HVRDictReader::readIfPresent(wall, "autoType", autoWallType);
    if (HVRDictReader::has(wall, "defense")) initDefenceData(HVRDictReader::getDict(wall, "defense"));
}
