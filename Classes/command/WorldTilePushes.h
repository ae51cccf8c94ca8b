#pragma once

#include "Engine.h"

// World tile pushes. Until their handling is built each one only logs the push it was handed
// (PendingPush.h).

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
