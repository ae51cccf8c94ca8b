/*
 * Sends the player's requests for city boosts, names, pictures, chat blocks and bans, energy,
 * battle reports and seasonal events, and applies the replies. Constructors store the parameters
 * and whatever the reply will not repeat, such as the new name or the energy spent. onSuccess
 * writes to the shared HVRGlobalData or passes the reply to a controller, and then posts
 * notifications so that open views redraw. onError shows the error and, where something was taken
 * in advance, gives it back. Data has to be stored before the notification goes out, as listeners
 * may read it at once.
 */
#include "command/PlayerCityCommands.h"

#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRWorldSeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRShieldInfo.h"
#include "model/HVRToolInfo.h"
#include "scene/battle/HVRBattleManager.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The boost record of the key; null when the city has no such building.
HVRFunBuildInfo* boosted(int key) {
    auto& table = HVRGlobalData::shared()->buildings;
    // Looked up with find, as indexing would add an empty record for a building the city does not
    // have.
    auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

BuildingAddOutPutCommand::BuildingAddOutPutCommand(const std::string& buildingUuid, int buildingKey,
                                                   const std::string& itemUuid, int itemId)
    : CommandBase("building.addOutPut", kNoCheck), m_buildingKey(buildingKey), m_itemId(itemId) {
    putParam("uuid", String::create(buildingUuid));
    // "goods" is left out altogether when no item is named, rather than sent as an empty text.
    if (!itemUuid.empty()) putParam("goods", String::create(itemUuid));
}

void BuildingAddOutPutCommand::onSuccess(Dictionary* params) {
    if (R::hasNumber(params, "effectTime")) {
        // The reply counts in milliseconds and the record in seconds: 90500 becomes 90. Anything
        // from 0 to 999 becomes 0, which is stored as it is and does not go through changeTime.
        const int64_t seconds = R::getInt64(params, "effectTime") / 1000;
        if (HVRFunBuildInfo* record = boosted(m_buildingKey))
            record->effectTime = seconds == 0 ? 0 : static_cast<double>(HVRGlobalData::shared()->changeTime(seconds));
    }
    if (R::hasNumber(params, "gold")) {
        // Read as 64 bits and then clamped, so a value too large for an int does not wrap to a
        // wrong or negative amount.
        HVRGlobalData::shared()->playerInfo.gold = HVRRecordHelpers::clampInt(R::getInt64(params, "gold"));
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    }
    // Sent for every success, even when the reply had no "effectTime" or the building has no
    // record; the key tells listeners which building is meant.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuildFunctionEffect,
                                                                        Integer::create(m_buildingKey));
    callSuccess(NetResult::create(NetResult::kSuccess, params));
}

NetResult* BuildingAddOutPutCommand::onError(Dictionary* params) {
    showRawError(params);
    // A refused request ends the boost shown on the building, whatever time the record held
    // before.
    if (HVRFunBuildInfo* record = boosted(m_buildingKey)) record->effectTime = 0;
    // The item was taken when the boost was asked for.
    if (m_itemId > 0) {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(m_itemId);
        tool->setCNT(tool->getCNT() + 1);
    }
    return nullptr;
}

SetCountryFlagCommand::SetCountryFlagCommand(const std::string& flag)
    : CommandBase("set.countryflag", kNoCheck), m_flag(flag) {
    putParam("flag", String::create(flag));
}

void SetCountryFlagCommand::onSuccess(Dictionary*) {
    // The flag comes from the request, since the reply is not read. It is stored before the
    // notification, so listeners already find the new one.
    HVRGlobalData::shared()->playerInfo.countryFlag = m_flag;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kModifyNationalFlag);
    HVRDialogController::getInstance()->removeAllDialog();
}

NetResult* SetCountryFlagCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

void BuyCityDefCommand::onSuccess(Dictionary* params) {
    if (R::hasNumber(params, "remainGold")) {
        HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "remainGold"));
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    }
    // The wait interface is taken down on both outcomes, here and in onError; a path that skipped
    // this would leave it on the screen.
    removeWaitInterface();
    callSuccess(NetResult::create(NetResult::kSuccess, params));
}

NetResult* BuyCityDefCommand::onError(Dictionary* params) {
    showRawError(params);
    removeWaitInterface();
    return NetResult::create(NetResult::kSuccess, nullptr);
}

namespace {

// "gold" of a reply, when it is a number of 0 or more: the player's gold, then "city_resources_update".
void takeGold(Dictionary* params) {
    // -1 stands for "no usable gold", so a missing key and a negative number leave through the
    // same return. A 0 is a real amount and is stored.
    const int gold = R::hasNumber(params, "gold") ? HVRRecordHelpers::truncToInt(R::getDouble(params, "gold")) : -1;
    if (gold < 0) return;
    HVRGlobalData::shared()->playerInfo.setGold(gold);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

}  // namespace

ChangeNickNameCommand::ChangeNickNameCommand(const std::string& nickName, const std::string& goodsUid)
    : CommandBase("user.modify.nickName", kNoCheck), m_nickName(nickName) {
    putParam("nickName", String::create(nickName));
    putParam("goodsUid", String::create(goodsUid));
}

void ChangeNickNameCommand::onSuccess(Dictionary* params) {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Posted on success and on error alike, so whoever waits for the rename to come back is
    // released either way.
    centre->postNotification(notice::kChangeNameBack);
    takeGold(params);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Both name fields take the name that was asked for. They are set before the chat service, the
    // main screen and the world are refreshed below, because none of those calls is passed the
    // name.
    player.name = m_nickName;
    player.nickName = m_nickName;
    HVRAppLibHelper::setAccountName(m_nickName);
    HVRDialogController::getInstance()->removeLastDialog();
    ChatServiceTarvel::setPlayerInfo();
    // Either screen may be absent when the reply arrives; current() is then null and that refresh
    // is skipped.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->refreshChatInfo(0);
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->updateSelfName();
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("105227"), 1, 3);
    // Posted last, when the record, the account name and the screens already have the new name.
    // kChangeNameBack above only reports that an answer came.
    centre->postNotification(notice::kChangePlayerName);
}

NetResult* ChangeNickNameCommand::onError(Dictionary* params) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangeNameBack);
    showErrorText(params);
    return nullptr;
}

ChangePicCommand::ChangePicCommand(const std::string& picture) : CommandBase("pic.change", kNoCheck), m_picture(picture) {
    putParam("pic", String::create(picture));
}

void ChangePicCommand::onSuccess(Dictionary* params) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.pic = m_picture;
    if (R::hasNumber(params, "picVer")) {
        player.picVer = HVRRecordHelpers::clampInt(R::getInt64(params, "picVer"));
    } else {
        // Without a version in the reply the old one is raised locally, so it still differs from
        // the one before: 12 becomes 1000012. The sum is made in 64 bits and then clamped, so a
        // version near the int limit cannot overflow.
        player.picVer = HVRRecordHelpers::clampInt(static_cast<int64_t>(player.picVer) + 1000000);
    }
    takeGold(params);
    // The item is used up only once the server has accepted the picture; with m_spentItem at 0 or
    // below no item is involved.
    if (m_spentItem > 0) HVRToolController::getInstance()->useTool(m_spentItem, 1, false, false);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangePlayerPic);
}

NetResult* ChangePicCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

// --- the chat block list and bans ---

namespace {

const char* const kShieldIcon = "quest_icon_1.png";

// An error of the block list and ban commands in a hint card.
NetResult* hintError(Dictionary* params) {
    // The error code itself serves as the key of the text shown.
    HVRCommonUtils::flyHint(kShieldIcon, "", HVRRecordHelpers::text(R::getString(params, "errorCode")), 2, 3.0f);
    return nullptr;
}

}  // namespace

ChatLockCommand::ChatLockCommand(const std::string& uid) : CommandBase("chat.lock", kNoCheck) {
    putParam("uid", String::create(uid));
}

void ChatLockCommand::onSuccess(Dictionary* params) {
    Array* entries = R::findArray(params, "chatShield");
    // Without the array nothing is added and no hint appears.
    if (!entries) return;
    HVRChatShieldInfo& shield = HVRGlobalData::shared()->chatShield;
    for (Ref* object : *entries) {
        // A null (or anything else that is no entry) ends the array.
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) break;
        // An entry without a block id is passed over and the loop goes on, unlike a non-entry,
        // which ends it. The unlock reply finds its entry by this id, so one without it could not
        // be removed again.
        if (R::getString(entry, "uuid").empty()) continue;
        shield.addToList(entry);
        HVRCommonUtils::flyHint(kShieldIcon, HVRRecordHelpers::text("105312"),
                                HVRRecordHelpers::textFromOne("105319", {R::getString(entry, "name")}), 0, 3.0f);
    }
}

NetResult* ChatLockCommand::onError(Dictionary* params) { return hintError(params); }

ChatUnLockCommand::ChatUnLockCommand(const std::string& uuid) : CommandBase("chat.unlock", kNoCheck) {
    putParam("uuid", String::create(uuid));
}

void ChatUnLockCommand::onSuccess(Dictionary* params) {
    HVRChatShieldInfo& shield = HVRGlobalData::shared()->chatShield;
    // Nothing is shown or removed when the block id is not in the list.
    if (HVRShieldInfo* entry = shield.getShieldInfoByUuid(R::getString(params, "uuid"))) {
        HVRCommonUtils::flyHint(kShieldIcon, HVRRecordHelpers::text("105315"),
                                HVRRecordHelpers::textFromOne("105320", {entry->name}), 0, 3.0f);
        // Removed only after the hint has used the entry's name: the list may hold the last
        // reference, and the entry would then be gone.
        shield.getList()->removeObject(entry);
    }
    // Posted even if no entry was found, so the panel matches the list in any case.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshShieldPanel);
}

ChatBanCommand::ChatBanCommand(const std::string& uid, int seconds)
    : CommandBase("chat.ban", kNoCheck), m_uid(uid), m_time(seconds) {
    putParam("uid", String::create(uid));
    putParam("time", Integer::create(seconds));
}

void ChatBanCommand::onSuccess(Dictionary*) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("105209"), 2, 3.0f);
}

NetResult* ChatBanCommand::onError(Dictionary* params) { return hintError(params); }

ChatUnBanCommand::ChatUnBanCommand(const std::string& uid) : CommandBase("chat.unban", kNoCheck), m_uid(uid) {
    putParam("uid", String::create(uid));
}

void ChatUnBanCommand::onSuccess(Dictionary*) {
    HVRChatController* chat = HVRChatController::getInstance();
    // The ban is recorded on each stored message, not once per player, so every message of the
    // sender in both lists has to be cleared. Messages of other senders keep their marks.
    for (std::deque<HVRChatInfo>* list : {&chat->kingdomMessages, &chat->allianceMessages}) {
        for (HVRChatInfo& record : *list) {
            if (record.senderUid != m_uid) continue;
            record.banGmName.clear();
            record.banTime = 0;
        }
    }
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("110068"), 0, 3.0f);
}

NetResult* ChatUnBanCommand::onError(Dictionary* params) { return hintError(params); }

CDkeyRewardCommand::CDkeyRewardCommand(const std::string& code) : CommandBase("activation.code", kNoCheck) {
    putParam("code", String::create(code));
}

bool CDkeyRewardCommand::matchesReply(Dictionary* reply, Dictionary*) const {
    // A reply whose "params" is missing or is no dictionary is not taken as the answer to this
    // request.
    return dynamic_cast<Dictionary*>(reply->objectForKey("params")) != nullptr;
}

NetResult* CDkeyRewardCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::create(NetResult::kServerError, nullptr);
}

// --- names, pictures and small lord actions ---

namespace {

// The empty success of the requests whose reply carries nothing the client keeps.
void callEmpty(CommandBase* command) { command->callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

}  // namespace

CheckNickNameCommand::CheckNickNameCommand(const std::string& nickName)
    : CommandBase("user.check.nickName", kNoCheck), m_nickName(nickName) {
    putParam("nickName", String::create(nickName));
}

NetResult* CheckNickNameCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

bool CheckNickNameCommand::readResult(Ref* result, HVRNickNameCheck& check) {
    // A cast of null gives null, so a null result, an object of another type and a result without
    // a dictionary all end in false.
    auto* outcome = dynamic_cast<NetResult*>(result);
    auto* params = outcome ? dynamic_cast<Dictionary*>(outcome->getData()) : nullptr;
    // Both numbers are required before either is written; when false is returned, check is exactly
    // as the caller passed it.
    if (!params || !R::hasNumber(params, "exist") || !R::hasNumber(params, "length")) return false;
    check.exist = R::getInt(params, "exist");
    check.length = R::getInt(params, "length");
    return true;
}

void BuyPicCommand::onSuccess(Dictionary*) { callEmpty(this); }

NetResult* BuyPicCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

void ChangeSignSetCommand::onSuccess(Dictionary*) { callEmpty(this); }

NetResult* ChangeSignSetCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

void BuyEnergyCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Only what the reply carries: a missing key keeps the amount.
    if (R::hasNumber(params, "gold")) data->playerInfo.setGold(R::getInt64(params, "gold"));
    if (R::hasNumber(params, "energy")) data->energy = HVRRecordHelpers::clampInt(R::getInt64(params, "energy"));
    if (R::hasNumber(params, "buyEnergyTimesDaily"))
        data->buyEnergyTimesDaily = HVRRecordHelpers::clampInt(R::getInt64(params, "buyEnergyTimesDaily"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Both updates are posted whatever keys the reply had.
    centre->postNotification(notice::kCityResourcesUpdate);
    centre->postNotification(notice::kCityEnergyUpdate, Bool::create(true));
}

NetResult* BuyEnergyCommand::onError(Dictionary*) {
    // The text is fixed; the error code of the reply is not looked at.
    HVRCommonUtils::flyText(HVRRecordHelpers::text("E100046"), Color3B::RED, 0.5f);
    return nullptr;
}

void ArmyCancelCommand::parseResult(Dictionary* params) {
    // Works from the reply and shared data alone and uses no member of the command. The same
    // dictionary goes to both calls: resourceChange comes first, while the stored resources still
    // have their old values.
    HVRCommonUtils::resourceChange(params);
    HVRGlobalData::shared()->resources.setResourceData(params);
}

void ArmyCancelCommand::onSuccess(Dictionary* params) { parseResult(params); }

BattleReportCommand::BattleReportCommand(int reportId, int energyCost)
    : CommandBase("fight.test", kNoCheck), m_reportId(reportId), m_energyCost(energyCost) {
    putParam("id", Integer::create(reportId));
}

void BattleReportCommand::onSuccess(Dictionary* params) {
    // The report is parsed before the callback runs, so the callback can rely on the battle
    // manager having received it.
    HVRBattleManager::shared()->parseBattleReport(params);
    callEmpty(this);
}

NetResult* BattleReportCommand::onError(Dictionary* params) {
    // The running flag is cleared first, so that a failed request does not leave the manager
    // marked as in battle.
    HVRBattleManager::shared()->setBattleRunning(false);
    showErrorText(params);
    HVRGlobalData* data = HVRGlobalData::shared();
    // Gives back the energy the fight cost: with 10 left and a cost of 5 it becomes 15. The sum is
    // made in 64 bits and clamped to the int range.
    data->energy = HVRRecordHelpers::clampInt(static_cast<int64_t>(data->energy) + m_energyCost);
    return nullptr;
}

void ChatLockInfoCommand::onSuccess(Dictionary* params) {
    HVRChatShieldInfo& shield = HVRGlobalData::shared()->chatShield;
    if (Array* entries = R::findArray(params, "chatShield")) {
        // A null (or anything else that is no entry) ends the list; an entry without its block id
        // cannot be lifted and is left out.
        Array* kept = Array::create();
        // For an entry with an id, one without, a null and another with an id, only the first is
        // kept: the second is skipped and the null ends the loop.
        for (Ref* object : *entries) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) break;
            if (!R::getString(entry, "uuid").empty()) kept->addObject(entry);
        }
        // An empty array in the reply still reaches parse, as an empty list; a missing array does
        // not, and the stored list stays.
        shield.parse(kept);
    }
    // Set on every success, even without "chatShield", but not on an error.
    shield.loaded = true;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshShieldPanel);
}

NetResult* ChatLockInfoCommand::onError(Dictionary* params) {
    showErrorText(params);
    // Listeners get the refresh after a failure too, with the list as it was.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshShieldPanel);
    return nullptr;
}

// --- the seasonal events ---

namespace {

NetResult* eventError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(R::getString(params, "errorCode")), 2, 3.0f);
    return nullptr;
}

void postChristmasData(int page) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChristmasDataInit,
                                                                        Integer::create(page));
}

}  // namespace

AprilFoolActCommand::AprilFoolActCommand() : CommandBase("activity.exchange.info", kNoCheck) {
    // The same type goes with the reward request below, so both concern the same exchange event.
    putParam("type", Integer::create(5));
}

void AprilFoolActCommand::onSuccess(Dictionary* params) { HVRAprilFoolActController::getInstance()->parseData(params); }

NetResult* AprilFoolActCommand::onError(Dictionary* params) { return eventError(params); }

AprilFoolRewardCommand::AprilFoolRewardCommand(int level) : CommandBase("activity.exchange.reward", kNoCheck) {
    putParam("type", Integer::create(5));
    putParam("level", Integer::create(level));
}

void AprilFoolRewardCommand::onSuccess(Dictionary* params) {
    HVRAprilFoolActController::getInstance()->exchangeRewardBack(params);
}

NetResult* AprilFoolRewardCommand::onError(Dictionary* params) {
    eventError(params);
    // eventError only shows the hint here; its null is dropped and a failure with the error code
    // is returned instead.
    return NetResult::createWithFail(params);
}

void ChristmasActTimeCommand::onSuccess(Dictionary* params) { ChristmasActController::getInstance()->endGetActTime(params); }

NetResult* ChristmasActTimeCommand::onError(Dictionary* params) { return eventError(params); }

namespace {

// The error shown, and the failure handed to the fail callback: the waiting page lets go.
NetResult* christmasError(Dictionary* params) {
    // The null from eventError is ignored for the same reason as in the reward command: the caller
    // needs a failure object.
    eventError(params);
    return NetResult::createWithFail(params);
}

}  // namespace

void ChristmasExchangeInitCommand::onSuccess(Dictionary* params) {
    // The controller takes the reply before the notification, so a page that redraws on it finds
    // the new data. Only mode 0 announces page 3; other modes post nothing from here.
    ChristmasActController::getInstance()->endGetExchangeData(params, m_mode);
    if (m_mode == 0) postChristmasData(3);
}

NetResult* ChristmasExchangeInitCommand::onError(Dictionary* params) { return christmasError(params); }

ChristmasExchangeCommand::ChristmasExchangeCommand(int level) : CommandBase("christmas.exchange", kNoCheck), m_level(level) {
    putParam("level", Integer::create(level));
}

void ChristmasExchangeCommand::onSuccess(Dictionary* params) {
    // The level is the one kept from the request, so the controller knows which exchange was
    // answered without finding it in the reply.
    ChristmasActController::getInstance()->endExchange(params, m_level);
}

NetResult* ChristmasExchangeCommand::onError(Dictionary* params) { return christmasError(params); }

void ChristmasLogin14Command::onSuccess(Dictionary* params) {
    ChristmasActController* controller = ChristmasActController::getInstance();
    controller->endGetLogin14Day(params);
    // Tested after the controller has taken the reply. One of the two notifications is posted in
    // either case, so a waiting page always hears back.
    if (!controller->loginRewardMap.empty()) postChristmasData(1);
    // A reply without any day leaves nothing to wait for.
    else HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kChristmasRequestFail, Integer::create(ChristmasActController::kFailLoginInfo));
}

NetResult* ChristmasLogin14Command::onError(Dictionary* params) { return christmasError(params); }

void ChristmasLogin14CheckInCommand::onSuccess(Dictionary* params) {
    // No notification is posted at this point; the controller gets the reply and anything further
    // is up to it.
    ChristmasActController::getInstance()->endGetLogin14RD(params);
}

NetResult* ChristmasLogin14CheckInCommand::onError(Dictionary* params) { return christmasError(params); }
