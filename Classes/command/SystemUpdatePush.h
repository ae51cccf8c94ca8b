#pragma once

#include "Engine.h"

// "push.server.tostop": the maintenance countdown.
class SystemUpdatePush {
public:
    // "time" is the stop in server milliseconds; shows "105324" with the whole minutes left in the
    // chat-notice bar.
    static void handleResponse(engine::Dictionary* message);
};
