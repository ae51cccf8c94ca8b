#include "command/PushBase.h"

#include <string>
#include <vector>

#include "command/PushRoutes.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// The push families, in the order of the route table. A new family adds its routes file beside its
// pushes, declares its function in PushRoutes.h and adds one line here.
PushRouteRows (*const kFamilies[])() = {
    sessionPushRoutes,
    playerPushRoutes,
    troopPushRoutes,
    chatMailPushRoutes,
    eventPushRoutes,
    marchPushRoutes,
    worldTilePushRoutes,
    territoryPushRoutes,
    alliancePushRoutes,
    kingdomPushRoutes,
    friendPushRoutes,
};

}  // namespace

void PushBase::handleResponse(Dictionary* message) {
    if (!message) return;
    const std::string cmd = message->valueForKey("cmd")->getString();
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->inBackground) {
        // Only the newest purchase push survives the background, to be replayed on return.
        if (cmd == "push.pay") data->pendingPayPush = message;
        return;
    }
    if (!data->initFinished && cmd != "init" && cmd != "init.error") return;
    const PushRoute* route = routes().find(cmd);
    if (route && (!route->condition || route->condition())) route->handler(message);
}

const PushRouteTable& PushBase::routes() {
    static const std::vector<PushRoute> rows = [] {
        std::vector<PushRoute> all;
        for (auto* family : kFamilies) {
            const PushRouteRows part = family();
            all.insert(all.end(), part.rows, part.rows + part.count);
        }
        return all;
    }();
    static const PushRouteTable table(rows.data(), rows.size());
    return table;
}
