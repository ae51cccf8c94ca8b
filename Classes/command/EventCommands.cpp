/*
 * Sends the event, reward, payment record and server switch requests and applies their replies.
 * Constructors name the request and mostly fill its parameters; the reply comes back through
 * onSuccess or onError. A success writes into a controller or HVRGlobalData first and posts its
 * notifications afterwards, so observers that read the shared data find the new values. What a
 * reply handler needs from the request is kept in a member or read back from the request data.
 */
#include "command/EventCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGMController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRRewardController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

// The id is used twice: as a parameter for the server and as m_actId for onSuccess, which tells
// the controller which activity the reply belongs to.
CompTimeForPlayInfoCommand::CompTimeForPlayInfoCommand(const std::string& actId)
    : CommandBase("show.task7day.info"), m_actId(actId) {
    putParam("actId", String::create(actId));
}

void CompTimeForPlayInfoCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    HVRCommonUtils::initAct7DayTaskInfo(params, false);
    HVRCompTimeForPlayController::getInstance()->onActInfo(m_actId, params);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPlayTimerRefresh);
    callSuccess(NetResult::createWithSuccess(params));
}

CompTimeForPlayReceiveCommand::CompTimeForPlayReceiveCommand(const std::string& actId, const std::string& taskId)
    : CommandBase("receive.task7day.the.award"), m_actId(actId), m_taskId(taskId) {
    putParam("actId", String::create(actId));
    putParam("taskId", String::create(taskId));
}

void CompTimeForPlayReceiveCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // The spinner is removed before this check, so a reply without "reward" cannot leave the
    // player waiting behind it.
    if (!HVRDictReader::has(params, "reward")) return;
    HVRCompTimeForPlayController::getInstance()->changeActInfo(params);
    HVRCommonUtils::initAct7DayTaskInfo(params, false);
    PortActController::getInstance()->flyLotteryReward(params);
    callSuccess(NetResult::createWithSuccess(params));
    // Here the success callback runs before the notification, the other way round from
    // CompTimeForPlayInfoCommand.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPalyRefresh);
}

NetResult* CompTimeForPlayReceiveCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithSuccess(params);
}

NetResult* GetActivityDetailCommand::onError(Dictionary*) { return NetResult::createWithSuccess(nullptr); }

GCMRewardCommand::GCMRewardCommand(const std::string& actId) : CommandBase("activity.accept.reward") {
    putParam("actId", String::create(actId));
}

// One command object takes two kinds of reply, and onSuccess tells them apart by replyCmd(). A
// name added here needs its own branch there, otherwise its params go to the push-reward
// controller.
bool GCMRewardCommand::claimsName(const std::string& cmd) const {
    return cmd == replyName() || cmd == "feed.reward";
}

void GCMRewardCommand::onSuccess(Dictionary* params) {
    if (replyCmd() != "feed.reward") {
        HVRGCMRdController::getInstance()->retReward(params);
        return;
    }
    // The new silver total; a text that is no number, or a negative one, changes nothing.
    if (!HVRDictReader::hasNumber(params, "MONEY")) return;
    const int64_t money = HVRDictReader::getInt64(params, "MONEY");
    if (money < 0) return;
    HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    // The old total has to be read before it is overwritten, because the fly text below needs the
    // difference.
    const int64_t old = resources.silver;
    resources.silver = HVRRecordHelpers::clampInt(money);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kCityResourcesUpdate);
    // The gain is computed from the stored total, not from the raw "MONEY", so the text agrees
    // with what the player now owns. With 1200 silver before and a "MONEY" of 1500 it reads "+
    // 300".
    centre->postNotification(notice::kFlyText, String::create("+ " + std::to_string(resources.silver - old)));
}

void FirstPayRewardCommand::onSuccess(Dictionary* params) {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (Array* reward = HVRDictReader::findArray(params, "reward")) {
        HVRRewardController::getInstance()->retReward(reward, true);
        // Set before the notices, so a button or ad cell that redraws on them already sees the
        // reward as taken.
        HVRGlobalData::shared()->firstPay.setrewardStatus(1);
        centre->postNotification(notice::kFirstPayFlyReward);
    }
    centre->postNotification(notice::kFirstPayBtnRefresh);
    centre->postNotification(notice::kExcitingEventsAdCellRefresh);
}

NetResult* FirstPayRewardCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

MonthCardRewardCommand::MonthCardRewardCommand(const std::string& itemId) : CommandBase("mCard.reward") {
    putParam("itemId", String::create(itemId));
}

void MonthCardRewardCommand::onSuccess(Dictionary* params) {
    // retReward grants the reward as well as returning the text for the hint, so it must run just
    // once for a reply.
    const std::string text = HVRRewardController::getInstance()->retReward(HVRDictReader::getArray(params, "reward"), true);
    HVRCommonUtils::flyHint("", "", text, 1);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // This class keeps no member for the item id; it is read back from the request data, where the
    // constructor put it.
    const std::string itemId = HVRDictReader::getString(getData(), "itemId");
    auto& cards = HVRGlobalData::shared()->monthCards;
    auto card = cards.find(itemId);
    // An unknown id or a null card counts no day and posts no kMonthCardRefresh, but the reward
    // stands and kExchangeInfo still follows. find() is used because operator[] would insert an
    // empty entry for an unknown id.
    if (card != cards.end() && card->second) {
        card->second->addTime();
        centre->postNotification(notice::kMonthCardRefresh);
    }
    // GoldExchangeInfoCommand posts the same name without an object, so an observer must cope with
    // both forms.
    centre->postNotification(notice::kExchangeInfo, String::create(itemId));
}

NetResult* MonthCardRewardCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

// One flag is shared by all objects of this class. It is lowered in onSuccess and failUnanswered;
// a new way for the command to end must lower it too, or later purchases would look as if a record
// were still in flight.
bool PayRecordCommand::isSendRecord = false;

PayRecordCommand::PayRecordCommand(const std::string& offerId, const std::string& platform)
    : ClaimOnlyCommand("pay.action") {
    putParam("exchangeId", String::create(offerId));
    putParam("pf", String::create(platform));
}

// The flag goes down before the base class handles the result, so code run from there may already
// start a new record.
void PayRecordCommand::failUnanswered(Ref* result) {
    isSendRecord = false;
    ClaimOnlyCommand::failUnanswered(result);
}

void PayRecordCommand::onSuccess(Dictionary*) { isSendRecord = false; }

void GoldExchangeInfoCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The old offers go before the reply is read, so they are gone even when the reply has no
    // "exchange" list.
    data->goldExchange.clear();
    HVRGoldExchangeItem::storeAll(HVRDictReader::findArray(params, "exchange"), data->goldExchange);
    data->exchangeLoadTime = data->getWorldTime();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExchangeInfo);
}

GMCommand::GMCommand(const std::string& ip, const std::string& zone, int port, const std::string& gameUid)
    : CommandBase("gm.ch.sv", kNoCheck), m_ip(ip), m_zone(zone), m_port(port), m_gameUid(gameUid) {}

bool GMCommand::switchServer(const std::string& ip, const std::string& zone, int port, const std::string& gameUid) {
    // The port is turned into text so that parsePort can apply its range rule, with 0 meaning
    // unusable: 70000 becomes "70000", reads as 0 and the call returns false. This check stands
    // before every change, so a refused address leaves the login, the saved account and the
    // connection as they were.
    if (!HVRNetController::isUsableHost(ip) || HVRNetController::parsePort(std::to_string(port)) == 0 ||
        zone.empty()) {
        logMessage("gm.ch.sv: no usable server (\"%s\", zone \"%s\", port %d); nothing changed", ip.c_str(),
                   zone.c_str(), port);
        return false;
    }
    UserDefault* store = UserDefault::getInstance();
    if (HVRFBUtilies::fbIsLogin()) {
        HVRFBUtilies::fbLogout();
        store->setIntegerForKey("fun_build_main_level", 0);
        store->flush();
    }
    store->setStringForKey("account_ip", ip);
    store->setStringForKey("account_zone", zone);
    store->setIntegerForKey("account_port", port);
    store->setStringForKey("game_uid", gameUid);
    store->flush();
    HVRNetController* net = HVRNetController::shared();
    // The new address is in place before the connection is dropped, so a connect that follows goes
    // to the new server.
    net->setIp(ip);
    net->setZone(zone);
    net->setListedPort(port);
    net->setIsLogout(true);
    net->disconnect();
    // This must precede the reload, because the mark is meant for the login that comes after it.
    HVRGMController::getInstance()->setGMLogin(true);
    LogoutCommand::reloadLocally(zone, true);
    return true;
}

// The result is not looked at: for an unusable address switchServer logs the reason and the client
// stays on its server.
void GMCommand::onSuccess(Dictionary*) { switchServer(m_ip, m_zone, m_port, m_gameUid); }

NetResult* GMCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)));
    // A null result means that no fail callback is called; the hint is all that happens.
    return nullptr;
}
