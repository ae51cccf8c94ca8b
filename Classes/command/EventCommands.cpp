#include "command/EventCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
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
