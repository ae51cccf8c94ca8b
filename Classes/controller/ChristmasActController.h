#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The winter event; its data and screens come with the events.
class ChristmasActController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(ChristmasActController, getInstance, purgeData)

    // Read by the Christmas tree of the city; set with the event when it comes.
    bool hasPhaseTimes = false;  ///< the event's phase times arrived
    int phase = 0;               ///< the event's phase (1 to 7)
    int checkActState() const { return phase; }
    // Asks for the phase times; until the request comes, each call is counted.
    void startGetActTime() { ++timeRequests; }
    int timeRequests = 0;

    // The day of the month the city last saw (0: none yet), and whether it changed since.
    int rememberedDay = 0;
    bool dayChanged = false;

private:
    ChristmasActController() = default;
};
