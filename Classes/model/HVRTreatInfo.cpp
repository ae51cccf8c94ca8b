#include "model/HVRTreatInfo.h"

#include "controller/HVRArmyController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRTreatInfo::HVRTreatInfo(const engine::Dictionary* d) {
    dead = R::getInt(d, "dead");
    id = R::getString(d, "id");
    heal = R::getString(d, "heal").empty() ? 0 : R::getInt(d, "heal");
    if (!R::getString(d, "finish").empty())
        HVRArmyController::getInstance()->setTreatFinishTime(HVRRecordHelpers::secondsFromMs(R::getInt64(d, "finish")));
}
