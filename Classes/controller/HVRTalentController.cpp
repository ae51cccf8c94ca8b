#include "controller/HVRTalentController.h"

#include "model/HVRDictReader.h"

void HVRTalentController::initTalentData(engine::Dictionary* loginData) {
    m_loginData = HVRDictReader::sectionsOf(loginData, {"talent"});
}
