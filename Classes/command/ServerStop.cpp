/*
 * Answers the server's stop push with a quit notice through showQuitNotice; a null message or
 * another "t" ends without one.
 */
#include "command/ServerStop.h"

#include "Ext/HVRCommonUtils.h"
#include "command/PushUserOff.h"

namespace {
constexpr const char* kConfirmKey = "confirm";  ///< the usual OK title
}  // namespace

void ServerStop::handleResponse(engine::Dictionary* message) {
    if (!message) return;
    engine::Dictionary* params = HVRCommonUtils::castDict(message->objectForKey("params"));
    if (params->valueForKey("t")->intValue() != 1) return;
    showQuitNotice("E100069", kConfirmKey);
}
