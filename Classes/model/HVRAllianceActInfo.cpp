#include "model/HVRAllianceActInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

void readWorldTime(const engine::Dictionary* d, const char* key, double& field) {
    if (R::has(d, key)) field = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, key));
}

void readInt(const engine::Dictionary* d, const char* key, int& field) {
    if (R::has(d, key)) field = R::getInt(d, key);
}

}  // namespace

HVRAllianceActInfo::HVRAllianceActInfo() : monsterInfo(engine::Array::create()) {}

void HVRAllianceActInfo::parse(const engine::Dictionary* d) {
    if (!d) return;
    readWorldTime(d, "activityST", activityST);
    readWorldTime(d, "activityET", activityET);
    readWorldTime(d, "siegeST", siegeST);
    readWorldTime(d, "siegeET", siegeET);
    readWorldTime(d, "nextRoundTime", nextRoundTime);
    readWorldTime(d, "rewardTime", rewardTime);
    readInt(d, "round", round);
    readInt(d, "x", x);
    readInt(d, "y", y);
    readInt(d, "monsterId", monsterId);
    readInt(d, "count", count);
    readInt(d, "userKill", userKill);
    readInt(d, "userRank", userRank);
    readInt(d, "allKill", allKill);
    readInt(d, "allRank", allRank);
    readInt(d, "state", state);
    readInt(d, "userState", userState);
    if (!monsterInfo) monsterInfo = engine::Array::create();
    monsterInfo->removeAllObjects();
    for (engine::Ref* entry : *R::getArray(d, "monsterInfo")) monsterInfo->addObject(entry);
}
