#pragma once

#include "Engine.h"

// Routes every server message that no command claimed to its push handler by the "cmd" name.
class PushBase {
public:
    // In the background only the latest "push.pay" is held; before the login data set is applied
    // only "init" and "init.error" pass; a name without a handler is logged and dropped.
    static void handleResponse(engine::Dictionary* message);
};
