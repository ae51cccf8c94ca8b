#pragma once

#include "Engine.h"

// "push.user.gm.off": a game master logged the player off.
class PushUserGmOff {
public:
    // Pauses the engine and shows the notice "E100048" (button "105248") whose only way out quits.
    static void handleResponse(engine::Dictionary* message);
};
