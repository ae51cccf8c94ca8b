#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The winter event; its data and screens come with the events.
class ChristmasActController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(ChristmasActController, getInstance, purgeData)

private:
    ChristmasActController() = default;
};
