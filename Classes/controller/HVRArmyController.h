#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The player's troops. So far it keeps only the hospital's healing times; training, the army
// tables' refreshes and the healing commands come with the city economy.
class HVRArmyController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRArmyController, getInstance, purgeData)

    // The healing finish time in whole seconds (the server's milliseconds / 1000).
    void setTreatFinishTime(int seconds) { m_treatFinishTime = seconds; }
    int getTreatFinishTime() const { return m_treatFinishTime; }

private:
    HVRArmyController() = default;

    int m_treatFinishTime = 0;  ///< healing finish time, seconds; 0 none
};
