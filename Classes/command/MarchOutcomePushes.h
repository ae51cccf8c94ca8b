#pragma once

#include "Engine.h"

// March outcome and recall pushes. Until their handling is built each one only logs the push it was
// handed (PendingPush.h).

class WorldMarchWinPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldMarchLosePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldMarchCancelPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
