#pragma once

#include <map>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// Research of the city and of the alliance. Holds the alliance science table the alliance record
// hands over; the research screens come with the city economy.
class HVRScienceController : public engine::Ref {
public:
    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRScienceController, getInstance, purgeData)

    // Keeps the alliance science entries sent with the player's own alliance.
    void initAllianceScienceData(engine::Array* sciences);
    // Drops the alliance science on leaving the alliance.
    void onQuitAlliance();

    engine::Array* getAllianceScienceData() const { return m_allianceScience.get(); }

    std::map<int, float> effectMap;  ///< effect number to value granted by research

private:
    HVRScienceController() = default;

    HVRSafeObject<engine::Array> m_allianceScience;
};
