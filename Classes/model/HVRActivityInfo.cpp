#include "model/HVRActivityInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRActivityInfo* HVRActivityInfo::create() {
    auto* info = new HVRActivityInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

void HVRActivityInfo::parse(const engine::Dictionary* d) {
    startTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "st"));
    endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "et"));
    id = R::getString(d, "id");
    rewardFlag = R::getInt(d, "rewardFlag");
    actions.clear();
    for (engine::Ref* object : *R::getArray(d, "action")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        Action action;
        action.level = R::getInt(entry, "level");
        action.lv = R::getInt(entry, "lv");
        action.prize = R::getString(entry, "prize");
        action.scoreRange = R::getString(entry, "scoreRange");
        action.board = R::getString(entry, "board");
        action.score = R::getInt(entry, "score");
        action.type = R::getInt(entry, "type");
        action.value = R::getInt(entry, "value");
        action.need = R::getInt(entry, "need");
        actions.push_back(action);
    }
}
