/*
 * Reads one gathering report into plain fields, with the time turned from milliseconds into
 * seconds.
 */
#include "model/HVRMailResourceInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

HVRMailResourceInfo* HVRMailResourceInfo::create() {
    auto* info = new HVRMailResourceInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailResourceInfo::parse(const Dictionary* d) {
    uid = R::getString(d, "uid");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
    // Both lists are taken unfiltered, and a missing key sets the field to null, so readers must
    // test before use.
    reward = R::findArray(d, "reward");
    drop = R::findArray(d, "drop");
    pointId = R::getInt(d, "pointId");
    level = R::getInt(d, "level");
}
