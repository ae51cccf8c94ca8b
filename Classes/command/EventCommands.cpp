#include "command/EventCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/LoginCommands.h"
#include "controller/HVRGMController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

CompTimeForPlayInfoCommand::CompTimeForPlayInfoCommand(const std::string& actId)
    : CommandBase("show.task7day.info"), m_actId(actId) {
    putParam("actId", String::create(actId));
}

void CompTimeForPlayInfoCommand::onSuccess(Dictionary* params) { HVRCommonUtils::initAct7DayTaskInfo(params, false); }

MonthCardRewardCommand::MonthCardRewardCommand(const std::string& itemId) : CommandBase("mCard.reward") {
    putParam("itemId", String::create(itemId));
}

void MonthCardRewardCommand::onSuccess(Dictionary* params) {
    const std::string text = HVRRewardController::getInstance()->retReward(HVRDictReader::getArray(params, "reward"), true);
    HVRCommonUtils::flyHint("", "", text, 1);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    const std::string itemId = HVRDictReader::getString(getData(), "itemId");
    auto& cards = HVRGlobalData::shared()->monthCards;
    auto card = cards.find(itemId);
    if (card != cards.end() && card->second) {
        card->second->addTime();
        centre->postNotification(notice::kMonthCardRefresh);
    }
    centre->postNotification(notice::kExchangeInfo, String::create(itemId));
}

bool PayRecordCommand::isSendRecord = false;

PayRecordCommand::PayRecordCommand(const std::string& offerId, const std::string& platform)
    : ClaimOnlyCommand("pay.action") {
    putParam("exchangeId", String::create(offerId));
    putParam("pf", String::create(platform));
}

void PayRecordCommand::failUnanswered(Ref* result) {
    isSendRecord = false;
    ClaimOnlyCommand::failUnanswered(result);
}

void PayRecordCommand::onSuccess(Dictionary*) { isSendRecord = false; }

void GoldExchangeInfoCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->goldExchange.clear();
    HVRGoldExchangeItem::storeAll(HVRDictReader::findArray(params, "exchange"), data->goldExchange);
    data->exchangeLoadTime = data->getWorldTime();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExchangeInfo);
    callSuccess(nullptr);
}

GMCommand::GMCommand(const std::string& ip, const std::string& zone, int port, const std::string& gameUid)
    : CommandBase("gm.ch.sv", kNoCheck), m_ip(ip), m_zone(zone), m_port(port), m_gameUid(gameUid) {}

bool GMCommand::switchServer(const std::string& ip, const std::string& zone, int port, const std::string& gameUid) {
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
    net->setIp(ip);
    net->setZone(zone);
    net->setListedPort(port);
    net->setIsLogout(true);
    net->disconnect();
    HVRGMController::getInstance()->setGMLogin(true);
    LogoutCommand::reloadLocally(zone, true);
    return true;
}

void GMCommand::onSuccess(Dictionary*) { switchServer(m_ip, m_zone, m_port, m_gameUid); }

NetResult* GMCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)));
    return nullptr;
}
