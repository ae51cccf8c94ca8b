/*
 * Ties each world tile command to the static handler that serves it, as one table handed to the
 * caller as rows and a count.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/WorldTilePushes.h"

// The world tile pushes.
PushRouteRows worldTilePushRoutes() {
    // Static, so the rows outlive the call that returns them. A new push needs only its row here,
    // because std::size takes the count from the array.
    static const PushRoute rows[] = {
        {"push.world.mv", &WorldTeleportPush::handleResponse},
        {"push.world.user.crash", &WorldCrashPush::handleResponse},
        {"world.refresh", &WorldRefreshPush::handleResponse},
        {"push.world.relic.reset.time", &WorldRelicUpdatePush::handleResponse},
        {"push.world.relic.finish", &WorldRelicFinishPush::handleResponse},
        {"push.world.tower", &WorldTowerPush::handleResponse},
        {"push.world.explore", &ExplorePush::handleResponse},
        {"push.world.get", &WorldProtectUpdatePush::handleResponse},
        {"push.world.resource.prt", &WorldResourceProtectUpdatePush::handleResponse},
        {"mine.help.push", &MineHelpPush::handleResponse},
        {"mine.call.push", &MineCallHelpPush::handleResponse},
        {"push.kingdom.trebuchet.att", &WorldTrebuchetAttPush::handleResponse},
    };
    return {rows, std::size(rows)};
}
