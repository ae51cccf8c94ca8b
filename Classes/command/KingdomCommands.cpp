#include "command/KingdomCommands.h"

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using namespace engine;

void GetLeaderPointCommand::onSuccess(Dictionary* params) {
    int point = -1;
    HVRDictReader::readIfValue(params, "leaderWorldPoint", point);
    // Tiles are 1 and up; anything else counts as no answer.
    HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId = point > 0 ? point : -1;
}

NetResult* GetLeaderPointCommand::onError(Dictionary*) {
    HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId = -1;
    return nullptr;
}
