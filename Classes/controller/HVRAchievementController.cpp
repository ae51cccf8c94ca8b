#include "controller/HVRAchievementController.h"

#include "command/LoginFollowUpCommands.h"

void HVRAchievementController::purgeData() {
    HVRAchievementController* controller = HVRSingleton<HVRAchievementController>::existing();
    if (!controller) return;
    controller->m_achievements = nullptr;
    controller->m_medals = nullptr;
}

void HVRAchievementController::getDataFromServer() { (new AchievementListCommand())->sendAndRelease(); }

void HVRAchievementController::getMedalDataFormServer() { (new MedalListCommand())->sendAndRelease(); }
