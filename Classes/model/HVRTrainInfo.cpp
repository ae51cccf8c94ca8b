/*
 * Reads a training slot's definition and later applies the state the server sends for it. Opening
 * works in one direction: the constructor opens free slots, and updates can open a slot but never
 * close it.
 */
#include "model/HVRTrainInfo.h"

#include <cmath>

#include "model/HVRDictReader.h"
#include "model/HVRWorldMapData.h"

using R = HVRDictReader;

HVRTrainInfo* HVRTrainInfo::create(const engine::Dictionary* dict) {
    return engine::autoreleasedOrNull(new HVRTrainInfo(dict), true);
}

HVRTrainInfo::HVRTrainInfo(const engine::Dictionary* d) {
    id = R::getString(d, "id");
    name = R::getString(d, "name");
    cost = R::getInt(d, "cost");
    icon = R::getString(d, "icon");
    rateExp = R::getInt(d, "rate_exp");
    totalTime = R::getInt(d, "total_time");
    spending = R::getInt(d, "spending");
    suddenly = R::getInt(d, "suddenly");
    entryTime = R::getInt(d, "entry_time");
    open = cost == 0;
}

void HVRTrainInfo::updateTrainInfo(const engine::Dictionary* d) {
    if (!R::getString(d, "genUid").empty()) genUid = R::getString(d, "genUid");
    if (!R::getString(d, "finish").empty()) finishTime = R::getDouble(d, "finish");
    endTime = R::getDouble(d, "end");
    // Whole seconds left, cut toward zero: an end 999 ms ahead gives 0 and does not open a paid
    // slot, while 1000 ms gives 1 and does.
    double remaining = std::trunc((endTime - HVRWorldMapData::shared()->getTime()) / 1000);
    if (remaining > 0 || cost == 0 || endTime == 0) open = true;
}
