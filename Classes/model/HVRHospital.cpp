/*
 * Converts a server healing finish to world time, leaving 0 unconverted because it means none.
 */
#include "model/HVRHospital.h"

#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

void HVRHospital::setFinishFromServer(int serverSeconds) {
    finishTime =
        serverSeconds == 0 ? 0 : HVRRecordHelpers::clampInt(HVRGlobalData::shared()->changeTime(serverSeconds));
}
