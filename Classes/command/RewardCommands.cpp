/*
 * Sends the requests for rewards, purchases, the wishing pool, the port event, the lotteries and
 * the snowball event, and applies their replies. Some replies are written straight into
 * HVRGlobalData; others are passed to a controller such as PortActController, which does the rest.
 * The purchase requests differ in their parameters but share PaymentReceiptCommand, which matches
 * a reply by order id and runs the common crediting steps. Pray and lottery amounts go through
 * small helpers that return -1 for unusable values, so a bad amount leaves the old balance alone.
 */
#include "command/RewardCommands.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/NetResult.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRPayResult.h"
#include "controller/HVRTimedPeriod.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// Today's count of a reward slot plus one, as text; a missing array or slot is made first.
void raiseZombieCount(size_t slot) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    Array* old = player.getClickZombieRw();
    // A new array always replaces the old one, so the result has exactly three text entries
    // whatever was there before.
    Array* counts = Array::create();
    for (size_t i = 0; i < 3; ++i) {
        const Ref* value = old ? old->objectAtIndex(i) : nullptr;
        const int count = HVRDictReader::toInt(value);
        // With counts of 2, 0 and 1, slot 1 gives 2, 1 and 1. The sum is made in 64 bits and
        // clamped, so a count at the int limit stays there and does not wrap to a negative number.
        const int next = i == slot ? HVRRecordHelpers::clampInt(static_cast<int64_t>(count) + 1) : count;
        counts->addObject(String::create(std::to_string(next)));
    }
    player.setClickZombieRw(counts);
}

}  // namespace

ZombieClickRewardCommand::ZombieClickRewardCommand(int type, int itemId, int num) : CommandBase("zombie.event") {
    putParam("type", Integer::create(type));
    putParam("itemId", String::create(std::to_string(itemId)));
    putParam("num", Integer::create(num));
}

void ZombieClickRewardCommand::onSuccess(Dictionary* params) {
    // The type is taken from the reply, not from the request, and a type other than the three
    // below changes nothing.
    const std::string type = HVRDictReader::getString(params, "type");
    HVRGlobalData* data = HVRGlobalData::shared();
    if (type == "0") {
        // The slot is not the type number: type 0 counts in slot 1, type 1 in slot 0 and type 2 in
        // slot 2.
        raiseZombieCount(1);
        if (!HVRDictReader::getString(params, "gold").empty())
            data->playerInfo.gold = HVRRecordHelpers::clampInt(HVRDictReader::getInt64(params, "gold"));
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    } else if (type == "1") {
        raiseZombieCount(0);
        // This reward has the form of the port event's timed reward, so it ends in the same
        // controller method as TimeRwdCommand.
        PortActController::getInstance()->endTimeRwd(params);
    } else if (type == "2") {
        raiseZombieCount(2);
        data->resources.setResourceData(params);
    }
}

// A refused reward changes nothing and shows nothing: the tap already played its effect.
NetResult* ZombieClickRewardCommand::onError(Dictionary*) { return nullptr; }
// --- the rescue helicopter ---

namespace {

constexpr int kHelicopterBackNotice = 20151110;

}  // namespace

RescueCommand::RescueCommand(int type) : CommandBase("get.airplane", kNoCheck) {
    putParam("type", Integer::create(type));
}

void RescueCommand::onSuccess(Dictionary* params) {
    using R = HVRDictReader;
    namespace H = HVRRecordHelpers;
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    HVRExploreTaskController* tasks = HVRExploreTaskController::getInstance();
    // The division comes before the clamp: 1700000123456 becomes 1700000123, which fits an int.
    // Clamping first would cut the value to 2147483647 and leave a meaningless 2147483.
    helicopter->setStartTime(H::clampInt(R::getInt64(params, "startTime") / 1000));
    // This must come before the notice is rescheduled, because the delay is read back through
    // getCDTime.
    helicopter->setCDTime(R::getInt(params, "time"));
    HVRTimedPeriod::rescheduleNotice(kHelicopterBackNotice, helicopter->getCDTime(), H::text("77004099"), "0", "27");
    if (Array* rewards = dynamic_cast<Array*>(params->objectForKey("reward"))) helicopter->setItems(rewards);
    // The item counts sit one level deeper, in "goods" inside "prizes". The result of getDict is
    // used without a test, so it has to be a dictionary even when "prizes" is missing.
    if (Array* goods = dynamic_cast<Array*>(R::getDict(params, "prizes")->objectForKey("goods")))
        helicopter->setItemCounts(goods);
    // Each of the following fields is optional, and one that the reply leaves out keeps its
    // earlier value.
    if (R::has(params, "heroHaved")) tasks->setSavedHeros(R::getString(params, "heroHaved"));
    if (R::has(params, "heroToSave")) tasks->setHeroToSave(R::getInt(params, "heroToSave"));
    if (R::has(params, "heroSaved")) helicopter->setCurHeroSaved(R::getInt(params, "heroSaved"));
    // The same "time" feeds both controllers: the helicopter's waiting time above and the rescue
    // time of the explore tasks here. A change to one should be checked against the other.
    if (R::has(params, "time")) tasks->setRescueNeedTime(R::getInt(params, "time"));
    callSuccess(NetResult::createWithSuccess(nullptr));
}

// A refusal shows no text and leaves the start time, the items and the notice as they were.
NetResult* RescueCommand::onError(Dictionary*) { return nullptr; }

// The order id is kept to recognise the reply, and the offer id to clear the offer's bought flag
// once an answer is in.
PaymentReceiptCommand::PaymentReceiptCommand(const std::string& command, const std::string& orderId,
                                             const std::string& offerId)
    : CommandBase(command), m_orderId(orderId), m_offerId(offerId) {}

// Two purchases through the same store share a command name. Matching on the order id keeps the
// reply for one from being credited as the other.
bool PaymentReceiptCommand::matchesReply(Dictionary*, Dictionary* params) const {
    return HVRDictReader::getString(params, "orderId") == m_orderId;
}

void PaymentReceiptCommand::onSuccess(Dictionary* params) {
    HVRPayController* pay = HVRPayController::getInstance();
    // The flag is cleared before the status is looked at, so it is also cleared when the method
    // returns early below.
    pay->setGoldExchangeSaleBoughtFlag(m_offerId, false);
    if (!HVRCommonUtils::payParseData(params)) {
        // A status the client does not know: the purchase is over, nothing is credited.
        pay->setPayState(0);
        // The success callback is not called on this path, so a caller must not count on it as the
        // sign that a purchase has ended.
        return;
    }
    // The callback gets a small dictionary of its own and not the raw params. "balance" is there
    // only when the reply has a value for it, so readers must allow for its absence.
    Dictionary* result = Dictionary::create();
    result->setObject(Integer::create(HVRDictReader::getInt(params, "status")), "status");
    result->setObject(String::create(HVRDictReader::getString(params, "orderId")), "orderId");
    if (HVRDictReader::hasValue(params, "balance"))
        result->setObject(String::create(HVRDictReader::getString(params, "balance")), "balance");
    callSuccess(NetResult::createWithSuccess(result));
}

NetResult* PaymentReceiptCommand::onError(Dictionary* params) {
    // The flag is cleared on failure as well; otherwise the offer would go on being marked as
    // bought after a refused purchase.
    HVRPayController::getInstance()->setGoldExchangeSaleBoughtFlag(m_offerId, false);
    return NetResult::createWithFail(params);
}

PaymentCommand::PaymentCommand(const std::string& orderId, const std::string& purchaseTime,
                               const std::string& productId, const std::string& signData,
                               const std::string& signature, const std::string& offerId)
    : PaymentReceiptCommand("pay", orderId, offerId) {
    putParam("orderId", String::create(orderId));
    putParam("productId", String::create(productId));
    putParam("purchaseTime", String::create(purchaseTime));
    putParam("signData", String::create(signData));
    putParam("signature", String::create(signature));
    putParam("itemId", String::create(offerId));
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->isPaypal()) {
        putParam("pf", String::create(data->platformName));
        // The channel is read from the first six characters of the order id: "Alipay123" gives
        // "Alipay", and anything else, a shorter id included, gives "PayPal".
        putParam("cid", String::create(orderId.compare(0, 6, "Alipay") == 0 ? "Alipay" : "PayPal"));
    }
}

PaymentIOSCommand::PaymentIOSCommand(const std::string& orderId, const std::string& signedData,
                                     const std::string& productId, const std::string& offerId,
                                     const std::string& receiverUid)
    : PaymentReceiptCommand("pay.ios", orderId, offerId) {
    putParam("orderId", String::create(orderId));
    putParam("sSignedData", String::create(signedData));
    putParam("productId", String::create(productId));
    putParam("itemId", String::create(offerId));
    // An empty receiver leaves "toUID" out of the request altogether.
    if (!receiverUid.empty()) putParam("toUID", String::create(receiverUid));
}

PaymentAndroidCommand::PaymentAndroidCommand(const std::string& orderId, const std::string& offerId)
    : PaymentReceiptCommand("pay.android", orderId, offerId) {
    putParam("itemId", String::create(offerId));
    putParam("orderId", String::create(orderId));
}

// The transaction id takes the place of the order id in the base class, so a reply is claimed only
// when its "orderId" equals this txid.
PaymentTstoreCommand::PaymentTstoreCommand(const std::string& txid, const std::string& signData,
                                           const std::string& offerId)
    : PaymentReceiptCommand("pay.tstore", txid, offerId) {
    putParam("txid", String::create(txid));
    putParam("signdata", String::create(signData));
}

PaymentAmazonCommand::PaymentAmazonCommand(const std::string& productType, const std::string& purchaseTime,
                                           const std::string& sku, const std::string& amazonUserId,
                                           const std::string& orderId, const std::string& offerId,
                                           const std::string& receiverUid)
    : PaymentReceiptCommand("pay.amazon", orderId, offerId) {
    putParam("productType", String::create(productType));
    putParam("purchaseTime", String::create(purchaseTime));
    putParam("sku", String::create(sku));
    putParam("amazonUserId", String::create(amazonUserId));
    putParam("orderId", String::create(orderId));
    putParam("itemId", String::create(offerId));
    if (!receiverUid.empty()) putParam("toUID", String::create(receiverUid));
}

// --- the wishing pool ---

void SacrificeGetCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // The pool data is parsed before the notification, so a view that redraws on it reads the new
    // state.
    HVRGlobalData::shared()->sacrifice.parse(params);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUserPrayInfo);
}

SacrificeBuyCommand::SacrificeBuyCommand(int resource, int gold, int num) : CommandBase("user.pray", kNoCheck) {
    putParam("gold", Integer::create(gold));
    putParam("resource", Integer::create(resource));
    putParam("num", Integer::create(num));
}

namespace {

// A resource amount of the pray reply: a number of 0 or more, clamped to int; -1 otherwise.
int prayAmount(const Dictionary* params, const char* key) {
    // Zero is a valid amount and is returned as such; only -1 tells the caller to leave the
    // balance alone.
    if (!HVRDictReader::hasNumber(params, key)) return -1;
    const int64_t amount = HVRDictReader::getInt64(params, key);
    return amount < 0 ? -1 : HVRRecordHelpers::clampInt(amount);
}

}  // namespace

void SacrificeBuyCommand::onSuccess(Dictionary* params) {
    using R = HVRDictReader;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->sacrifice.parse(params);
    const int gold = prayAmount(params, "goldRemain");
    if (gold >= 0) {
        // The new total is reported while the player's gold still holds the old one, so the order
        // of these two calls matters.
        HVRCommonUtils::goldChange(gold);
        data->playerInfo.setGold(gold);
    }
    HVRResourceInfo& resources = data->resources;
    // Each row ties a reply key to the resource field it sets and to the function that reports the
    // change. Silver has no such function, hence the null that the loop tests for. A further
    // resource needs only a new row.
    const struct {
        const char* key;
        int HVRResourceInfo::*field;
        void (*report)(int64_t);
    } amounts[] = {{"WOOD", &HVRResourceInfo::wood, &HVRCommonUtils::woodChange},
                   {"FOOD", &HVRResourceInfo::food, &HVRCommonUtils::foodChange},
                   {"IRON", &HVRResourceInfo::iron, &HVRCommonUtils::ironChange},
                   {"STONE", &HVRResourceInfo::stone, &HVRCommonUtils::stoneChange},
                   {"SILVER", &HVRResourceInfo::silver, nullptr}};
    for (const auto& amount : amounts) {
        const int value = prayAmount(params, amount.key);
        if (value < 0) continue;
        if (amount.report) amount.report(value);
        // The reply carries new totals, not differences. With 500 wood and "WOOD" at 450 the field
        // becomes 450, and a resource the reply leaves out keeps its value.
        resources.*amount.field = value;
    }
    // The answer is posted even when the reply has no "hit"; it is then empty, and observers have
    // to cope with the missing keys.
    Dictionary* answer = Dictionary::create();
    if (R::hasNumber(params, "hit")) {
        const int num = std::max(0, R::getInt(params, "num"));
        // The reply's "hit" goes to the observers under the key "hint". All three values are sent
        // as text.
        answer->setObject(String::create(std::to_string(R::getInt(params, "hit"))), "hint");
        answer->setObject(String::create(std::to_string(R::getInt(params, "resource"))), "resource");
        answer->setObject(String::create(std::to_string(num)), "num");
    }
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The resource update is posted first, so the balances are announced before the views learn
    // the outcome of the prayer.
    centre->postNotification(notice::kCityResourcesUpdate);
    centre->postNotification(notice::kUserPray, answer);
}

NetResult* SacrificeBuyCommand::onError(Dictionary* params) {
    showErrorText(params);
    // The flag is set after a refusal too, since an answer has arrived; code that waits for it
    // would otherwise go on waiting.
    HVRGlobalData::shared()->sacrifice.dataReceived = true;
    return NetResult::createWithFail(params);
}

// --- the port event's timed rewards ---

namespace {

// The error of a port request in a hint card.
void showErrorHint(Dictionary* params) {
    // The error code doubles as the key of the text to show.
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(HVRDictReader::getString(params, "errorCode")), 2, 3.0f);
}

// An amount of a reply: a number of 0 or more, clamped to int; -1 for anything else.
int replyAmount(const Dictionary* params, const char* key) {
    const int64_t amount = HVRDictReader::getAmount(params, key);
    return amount < 0 ? -1 : HVRRecordHelpers::clampInt(amount);
}

// The player's gold from a reply's amount, announced with "city_resources_update"; nothing for an
// unreadable amount.
void takeGold(const Dictionary* params) {
    const int gold = replyAmount(params, "gold");
    // A gold of 0 passes this test and is applied; only the -1 for an unusable amount stops here,
    // without a notification.
    if (gold < 0) return;
    HVRGlobalData::shared()->playerInfo.setGold(gold);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

// The field is passed by reference and written only for a usable amount: a reply without "times1"
// leaves the old number, while one with 0 sets it to 0.
void takeAmount(const Dictionary* params, const char* key, int& field) {
    const int amount = replyAmount(params, key);
    if (amount >= 0) field = amount;
}

}  // namespace

void MycardTestCommand::onSuccess(Dictionary* params) {
    // The code is shown as it came, without looking up a text for it, and a reply without a code
    // shows nothing.
    const std::string code = errorCode(params);
    if (!code.empty()) HVRCommonUtils::flyText(code);
}

void TimeRwdCommand::onSuccess(Dictionary* params) { PortActController::getInstance()->endTimeRwd(params); }

void TimeExchangeInitCommand::onSuccess(Dictionary* params) {
    // m_kind goes along with the params so that the controller can tell which of the exchange
    // requests was answered.
    PortActController::getInstance()->endGetExchangeData(params, m_kind);
}

NetResult* TimeExchangeInitCommand::onError(Dictionary* params) {
    // Only the hint is shown; the controller is not told, so its exchange data stays as it was.
    showErrorHint(params);
    return nullptr;
}

TimeExchangeCommand::TimeExchangeCommand(int online, int time) : CommandBase("online.reward") {
    putParam("online", Integer::create(online));
    putParam("time", Integer::create(time));
}

void TimeExchangeCommand::onSuccess(Dictionary* params) { PortActController::getInstance()->endExchange(params); }

void DailyRewardInitCommand::onSuccess(Dictionary* params) {
    PortActController::getInstance()->endGetDailyRwdData(params);
}

NetResult* DailyRewardInitCommand::onError(Dictionary* params) {
    showErrorHint(params);
    return nullptr;
}

DailyRewardCheckInCommand::DailyRewardCheckInCommand(bool vip, int num, int newNum, int oldNum)
    : CommandBase("signIn.reward"), m_vip(vip) {
    // The flag is sent as 1 or 0 and also kept in m_vip, so that the reply handler can pass it on
    // without relying on the reply to name it.
    putParam("vip", Integer::create(vip ? 1 : 0));
    putParam("num", Integer::create(num));
    putParam("newNum", Integer::create(newNum));
    putParam("oldNum", Integer::create(oldNum));
}

void DailyRewardCheckInCommand::onSuccess(Dictionary* params) {
    PortActController::getInstance()->endGetCheckInRwd(params, m_vip);
}

void NextDayRwdCommand::onSuccess(Dictionary* params) { PortActController::getInstance()->endNextDayRwd(params); }

// --- the lotteries ---

LotteryActCommand::LotteryActCommand(int type, int position, int useGold)
    : CommandBase("lottery.start"), m_type(type), m_position(position) {
    // The number of draws is read from the controller while the command is being built, so actInfo
    // has to be current by then. Type 1 sends times1, and any other type sends times2.
    const HVRLotteryActInfo& info = HVRLotteryController::shared()->actInfo;
    putParam("type", String::create(std::to_string(type)));
    putParam("super", String::create(std::to_string(m_super)));
    putParam("position", String::create(std::to_string(position)));
    putParam("times", String::create(std::to_string(type == 1 ? info.times1 : info.times2)));
    putParam("useGold", String::create(std::to_string(useGold)));
}

void LotteryActCommand::onSuccess(Dictionary* params) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    // The sending mark is lifted before anything else, so an error reply handled here lifts it
    // too.
    lottery->setSendCMD(false);
    // An error does not end the method: the controller and the views below are still told, so they
    // must be ready for params that hold an error code.
    if (!errorCode(params).empty()) showErrorText(params);
    takeAmount(params, "times1", lottery->actInfo.times1);
    takeAmount(params, "times2", lottery->actInfo.times2);
    Dictionary* resource = HVRDictReader::findDict(params, "resource");
    HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (m_type == 1) {
        if (resource) {
            // Type 1 is settled in chips and type 2 in diamonds, and both may also change the
            // gold. Balances are written before the controller and the views hear of the draw.
            takeAmount(resource, "chip", resources.chip);
            takeGold(resource);
        }
        lottery->lotteryActCmdBack(params);
        centre->postNotification(notice::kLotteryActViewCmd, NetResult::createWithSuccess(params));
    } else if (m_type == 2) {
        if (resource) {
            takeAmount(resource, "diamond", resources.diamond);
            takeGold(resource);
        }
        // The chosen position is known only to the request, so it is added to the params here,
        // before the controller and the observers receive them.
        params->setObject(String::create(std::to_string(m_position)), "position");
        lottery->lotteryAct2CmdBack(params);
        centre->postNotification(notice::kLotteryActViewCmd2, NetResult::createWithSuccess(params));
    }
}

// A draw without an answer never reaches onSuccess, so the controller learns of it here, with the
// type and position it needs to tell which draw failed.
void LotteryActCommand::failUnanswered(Ref* result) {
    CommandBase::failUnanswered(result);
    HVRLotteryController::shared()->drawFailed(m_type, m_position);
}

void LotteryBuyCmd::onSuccess(Dictionary* params) {
    if (!errorCode(params).empty()) showErrorText(params);
    takeAmount(params, "chip", HVRGlobalData::shared()->resources.chip);
    takeGold(params);
    // Observers get the bare params here, not wrapped in a NetResult as the draw notifications
    // are. As above, an error reply is posted too, after its text has been shown.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyChipBack, params);
}

// --- the snowball event ---

void SnowBallActivityCommand::onSuccess(Dictionary* params) {
    // The callback runs before the controller takes in the params, so it should read the event
    // data from its result and not from the controller.
    callSuccess(NetResult::createWithSuccess(params));
    ChristmasActController::getInstance()->endGetSnowActData(params);
}

// A refusal is turned into a success result without data, and no text is shown. Whoever receives
// the result has to test for null data, because that is the only sign of the failure.
NetResult* SnowBallActivityCommand::onError(Dictionary*) { return NetResult::createWithSuccess(nullptr); }

SnowBallActivityThrowCommand::SnowBallActivityThrowCommand(int gold) : SnowBallActivityCommand("snowball.throw") {
    putParam("gold", Integer::create(gold));
}

SnowBallActivityBuyCommand::SnowBallActivityBuyCommand(int gold) : SnowBallActivityCommand("snowball.buy") {
    putParam("gold", Integer::create(gold));
}
