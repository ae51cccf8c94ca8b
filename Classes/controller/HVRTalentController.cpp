#include "controller/HVRTalentController.h"

#include "model/HVRDictReader.h"

int HVRTalentController::getTalentLevel(int talentId) const {
    auto it = talents.find(talentId);
    return it == talents.end() || !it->second ? 0 : it->second->curLevel;
}

void HVRTalentController::initTalentData(engine::Dictionary* loginData) {
    m_loginData = HVRDictReader::sectionsOf(loginData, {"talent"});
}
