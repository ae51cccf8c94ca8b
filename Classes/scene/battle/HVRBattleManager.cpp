#include "scene/battle/HVRBattleManager.h"

#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"

void HVRBattleManager::requestBattleInfo(int kind, int, int energyCost) {
    HVRGlobalData::shared()->energy -= energyCost;
    m_returnSceneId = HVRSceneController::getInstance()->getCurrentSceneId();
    m_lastBattleKind = kind;
    ++m_battleRequests;
}

std::string HVRBattleManager::getWalkDirect(const std::string& direction) {
    if (direction == "NE") return "NW";
    if (direction == "SE") return "SW";
    if (direction == "E") return "W";
    return direction;
}
