#pragma once

#include "Engine.h"

// March change pushes. Until their handling is built each one only logs the push it was handed
// (PendingPush.h).

class WorldMarchSpeedUpPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldMarchCompetePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushAllianceMarchSpd {
public:
    static void handleResponse(engine::Dictionary* message);
};

class PushAllianceNum {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ResourceSpeedPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldMarchDeletePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class WorldMarchAddPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
