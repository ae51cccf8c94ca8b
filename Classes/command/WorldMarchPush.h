#pragma once

#include "Engine.h"

// The world march push. Until its handling is built it only logs the push it was handed
// (PendingPush.h).

class WorldMarchPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
