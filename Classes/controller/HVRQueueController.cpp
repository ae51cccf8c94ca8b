#include "controller/HVRQueueController.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRQueueInfo.h"

namespace {
}

std::string HVRQueueController::getKey(int itemId, int type) { return HVRQueueInfo::makeKey(itemId, type); }

void HVRQueueController::pushQueue(engine::Dictionary* message) {
    if (!message) return;
    engine::Dictionary* params = HVRCommonUtils::castDict(message->objectForKey("params"));
    m_lastOpenedQueue = HVRCommonUtils::castDict(params->objectForKey("vq"));
    engine::logMessage("HVRQueueController::pushQueue %s", message->valueForKey("cmd")->getString().c_str());
}
