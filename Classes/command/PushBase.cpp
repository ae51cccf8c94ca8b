#include "command/PushBase.h"

#include <string>

#include "command/PushInit.h"
#include "command/PushUserOff.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

using Handler = void (*)(Dictionary*);

struct Route {
    const char* cmd;
    Handler handler;
};

// Compared from the top; the first row with the name takes the message.
const Route kRoutes[] = {
    {"init", &PushInit::handleResponse},
    {"push.user.off", &PushUserOff::handleResponse},
    {"user.same", &PushUserOff::handleResponse},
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
    if (!data->initDone && cmd != "init" && cmd != "init.error") return;
    for (const Route& route : kRoutes) {
        if (cmd == route.cmd) {
            route.handler(message);
            return;
        }
    }
    logMessage("PushBase: no handler for %s", cmd.c_str());
}
