#include "command/AchievementCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "command/NetResult.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

NetResult* AddDefenseCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)), 2, 3.0f);
    return NetResult::createWithFail(params);
}
