#pragma once

#include "Engine.h"

// Smaller pushes that change marches the world controller knows: a speed-up, a deletion, an added
// march, a gathering speed, a target another player reached first and two rally notices.

// "push.world.march.spd": a new end and legs for a known march; nothing for a march of an own
// rally member's rally or an unknown uuid.
class WorldMarchSpeedUpPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.world.march.compete": the notice "137475" with the winner's name and the target's tile
// (nothing for a push naming no tile of the map).
class WorldMarchCompetePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.alliance.march.spd": posted on with the push's params.
class PushAllianceMarchSpd {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.alliance.num": the alliance's military count ("t" 0 only).
class PushAllianceNum {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.world.res.spd": the gathering values of a known march and its queue entry.
class ResourceSpeedPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.world.march.del": a known march ends now, returning.
class WorldMarchDeletePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.world.march.add": the params as one march of the world data.
class WorldMarchAddPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
