#pragma once

#include "Engine.h"

// "push.user.off", "user.same" and the Java side's "LoginKick": the account is used elsewhere.
class PushUserOff {
public:
    // Pauses the engine and shows the notice "E100083" whose only way out quits the game.
    static void handleResponse(engine::Dictionary* message);
};
