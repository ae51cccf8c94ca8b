/*
 * Applies the server's answer about a store purchase to the running game. The status picks the
 * path: one value only drops the cached receipt, one only records the order as credited, and one
 * credits a new order in full. That full path updates gold and pay total first, then the offer and
 * its dialogs, then the statistics, and last the gift mail or the closing message. It shares the
 * player, offer and month card data in HVRGlobalData with the rest of the game, and leaves the
 * order bookkeeping to HVRPayController.
 */
#include "controller/HVRPayResult.h"

#include <cmath>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRPayController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "controller/RepayController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The text is dropped when no HVRNotices is current, so an answer can be applied without a view to
// show it.
void showMessage(const std::string& text) {
    if (HVRNotices* notices = HVRNotices::current()) notices->showYesDialog(text, false, nullptr, false);
}

// A dollar price in cents, rounded to the nearest cent ("19.99" is 1999).
int priceInCents(const std::string& dollar) {
    // Rounding matters because 19.99 * 100 is slightly below 1999 as a double, and a plain cast
    // would give 1998. Text without a leading number gives 0.
    const double cents = std::round(std::strtod(dollar.c_str(), nullptr) * 100);
    // The negated form also catches NaN, which fails both comparisons. Casting a value outside the
    // int range would be undefined.
    if (!(cents > -2147483648.0 && cents < 2147483647.0)) return 0;
    return static_cast<int>(cents);
}

}  // namespace

// Returns true for status 0, 1 and 2, so true means the answer was handled, not that gold was
// credited by this call. Any other status returns false and changes nothing.
bool HVRCommonUtils::payParseData(Dictionary* result) {
    // Without a status the answer says nothing about the purchase: it is not a success.
    if (!result || !R::hasValue(result, "status")) return false;
    const int status = R::getInt(result, "status");
    const std::string orderId = R::getString(result, "orderId");
    HVRPayController* pay = HVRPayController::getInstance();
    if (status == 1) {
        pay->removeOrderCache(orderId);
        showMessage(HVRRecordHelpers::text("E100042"));
        return true;
    }
    if (status == 2) {
        pay->addToPurchaseIdList(orderId);
        return true;
    }
    if (status != 0) return false;
    // This test has to come before the order is recorded below, or a new order would already count
    // as credited.
    if (pay->checkPurchaseSuccessed(orderId)) {
        // Credited before (its result arrives again): recorded as for status 2, never applied twice.
        logMessage("pay: order %s is credited already; its result is not applied again", orderId.c_str());
        pay->addToPurchaseIdList(orderId);
        return true;
    }

    HVRGlobalData* data = HVRGlobalData::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    pay->addToPurchaseIdList(orderId);
    // Taken before readPayTotal replaces the total: going from 0 to 499 is a first purchase, from
    // 499 to 998 is not.
    const int totalBefore = data->playerInfo.payTotal;
    data->playerInfo.setGold(R::getInt(result, "gold"));
    data->playerInfo.readPayTotal(result);
    const bool firstPurchase = totalBefore <= 0 && data->playerInfo.payTotal > 0;
    const std::string itemId = R::getString(result, "itemId");
    const bool gift = R::has(result, "exchangegift") && R::getBool(result, "exchangegift");
    // A gift leaves the buyer's own offer unmarked, here and in the block below.
    if (!gift) pay->setGoldExchangeSaleBoughtFlag(itemId, true);

    std::string offerName;
    // For an unknown offer this whole block is skipped, but the statistics and the closing message
    // still run. offerName then stays empty, which also holds back the gift mail.
    auto found = data->goldExchange.find(itemId);
    if (found != data->goldExchange.end() && found->second) {
        HVRGoldExchangeItem* offer = found->second.get();
        HVRToolController::getInstance()->exchangeFlag = false;
        offerName = HVRRecordHelpers::text(offer->name);
        if (!gift) {
            offer->bought = true;
            auto card = data->monthCards.find(itemId);
            if (offer->type == "5" && card != data->monthCards.end() && card->second) card->second->buyCard();
        }
        const int cents = priceInCents(offer->dollar);
        const int currencyFlag = HVRGlobalData::isRMBPay() ? 0 : 1;
        if (offer->type == HVRGoldExchangeItem::kTypeLimitedSale) {
            HVRAppLibHelper::ZBGameCenterBuyGiftLog(offer->id, currencyFlag, cents);
        } else {
            HVRAppLibHelper::ZBGameCenterBuyVirtualCurrencyLog(
                "Gold", R::toInt(String::create(offer->goldDoller)), currencyFlag, cents);
        }
        // Old dialogs are closed before the reward list opens, since closing them afterwards would
        // take the new one away too. If "reward" is present but yields no array, only a first
        // purchase closes the dialogs.
        if (R::has(result, "reward")) {
            if (Array* rewards = R::findArray(result, "reward")) {
                dialogs->removeAllDialog();
                Dictionary* args = Dictionary::create();
                args->setObject(Integer::create(R::toInt(String::create(itemId))), "offerId");
                dialogs->openDialog("HVRFreeListDlg", args, false, true);
                HVRRewardController::getInstance()->retReward(rewards, true);
            } else if (firstPurchase) {
                dialogs->removeAllDialog();
            }
        } else if (firstPurchase && !gift) {
            dialogs->removeAllDialog();
        }
        HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
        centre->postNotification(notice::kPayReturn, String::create(offer->id));
        if (Dictionary* exchange = R::findDict(result, "exchange")) {
            // An offer without an id replaces none.
            HVRGoldExchangeItem* replacement = HVRGoldExchangeItem::create(exchange);
            // A replacement with the same id takes over the map entry and may free the old object,
            // so offer must not be used from here on.
            if (!replacement->id.empty()) data->goldExchange[replacement->id] = replacement;
        }
        if (Array* equipment = R::findArray(result, "equip")) HVREquipmentController::getInstance()->addEquip(equipment);
        // Posted last, so that listeners find the replaced offer and the new equipment already in
        // place.
        centre->postNotification(notice::kGoldExchangeChange);
    }

    const std::string cost = R::getString(result, "cost");
    HVRAppLibHelper::sendPayLog(cost, itemId);
    HVRAppLibHelper::ryEventPaySuccess(orderId, "iap", "$", R::getFloat(result, "cost"));
    // Only the presence of the key counts, not its value; each mark found goes to both trackers.
    for (const char* mark : {"first_pay", "first_pay_today"}) {
        if (!R::has(result, mark)) continue;
        HVRAppLibHelper::sendAdjustTrack(mark);
        HVRAppLibHelper::fbEventTrack(mark);
    }
    if (R::has(result, "repay_add")) RepayController::getInstance()->addPoint(R::getInt(result, "repay_add"));

    if (gift) {
        if (!offerName.empty() && R::has(result, "exchangeto")) {
            Dictionary* receiver = R::findDict(result, "exchangeto");
            if (R::has(receiver, "receiverName")) {
                HVRMailController::getInstance()->sendMail(R::getString(receiver, "receiverName"), "",
                                                           HVRRecordHelpers::text("101005", {"1", offerName}), "", "",
                                                           false, 0, "", false);
            }
            const double sendTime = R::getDouble(receiver, "sendTime");
            // The time is passed on divided by 1000, so 1700000000000 becomes 1700000000. A
            // missing or zero time leaves the gift info as it was.
            if (R::has(receiver, "sendTime") && sendTime > 0 && R::has(receiver, "receiverId")) {
                HVRLuaController::getInstance()->updateExchangeGiftInfo(R::getString(receiver, "receiverId"), itemId,
                                                                        sendTime / 1000);
            }
        }
        // Runs for every gift, even when no mail was sent above.
        HVRLuaController::getInstance()->toSelectUser(itemId, false, 0);
        showMessage(HVRRecordHelpers::text("101004"));
    } else if (!R::has(result, "google_code")) {
        std::string message = HVRRecordHelpers::text("E100076");
        if (R::has(result, "balance")) message += HVRRecordHelpers::text("pay_balance", {R::getString(result, "balance")});
        showMessage(message);
    }
    return true;
}
