/*
 * Sends the alliance's science, donation ranking, shop, sign-in and contribution requests and
 * applies their replies. Science replies go whole to the science controller. Ranking and shop
 * replies rewrite shared game data (the ranking lists, the item records' stock, the alliance's
 * points) and then post a notification, so screens learn of the change from there and not from a
 * success callback. The reward claims at the end store nothing and pass the params to their
 * success callback. Apart from the science requests, success handlers remove the wait interface
 * first.
 */
#include "command/AllianceEconomyCommands.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRToolController.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;

// The id is sent as a number and kept as text: 12 goes out as the integer 12 and stays here as
// "12".
AllScienceResearchCommand::AllScienceResearchCommand(int scienceId)
    : HandOverCommand("al.science.research", kNoCheck), m_scienceId(std::to_string(scienceId)) {
    putParam("scienceId", Integer::create(scienceId));
}

void AllScienceResearchCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->endResearchAccSc(params);
}

AllScienceDonateCommand::AllScienceDonateCommand(int scienceId, int option)
    : HandOverCommand("al.science.donate", kNoCheck), m_scienceId(std::to_string(scienceId)) {
    putParam("scienceId", Integer::create(scienceId));
    putParam("option", Integer::create(option));
}

void AllScienceDonateCommand::onSuccess(Dictionary* params) { HVRScienceController::getInstance()->endDonate(params); }

AllScienceDonateRefreshCommand::AllScienceDonateRefreshCommand(int scienceId)
    : HandOverCommand("al.science.fresh", kNoCheck), m_scienceId(std::to_string(scienceId)) {
    putParam("scienceId", Integer::create(scienceId));
}

void AllScienceDonateRefreshCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->endDonateRefresh(params);
}

void AllScienceDonateCDCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->endCDDonate(params);
}

// --- the donation rankings, the shop, the sign-in and the contribution rewards ---

namespace {

using R = HVRDictReader;

NetResult* serverError(Dictionary* params) { return NetResult::createWithFail(params); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Shared by the three rankings, which differ only in the list they fill and the notification they
// post.
void rebuildRanking(std::vector<HVRSafeObject<HVRAllianceDonateInfo>>& ranking, Dictionary* params, const char* name) {
    // Milliseconds to seconds as a double, so the fraction survives: 1500 gives 1.5. Every row
    // gets this same time.
    const double refreshTime = R::getDouble(params, "refreshTime") / 1000;
    // Cleared before the reply's list is looked up: a reply without "donateRank" leaves an empty
    // ranking, not the old one.
    ranking.clear();
    if (Array* list = R::findArray(params, "donateRank")) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            // An element that is no dictionary ends the reading; the rows before it stay and the
            // notification is still posted.
            if (!entry) break;
            HVRAllianceDonateInfo* row = HVRAllianceDonateInfo::create();
            row->update(entry, refreshTime);
            ranking.push_back(row);
        }
    }
    post(name);
}

// The item record of a goods id the item table holds; null otherwise (nothing is inserted).
HVRToolInfo* shopItem(int goodsId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(goodsId) ? tools->getToolInfoById(goodsId) : nullptr;
}

// Wrapped in an engine string so that the text is converted by the same reader as the values of a
// reply.
int goodsNumber(const std::string& goodsId) { return R::toInt(String::create(goodsId)); }

// The stock lives in the item record's counter1 and is never set below zero: -1 is stored as 0.
void setShopStock(HVRToolInfo* item, int count) { item->counter1 = std::max(0, count); }

HVRAllianceInfo& ownAlliance() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }

// The item's shown name for the purchase hints.
std::string itemName(int goodsId) {
    // An id outside the item table gives an empty name, so the purchase hint still appears, only
    // without a name.
    HVRToolInfo* item = shopItem(goodsId);
    return item ? item->getName() : std::string();
}

}  // namespace

void AllianceDonateAllCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    rebuildRanking(HVRGlobalData::shared()->donateAll, params, notice::kAllianceDonateRankAll);
}

NetResult* AllianceDonateAllCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

void AllianceDonateTodayCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    rebuildRanking(HVRGlobalData::shared()->donateToday, params, notice::kAllianceDonateRankToday);
}

NetResult* AllianceDonateTodayCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

void AllianceDonateWeekCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    rebuildRanking(HVRGlobalData::shared()->donateWeek, params, notice::kAllianceDonateRankWeek);
}

NetResult* AllianceDonateWeekCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

void AllianceShopShowCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    if (Array* goods = R::findArray(params, "goods")) {
        for (Ref* element : *goods) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) break;
            // Goods the item table does not hold are skipped, and an entry without a numeric
            // "count" keeps the stock it had.
            if (HVRToolInfo* item = shopItem(R::getInt(entry, "goodsId")))
                if (R::hasNumber(entry, "count")) setShopStock(item, R::getInt(entry, "count"));
        }
    }
    // Guarded so that a reply without the points leaves the balance alone. It must be stored
    // before the notification below, whose listeners may read it.
    if (R::hasNumber(params, "alliancePoint")) ownAlliance().alliancepoint = R::getInt(params, "alliancePoint");
    post(notice::kAllianceShopShow);
}

NetResult* AllianceShopShowCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

AllianceShopLeaderBuyCommand::AllianceShopLeaderBuyCommand(const std::string& goodsId, int count)
    : CommandBase("al.shop.buy.al", kNoCheck), m_goodsId(goodsId), m_count(count) {
    putParam("goodsId", String::create(goodsId));
}

void AllianceShopLeaderBuyCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // The stock follows the goods id in the reply, while the notification and the hint below use
    // the id the command was made with. "num" is the new stock itself, not an amount to subtract.
    if (HVRToolInfo* item = shopItem(R::getInt(params, "goodsId")))
        if (R::hasNumber(params, "num")) setShopStock(item, R::getInt(params, "num"));
    if (R::hasNumber(params, "alliancePoint")) ownAlliance().alliancepoint = R::getInt(params, "alliancePoint");
    const int goodsId = goodsNumber(m_goodsId);
    // The bought id travels as an Integer object, so a listener can tell which item to refresh.
    post(notice::kAllianceShopBuyAlliance, Integer::create(goodsId));
    HVRCommonUtils::flyHintWithDefault(HVRCommonUtils::getIcon(m_goodsId), "",
                                       HVRRecordHelpers::textFromOne("115829", {itemName(goodsId)}), 0, 3.0f);
}

NetResult* AllianceShopLeaderBuyCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

AllianceShopUserBuyCommand::AllianceShopUserBuyCommand(const std::string& goodsId, int count)
    : CommandBase("al.shop.buy.usr", kNoCheck), m_goodsId(goodsId), m_count(count) {
    putParam("goodsId", String::create(goodsId));
}

// One bought: the stock falls by one whatever the reply's counts say.
void AllianceShopUserBuyCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // Here the buyer pays with accPoint; the leader's purchase above changes alliancepoint
    // instead. Mixing up the two would show the wrong balance.
    if (R::hasNumber(params, "point")) ownAlliance().accPoint = R::getInt(params, "point");
    if (Dictionary* goods = R::findDict(params, "goods")) {
        if (HVRToolInfo* item = shopItem(R::getInt(goods, "itemId"))) {
            // A stock of 5 becomes 4, and 0 stays 0 through the clamp. The item's other values
            // come from the server's "goods" on the next line. Without "goods", or with an unknown
            // "itemId", neither happens, yet the notification and the hint still follow.
            setShopStock(item, item->counter1 - 1);
            item->SetInfoFromServer(goods, false);
        }
    }
    const int goodsId = goodsNumber(m_goodsId);
    post(notice::kAllianceShopBuyUser, Integer::create(goodsId));
    HVRCommonUtils::flyHintWithDefault(HVRCommonUtils::getIcon(m_goodsId), "",
                                       HVRRecordHelpers::textFromOne("104918", {itemName(goodsId)}), 1, 3.0f);
}

NetResult* AllianceShopUserBuyCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

// Nothing in the reply is used; success only ends the wait.
void AllianceSignCommand::onSuccess(Dictionary*) { removeWaitInterface(); }

// No text is shown at this point, unlike in the shop: the failure result goes back and telling the
// player is left to the fail callback.
NetResult* AllianceSignCommand::onError(Dictionary* params) { return serverError(params); }

void AllianceSignGetGiftCommand::onSuccess(Dictionary*) { removeWaitInterface(); }

NetResult* AllianceSignGetGiftCommand::onError(Dictionary* params) { return serverError(params); }

AllianceSignReceiveRewardCommand::AllianceSignReceiveRewardCommand(const std::string& condition)
    : CommandBase("al.signreward", kNoCheck) {
    putParam("condition", String::create(condition));
}

void AllianceSignReceiveRewardCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // The params go on unread, so granting and showing the reward is the callback's task. The wait
    // interface is already gone when it runs.
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* AllianceSignReceiveRewardCommand::onError(Dictionary* params) { return serverError(params); }

AllianceContriReceiveRewardCommand::AllianceContriReceiveRewardCommand(int greenState)
    : CommandBase("al.contribution.accept", kNoCheck) {
    putParam("greenState", Integer::create(greenState));
}

// Same path as the sign-in reward: the reply is neither checked nor stored here, only passed on to
// the success callback.
void AllianceContriReceiveRewardCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* AllianceContriReceiveRewardCommand::onError(Dictionary* params) { return serverError(params); }
