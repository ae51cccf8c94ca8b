#include "controller/RepayController.h"

#include "model/HVRGlobalData.h"

bool RepayController::isBegin() const {
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->publishRegion == "common" || startTime <= 0 || endTime <= 0) return false;
    const int64_t now = data->getWorldTime();
    const int64_t start = data->changeTime(static_cast<int64_t>(startTime));
    const int64_t end = data->changeTime(static_cast<int64_t>(endTime));
    return start < now && now < end;
}
