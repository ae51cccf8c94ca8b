#include "command/PushRoutes.h"

#include <iterator>

#include "command/PushInit.h"
#include "command/PushInitError.h"
#include "command/PushUserGmOff.h"
#include "command/PushUserOff.h"
#include "command/ServerStop.h"
#include "command/SystemUpdatePush.h"

// The session's pushes: the login data set and its error, the server's stop and its notice, and the
// account taken off the server.
PushRouteRows sessionPushRoutes() {
    static const PushRoute rows[] = {
        {"init.error", &PushInitError::handleResponse},
        {"init", &PushInit::handleResponse},
        {"push.server.stop", &ServerStop::handleResponse},
        {"push.user.off", &PushUserOff::handleResponse},
        {"user.same", &PushUserOff::handleResponse},
        {"push.user.gm.off", &PushUserGmOff::handleResponse},
        {"push.server.tostop", &SystemUpdatePush::handleResponse},
    };
    return {rows, std::size(rows)};
}
