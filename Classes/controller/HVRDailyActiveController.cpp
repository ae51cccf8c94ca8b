#include "controller/HVRDailyActiveController.h"

#include "command/LoginFollowUpCommands.h"

void HVRDailyActiveController::getDataFormServer() {
    if (m_openFlag != 1) return;
    m_data = nullptr;
    (new DailyQuestListCommand())->sendAndRelease();
}
