#include "scene/battle/HVRBattleObjectManager.h"

HVRBattleObjectManager* HVRBattleObjectManager::shared() {
    static HVRBattleObjectManager* manager = new HVRBattleObjectManager();
    return manager;
}
