#pragma once

#include "Ext/HVRSingleton.h"

// The hospital's healing finish time, which the hospital entries of the login data set. The army
// controller keeps it (getTreatFinishTime) and ends it with itself, so a controller made afresh
// starts with no healing.
class HVRHospital {
public:
    HVR_SINGLETON(HVRHospital, shared, purgeData)

    // The healing finish from a server time in seconds, on the world clock unless 0.
    void setFinishFromServer(int serverSeconds);

    int finishTime = 0;  ///< healing finish time, world seconds; 0 none

private:
    HVRHospital() = default;
};
