/*
 * Keeps the state of the pay-back event: login data fills the times, points and tiers, and later
 * purchases raise the points. Whether the event runs is not stored but worked out from the clock
 * on each call, so both the tier set-up and addPoint depend on the times already read. Listeners
 * learn of a change through one notification, posted once the new state is complete.
 */
#include "controller/RepayController.h"

#include <algorithm>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// A tier reward from {"type", "value"}; false for one to skip.
bool rewardOf(const engine::Dictionary* d, RepayRewardItem& item) {
    if (!R::hasNumber(d, "type")) return false;
    item.type = R::getInt(d, "type");
    const int type = item.type;
    if (type == 7 || type == 14) {
        const engine::Dictionary* value = R::findDict(d, "value");
        if (!value) return false;
        item.id = R::getString(value, "id");
        item.value = std::max(0, R::getInt(value, "num"));
        item.kind = type == 7 ? 1 : 2;
        return true;
    }
    const bool resource = (type >= 0 && type <= 5) || type == 12 || type == 13;
    if (resource || type == 6 || type == 9) {
        item.id = std::to_string(type);
        item.value = std::max(0, R::getInt(d, "value"));
        item.kind = resource ? 3 : type == 6 ? 5 : 4;
    }
    // Other types still count as a reward, with kind 0, an empty id and value 0.
    return true;
}

void postChanged() { HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayInfoInit); }

}  // namespace

void RepayController::initRepayInfo(const engine::Dictionary* d) {
    repayRewards.clear();
    if (!d) {
        startTime = endTime = 0;
    } else {
        if (R::has(d, "startTime")) startTime = std::max(0.0, R::getDouble(d, "startTime") / 1000);
        if (R::has(d, "endTime")) endTime = std::max(0.0, R::getDouble(d, "endTime") / 1000);
        // Both totals start equal, so a later addPoint compares tiers against the login total.
        if (R::has(d, "payPoint")) newPayPoint = oldPayPoint = std::max(0, R::getInt(d, "payPoint"));
        for (engine::Ref* object : *R::getArray(d, "payRewards")) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            // An entry that is no dictionary ends the list, while one whose "reward" yields no
            // array loses just its own tier.
            if (!entry) break;
            RepayRewardStruct tier;
            tier.point = std::max(0, R::getInt(entry, "point"));
            if (R::has(entry, "reward")) {
                const engine::Array* rewards = R::findArray(entry, "reward");
                if (!rewards) continue;
                for (engine::Ref* reward : *rewards) {
                    auto* dict = dynamic_cast<engine::Dictionary*>(reward);
                    if (!dict) break;
                    RepayRewardItem item;
                    if (rewardOf(dict, item)) tier.rewards.push_back(item);
                }
            }
            repayRewards.push_back(std::move(tier));
        }
    }
    // Needs the times read above. The zero tier goes in after the sort, so it stays in front even
    // of a tier with threshold 0.
    if (isBegin()) {
        std::stable_sort(repayRewards.begin(), repayRewards.end(),
                         [](const RepayRewardStruct& a, const RepayRewardStruct& b) { return a.point < b.point; });
        repayRewards.insert(repayRewards.begin(), RepayRewardStruct());
    }
    postChanged();
}

bool RepayController::isBegin() const {
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->publishRegion == "common" || startTime <= 0 || endTime <= 0) return false;
    const int64_t now = data->getWorldTime();
    const int64_t start = data->changeTime(HVRRecordHelpers::truncToInt64(startTime));
    const int64_t end = data->changeTime(HVRRecordHelpers::truncToInt64(endTime));
    return start < now && now < end;
}

int RepayController::getLVIndexByPoint(int points) const {
    // The comparison is strict: with thresholds 0, 100 and 500, 50 points give index 1 and exactly
    // 100 points already give 2.
    for (size_t i = 0; i < repayRewards.size(); ++i)
        if (repayRewards[i].point > points) return static_cast<int>(i);
    return static_cast<int>(repayRewards.size()) - 1;
}

void RepayController::addPoint(int points) {
    if (!isBegin() || points <= newPayPoint) return;
    newPayPoint = points;
    // Compares with the points last shown, not the previous total, so a tier reached by an earlier
    // purchase still counts until resetChangeLV.
    changeLV = getLVIndexByPoint(points) != getLVIndexByPoint(oldPayPoint);
    postChanged();
}

void RepayController::resetChangeLV() {
    oldPayPoint = newPayPoint;
    changeLV = false;
}
