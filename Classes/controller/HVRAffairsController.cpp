#include "controller/HVRAffairsController.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

void HVRAffairsController::setRefreshTime(int seconds, int panel) {
    if (panel == 1 || panel == 2) m_refreshTimes[static_cast<size_t>(panel - 1)] = seconds;
}

int HVRAffairsController::getRefreshTime(int panel) const {
    return panel == 1 || panel == 2 ? m_refreshTimes[static_cast<size_t>(panel - 1)] : 0;
}

void HVRAffairsController::initAffairsValue(const engine::Dictionary* value) {
    reward = HVRDictReader::getString(value, "reward");
    people = HVRDictReader::getInt(value, "people");
    const int refresh = HVRRecordHelpers::secondsFromMs(HVRDictReader::getInt64(value, "time"));
    setRefreshTime(refresh, 1);
    setRefreshTime(refresh, 2);
}
