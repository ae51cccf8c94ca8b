#include "controller/HVRAchievementController.h"

#include "command/LoginFollowUpCommands.h"

namespace {
HVRAchievementController* g_instance = nullptr;
}  // namespace

HVRAchievementController* HVRAchievementController::getInstance() {
    if (!g_instance) g_instance = new HVRAchievementController();
    return g_instance;
}

void HVRAchievementController::purgeData() {
    if (!g_instance) return;
    g_instance->m_achievements = nullptr;
    g_instance->m_medals = nullptr;
}

void HVRAchievementController::getDataFromServer() { (new AchievementListCommand())->sendAndRelease(); }

void HVRAchievementController::getMedalDataFormServer() { (new MedalListCommand())->sendAndRelease(); }
