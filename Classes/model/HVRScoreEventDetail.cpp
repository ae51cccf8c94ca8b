/*
 * Reads the score event's reply into the player's standing and three score steps, each with at
 * most one reward. HVRScoreEventDetail::parse walks the steps and hands a step's single reward
 * record to HVRScoreReward::parse.
 */
#include "model/HVRScoreEventDetail.h"

#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

HVRScoreReward HVRScoreReward::parse(const Dictionary* reward) {
    HVRScoreReward read;
    read.type = R::getInt(reward, "type");
    // An item nests its id and amount in a dictionary under "value"; for other types "value" is
    // the amount itself and fills both fields.
    if (read.type == kTypeItem) {
        const Dictionary* item = R::findDict(reward, "value");
        read.itemWithoutValue = !item;
        read.value = R::getInt(item, "id");
        read.count = R::getInt(item, "num");
    } else {
        read.value = R::getInt(reward, "value");
        read.count = read.value;
    }
    return read;
}

void HVRScoreEventDetail::parse(const Dictionary* params) {
    if (!params) return;
    score = R::getInt(params, "score");
    rank = R::getInt(params, "rank");
    totalRank = R::getInt(params, "totalRank");
    nameKey = R::getString(params, "name");
    event = R::getString(params, "event");
    const Array* steps = R::findArray(params, "reward");
    // The exact count keeps the shared index below within both the list and the array. With any
    // other count the steps are left untouched, so check hasThresholds before using them.
    hasThresholds = steps && steps->count() == thresholds.size();
    if (!hasThresholds) return;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        HVRScoreThreshold& step = thresholds[i];
        const auto* entry = dynamic_cast<const Dictionary*>(steps->objectAtIndex(i));
        step.present = entry != nullptr;
        step.score = R::getInt(entry, "score");
        const Array* rewards = R::findArray(entry, "reward");
        // An empty list or one with two or more rewards counts as no reward.
        const auto* only = rewards && rewards->count() == 1 ? dynamic_cast<const Dictionary*>(rewards->objectAtIndex(0)) : nullptr;
        step.hasReward = only != nullptr;
        // Written only when a reward was found, so step.reward is meaningful only while hasReward
        // is true.
        if (only) step.reward = HVRScoreReward::parse(only);
    }
}
