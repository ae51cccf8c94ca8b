/*
 * Maps the command names of the march pushes to the handlers that process them, as one table
 * handed out together with its length.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/MarchChangePushes.h"
#include "command/MarchOutcomePushes.h"
#include "command/WorldMarchPush.h"

// The march pushes: the world march, its changes and its outcomes.
PushRouteRows marchPushRoutes() {
    // Static because the caller gets the array itself, which has to outlive this call. The two
    // siege defence rows are crossed: a defence won goes to the handler of a lost march, a defence
    // lost to that of a won one. Only "push.alliance.num" carries a third entry.
    static const PushRoute rows[] = {
        {"push.world.march", &WorldMarchPush::handleResponse},
        {"push.world.march.win", &WorldMarchWinPush::handleResponse},
        {"push.world.march.fail", &WorldMarchLosePush::handleResponse},
        {"push.monster.siege.def.win", &WorldMarchLosePush::handleResponse},
        {"push.monster.siege.def.fail", &WorldMarchWinPush::handleResponse},
        {"push.world.march.spd", &WorldMarchSpeedUpPush::handleResponse},
        {"push.world.march.retreat", &WorldMarchCancelPush::handleResponse},
        {"push.world.march.compete", &WorldMarchCompetePush::handleResponse},
        {"push.alliance.march.spd", &PushAllianceMarchSpd::handleResponse},
        {"push.alliance.num", &PushAllianceNum::handleResponse, &playerInAlliance},
        {"push.world.res.spd", &ResourceSpeedPush::handleResponse},
        {"push.world.march.del", &WorldMarchDeletePush::handleResponse},
        {"push.world.march.add", &WorldMarchAddPush::handleResponse},
    };
    return {rows, std::size(rows)};
}
