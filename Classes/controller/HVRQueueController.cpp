#include "controller/HVRQueueController.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRQueueInfo.h"

namespace {
}

std::string HVRQueueController::getKey(int itemId, int type) { return HVRQueueInfo::makeKey(itemId, type); }

void HVRQueueController::initQueueData(engine::Dictionary* loginData) {
    m_queueData = HVRDictReader::sectionsOf(loginData, {"queue"});
}

void HVRQueueController::initLoginFinishQueues(engine::Dictionary* loginData) {
    m_finishedQueueData = HVRDictReader::sectionsOf(loginData, {"finishedQueue"});
}

void HVRQueueController::pushQueue(engine::Dictionary* message) {
    if (!message) return;
    engine::Dictionary* params = HVRCommonUtils::castDict(message->objectForKey("params"));
    m_lastOpenedQueue = HVRCommonUtils::castDict(params->objectForKey("vq"));
    engine::logMessage("HVRQueueController::pushQueue %s", message->valueForKey("cmd")->getString().c_str());
}
