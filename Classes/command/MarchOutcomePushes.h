#pragma once

#include "Engine.h"

// The pushes that end a march's outbound leg: a won fight or arrival, a lost fight and a recall.
// Each rewrites the march record for its new leg, keeps the tile-to-march index and the explore
// records in step, and for own marches shows the outcome, grants its rewards and keeps the queue.

// "push.world.march.win" and "push.monster.siege.def.fail".
class WorldMarchWinPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.world.march.fail" and "push.monster.siege.def.win".
class WorldMarchLosePush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// "push.world.march.retreat".
class WorldMarchCancelPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
