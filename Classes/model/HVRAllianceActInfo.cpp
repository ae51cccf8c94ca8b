/*
 * Keeps the state of the alliance's siege activity and merges server dictionaries into it. Times
 * and plain values change only when their key is present, so a short update keeps the others,
 * while the kill list is built anew by each parse.
 */
#include "model/HVRAllianceActInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRAllianceActInfo::HVRAllianceActInfo() = default;

void HVRAllianceActInfo::parse(const engine::Dictionary* d) {
    if (!d) return;
    HVRRecordHelpers::readWorldTimeIfPresent(d, "activityST", activityST);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "activityET", activityET);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "siegeST", siegeST);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "siegeET", siegeET);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "nextRoundTime", nextRoundTime);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "rewardTime", rewardTime);
    R::readIfPresent(d, "round", round);
    R::readIfPresent(d, "x", x);
    R::readIfPresent(d, "y", y);
    R::readIfPresent(d, "monsterId", monsterId);
    R::readIfPresent(d, "count", count);
    R::readIfPresent(d, "userKill", userKill);
    R::readIfPresent(d, "userRank", userRank);
    R::readIfPresent(d, "allKill", allKill);
    R::readIfPresent(d, "allRank", allRank);
    R::readIfPresent(d, "state", state);
    R::readIfPresent(d, "userState", userState);
    monsterInfo.clear();
    for (engine::Ref* entry : *R::getArray(d, "monsterInfo")) {
        // An entry that is not a dictionary casts to null and is skipped.
        auto* kill = dynamic_cast<engine::Dictionary*>(entry);
        if (!kill || !R::hasValue(kill, "monsterId")) continue;
        // Kills are not summed by monster: two entries for monster "7" with counts 2 and 3 stay
        // two elements.
        monsterInfo.push_back({R::getString(kill, "monsterId"), R::getInt(kill, "count")});
    }
}
