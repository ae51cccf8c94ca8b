#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/EventCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"

// The small game questions many screens ask: push notices, month cards, status items, buying and
// gifting, the events hub's adverts, a new account's stored flags, line-ups and opened features.

using engine::Dictionary;
using engine::UserDefault;

namespace {

using R = HVRDictReader;

constexpr int kMonthCardActivityType = 2;
constexpr int kMonthCardRewardItem = 406000;
constexpr int kMonthCardRewardAmount = 120000;

// The first month-card activity of the activity list, read up to its first empty entry; null when
// there is none.
HVRActivityEventObj* firstMonthCardActivity() {
    engine::Array* activities = HVRActivityController::getInstance()->getActivityList();
    if (!activities) return nullptr;
    for (engine::Ref* entry : *activities) {
        auto* activity = dynamic_cast<HVRActivityEventObj*>(entry);
        if (!activity) return nullptr;
        if (activity->type == kMonthCardActivityType) return activity;
    }
    return nullptr;
}

// The running status item of an effect id, or null.
Dictionary* statusItem(int effectId) {
    const auto& items = HVRToolController::getInstance()->statusItems;
    auto it = items.find(effectId);
    return it == items.end() ? nullptr : it->second.get();
}

std::string excitingEventsKey(const std::string& id) {
    return HVRCommonUtils::format("exciting_events_ad_cell.click.data_%s_%s",
                                  HVRGlobalData::shared()->playerInfo.uid.c_str(), id.c_str());
}

}  // namespace

// --- push notices ---

bool HVRCommonUtils::isPushNotify(int type) {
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
    if (!isBuyMonthCard()) return false;
    const auto& first = HVRGlobalData::shared()->monthCards.begin()->second;
    return first && !first->getAccepted();
}

void HVRCommonUtils::rewardMonthCard() {
    if (HVRActivityEventObj* activity = firstMonthCardActivity())
        (new MonthCardRewardCommand(activity->activityid))->sendAndRelease();
}

void HVRCommonUtils::buyMonthCard() {
    HVRActivityEventObj* activity = firstMonthCardActivity();
    if (!activity) return;
    const auto& offers = HVRGlobalData::shared()->goldExchange;
    auto offer = offers.find(activity->activityid);
    if (offer != offers.end() && offer->second)
        HVRPayController::getInstance()->callPayment(offer->second.get(), "ActivityMonthCard");
}

void HVRCommonUtils::rewardMonthCardEffect(engine::Node* node) {
    if (!node) return;
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene())
        city->onFlyOutPutZombie(node, kMonthCardRewardItem, kMonthCardRewardAmount, -1);
}

// --- status items and switches ---

bool HVRCommonUtils::hasSpeedEffect(int effectId) {
    Dictionary* item = statusItem(effectId);
    return item && R::getDouble(item, "endTime") > HVRWorldController::getInstance()->getTime();
}

int HVRCommonUtils::getSpeedEffectTime(int effectId) {
    Dictionary* item = statusItem(effectId);
    if (!item) return 0;
    return HVRRecordHelpers::truncToInt((R::getDouble(item, "endTime") - HVRWorldController::getInstance()->getTime()) / 1000);
}

bool HVRCommonUtils::isGiftAble() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->publishRegion == "common") return false;
    return isRechargeAble() && data->giftAble;
}

void HVRCommonUtils::HVRLog(const char*, ...) {}

// --- the events hub's adverts ---

bool HVRCommonUtils::getExcitingEventsClickCount(const std::string& id) {
    return UserDefault::getInstance()->getStringForKey(excitingEventsKey(id)).empty();
}

void HVRCommonUtils::setExcitingEventsClickCount(const std::string& id) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey(excitingEventsKey(id), timeStampToYMD(HVRGlobalData::shared()->getTimeStamp()));
    store->flush();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExcitingEventsAdCellRefresh);
}

// --- a new account ---

void HVRCommonUtils::clearBufferData() {
    UserDefault* store = UserDefault::getInstance();
    for (const char* key : {"BranchLinkData", "Guide_Fake", "zombieGuide", "onZombieGuide", "firstOpenAlliance", "Rescued",
                            "ForecastGuide", "NextDayRewardGuide"})
        store->setStringForKey(key, "");
    store->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    store->setStringForKey("hideQuestGuide", "hideQuest");
    store->setStringForKey("firstEquipment", "firstEquipment");
    store->setStringForKey("firstGoWorld", "firstGoWorld");
    store->setStringForKey("firstEnterBook", "firstEnterBook");
    store->setBoolForKey("TASK_TIPS_ON", true);
    store->setIntegerForKey("user_shili", 0);
    HVRGuideController::share()->clearGuideData();
    store->flush();
    HVRDevice::cancelNotice(-1);
}

// --- line-ups and features ---

int HVRCommonUtils::getFormationOpenNum() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    int open = 0;
    for (const auto& step : data->generalConfig.formationOpenLevels)
        if (step.first <= data->playerInfo.level && step.second > open) open = step.second;
    return open;
}

int HVRCommonUtils::getNextFormationOpenLevel() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    // The steps are ordered by level.
    auto next = data->generalConfig.formationOpenLevels.upper_bound(data->playerInfo.level);
    return next == data->generalConfig.formationOpenLevels.end() ? -1 : next->first;
}

bool HVRCommonUtils::checkGeneralState(int state) {
    for (const auto& general : HVRGlobalData::shared()->generals)
        if (general.second.status == state) return true;
    return false;
}

bool HVRCommonUtils::isBtnOpen(int id) {
    const std::string wanted = std::to_string(id);
    for (const std::string& opened : HVRRecordHelpers::split(HVRGlobalData::shared()->playerInfo.openedSystem, ","))
        if (opened == wanted) return true;
    return false;
}

int HVRCommonUtils::getSoulExChangeNeedByColor(int color) {
    const auto& needs = HVRGlobalData::shared()->generalConfig.soulExchangeNeed;
    return color >= 1 && color <= static_cast<int>(needs.size()) ? needs[static_cast<size_t>(color - 1)] : 1;
}
