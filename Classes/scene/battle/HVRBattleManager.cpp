#include "scene/battle/HVRBattleManager.h"

namespace {
HVRBattleManager* g_battleManager = nullptr;
}

HVRBattleManager* HVRBattleManager::shared() {
    if (!g_battleManager) g_battleManager = new HVRBattleManager();
    return g_battleManager;
}

void HVRBattleManager::purgeData() {
    HVRBattleManager* old = g_battleManager;
    g_battleManager = nullptr;
    if (old) old->release();
}
