#include "controller/HVRTalentController.h"

int HVRTalentController::getTalentLevel(int talentId) const {
    auto it = talents.find(talentId);
    return it == talents.end() || !it->second ? 0 : it->second->curLevel;
}
