#pragma once

#include "Engine.h"

// "push.world.march": a march started, changed course or reached its target. Its values go into
// the world controller's march table (a record made for a new uuid), with the tile-to-march index,
// the explore records, the shields the march broke, the arrival hints and the queue of own marches,
// and the clock set again by a new outbound march whose start lies 1 to 10 s off.
class WorldMarchPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
