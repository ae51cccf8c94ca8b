#pragma once

#include "Engine.h"

// Alliance territory pushes. Until their handling is built each one only logs the push it was
// handed (PendingPush.h).

class WorldAllianceAreaPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldAllianceAreaCancelPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class TerritoryInformationPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WolrdSuperMinePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WolrdSuperMineCancelPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class TerritoryResourcePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldAllianceRefreshPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
