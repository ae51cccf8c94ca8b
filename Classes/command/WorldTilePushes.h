#pragma once

#include "Engine.h"

// World tile pushes: moved cities, the own city destroyed, protection shields, relic times, tower
// statuses of marches, trebuchet shots, map refreshes, monster-explore results and the friends'
// treasure mine. Each logs the push it was handed ("<Class>::handleResponse <cmd>") and does
// nothing more for a message without "params"; one missing any key it needs changes nothing.

class WorldTeleportPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldCrashPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldRefreshPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldRelicUpdatePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldRelicFinishPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldTowerPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ExplorePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldProtectUpdatePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldResourceProtectUpdatePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class MineHelpPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class MineCallHelpPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldTrebuchetAttPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
