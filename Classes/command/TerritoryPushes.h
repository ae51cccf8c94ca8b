#pragma once

#include "Engine.h"

// Alliance territory pushes: forts and super mines placed and removed, their states, defence and
// owner. Each logs the push it is handed (PendingPush.h); a "tid" or "pointId" outside
// 1..1442401 changes nothing, and a march is only looked up, never made.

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
