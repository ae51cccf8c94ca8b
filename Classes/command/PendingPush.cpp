/*
 * Logs a push's "cmd" under its handler's name, changing no game state.
 */
#include "command/PendingPush.h"

void logPendingPush(const char* handler, engine::Dictionary* message) {
    if (!message) return;
    engine::logMessage("%s::handleResponse %s", handler, message->valueForKey("cmd")->getString().c_str());
}
