#include "controller/HVRDailyActiveController.h"

#include "command/LoginFollowUpCommands.h"

namespace {
HVRDailyActiveController* g_instance = nullptr;
}  // namespace

HVRDailyActiveController* HVRDailyActiveController::getInstance() {
    if (!g_instance) g_instance = new HVRDailyActiveController();
    return g_instance;
}

void HVRDailyActiveController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void HVRDailyActiveController::getDataFormServer() {
    if (m_openFlag != 1) return;
    m_data = nullptr;
    (new DailyQuestListCommand())->sendAndRelease();
}
