#include "controller/HVRBuildingController.h"

namespace {
HVRBuildingController* g_buildingController = nullptr;
}

HVRBuildingController* HVRBuildingController::getInstance() {
    if (!g_buildingController) g_buildingController = new HVRBuildingController();
    return g_buildingController;
}

void HVRBuildingController::purgeData() {
    if (g_buildingController) g_buildingController->release();
    g_buildingController = nullptr;
}

int HVRBuildingController::getMainCityLv(bool ownCity) const {
    const std::map<int, int>& levels = ownCity ? m_ownLevels : m_visitedLevels;
    auto it = levels.find(kMainBuildingKey);
    return it == levels.end() ? 1 : it->second;
}

void HVRBuildingController::setBuildingLevel(bool ownCity, int key, int level) {
    (ownCity ? m_ownLevels : m_visitedLevels)[key] = level;
}
