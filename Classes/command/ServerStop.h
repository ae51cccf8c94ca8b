#pragma once

#include "Engine.h"

// "push.server.stop": the server stops now.
class ServerStop {
public:
    // Only for "t" 1: the notice "E100069" whose only way out quits; the engine keeps running.
    static void handleResponse(engine::Dictionary* message);
};
