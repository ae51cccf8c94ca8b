#include "command/EventCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"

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
