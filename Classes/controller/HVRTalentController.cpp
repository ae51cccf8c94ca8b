#include "controller/HVRTalentController.h"

namespace {
HVRTalentController* g_talentController = nullptr;
}  // namespace

HVRTalentController* HVRTalentController::getInstance() {
    if (!g_talentController) g_talentController = new HVRTalentController();
    return g_talentController;
}

void HVRTalentController::purgeData() {
    if (g_talentController) g_talentController->release();
    g_talentController = nullptr;
}

int HVRTalentController::getTalentLevel(int talentId) const {
    auto it = talents.find(talentId);
    return it == talents.end() || !it->second ? 0 : it->second->curLevel;
}
