/*
 * Fills a reward entry from a dictionary; the type has to be read first because it decides whether
 * value is a nested dictionary or a plain number.
 */
#include "model/ToolRewardInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

ToolRewardInfo* ToolRewardInfo::create(const engine::Dictionary* dict) {
    return engine::autoreleasedOrNull(new ToolRewardInfo(dict), true);
}

ToolRewardInfo::ToolRewardInfo(const engine::Dictionary* d) {
    type = R::getInt(d, "type");
    if (type == kTypeItem) {
        engine::Dictionary* value = R::getDict(d, "value");
        id = R::getInt(value, "id");
        count = R::getInt(value, "num");
    } else {
        count = R::getInt(d, "value");
    }
}
