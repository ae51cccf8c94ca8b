/*
 * Builds the requests for generals, altar heroes and lords and applies the replies to the shared
 * game data. A constructor fills in the parameters and keeps what the reply will not repeat, such
 * as a uuid or an index. A success then changes HVRGlobalData or a controller and may post a
 * notice or run the success callback; an error shows its text, and the result returned from
 * onError is what the fail callback gets. Amounts are read only where the reply has them, so a
 * partial reply leaves the other figures standing.
 */
#include "command/GeneralCommands.h"

#include <algorithm>
#include <map>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// The count is kept under this fixed id, although the request names the item by its uuid.
constexpr int kSkillResetItem = 200040;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The reply's gold, when it carries one (the main screen follows the record).
void applyGold(Dictionary* params) {
    // A reply without a numeric "gold" leaves the stored amount as it is instead of turning it
    // into 0.
    if (R::hasNumber(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
}

// The reply's gold and the five resources it carries, then "city_resources_update".
void applyGoldAndResources(Dictionary* params) {
    applyGold(params);
    HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    // The values are new totals, not differences, and each is written only if its key holds a
    // number: a reply with just "food" 500 sets food to 500 and leaves the other four alone.
    R::readIfNumber(params, "food", resources.food);
    R::readIfNumber(params, "silver", resources.silver);
    R::readIfNumber(params, "iron", resources.iron);
    R::readIfNumber(params, "wood", resources.wood);
    R::readIfNumber(params, "stone", resources.stone);
    // Posted once after the whole batch, so listeners do not see a half-applied reply. It goes out
    // even when the reply held none of the amounts.
    post(notice::kCityResourcesUpdate);
}

// The error's text, and the fail callback with code 4.
NetResult* shownFailure(Dictionary* params) {
    HVRCommonUtils::flyText(HVRRecordHelpers::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
    return NetResult::createWithFail(params);
}

}  // namespace

// --- the generals ---

GeneralLevelUpCommand::GeneralLevelUpCommand(const std::string& uuid) : CommandBase("g.lv.up", kNoCheck) {
    putParam("uuid", String::create(uuid));
}

// The uuid is kept as well as sent, because onSuccess removes the general by it and does not look
// for one in the reply.
GeneralFireCommand::GeneralFireCommand(const std::string& uuid) : CommandBase("general.fire", kNoCheck), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

void GeneralFireCommand::onSuccess(Dictionary* params) {
    // He is removed before the callback runs, so code called back reads the table without him.
    HVRGeneralManager::getInstance()->retRemoveGeneral(m_uuid);
    callSuccess(NetResult::createWithSuccess(params));
}

// The last argument, the ability's id, is accepted but not sent: the server gets the general and
// the index alone.
GeneralAbilityChooseCommand::GeneralAbilityChooseCommand(const std::string& generalUid, int abilityIndex,
                                                         const std::string&)
    : CommandBase("ability.confirm", kNoCheck) {
    putParam("gUid", String::create(generalUid));
    putParam("aIndex", Integer::create(abilityIndex));
}

NetResult* GeneralAbilityChooseCommand::onError(Dictionary* params) { return shownFailure(params); }

GeneralSkillSaveCommand::GeneralSkillSaveCommand(const std::string& generalUid, const std::string& abilityId,
                                                 Dictionary* skill, bool rollBack, const std::string& skillId)
    : CommandBase("skill.save", kNoCheck), m_rollBack(rollBack), m_abilityId(abilityId), m_skillId(skillId) {
    putParam("gUid", String::create(generalUid));
    putParam("abilityId", String::create(abilityId));
    // A null skill table is sent as an empty dictionary, so the request has the key either way.
    putParam("skill", skill ? skill : Dictionary::create());
}

void GeneralSkillSaveCommand::onSuccess(Dictionary* params) {
    post(notice::kSaveSkillSuccess, String::create(m_skillId));
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* GeneralSkillSaveCommand::onError(Dictionary* params) {
    showErrorText(params);
    if (m_rollBack) {
        // The level is lowered before the notice goes out, so a listener that redraws on it reads
        // the restored level. Without rollBack neither step happens and the caller has to restore
        // its own state.
        HVRGeneralManager::getInstance()->saveSkillFail(m_abilityId, m_skillId);
        post(notice::kSaveSkillFail, String::create(m_skillId));
    }
    // Being returned from onError, this result goes to the fail callback although its code is
    // kSuccess.
    return NetResult::create(NetResult::kSuccess, params);
}

GeneralSkillResetCommand::GeneralSkillResetCommand(const std::string& generalUid, const std::string&,
                                                   const std::string& itemUuid)
    : CommandBase("skill.clear", kNoCheck), m_itemUuid(itemUuid) {
    putParam("gUid", String::create(generalUid));
    if (!itemUuid.empty()) putParam("itemUUid", String::create(itemUuid));
}

void GeneralSkillResetCommand::onSuccess(Dictionary* params) {
    applyGold(params);
    HVRToolController* tools = HVRToolController::getInstance();
    // The count is lowered here because the reply is not read for a remaining amount: 3 becomes 2,
    // and 0 stays 0 through the max. A reset without an item skips this, and hasToolInfo is asked
    // first so that the record is fetched only for an item the controller knows.
    if (!m_itemUuid.empty() && tools->hasToolInfo(kSkillResetItem)) {
        HVRToolInfo* item = tools->getToolInfoById(kSkillResetItem);
        item->setCNT(std::max(0, item->getCNT() - 1));
    }
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* GeneralSkillResetCommand::onError(Dictionary* params) { return shownFailure(params); }

GeneralAbilityResetCommand::GeneralAbilityResetCommand(const std::string& generalUid, const std::string&, int index,
                                                       const std::string& reset)
    : CommandBase("ability.random", kNoCheck), m_generalUid(generalUid), m_index(index) {
    putParam("gUid", String::create(generalUid));
    // An index of -1 stands for none: it is not sent, and onSuccess then posts no notice.
    if (index != -1) putParam("index", Integer::create(index));
    if (!reset.empty()) putParam("reset", String::create(reset));
}

void GeneralAbilityResetCommand::onSuccess(Dictionary* params) {
    auto& generals = HVRGlobalData::shared()->generals;
    // The general is looked up again by uid, since he may have left the table while the request
    // was under way. The gold and the callback are still handled then.
    auto general = generals.find(m_generalUid);
    if (general != generals.end() && R::hasValue(params, "ids"))
        HVRGeneralManager::getInstance()->resetGeneralAbility(general->second, R::getString(params, "ids"));
    // This goes out before the gold is applied, so a listener that reads the gold here still gets
    // the old amount.
    if (m_index != -1) post(notice::kGeneralAbilityReset);
    applyGold(params);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* GeneralAbilityResetCommand::onError(Dictionary* params) { return shownFailure(params); }

// --- the altar heroes ---

InvokeAltarHerotimeCommand::InvokeAltarHerotimeCommand(const std::string& heroId, const std::string& queueUuid)
    : CommandBase("altar.complete", kNoCheck) {
    putParam("id", String::create(heroId));
    putParam("uuid", String::create(queueUuid));
}

void InvokeAltarHerotimeCommand::onSuccess(Dictionary* params) {
    // The hero is found by the id in the reply, not by the one that was sent.
    const std::string heroId = R::getString(params, "altarHeroId");
    auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(heroId);
    // A hero the table does not hold is not made up.
    if (hero == heroes.end()) return;
    hero->second.setHeroStatus(2);
    hero->second.setEndTime(0, true);
    // Listeners learn of the recruit by this notice; no success callback is run here.
    post(notice::kAltarHeroInvokeSuccess, String::create(heroId));
}

// --- the captured lords and the own lord ---

// A second request for the same lord and type is dropped while the first waits or is in flight
// (a double confirmation sends once).
HeroCommand::HeroCommand(const std::string& targetUid, int type) : CommandBase("user.hero", kCheckParams), m_type(type) {
    // Two requests count as equal by this pair alone. The "newName" that ChangeHeroName adds is
    // not part of it, so a second rename of the same lord is dropped even when the name differs.
    Dictionary* check = Dictionary::create();
    check->setObject(String::create(targetUid), "targetUid");
    check->setObject(String::create(std::to_string(type)), "type");
    setCheckDict(check);
    putParam("targetUid", String::create(targetUid));
    putParam("type", String::create(std::to_string(type)));
}

bool HeroCommand::matchesReply(Dictionary*, Dictionary* params) const {
    // With commands of types 0 and 6 waiting, a reply of type 6 is refused by the first and taken
    // by the second.
    return !R::hasValue(params, "type") || R::getInt(params, "type") == m_type;
}

void HeroCommand::onSuccess(Dictionary* params) {
    std::map<std::string, HVRLeaderInfo>& leaders = HVRGlobalData::shared()->leaders;
    const std::string uid = R::getString(params, "heroUid");
    auto lord = leaders.find(uid);
    // Null when the lord is not in the table. It points into the map, so it must not be used after
    // the erase in cases 0 and 3.
    HVRLeaderInfo* held = lord == leaders.end() ? nullptr : &lord->second;
    switch (R::getInt(params, "type")) {
        case 0:
            if (held) leaders.erase(lord);
            break;
        case 3:
            if (held) leaders.erase(lord);
            if (Array* effects = R::findArray(params, "effectArr")) {
                for (Ref* element : *effects) {
                    auto* effect = dynamic_cast<Dictionary*>(element);
                    // The first element that is not a dictionary ends the reading, and whatever
                    // follows it is ignored. The effects before it are applied even if the lord
                    // was not held.
                    if (!effect) break;
                    HVRPrisonController::getInstance()->initData(effect);
                }
            }
            break;
        // The lord's own fields need him in the table, while the resources and the clone's data
        // are applied without him too.
        case 4:
            if (held) {
                R::readIfNumber(params, "revivalCD", held->revivalCd);
                R::readIfNumber(params, "revivalTime", held->revivalTime);
                R::readIfNumber(params, "heroState", held->heroState);
            }
            applyGoldAndResources(params);
            HVRCloneController::getInstance()->parseData(params);
            break;
        case 5:
            applyGoldAndResources(params);
            break;
        case 6:
            if (held) {
                R::readIfNumber(params, "thrashTime", held->thrashTime);
                R::readIfNumber(params, "thrashNum", held->thrashNum);
            }
            break;
        case 7:
            if (held) R::readIfPresent(params, "nickName", held->name);
            break;
        case 9:
            // Takes the gold alone, so unlike type 5 this posts no "city_resources_update".
            applyGold(params);
            break;
        default:
            break;
    }
    callSuccess(NetResult::createWithSuccess(params));
}

ChangeHeroName::ChangeHeroName(const std::string& targetUid, int type, const std::string& newName)
    : HeroCommand(targetUid, type) {
    putParam("newName", String::create(newName));
}

// Replaces the base handling instead of extending it. Both checks come before the first change, so
// a reply of another type or for a lord no longer held leaves gold, name and dialog untouched.
void ChangeHeroName::onSuccess(Dictionary* params) {
    if (R::getInt(params, "type") != 7) return;
    auto& leaders = HVRGlobalData::shared()->leaders;
    auto lord = leaders.find(R::getString(params, "heroUid"));
    if (lord == leaders.end()) return;
    if (R::hasNumber(params, "gold")) {
        HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
        post(notice::kCityResourcesUpdate);
    }
    R::readIfPresent(params, "nickName", lord->second.name);
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("105227"), 1);
    HVRDialogController::getInstance()->removeLastDialog();
    // Posted last, when the name is changed and the dialog is gone, so listeners redraw from the
    // final state.
    post(notice::kChangeConvictName);
}

// --- the lord ---

void GetPowerInfoCommand::onSuccess(Dictionary* params) {
    // The record is updated first, so the callback can read the new figures from it.
    HVRGlobalData::shared()->playerInfo.updateInfo(params);
    callSuccess(NetResult::createWithSuccess(params));
}

void GetStableEnergyCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // 1700000000000 in the reply is stored as 1700000000. The two fields are independent: either
    // may be missing, and its old value then stays.
    if (R::hasNumber(params, "lastAcceptEnergyTime"))
        data->lastAcceptEnergyTime = HVRRecordHelpers::secondsFromMs(R::getInt64(params, "lastAcceptEnergyTime"));
    R::readIfNumber(params, "energy", data->energy);
}
