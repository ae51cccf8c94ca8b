#include "command/AccountCommands.h"

#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

VisitOtherCommand::VisitOtherCommand(const std::string& uid) : CommandBase("visit.other", kNoCheck) {
    putParam("uuid", String::create(uid));
}

// The visited city's data is applied with the server commands; the scene only waits for it.
void VisitOtherCommand::onSuccess(Dictionary*) { HVRSceneController::getInstance()->onVisitOtherReply(); }

void UserLevelCommand::onSuccess(Dictionary* params) {
    if (!params) return;
    HVRQueueController::getInstance()->initQueueData(params);
    int64_t gold = 0;
    if (HVRDictReader::readIfValue(params, "gold", gold))
        HVRGlobalData::shared()->playerInfo.gold = HVRRecordHelpers::clampInt(gold);
}
