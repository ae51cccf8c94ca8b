/*
 * Reads one resource-help report into plain fields, keeping just the rewards with a positive
 * amount.
 */
#include "model/HVRMailResourceHelpInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

HVRMailResourceHelpInfo* HVRMailResourceHelpInfo::create() {
    auto* info = new HVRMailResourceHelpInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailResourceHelpInfo::parse(const Dictionary* d) {
    uid = R::getString(d, "uid");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
    // Null means the report had no "reward"; a list whose entries are all dropped leaves an empty
    // array instead.
    reward = nullptr;
    if (Array* rewards = R::findArray(d, "reward")) {
        // The kept entries go into a new array, so the report's own list is not changed. Amounts
        // 500, 0 and 20 leave the first and third, in that order.
        Array* kept = Array::create();
        for (Ref* entry : *rewards) {
            auto* dict = dynamic_cast<Dictionary*>(entry);
            if (dict && R::getInt64(dict, "v") > 0) kept->addObject(dict);
        }
        reward = kept;
    }
    pointId = R::getInt(d, "pointId");
    level = R::getInt(d, "level");
    alliance = R::getString(d, "alliance");
    fromName = R::getString(d, "fromName");
    pic = R::getString(d, "pic");
    traderAlliance = R::getString(d, "traderAlliance");
}
