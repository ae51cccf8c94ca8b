/*
 * Reuses the quit notice of PushUserOff with its own text and button keys.
 */
#include "command/PushUserGmOff.h"

#include "command/PushUserOff.h"

void PushUserGmOff::handleResponse(engine::Dictionary* message) {
    if (!message) return;
    engine::Director::getInstance()->pause();
    showQuitNotice("E100048", "105248");
}
