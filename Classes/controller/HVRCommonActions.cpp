/*
 * Joins controllers, the global data and the city scene for actions that belong to none of them
 * alone. The month-card claim and purchase both start from the same first matching activity, whose
 * id then names the command or the store offer. The status queries compare an item's end time with
 * the world clock in milliseconds. Calls with nothing to work on return early without sending a
 * command.
 */
#include "controller/HVRCommonActions.h"

#include "Ext/HVRDevice.h"
#include "command/EventCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRToolController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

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
    engine::Array* activities = HVRActivityController::getInstance()->monthCardEventList.get();
    if (!activities) return nullptr;
    for (engine::Ref* entry : *activities) {
        auto* activity = dynamic_cast<HVRActivityEventObj*>(entry);
        // An entry of another class ends the search just as a null one does, so a month card
        // listed after it is not found.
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

}  // namespace

// --- the tutorial's steps ---

void HVRCommonActions::recordStep(const std::string& name) {
    if (name.empty()) return;
    (new GuideRecordCommand(name))->sendAndRelease();
}

// --- month cards ---

bool HVRCommonActions::rewardMonthCard(engine::CallFuncO* onFail) {
    HVRActivityEventObj* activity = firstMonthCardActivity();
    if (!activity) return false;
    auto* command = new MonthCardRewardCommand(activity->activityid);
    // The callback has to be set before sendAndRelease, which gives up this reference; the pointer
    // is not used afterwards.
    if (onFail) command->setFailCallback(onFail);
    command->sendAndRelease();
    // True says that the claim was sent, not that the server granted it; a refusal is reported
    // through onFail.
    return true;
}

void HVRCommonActions::buyMonthCard() {
    HVRActivityEventObj* activity = firstMonthCardActivity();
    if (!activity) return;
    const auto& offers = HVRGlobalData::shared()->goldExchange;
    auto offer = offers.find(activity->activityid);
    // An activity without a gold-store offer under its id, or with a null one, starts no payment
    // and gives the caller no sign of it.
    if (offer != offers.end() && offer->second)
        HVRPayController::getInstance()->callPayment(offer->second.get(), "ActivityMonthCard");
}

// Display only: item and amount are the constants above, not values of the activity, and nothing
// is credited here.
void HVRCommonActions::rewardMonthCardEffect(engine::Node* node) {
    if (!node) return;
    if (HVRCitySeam* city = HVRCitySeam::current())
        city->onFlyOutPutZombie(node, kMonthCardRewardItem, kMonthCardRewardAmount, -1);
}

// --- status items ---

bool HVRCommonUtils::hasSpeedEffect(int effectId) {
    Dictionary* item = statusItem(effectId);
    // The comparison is strict, so an effect whose end time equals the current time no longer
    // counts as running.
    return item && R::getDouble(item, "endTime") > HVRWorldController::getInstance()->getTime();
}

int HVRCommonUtils::getSpeedEffectTime(int effectId) {
    Dictionary* item = statusItem(effectId);
    if (!item) return 0;
    // Milliseconds become whole seconds: 5500 ms left gives 5. With 400 ms left the result is 0
    // while hasSpeedEffect still answers true, so 0 alone does not prove that the effect is over.
    return HVRRecordHelpers::truncToInt((R::getDouble(item, "endTime") - HVRWorldController::getInstance()->getTime()) / 1000);
}

// --- a new account ---

void HVRCommonActions::clearBufferData() {
    UserDefault* store = UserDefault::getInstance();
    for (const char* key : {"BranchLinkData", "Guide_Fake", "zombieGuide", "onZombieGuide", "firstOpenAlliance", "Rescued",
                            "ForecastGuide", "NextDayRewardGuide"})
        store->setStringForKey(key, "");
    // These keys get a marker text instead of being deleted, so a later read finds the marker and
    // not the reader's own default.
    store->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    store->setStringForKey("hideQuestGuide", "hideQuest");
    store->setStringForKey("firstEquipment", "firstEquipment");
    store->setStringForKey("firstGoWorld", "firstGoWorld");
    store->setStringForKey("firstEnterBook", "firstEnterBook");
    store->setBoolForKey("TASK_TIPS_ON", true);
    store->setIntegerForKey("user_shili", 0);
    HVRGuideController::share()->clearGuideData();
    // One flush after the writes above puts them into storage together.
    store->flush();
    HVRDevice::cancelNotice(-1);
}
