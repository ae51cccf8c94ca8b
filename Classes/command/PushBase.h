#pragma once

#include "Engine.h"
#include "command/PushRouteTable.h"

// Routes every server message that no command claimed to its push handler by the "cmd" name.
class PushBase {
public:
    // In the background only the latest "push.pay" is held (for HVRGameController::redoPushData);
    // before the login data set is applied only "init" and "init.error" pass; otherwise the row of
    // the route table with the name takes the message, when its condition holds.
    // A name that no row routes is dropped silently, as is a message whose row's condition is off.
    static void handleResponse(engine::Dictionary* message);

    // The route table, checked when first used: a name routed twice is refused (see
    // PushRouteTable), the earlier row keeps it.
    static const PushRouteTable& routes();
};
