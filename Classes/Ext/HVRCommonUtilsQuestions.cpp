/*
 * Answers yes/no and number questions from the shared HVRGlobalData, which the methods read
 * without changing it. The advert methods also keep a click mark for each player and advert in
 * UserDefault, holding the day of the click. That mark drives firstPayRedPoint, and
 * clearStaleExcitingEventsClickCount resets it once the day has changed.
 */
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRFirstPayInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"

// The small game questions many screens ask: push notices, month cards, buying and gifting, the
// events hub's adverts, line-ups and opened features.

using engine::UserDefault;

namespace {

// The player's uid is part of the key, so players who share a device keep separate marks.
std::string excitingEventsKey(const std::string& id) {
    return HVRCommonUtils::format("exciting_events_ad_cell.click.data_%s_%s",
                                  HVRGlobalData::shared()->playerInfo.uid.c_str(), id.c_str());
}

}  // namespace

// --- push notices ---

bool HVRCommonUtils::isPushNotify(int type) {
    // Only an entry with status 0 turns a notice off. A type with no entry counts as on, and null
    // entries are skipped.
    for (const auto& setting : HVRGlobalData::shared()->pushSettings)
        if (setting && setting->type == type && setting->status == 0) return false;
    return true;
}

// --- month cards ---

bool HVRCommonUtils::isBuyMonthCard() {
    for (const auto& card : HVRGlobalData::shared()->monthCards)
        if (card.second && card.second->getBuy()) return true;
    return false;
}

bool HVRCommonUtils::canRewardMonthCard() {
    for (const auto& card : HVRGlobalData::shared()->monthCards)
        if (card.second && card.second->isAlreadyReward()) return true;
    return false;
}

bool HVRCommonUtils::monthCardRedPoint() {
    // Besides answering the question, this proves that monthCards has an entry, which the begin()
    // below relies on.
    if (!isBuyMonthCard()) return false;
    const auto& first = HVRGlobalData::shared()->monthCards.begin()->second;
    return first && !first->getAccepted();
}

// --- switches ---

bool HVRCommonUtils::isGiftAble() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Gifts are off in this region whatever the recharge and gift switches say.
    if (data->publishRegion == "common") return false;
    return isRechargeAble() && data->giftAble;
}

void HVRCommonUtils::HVRLog(const char*, ...) {}

// --- the events hub's adverts ---

bool HVRCommonUtils::getExcitingEventsClickCount(const std::string& id) {
    // True means that no click is stored yet, so the advert still wants attention; after
    // setExcitingEventsClickCount it turns false.
    return UserDefault::getInstance()->getStringForKey(excitingEventsKey(id)).empty();
}

void HVRCommonUtils::setExcitingEventsClickCount(const std::string& id) {
    UserDefault* store = UserDefault::getInstance();
    // The day is stored rather than a counter, so that clearStaleExcitingEventsClickCount can tell
    // today's click from an older one. The mark is written before the notification goes out, so
    // observers that read it find the new state.
    store->setStringForKey(excitingEventsKey(id), timeStampToYMD(HVRGlobalData::shared()->getTimeStamp()));
    store->flush();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExcitingEventsAdCellRefresh);
}

bool HVRCommonUtils::firstPayRedPoint() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Without a reward there is no dot at all. With one, the dot shows until the advert is
    // clicked, and after that only while the reward status is 0 and the player has paid something.
    if (!data->firstPay.getReward()) return false;
    return getExcitingEventsClickCount("8_exciting_firstpay_0.png") ||
           (data->firstPay.getrewardStatus() == 0 && data->playerInfo.payTotal > 0);
}

void HVRCommonUtils::clearStaleExcitingEventsClickCount(const std::string& id) {
    UserDefault* store = UserDefault::getInstance();
    const std::string key = excitingEventsKey(id);
    const std::string stored = store->getStringForKey(key);
    // Nothing stored or a mark from today needs no change, which also saves the write and the
    // flush.
    if (stored.empty() || stored == timeStampToYMD(HVRGlobalData::shared()->getTimeStamp())) return;
    store->setStringForKey(key, "");
    store->flush();
}

// --- line-ups and features ---

int HVRCommonUtils::getFormationOpenNum() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    int open = 0;
    // Takes the largest count among the steps already reached. With steps 1:1, 10:2 and 20:3, a
    // player of level 12 gets 2; below the first step the answer is 0.
    for (const auto& step : data->generalConfig.formationOpenLevels)
        if (step.first <= data->playerInfo.level && step.second > open) open = step.second;
    return open;
}

int HVRCommonUtils::getNextFormationOpenLevel() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    // The steps are ordered by level.
    auto next = data->generalConfig.formationOpenLevels.upper_bound(data->playerInfo.level);
    // upper_bound finds the first step strictly above the player's level, so a step reached
    // exactly is not reported again. With steps at 1, 10 and 20, level 10 gives 20 and level 20
    // gives -1.
    return next == data->generalConfig.formationOpenLevels.end() ? -1 : next->first;
}

bool HVRCommonUtils::checkGeneralState(int state) {
    for (const auto& general : HVRGlobalData::shared()->generals)
        if (general.second.status == state) return true;
    return false;
}

bool HVRCommonUtils::isBtnOpen(int id) {
    const std::string wanted = std::to_string(id);
    // Whole entries are compared, not substrings, so id 1 does not match an entry 12.
    for (const std::string& opened : HVRRecordHelpers::split(HVRGlobalData::shared()->playerInfo.openedSystem, ","))
        if (opened == wanted) return true;
    return false;
}

int HVRCommonUtils::getSoulExChangeNeedByColor(int color) {
    const auto& needs = HVRGlobalData::shared()->generalConfig.soulExchangeNeed;
    // Colours count from 1 and the list from 0, so colour 1 reads the first entry. A colour
    // outside the list costs 1.
    return color >= 1 && color <= static_cast<int>(needs.size()) ? needs[static_cast<size_t>(color - 1)] : 1;
}
