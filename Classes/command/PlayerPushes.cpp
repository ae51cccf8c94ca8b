/*
 * Merges pushed server data into the shared state: the global player data, the world controller's
 * stamina and what the tool, building and pay controllers hold. A typical handler lets paramsOf
 * pull out the dictionary or end the push, stores the values and then posts a notification so that
 * listeners can read them again. Generals are changed through pointers into the shared map, and
 * the lord general carries a second copy of the player's level and exp that has to follow the
 * first.
 */
#include "command/PlayerPushes.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRPayController.h"
#include "controller/HVRPayResult.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The push's "params"; null when the message has none (or it is no dictionary), so that such a
// push changes nothing.
Dictionary* paramsOf(Dictionary* message) {
    return message ? dynamic_cast<Dictionary*>(message->objectForKey("params")) : nullptr;
}

// The general record of a general id; null when the player has none.
HVRGeneralInfo* generalById(const std::string& generalId) {
    // Without this test an empty id would match a record whose own generalId is still empty.
    if (generalId.empty()) return nullptr;
    // The search goes by the id inside the record, not by the map's key. The pointer returned
    // leads into the shared map, so use it at once and do not keep it.
    for (auto& entry : HVRGlobalData::shared()->generals)
        if (entry.second.generalId == generalId) return &entry.second;
    return nullptr;
}

// Each general dictionary of the array whose "generalId" names a general of the player updates it.
void updateGenerals(Array* generals, bool flag) {
    // Callers pass the result of a cast straight in, so a missing or wrongly typed array ends
    // here.
    if (!generals) return;
    for (Ref* element : *generals) {
        auto* dict = dynamic_cast<Dictionary*>(element);
        if (HVRGeneralInfo* general = generalById(R::getString(dict, "generalId"))) general->updateGeneralData(dict, flag);
    }
}

// The lord general: the first general in key order; null without generals.
HVRGeneralInfo* lordGeneral() { return HVRGlobalData::shared()->lordGeneral(); }

bool isChannel(std::initializer_list<const char*> channels) {
    const std::string& region = HVRGlobalData::shared()->publishRegion;
    // The whole region name has to match, case included.
    for (const char* channel : channels)
        if (region == channel) return true;
    return false;
}

}  // namespace

void ResourcesPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRGlobalData::shared()->resources.setResourceData(params);
    // The generals that trained sit beside "params", not inside it.
    auto* train = dynamic_cast<Dictionary*>(message->objectForKey("train"));
    // The flag is true here and false for the "userGenerals" of UserDataUpdatePush;
    // updateGeneralData decides what it means.
    updateGenerals(train ? dynamic_cast<Array*>(train->objectForKey("gens")) : nullptr, true);
}

void UserDataUpdatePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRPlayerInfo& player = data->playerInfo;
    int level = player.level;
    // Only a level that is sent counts: a push without one, or with one the database does not
    // know, leaves the level as it is.
    if (R::readIfNumber(params, "level", level) && level != player.level && HVRPlayerInfo::isKnownLevel(level)) {
        Dictionary* levelUp = Dictionary::create();
        int gift = 0;
        if (R::readIfNumber(params, "gift_AP", gift)) {
            const int most = data->energyConfig[0];  // "physical" k1
            // Summed in 64 bits so that a large gift cannot overflow before the clamp. With energy
            // 95, a gift of 20 and a limit of 100 the result is 100; a limit of 0 or less means no
            // cap, giving 115.
            int64_t energy = static_cast<int64_t>(data->energy) + gift;
            if (most > 0) energy = std::min<int64_t>(energy, most);
            data->energy = H::clampInt(energy);
            // The listener gets the gift as sent, not the energy really gained: 20 in the capped
            // example, though energy rose by 5.
            levelUp->setObject(Integer::create(gift), "gift2");
        }
        if (R::has(params, "has_gift")) levelUp->setObject(Bool::create(true), "has_gift");
        player.level = level;
        if (HVRGeneralInfo* lord = lordGeneral()) {
            lord->level = level;
            R::readIfNumber(params, "att", lord->attack);
            R::readIfNumber(params, "defence", lord->defence);
        }
        if (level > 1) {
            // The "level_item" row id is the level plus 100099, so level 2 looks up "100101" and
            // level 30 "100129". When the lookup gives nothing, no notice is posted and the
            // level-up is counted in levelUpReward instead.
            if (!HVRCommonUtils::getPropById(std::to_string(static_cast<int64_t>(level) + 100099), "level_item").empty())
                post(notice::kPlayerLevelup, levelUp);
            else
                data->levelUpReward = H::clampInt(static_cast<int64_t>(data->levelUpReward) + 1);
        }
    }
    R::readIfNumber(params, "exp", player.exp);
    R::readIfNumber(params, "maxExp", player.maxExp);
    // Posted before the lord's copy, the other generals and the city resources are updated; a
    // listener that runs at once can rely on the player's own level and exp only.
    post(notice::kPlayerDataChange);
    // Copied from the player rather than from the params, so the lord matches even when the push
    // carried just one of the two values.
    if (HVRGeneralInfo* lord = lordGeneral()) {
        lord->exp = player.exp;
        lord->maxExp = player.maxExp;
    }
    // Runs after the copy above, so whatever an entry for the lord general sets is what stays.
    updateGenerals(dynamic_cast<Array*>(params->objectForKey("userGenerals")), false);
    data->resources.setResourceData(R::getDict(params, "cityResource"));
}

void EnergyPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    // Both reads are done before the test. Written as one || expression, a found "energy" would
    // skip the read of the recovery time.
    const bool energy = R::readIfNumber(params, "energy", data->energy);
    const bool recovery = R::readIfNumber(params, "nextEnergyRecoverTime", data->nextEnergyRecoverTime);
    if (energy || recovery) post(notice::kCityEnergyUpdate);
}

void StaminaRollbackPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    // Read separately for the same reason as in EnergyPush: both fields must be stored even if the
    // first one is found.
    const bool stamina = R::readIfNumber(params, "stamina", world->staminaValue);
    const bool time = R::readIfNumber(params, "lastStaminaTime", world->lastStaminaTime);
    if (stamina || time) post(notice::kCurrentStamine);
}

void PlayerInfoPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRGlobalData::shared()->playerInfo.updateInfo(params);
    post(notice::kPlayerDataChange);
}

void ItemAddPush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) HVRToolController::getInstance()->pushAddTool(params);
}

void ItemDelPush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) HVRToolController::getInstance()->pushDelTool(params);
}

void PayPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    // In these regions payParseData gets the whole params, and the gold handling below is not
    // reached.
    if (isChannel({"wesmoor", "tencent"})) {
        HVRCommonUtils::payParseData(params);
        return;
    }
    if (R::has(params, "buy_gold_pack")) {
        HVRCommonUtils::payParseData(params);
        HVRPayController::getInstance()->removeWebView();
        return;
    }
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Without a numeric "gold" the pay total is not read either, and nobody is notified.
    if (!R::hasNumber(params, "gold")) return;
    player.setGold(R::getInt64(params, "gold"));
    player.readPayTotal(params);
    post(notice::kCityResourcesUpdate);
}

void GoldExchangePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    // The notification follows whatever "exchange" holds; a value that is no array is passed to
    // storeAll as null.
    HVRGoldExchangeItem::storeAll(dynamic_cast<Array*>(params->objectForKey("exchange")),
                                  HVRGlobalData::shared()->goldExchange);
    post(notice::kGoldExchangeChange);
}

void CustomPicPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The push may concern someone else: unless its uid is the player's own, the picture version
    // stays untouched.
    if (!params || !R::hasNumber(params, "picVer") || !R::hasValue(params, "uid") ||
        R::getString(params, "uid") != player.uid)
        return;
    player.picVer = R::getInt(params, "picVer");
    // The version is already stored whichever branch runs. 3000001 only shows the hint, while
    // 3000000 still goes on to the custom picture test, and a version that fails that test posts
    // nothing.
    if (player.picVer > 3000000) {
        HVRCommonUtils::flyHint("", "", H::text("4100005"), 0, 3.0f);
    } else if (HVRCommonUtils::isUseCustomPic(player.picVer)) {
        post(notice::kChangePlayerPic);
        post(notice::kUploadImageBack);
    }
}

void EmailConfirmPush::handleResponse(Dictionary* message) {
    // Only the presence of "params" counts; nothing inside is read.
    if (!paramsOf(message)) return;
    UserDefault::getInstance()->setIntegerForKey("email_Confirm", 1);
    // Written out before the notification, so the flag is already saved when listeners react.
    UserDefault::getInstance()->flush();
    post(notice::kUserBindOK);
}

void Popup5starPush::handleResponse(Dictionary* message) {
    if (!paramsOf(message)) return;
    // The channel and tutorial tests come first, so onCheckSpeTask is not called when either rules
    // the dialog out.
    if (isChannel({"common", "wesmoor", "tencent"}) || HVRGuideController::getInstance()->isInTutorial()) return;
    if (!HVRTaskController::getInstance()->onCheckSpeTask("2900101")) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBaseDialog* dialog = dialogs->createDialog("HVRFiveStarTaskDlg");
    if (!dialog) return;
    // With another dialog open this one is pushed onto those present; otherwise it is added as the
    // first.
    if (dialogs->getCurrDlgCount() > 0) dialogs->pushDialog(dialog, false);
    else dialogs->addDialog(dialog, false, true);
}

void MerchantePush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) HVRToolController::getInstance()->initMerchanteInfo(params);
}

void AdRewardPush::handleResponse(Dictionary* message) {
    // Unlike the other handlers, this one does not look for "params": a message is enough.
    if (!message || HVRGuideController::getInstance()->isInTutorial()) return;
    // With no current notices object the text is dropped, not kept for later.
    if (HVRNotices* notices = HVRNotices::current())
        notices->showConfirmCloseAllView(H::text("114134"), H::text("confirm"));
}

void ResBuildingsPush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) HVRBuildingController::getInstance()->refreshResTime(params);
}
