/*
 * Opens a purchase in the store that fits the publishing region, hands the store's receipts to the
 * game server and formats prices for display. callPayment or callPaymentToFriend picks the route
 * and calls the Java side; the receipt comes back through one of the callPayment...SendGoods
 * methods or callPaymentCheck, whose command callback sets m_payState back to 0. While m_payState
 * is not 0, a new purchase is refused. Receipts of several stores are also kept in UserDefault:
 * addToPurchaseIdList moves an order from the pending cache to the credited list, then
 * checkPurchaseInfoList sends the next pending one.
 */
#include "controller/HVRPayController.h"

#include <cmath>
#include <cstdio>

#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRJniCall.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/EventCommands.h"
#include "command/NetResult.h"
#include "command/RewardCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr const char* kSymbolKey = "gp_price_symbole";
constexpr const char* kRateKey = "gp_price_exchange_rate";
constexpr const char* kSymbolBackKey = "gp_price_symbole_back";
// Divisor of both conversion rates, the yuan one in getDollarText and the local one in
// setPriceList; the two must use the same base product.
constexpr double kBasePrice = 4.99;  // the dollar price of "zuanshi_1"

UserDefault* store() { return UserDefault::getInstance(); }
HVRGlobalData* data() { return HVRGlobalData::shared(); }
const std::string& region() { return data()->publishRegion; }

// The parts between whole separators, empty parts included.
std::vector<std::string> splitAll(const std::string& text, const std::string& separator) {
    // There is always at least one part, even for an empty text, so callers may read parts[0]
    // untested. "a__b" split at "_" gives "a", "" and "b".
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size())
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string joinAll(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) text += separator;
        text += parts[i];
    }
    return text;
}

HVRGoldExchangeItem* offerById(const std::string& id) {
    // Looks up with find, so an unknown id does not leave an empty entry in the offer table.
    auto found = data()->goldExchange.find(id);
    return found == data()->goldExchange.end() ? nullptr : found->second.get();
}

// A store's price number ("4,99", "5,500", "1.234,56"): a last separator followed by exactly two
// digits is the decimal point, every other separator groups. False when no digit is left or a
// character is not part of a number.
bool readPriceNumber(const std::string& raw, double& value) {
    std::string text;
    for (char c : raw)
        if (c != ' ') text += c;
    const size_t last = text.find_last_of(",.");
    // The length from the last separator to the end decides: "4,99" leaves 3 characters and reads
    // as 4.99, while "5,500" leaves 4, so its comma only groups and the value is 5500.
    const bool decimal = last != std::string::npos && text.size() - last == 3;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits += c;
        else if (c == ',' || c == '.') {
            if (decimal && i == last) digits += '.';
        } else {
            return false;
        }
    }
    if (digits.empty() || digits == ".") return false;
    value = std::strtod(digits.c_str(), nullptr);
    return true;
}

double readDecimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The text of a failed result's error key in a notice; "Unknow Error!" without one.
void showResultError(NetResult* result) {
    // The data of a failed result is expected to be a text key; data of another type, or an empty
    // text, falls back to the fixed message.
    auto* text = dynamic_cast<String*>(result->getData());
    const std::string key = text && text->getCString()[0] ? text->getCString() : "Unknow Error!";
    if (HVRNotices* notices = HVRNotices::current()) notices->showYesDialog(HVRRecordHelpers::text(key), false, nullptr);
}

}  // namespace

HVRPayController::HVRPayController() {
    // Only these two regions show yuan, and getDollarText reads the table only for them; elsewhere
    // it stays empty.
    if (region() == "wesmoor" || region() == "tencent") {
        m_yuanPrices = {{"zuanshi_1", 30},  {"zuanshi_2", 68},  {"zuanshi_3", 128},  {"zuanshi_4", 328},
                        {"zuanshi_5", 648}, {"zuanshi_6", 163}, {"zuanshi_7", 6480}, {"zuanshi_8", 6}};
    }
}

HVRPayController::~HVRPayController() = default;

// --- the purchase flow ---

void HVRPayController::setItemId(const std::string& itemId) {
    m_itemId = itemId;
    // Stored as well as kept in the member, so a receipt that arrives after a restart can still be
    // matched to its offer; callPaymentCheck reads the stored id when m_itemId is empty.
    store()->setStringForKey(kOfferKey, itemId);
    store()->flush();
}

void HVRPayController::sendPayRecord(HVRGoldExchangeItem* offer) {
    if (!offer || PayRecordCommand::isSendRecord) return;
    // Raised before the command goes out, so further calls send no second record while the flag
    // stands.
    PayRecordCommand::isSendRecord = true;
    (new PayRecordCommand(offer->id, region()))->sendAndRelease();
}

void HVRPayController::reportGiftPackage(const std::string& from, const std::string& offerId) {
    HVRFBUtilies::appEventGiftPackage(from, offerId, HVRRecordHelpers::parseInt(offerId),
                                      HVRBuildingController::getInstance()->getMainCityLv(true),
                                      data()->playerInfo.level);
}

void HVRPayController::openRecharge(HVRGoldExchangeItem* offer, const std::string& uid) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Open dialogs are closed first, so the recharge dialog does not stack on the shop it was
    // opened from. This route leaves m_payState at 0, and a second tap simply replaces the dialog.
    dialogs->removeAllDialog();
    Dictionary* args = Dictionary::create();
    args->setObject(offer, "offer");
    args->setObject(String::create(uid), "uid");
    if (HVRBaseDialog* dialog = dialogs->createDialog("HVRRechargeDlg", args))
        dialogs->addDialogInView(dialog, true, false, false);
}

void HVRPayController::callPayment(HVRGoldExchangeItem* offer, const std::string& from) {
    if (!offer) return;
    m_paymentOffer = offer;
    m_paymentFrom = from;
    m_donateUID.clear();
    // A purchase already open reaches no store a second time.
    if (m_payState != 0) return;
    sendPayRecord(offer);
    const std::string uid = data()->playerInfo.uid;
    // Must come before the store is opened: doPayGoogle passes m_itemId to Java, and the receipt
    // handlers fall back on the stored id.
    setItemId(offer->id);
    // The order of the tests matters: a Google build takes this branch whatever the region says,
    // and PayPal is asked about only after the web recharge region.
    if (HVRGlobalData::isGoogle()) {
        payGoogle(offer->productId, nullptr);
    } else if (region() == "quonnib") {
        openRecharge(offer, uid);
    } else if (data()->isPaypal()) {
        payPal(offer->toJson(), uid);
    } else if (region() == "market_global") {
        payGoogle(offer->productId, nullptr);
    } else {
        logMessage("点击支付:%s", region().c_str());
        // Kept for a possible top-up: when the server answers with error 23,
        // onCallPaymentAndroidCallback offers to recharge for this item. The other routes do not
        // set it.
        m_payingItem = offer;
        payAndroid(offer->id, offer->dollar, offer->goldDoller, uid);
    }
    reportGiftPackage(from, offer->id);
}

void HVRPayController::callPaymentToFriend(HVRGoldExchangeItem* offer, const std::string& receiverUid) {
    if (!offer) return;
    m_paymentOffer = offer;
    m_paymentFrom = "GoldExchangePopupView";
    if (m_payState != 0) return;
    // Taken over only after the state test, so a refused gift leaves the receiver of the running
    // purchase alone. doPayGoogle hands it to Java along with the item.
    m_donateUID = receiverUid;
    sendPayRecord(offer);
    setItemId(offer->id);
    if (HVRGlobalData::isGoogle()) {
        payGoogle(offer->productId, nullptr);
    } else if (region() == "quonnib") {
        // The web recharge credits the uid it is handed: the receiver's.
        openRecharge(offer, receiverUid);
    } else {
        payAndroidToUid(offer->id, offer->dollar, offer->goldDoller, data()->playerInfo.uid, receiverUid);
    }
    reportGiftPackage("GoldExchangePopupView", offer->id);
}

void HVRPayController::markStoreOpen(bool open) {
    // The two flags are raised together before a store is called and lowered together when the
    // Java call could not be made.
    data()->outsideViewOpen = open;
    data()->paymentRunning = open;
}

void HVRPayController::payGoogle(const std::string& productId, CallFuncO* callback) {
    if (m_payState != 0) return;
    // Set before the Java call, so a second tap is refused from here on. It stays 1 until the
    // store reports a failure or the receipt has been dealt with.
    m_payState = 1;
    m_productType = productId;
    m_payCallback = callback;
    markStoreOpen(true);
    doPayGoogle();
}

void HVRPayController::doPayGoogle() {
    // The descriptor has to match the arguments in number and type: three strings and no return
    // value. When the call fails no answer will ever come, so the flags and the state are rolled
    // back here to let the next tap through.
    if (!HVRJniCall::callStaticVoid(kPayClass, "callBuyGold",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", m_productType, m_itemId,
                                    m_donateUID)) {
        markStoreOpen(false);
        m_payState = 0;
    }
}

void HVRPayController::payAndroid(const std::string& offerId, const std::string& dollar, const std::string& gold,
                                  const std::string& uid) {
    if (m_payState != 0) return;
    // Callers need not set the state themselves; compare doRecharge, which expects it to be 1
    // already.
    m_payState = 1;
    markStoreOpen(true);
    if (!HVRJniCall::callStaticVoid(kJniClass, "payClicked",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    offerId, dollar, gold, uid)) {
        markStoreOpen(false);
        m_payState = 0;
    }
}

void HVRPayController::payAndroidToUid(const std::string& offerId, const std::string& dollar, const std::string& gold,
                                       const std::string& uid, const std::string& receiverUid) {
    // m_payState is neither tested nor changed here; callPaymentToFriend has tested it, and a
    // failed call has only the store flags to undo.
    markStoreOpen(true);
    if (!HVRJniCall::callStaticVoid(
            kJniClass, "payClickedToUser",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", offerId,
            dollar, gold, uid, receiverUid))
        markStoreOpen(false);
}

void HVRPayController::payPal(const std::string& offerText, const std::string& uid) {
    // As with payAndroidToUid, only the store flags are involved, so only they are undone on
    // failure.
    markStoreOpen(true);
    if (!HVRJniCall::callStaticVoid(kJniClass, "payPal", "(Ljava/lang/String;Ljava/lang/String;)V", offerText, uid))
        markStoreOpen(false);
}

void HVRPayController::paynib(const std::string& offerId, const std::string& dollar, const std::string& gold,
                              const std::string& uid, const std::string& channel) {
    data()->outsideViewOpen = true;
    // The same Java name as in payAndroid but with five strings: the descriptor picks the overload
    // that also takes the channel.
    HVRJniCall::callStaticVoid(
        kJniClass, "payClicked",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", offerId,
        dollar, gold, uid, channel);
}

void HVRPayController::doRecharge(const std::string& offerId, const std::string& dollar, const std::string& gold,
                                  const std::string& uid) {
    // The state is the caller's to set: startTopUp makes it 1 before the call, and a failure here
    // returns it to 0.
    markStoreOpen(true);
    if (!HVRJniCall::callStaticVoid(kRechargeClass, "doRecharge",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    offerId, dollar, gold, uid)) {
        markStoreOpen(false);
        m_payState = 0;
    }
}

void HVRPayController::initGoogle() {
    ++m_billingInits;
    HVRJniCall::callStaticVoid(kPayClass, "callPayInit", "()V");
}

void HVRPayController::checkHistoryPurchase() {
    if (data()->purchaseHistoryChecked) return;
    // Marked before the call, so the store's history is asked for at most once while the flag
    // stands, even if the call does not get through.
    data()->purchaseHistoryChecked = true;
    HVRJniCall::callStaticVoid(kJniClass, "queryHistoryPurchase", "()V");
}

void HVRPayController::removeWebView() {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kHostClass, "getInstance", "()Lorg/fernwick/hvr/HVR;")) return;
    jobject host = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    // A Java exception thrown by getInstance must be dealt with before other JNI functions are
    // called, so it is checked before the object is used.
    const bool failed = JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
    if (failed || !host) return;
    jclass hostClass = info.env->GetObjectClass(host);
    jmethodID remove = info.env->GetMethodID(hostClass, "removeWebView", "()V");
    // GetMethodID answers null and raises an exception when the method does not exist. The check
    // that follows covers that case as well as an exception from removeWebView itself.
    if (remove) info.env->CallVoidMethod(host, remove);
    JniHelper::checkException(info.env);
    // Local references are released by hand, since a native thread that does not return to Java
    // would keep them.
    info.env->DeleteLocalRef(hostClass);
    info.env->DeleteLocalRef(host);
}

void HVRPayController::showErrorDialog() {
    // The global market is shown to the player under its store's name; the other regions appear as
    // they are written, and an empty region shows no notice.
    const std::string name = region() == "market_global" ? std::string("Google") : region();
    if (name.empty()) return;
    if (HVRNotices* notices = HVRNotices::current())
        notices->showYesDialog(HVRRecordHelpers::text("101296", {name}), false, nullptr);
}

// --- the generic payment ---

void HVRPayController::pay(const std::string& productId, const std::string& amount, const std::string& gross,
                           const std::string& currency, const std::string& description, CallFuncO* callback) {
    if (m_payState != 0) return;
    m_productId = productId;
    m_amount = amount;
    m_gross = gross;
    m_currency = currency;
    m_description = description;
    m_payCallback = callback;
    // Clears the result of an earlier payment, so m_payResult holds a value only once this one has
    // answered.
    m_payResult = 0;
    m_payState = 1;
    // Java takes the gross before the amount, the reverse of this method's parameters. All five
    // are strings, so a swap would go unnoticed by the compiler and by the descriptor.
    if (!HVRJniCall::callStaticVoid(
            kGenericPayClass, "doPay",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
            m_productId, m_gross, m_amount, m_currency, m_description))
        m_payState = 0;
}

void HVRPayController::payForGold(int gold, const std::string& gross, const std::string& currency,
                                  CallFuncO* callback) {
    const std::string amount = std::to_string(gold);
    pay("todo", amount, gross, currency, amount + " Gold", callback);
}

void HVRPayController::onPayCallback(int result) {
    // Only an open payment takes a result: state 1 moves to 2 and state 3 goes back to 0. In any
    // other state, such as after a repeated callback, the result is dropped.
    if (m_payState != 1 && m_payState != 3) return;
    m_payResult = result;
    m_payState = m_payState == 3 ? 0 : 2;
    // Results 1 to 4 run the caller's callback; with 0, 5 or another product id it is not run.
    if (result >= 1 && result <= 4 && m_productId == "todo") payForGoldFinished();
}

void HVRPayController::payForGoldFinished() {
    // Moved out and cleared before it runs, so it runs at most once and whatever it stores in
    // m_payCallback is not wiped afterwards.
    HVRSafeObject<CallFuncO> callback = std::move(m_payCallback);
    m_payCallback = nullptr;
    if (callback) {
        // The result code travels as the callback's object, so the receiver can tell the results 1
        // to 4 apart.
        callback->setObject(Integer::create(m_payResult));
        callback->execute();
    }
}

// --- the natives' work ---

void HVRPayController::onGooglePaySuccess(const std::string& orderId, const std::string& purchaseTime,
                                          const std::string& productId, const std::string& signedData,
                                          const std::string& signature) {
    // m_payState stays set here: callPaymentCheck ends the purchase itself for an empty or
    // credited order, otherwise the server's answer does.
    data()->outsideViewOpen = false;
    callPaymentCheck(orderId, purchaseTime, productId, signedData, signature);
}

void HVRPayController::onGooglePayFailed(int code) {
    data()->outsideViewOpen = false;
    m_payState = 0;
    // Only code -1 is announced to listeners; other codes end the purchase quietly.
    if (code == -1) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPayFailed);
}

// --- receipts ---

void HVRPayController::callPaymentCheck(const std::string& orderId, const std::string& purchaseTime,
                                        const std::string& productId, const std::string& signedData,
                                        const std::string& signature) {
    if (orderId.empty()) {
        m_payState = 0;
        return;
    }
    if (checkPurchaseSuccessed(orderId)) {
        // The store delivers a credited order again: not sent, only consumed, as the server's
        // status 2 (already credited) would have it.
        logMessage("pay: order %s is credited already; not sent again", orderId.c_str());
        m_payState = 0;
        if (HVRGlobalData::isGoogle())
            HVRJniCall::callStaticVoid(kPayClass, "onConsumeCallback", "(Ljava/lang/String;I)V", orderId, 2);
        return;
    }
    // The member is empty when the purchase was started in an earlier run; the id that setItemId
    // stored stands in for it.
    const std::string offerId = m_itemId.empty() ? store()->getStringForKey(kOfferKey) : m_itemId;
    // Raised before the server answers, so a limited sale already counts as bought while the
    // command is under way; startTopUp lowers it again when the balance was short.
    setGoldExchangeSaleBoughtFlag(offerId, true);
    auto* command = new PaymentCommand(orderId, purchaseTime, productId, signedData, signature, offerId);
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentCheckCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::callPaymentTstoreSendGoods(const std::string& txid, const std::string& signData,
                                                  const std::string& offerId) {
    if (txid.empty()) {
        m_payState = 0;
        return;
    }
    setItemId(offerId);
    setGoldExchangeSaleBoughtFlag(offerId, true);
    // Cached before the connection test, so a receipt that arrives offline is not lost:
    // checkPurchaseInfoList sends it later. The list fills record fields 3 to 8, which puts the
    // signed data at f[2] and the offer id at f[4] there.
    addOrderCache("tstore", txid, {signData, "", offerId, "", "", ""});
    if (!HVRNetController::shared()->isConnected()) return;
    auto* command = new PaymentTstoreCommand(txid, signData, offerId);
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::callPaymentNstoreSendGoods(const std::string& paymentSeq, const std::string& nonce,
                                                  const std::string& offerId) {
    if (paymentSeq.empty()) {
        m_payState = 0;
        return;
    }
    // The nonce goes first in the list because the re-send reads it from f[2]; the order of these
    // entries and the reads in checkPurchaseInfoList must change together.
    addOrderCache("nstore", paymentSeq, {nonce, "", offerId, "", "", ""});
    setGoldExchangeSaleBoughtFlag(offerId, true);
    auto* command = new PaymentAndroidCommand(paymentSeq, offerId);
    command->putParam("nonce", String::create(nonce));
    command->putParam("paymentSeq", String::create(paymentSeq));
    command->putParam("pf", String::create("nstore"));
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::callPaymentCafebazaarSendGoods(const std::string& orderId, const std::string& purchaseToken,
                                                      const std::string& sku, const std::string& offerId) {
    if (orderId.empty()) {
        m_payState = 0;
        return;
    }
    // Unlike the tstore and nstore receipts, this one is not put into the cache, so it is sent
    // from here only.
    setGoldExchangeSaleBoughtFlag(offerId, true);
    auto* command = new PaymentAndroidCommand(orderId, offerId);
    command->putParam("purchaseToken", String::create(purchaseToken));
    command->putParam("sku", String::create(sku));
    command->putParam("pf", String::create("cafebazaar"));
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::callPaymentTencentSendGoods(const std::string& orderId, const std::string& openid,
                                                   const std::string& openkey, const std::string& pf,
                                                   const std::string& pfkey, const std::string& offerId,
                                                   const std::string& ysdk) {
    // Without an order id there is nothing to verify, so the purchase just ends and the player can
    // start another.
    if (orderId.empty()) {
        m_payState = 0;
        return;
    }
    // The session keys ("openkey", "pfkey") are sent, never stored: a re-send only asks the
    // server to verify the order.
    if (!m_payingItem) addOrderCache("tencent", orderId, {openid, "", offerId, pf, "", ysdk});
    setGoldExchangeSaleBoughtFlag(offerId, true);
    auto* command = new PaymentAndroidCommand(orderId, offerId);
    command->putParam("openid", String::create(openid));
    command->putParam("openkey", String::create(openkey));
    command->putParam("pf", String::create(pf));
    command->putParam("pfkey", String::create(pfkey));
    command->putParam("ysdk", String::create(ysdk));
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::callPaymentAmazonSendGoods(const std::string& productType, const std::string& purchaseTime,
                                                  const std::string& sku, const std::string& amazonUserId,
                                                  const std::string& orderId, const std::string& offerIdGiven) {
    if (orderId.empty()) {
        m_payState = 0;
        return;
    }
    const std::string offerId = offerIdGiven.empty() ? store()->getStringForKey(kOfferKey) : offerIdGiven;
    // The offer id is cached whole, with any part after "_"; the re-send splits it again in the
    // same way.
    addOrderCache("amazon", orderId, {amazonUserId, sku, offerId, productType, purchaseTime, ""});
    PaymentAmazonCommand* command = nullptr;
    // An id may carry a second part: "9006_12345" is sent as "9006" and "12345". The bought flag
    // is raised only for a plain id.
    if (offerId.find('_') == std::string::npos) {
        setGoldExchangeSaleBoughtFlag(offerId, true);
        command = new PaymentAmazonCommand(productType, purchaseTime, sku, amazonUserId, orderId, offerId, "");
    } else {
        const std::vector<std::string> parts = splitAll(offerId, "_");
        // Both halves are needed: "9006_" splits into "9006" and an empty part, so nothing is sent
        // and the state is freed.
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
            m_payState = 0;
            return;
        }
        command = new PaymentAmazonCommand(productType, purchaseTime, sku, amazonUserId, orderId, parts[0], parts[1]);
    }
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::callPaymentIOSSendGoods(const std::string& orderId, const std::string& signedData,
                                               const std::string& productId, const std::string& offerIdGiven) {
    if (orderId.empty()) return;
    std::string offerId = offerIdGiven.empty() ? store()->getStringForKey(kOfferKey) : offerIdGiven;
    // Done before the id is split below, so the cached record keeps the receiver part and a
    // re-send can recover it.
    addOrderCache("AppStore", orderId, {signedData, productId, offerId, "", "", ""});
    // Three cases: a plain id with no receiver raises the bought flag; an id with "_" supplies the
    // receiver itself; a plain id with m_donateUID already set is sent as a gift, and the flag is
    // left alone.
    if (offerId.find('_') == std::string::npos && m_donateUID.empty()) {
        setGoldExchangeSaleBoughtFlag(offerId, true);
    } else if (offerId.find('_') != std::string::npos) {
        const std::vector<std::string> parts = splitAll(offerId, "_");
        offerId = parts[0];
        // parts[1] exists because the branch has already found a "_" in the id.
        m_donateUID = parts[1];
    }
    auto* command = new PaymentIOSCommand(orderId, signedData, productId, offerId, m_donateUID);
    command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentServerCallback, nullptr));
    command->sendAndRelease();
}

void HVRPayController::onCallPaymentCheckCallback(Ref* object) {
    // The purchase is over whatever the answer; only the Google store is told.
    m_payState = 0;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || !HVRGlobalData::isGoogle()) return;
    if (result->getErrorCode() == NetResult::kSuccess) {
        auto* dict = dynamic_cast<Dictionary*>(result->getData());
        // Java is given the order and the server's status, so the store can consume the purchase.
        HVRJniCall::callStaticVoid(kPayClass, "onConsumeCallback", "(Ljava/lang/String;I)V", R::getString(dict, "orderId"),
                                   R::getInt(dict, "status"));
        return;
    }
    showResultError(result);
}

void HVRPayController::startTopUp() {
    // Moved out first, so one confirmation starts at most one top-up and the offer is dropped even
    // when the test below refuses it.
    HVRSafeObject<HVRGoldExchangeItem> item = std::move(m_payingItem);
    m_payingItem = nullptr;
    // The player may have opened another purchase while the question was on screen; the top-up
    // then gives way.
    if (!item || m_payState != 0) return;
    m_payState = 1;
    // The receipt that ended in error 23 had raised the flag although nothing was credited, so it
    // is lowered before the recharge.
    setGoldExchangeSaleBoughtFlag(item->id, false);
    doRecharge(item->id, item->dollar, item->goldDoller, data()->playerInfo.uid);
}

void HVRPayController::onCallPaymentAndroidCallback(Ref* object) {
    m_payState = 0;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result) return;
    if (result->getErrorCode() == NetResult::kSuccess) {
        // The order went through, so there is nothing left to top up for.
        m_payingItem = nullptr;
        auto* dict = dynamic_cast<Dictionary*>(result->getData());
        HVRJniCall::callStaticVoid(kJniClass, "onConsumeCallback", "(Ljava/lang/String;I)V", R::getString(dict, "orderId"),
                                   R::getInt(dict, "status"));
        return;
    }
    auto* text = dynamic_cast<String*>(result->getData());
    // Errors other than 23, and orders without a kept offer, such as re-sent ones after a restart,
    // end here without a notice.
    if (!text || HVRRecordHelpers::parseInt(text->getCString()) != 23 || !m_payingItem) return;
    // Error 23: the balance is short. A top-up charges money: the player is asked first.
    HVRNotices* notices = HVRNotices::current();
    // With no notice layer nobody can be asked, which counts as a no: the offer is dropped and no
    // money is charged.
    if (!notices) {
        m_payingItem = nullptr;
        return;
    }
    // With 0 gold the OK button reads "confirm" instead of a price, and the second callback brings
    // the cancel button. Both answers empty m_payingItem: yes by the move in startTopUp, no
    // directly.
    notices->show(HVRRecordHelpers::text("23"), [this] { startTopUp(); }, 0, false, [this] { m_payingItem = nullptr; });
}

void HVRPayController::onCallPaymentServerCallback(Ref* object) {
    // The stored offer and the receiver belong to one purchase, so both are cleared on success and
    // on failure alike, before the answer is looked at.
    store()->setStringForKey(kOfferKey, "");
    m_donateUID.clear();
    m_payState = 0;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() == NetResult::kSuccess) return;
    showResultError(result);
}

std::vector<std::vector<std::string>> HVRPayController::readReceiptCache() {
    const std::string text = store()->getStringForKey(kReceiptCacheKey);
    std::vector<std::vector<std::string>> records;
    // Must come before the split: splitAll would turn an empty text into one record with a single
    // empty field, which would then count as dropped and cause a needless write.
    if (text.empty()) return records;
    bool dropped = false;
    for (const std::string& record : splitAll(text, kRecordSeparator)) {
        std::vector<std::string> fields = splitAll(record, kFieldSeparator);
        // A record of another shape matches no order and cannot be re-sent.
        if (fields.size() != kRecordFields || fields[1].empty()) {
            dropped = true;
            continue;
        }
        records.push_back(std::move(fields));
    }
    // Written back at once, so records of the wrong shape are sorted out one time and not on each
    // read.
    if (dropped) writeReceiptCache(records);
    return records;
}

void HVRPayController::writeReceiptCache(const std::vector<std::vector<std::string>>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    // Nothing is escaped: a field that contained one of the separators would come back as a
    // different number of fields, and readReceiptCache would drop its record.
    for (const auto& fields : records) texts.push_back(joinAll(fields, kFieldSeparator));
    store()->setStringForKey(kReceiptCacheKey, joinAll(texts, kRecordSeparator));
    store()->flush();
}

void HVRPayController::addOrderCache(const std::string& storeName, const std::string& orderId,
                                     const std::vector<std::string>& fields) {
    // A credited order must not become pending again, or it would be sent once more by
    // checkPurchaseInfoList.
    if (orderId.empty() || checkPurchaseSuccessed(orderId)) return;
    std::vector<std::vector<std::string>> records = readReceiptCache();
    // The first record of an order wins; a repeated delivery does not replace its fields.
    for (const auto& record : records)
        if (record[1] == orderId) return;
    std::vector<std::string> record{storeName, orderId};
    // Shifts the given fields by two, behind the store name and the order id: the offer id, third
    // in each caller's list, lands in record[4]. Missing fields are filled with empty ones, so the
    // record has the length readReceiptCache demands.
    for (size_t i = 0; i < kRecordFields - 2; ++i) record.push_back(i < fields.size() ? fields[i] : std::string());
    // Fields 9 and 10 stay empty.
    record[8].clear();
    record[9].clear();
    // Put at the front, so the newest receipt is the first one checkPurchaseInfoList looks at.
    records.insert(records.begin(), std::move(record));
    writeReceiptCache(records);
}

void HVRPayController::removeOrderCache(const std::string& orderId) {
    m_removedOrders.push_back(orderId);
    if (store()->getStringForKey(kReceiptCacheKey).empty()) return;
    std::vector<std::vector<std::string>> records = readReceiptCache();
    std::vector<std::vector<std::string>> kept;
    for (auto& record : records)
        if (record[1] != orderId) kept.push_back(std::move(record));
    // Moving records out does not change the size of the source list, so the comparison tells
    // whether the order was there; without a match nothing is written.
    if (kept.size() != records.size()) writeReceiptCache(kept);
}

bool HVRPayController::checkPurchaseSuccessed(const std::string& orderId) const {
    if (orderId.empty()) return false;
    const std::string list = store()->getStringForKey(kCreditedKey);
    const std::string separator = kRecordSeparator;
    size_t start = 0;
    // Goes through the list entry by entry and compares whole ids, so a search for "A1" does not
    // match the entry "A12". After the last entry, start lies beyond the list's end and the loop
    // stops.
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos) end = list.size();
        if (end - start == orderId.size() && list.compare(start, end - start, orderId) == 0) return true;
        start = end + separator.size();
    }
    return false;
}

void HVRPayController::addToPurchaseIdList(const std::string& orderId) {
    if (orderId.empty()) return;
    // Done for orders already on the credited list too, so a leftover pending record does not
    // outlive the credit.
    removeOrderCache(orderId);
    // Keeps each id on the list once, however often the same order is reported.
    if (!checkPurchaseSuccessed(orderId)) {
        std::string list = store()->getStringForKey(kCreditedKey);
        if (!list.empty()) list += kRecordSeparator;
        list += orderId;
        store()->setStringForKey(kCreditedKey, list);
        store()->flush();
        m_purchaseIds.push_back(orderId);
    }
    // Keeps the chain going: each credited order leads to the next pending receipt being sent.
    checkPurchaseInfoList();
}

void HVRPayController::checkPurchaseInfoList() {
    ++m_receiptChecks;
    bool handled = false;
    auto& resent = data()->resentOrderIds;
    // Works on a copy of the cache, so changes to the stored text do not disturb the loop.
    for (const std::vector<std::string>& f : readReceiptCache()) {
        const std::string& kind = f[0];
        const std::string& orderId = f[1];
        // An order is re-sent once for as long as this map lives. The lookup creates an empty
        // entry for a new order, and the next line fills it before anything is sent.
        if (!resent[orderId].empty()) continue;
        resent[orderId] = orderId;
        const std::string& offerId = f[4];
        if (kind == "AppStore" || kind == "AppStoreCn") {
            // Splits the cached id as callPaymentIOSSendGoods does, but hands the receiver
            // straight to the command and leaves m_donateUID alone.
            const std::vector<std::string> parts = splitAll(offerId, "_");
            auto* command = new PaymentIOSCommand(orderId, f[2], f[3], parts[0], parts.size() > 1 ? parts[1] : "");
            command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentServerCallback, nullptr));
            command->sendAndRelease();
            // One receipt at a time for this store, as for nstore, tstore and amazon; the rest
            // wait for another call, such as the one at the end of addToPurchaseIdList.
            return;
        }
        if (kind == "nstore") {
            auto* command = new PaymentAndroidCommand(orderId, offerId);
            command->putParam("nonce", String::create(f[2]));
            command->putParam("paymentSeq", String::create(orderId));
            command->putParam("pf", String::create("nstore"));
            command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
            command->sendAndRelease();
            return;
        }
        if (kind == "tstore") {
            auto* command = new PaymentTstoreCommand(orderId, f[2], offerId);
            command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
            command->sendAndRelease();
            return;
        }
        if (kind == "amazon") {
            const std::vector<std::string> parts = splitAll(offerId, "_");
            // A half-empty id could not be sent in the first place either. The order stays marked
            // and the loop goes on without counting it as handled.
            if (parts.size() >= 2 && (parts[0].empty() || parts[1].empty())) continue;
            // Undoes the order in which callPaymentAmazonSendGoods cached its fields: user id
            // f[2], sku f[3], product type f[5], purchase time f[6].
            auto* command = new PaymentAmazonCommand(f[5], f[6], f[3], f[2], orderId, parts[0],
                                                     parts.size() > 1 ? parts[1] : "");
            command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
            command->sendAndRelease();
            return;
        }
        if (kind == "tencent") {
            // The order is only verified again: nothing is bought without a tap.
            logMessage("repay,itemid:%s", offerId.c_str());
            auto* command = new PaymentAndroidCommand(orderId, offerId);
            command->putParam("openid", String::create(f[2]));
            command->putParam("pf", String::create(f[5]));
            command->putParam("ysdk", String::create(f[7]));
            command->setCallback(CallFuncO::create(this, &HVRPayController::onCallPaymentAndroidCallback, nullptr));
            command->sendAndRelease();
        }
        // Reached after a tencent order, which does not end the loop, so several can go out in one
        // pass. A record of a store not named above also gets here and counts as handled.
        handled = true;
    }
    // The store's own purchase history is asked only when the cache gave nothing to do; the
    // branches that return early never come this far.
    if (!handled) checkHistoryPurchase();
}

void HVRPayController::setGoldExchangeSaleBoughtFlag(const std::string& offerId, bool bought) {
    HVRGoldExchangeItem* offer = offerById(offerId);
    // Only limited sales carry the flag; unknown ids and other offer types are left as they are.
    if (!offer || offer->type != HVRGoldExchangeItem::kTypeLimitedSale) return;
    offer->saleBought = bought;
}

// --- price texts ---

std::string HVRPayController::getDollarText(const std::string& dollar, const std::string& productId) const {
    const std::string& channel = region();
    if (channel == "wesmoor" || channel == "tencent") {
        std::string number = "-1";
        auto yuan = m_yuanPrices.find(productId);
        auto base = m_yuanPrices.find("zuanshi_1");
        // The fixed table goes first, since its prices do not follow the rate; conversion is only
        // for products it does not list.
        if (!productId.empty() && yuan != m_yuanPrices.end()) {
            number = CC_CMDITOA(yuan->second);
        } else if (!dollar.empty() && base != m_yuanPrices.end()) {
            // The rate is 30 / 4.99, about 6.01, so an unlisted "9.99" comes to 60.06 and is
            // rounded up to ¥61.
            const float rate = static_cast<float>(base->second / kBasePrice);
            number = CC_CMDITOA(HVRRecordHelpers::truncToInt(std::ceil(rate * static_cast<float>(readDecimal(dollar)))));
        }
        return "¥" + number;
    }
    if (channel == "tstore" || channel == "nstore") {
        char text[64];
        // Rounds up to the next ten cents and counts 1000 won to the dollar: "4.99" becomes 49.9,
        // then 50, then ₩5000.
        std::snprintf(text, sizeof text, "%.f", std::ceil(readDecimal(dollar) * 10) * 100);
        return std::string("₩") + text;
    }
    // Rounds up to whole dollars before converting: "4.99" becomes 5 and gives 175000IRR.
    if (channel == "cafebazaar")
        return CC_CMDITOA(HVRRecordHelpers::truncToInt(std::ceil(readDecimal(dollar)) * 35 * 1000)) + "IRR";
    if (channel == "market_global") {
        if (!productId.empty()) {
            // The exact price the store reported for this product, saved by setPriceList, is
            // preferred to a converted one.
            const std::string local = store()->getStringForKey(productId);
            if (!local.empty()) return local;
        }
        const std::string symbol = store()->getStringForKey(kSymbolKey);
        const float rate = store()->getFloatForKey(kRateKey, 0);
        // Both values are needed; a missing rate reads as 0 and leads to the dollar text at the
        // end.
        if (!symbol.empty() && rate > 0) {
            // With a base price of "4,49 €" the rate is about 0.90, so "9.99" is shown as "8.99€".
            const float price = static_cast<float>(readDecimal(dollar)) * rate;
            char text[64];
            if (store()->getBoolForKey(kSymbolBackKey, false))
                std::snprintf(text, sizeof text, "%.2f%s", price, symbol.c_str());
            else
                std::snprintf(text, sizeof text, "%s%.2f", symbol.c_str(), price);
            return text;
        }
    }
    return "US $" + dollar;
}

void HVRPayController::setPriceList(const std::string& priceList) {
    UserDefault* kv = store();
    if (priceList.empty()) {
        for (int i = 1; i <= 6; ++i) kv->setStringForKey("zuanshi_" + std::to_string(i), "");
        // A rate of 0 switches the conversion in getDollarText off, so together with the cleared
        // product prices the dollar text returns.
        kv->setFloatForKey(kRateKey, 0);
        kv->setStringForKey(kSymbolKey, "");
        kv->flush();
        return;
    }
    std::string basePrice;
    for (const std::string& entry : HVRRecordHelpers::split(priceList, ";")) {
        // The list reads "id:price;id:price". The first colon splits an entry, so a price may
        // contain one itself.
        const size_t colon = entry.find(':');
        // An entry without a product id and a price is skipped.
        if (colon == std::string::npos || colon == 0 || colon + 1 == entry.size()) continue;
        const std::string id = entry.substr(0, colon);
        const std::string price = entry.substr(colon + 1);
        kv->setStringForKey(id, price);
        if (id == "zuanshi_1") basePrice = price;
    }
    // Symbol and rate are derived from "zuanshi_1" alone; a list without it saves its prices and
    // leaves the earlier symbol and rate in place.
    if (!basePrice.empty()) {
        const char* const numberChars = "0123456789,. ";
        std::string symbol, number;
        bool back = false;
        const size_t first = basePrice.find_first_of(numberChars);
        // A symbol in front, as in "US$4.99", gives "US$" and "4.99". A text without any number
        // character becomes all symbol, and its empty number is refused below.
        if (first != 0) {
            symbol = basePrice.substr(0, first == std::string::npos ? basePrice.size() : first);
            number = first == std::string::npos ? std::string() : basePrice.substr(first);
        } else {
            // A number in front, as in "4,49 €", gives "4,49 " and "€": the space counts as part
            // of the number and readPriceNumber drops it.
            const size_t end = basePrice.find_first_not_of(numberChars);
            number = basePrice.substr(0, end);
            symbol = end == std::string::npos ? std::string() : basePrice.substr(end);
            back = true;
        }
        double value = 0;
        // Symbol, rate and position are written together or not at all, so an unreadable price
        // cannot pair a new symbol with an old rate.
        if (readPriceNumber(number, value)) {
            kv->setStringForKey(kSymbolKey, symbol);
            kv->setFloatForKey(kRateKey, static_cast<float>(value / kBasePrice));
            kv->setBoolForKey(kSymbolBackKey, back);
        }
    }
    kv->flush();
}
