/*
 * Applies the server's troop, general, city-defence and prisoner pushes to the client's state. The
 * working handlers unpack "params" first and change nothing without it; they then either write
 * into the shared HVRGlobalData or pass the dictionary to a controller. Where listeners must hear
 * of a change, the notification follows the write. Entries are matched by id: the two open pushes
 * create or replace a record, while the update pushes for troops and generals touch only records
 * already held.
 */
#include "command/TroopPushes.h"

#include <map>
#include <string>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRArmyController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRWhipController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr double kMonsterNoticeMs = 59000;  ///< the chat-notice bar shows a monster attack this long

// The push's "params"; null when the message has none, or none of the dictionary kind.
Dictionary* paramsOf(Dictionary* message) {
    return message ? dynamic_cast<Dictionary*>(message->objectForKey("params")) : nullptr;
}

// Each dictionary of the array under the key.
template <typename Apply>
void eachDict(const Dictionary* params, const char* key, Apply apply) {
    // The params must not be null, so callers test paramsOf first. A value of another kind than an
    // array is passed over, as is an element that is no dictionary.
    auto* list = dynamic_cast<Array*>(params->objectForKey(key));
    if (!list) return;
    for (Ref* item : *list)
        if (auto* entry = dynamic_cast<Dictionary*>(item)) apply(entry);
}

// The "id" of a dictionary; empty when it has none.
std::string idOf(const Dictionary* d) { return R::hasValue(d, "id") ? R::getString(d, "id") : std::string(); }

// A new record of a troop type from the whole push; an empty id names none.
void openType(Dictionary* params, std::map<std::string, HVRArmyInfo>& table, HVRArmyInfo::Kind kind) {
    const std::string id = idOf(params);
    if (id.empty()) return;
    // The record is built from the push alone and replaces one already held under the id, so
    // nothing of the old record survives. The two flags are set afterwards and win over whatever
    // the constructor made of them.
    HVRArmyInfo record(params);
    record.isSoldier = kind == HVRArmyInfo::Kind::Soldier;
    record.isMissile = false;
    table[id] = record;
}

// The held records of the array's ids take the keys their dictionary holds.
void updateTypes(const Dictionary* params, const char* key, std::map<std::string, HVRArmyInfo>& table) {
    eachDict(params, key, [&](Dictionary* entry) {
        // An entry for an unknown id is dropped rather than added: its dictionary may hold only a
        // few keys, too little for a new record.
        auto record = table.find(idOf(entry));
        if (record != table.end()) record->second.setArmyInfo(entry);
    });
}

}  // namespace

void BattlePush::handleResponse(Dictionary*) {}

void TavernPush::handleResponse(Dictionary*) {}

void EnemyReportPush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) HVREnemyInfoController::getInstance()->pushEnemyData(params);
}

void ArmyFoodPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params || !R::hasNumber(params, "food")) return;
    // Only the food is written; the other resources keep their amounts although the notification
    // is the general one.
    HVRGlobalData::shared()->resources.food = R::getInt(params, "food");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

void BeenAttackedPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    // Both numbers are required, so the defence value and the fire time always change together or
    // not at all.
    if (!params || !R::hasNumber(params, "cityDefValue") || !R::hasNumber(params, "ft")) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->cityDefValue = R::getInt(params, "cityDefValue");
    data->cityFireTime = R::getDouble(params, "ft");
    // The world time at arrival is stored beside "ft", which gives later code a point to measure
    // elapsed time from.
    data->cityFireSyncTime = HVRWorldController::getInstance()->getTime();
    // Without a main screen the data is still updated and only the button is left out.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showCityFireBtn(nullptr);
}

void DefencePush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) HVRTroopsController::getInstance()->pushDefenceData(params);
}

void HospitalReceivePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRArmyController* army = HVRArmyController::getInstance();
    eachDict(params, "hospital", [army](Dictionary* entry) { army->refreshTreatDeadNum(entry); });
}

void GeneralPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    auto& generals = HVRGlobalData::shared()->generals;
    eachDict(params, "general", [&generals](Dictionary* entry) {
        auto general = generals.find(R::getString(entry, "uuid"));
        // A general the player does not hold is skipped. Level and experience are checked
        // separately, so an entry with only "level" 5 sets the level and keeps the old experience.
        if (general == generals.end()) return;
        if (R::hasNumber(entry, "level")) general->second.level = R::getInt(entry, "level");
        if (R::hasNumber(entry, "exp")) general->second.exp = R::getInt(entry, "exp");
    });
}

void ArmyOpenPush::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message))
        openType(params, HVRGlobalData::shared()->soldiers, HVRArmyInfo::Kind::Soldier);
}

void FortOpenPush::handleResponse(Dictionary* message) {
    // Forts have a table of their own, and table and kind must be passed as a matching pair,
    // because the kind decides the record's isSoldier flag.
    if (Dictionary* params = paramsOf(message))
        openType(params, HVRGlobalData::shared()->forts, HVRArmyInfo::Kind::Fort);
}

void GeneralUpdateDataPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    // Soldiers arrive under "army" here but under "soldiers" in ArmyInfoPush; forts use "fort" in
    // both.
    updateTypes(params, "army", data->soldiers);
    updateTypes(params, "fort", data->forts);
}

void ArmyInfoPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRArmyController* army = HVRArmyController::getInstance();
    eachDict(params, "soldiers", [army](Dictionary* entry) { army->refreshArmyFreeNum(entry); });
    eachDict(params, "fort", [army](Dictionary* entry) { army->refreshFortFreeNum(entry); });
    // The leader state sits beside the lists, not in them, so the whole params are handed over,
    // and only when the key is there.
    if (R::has(params, "leaderState")) army->refreshLeaderState(params);
}

void MonsterAttackPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string monster = HVRCommonUtils::getNameById(R::getString(params, "id"));
    // A player without an alliance gets an empty name; the notice for types 1 and 3 is still built
    // with it.
    const std::string alliance = data->playerInfo.isInAlliance() ? data->playerInfo.allianceInfo.name : "";
    std::string text;
    // A missing or non-numeric "type" counts as 0, which has no text, so it ends at the empty
    // check like any unknown type.
    switch (R::hasNumber(params, "type") ? R::getInt(params, "type") : 0) {
        case 1: text = H::text("133044", {alliance}); break;
        case 2: text = H::text("133047", {monster}); break;
        case 3: text = H::text("133048", {alliance}); break;
        default: break;
    }
    if (text.empty()) return;
    // The world time is made a double before it is multiplied, so the product in milliseconds
    // cannot overflow an integer. If renewTime gives 1000000, the notice runs until 1059000.
    const double until = data->renewTime(static_cast<double>(data->getWorldTime()) * 1000) + kMonsterNoticeMs;
    HVRLuaController::getInstance()->addSystemUpdate(until, true, text, 2, "");
}

void LeaderPush::handleAutoRelease(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    Array* uids = params ? R::findArray(params, "userUids") : nullptr;
    if (!uids) return;
    auto& leaders = HVRGlobalData::shared()->leaders;
    // Erasing a uid that is not held does nothing, so a repeated push is harmless. The
    // notification follows once for the whole list, even if no leader was removed.
    for (Ref* uid : *uids) leaders.erase(R::toString(uid));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPrisonStateChanged);
}

void LeaderPush::handleAutoResource(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    Array* rewards = params ? R::findArray(params, "reward") : nullptr;
    if (!rewards) return;
    // The list must be stored first, because the decrease branch below reads it back through
    // getRewardList instead of using the array of the push.
    HVRWhipController::getInstance()->setRewardList(rewards);
    // The records carry the new totals, so a push handed over twice leaves the same amounts.
    if (R::getString(params, "increaseOrDecrease") == "decrease")
        HVRGCMRdController::getInstance()->retReward2(HVRWhipController::getInstance()->getRewardList(), false);
    // Posted for any push with a reward list, whether or not it was a decrease; without a list the
    // handler has already returned.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}
