/*
 * Reads one hospital entry and passes a finish time sent with it to the shared hospital, so
 * building a record can change state outside it.
 */
#include "model/HVRTreatInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRHospital.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRTreatInfo::HVRTreatInfo(const engine::Dictionary* d) {
    dead = R::getInt(d, "dead");
    id = R::getString(d, "id");
    heal = R::getString(d, "heal").empty() ? 0 : R::getInt(d, "heal");
    if (!R::getString(d, "finish").empty())
        HVRHospital::shared()->setFinishFromServer(HVRRecordHelpers::secondsFromMs(R::getInt64(d, "finish")));
}
