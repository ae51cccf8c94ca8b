#pragma once

#include "Engine.h"

// Routes every server message that no command claimed to its push handler by the "cmd" name.
class PushBase {
public:
    // In the background only the latest "push.pay" is held (for HVRGameController::redoPushData);
    // before the login data set is applied only "init" and "init.error" pass; otherwise the first
    // row of the route table with the name takes the message. A name without a row, or a row whose
    // condition is off, drops it without a trace.
    static void handleResponse(engine::Dictionary* message);
};
