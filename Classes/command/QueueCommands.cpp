/*
 * Builds the requests of the city's timed work and writes their replies into shared state.
 * Constructors fill in the parameters, and several also keep an id or uuid so that the reply can
 * be tied to the right queue or soldier. Replies then take one of two paths. Requests based on
 * HandOverCommand mostly pass their params on to the queue, troops or science controller, errors
 * included, while those based directly on CommandBase update HVRGlobalData themselves. Healing
 * replies meet in TreatResultParser::parseResult, and notifications are mostly posted after the
 * data they announce has been written.
 */
#include "command/QueueCommands.h"

#include <cstdint>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/CCBoolean.h"
#include "command/NetResult.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

HVRQueueController* queues() { return HVRQueueController::getInstance(); }

// The "queue" dictionary of a reply to the queue controller, when there is one.
void addReplyQueue(Dictionary* params) {
    // The cast gives null both for a missing "queue" and for a value of another type, so either
    // case leaves the queues as they are.
    if (auto* queue = dynamic_cast<Dictionary*>(params->objectForKey("queue"))) queues()->addQueueInfo(queue, 0);
}

// One integer parameter per entry (key: soldier type id, value: count) of the counts.
void putCounts(CommandBase* command, const Dictionary* counts) {
    // Null counts add no parameters, and the request still goes out with whatever else its
    // constructor puts in.
    if (!counts) return;
    // The soldier ids share one flat key space with the command's named parameters, so a caller
    // that has named parameters should put them after this call.
    for (const auto& entry : *counts)
        if (!entry.first.empty()) command->putParam(entry.first, Integer::create(R::toInt(entry.second)));
}

}  // namespace

// --- queues ---

QueueOpenCommand::QueueOpenCommand(const std::string& uuid) : HandOverCommand("queue.open", kNoCheck) {
    putParam("uuid", String::create(uuid));
}

void QueueOpenCommand::onSuccess(Dictionary* params) { queues()->endOpenQueue(params); }

QueueCCDCommand::QueueCCDCommand(const std::string& name, const std::string& queueUuid, const std::string& itemUuid,
                                 int isGold, int count, const std::string& mark)
    : HandOverCommand(name, kNoCheck), m_queueUuid(queueUuid) {
    putParam("qUUID", String::create(queueUuid));
    putParam("itemUUID", String::create(itemUuid));
    putParam("isGold", Integer::create(isGold));
    putParam("count", Integer::create(count));
    if (!mark.empty()) putParam("mark", String::create(mark));
}

// Errors arrive here because this class turns the error test back on that HandOverCommand switches
// off. Without that override they would run through onSuccess and reach endCCDQueue.
NetResult* QueueCCDCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

void QueueCCDCommand::onSuccess(Dictionary* params) {
    // The callback runs while the queue controller still holds the state from before the speed-up,
    // so a callback that needs the new queue times cannot read them there.
    callSuccess(NetResult::createWithSuccess(params));
    queues()->endCCDQueue(params, m_queueUuid);
}

QueueFinishCommand::QueueFinishCommand(const std::string& uuid)
    : HandOverCommand("queue.finish", kNoCheck), m_queueUuid(uuid) {
    putParam("uuid", String::create(uuid));
}

// The uuid comes from the request and not from the reply, so the controller knows which queue is
// meant even when an error reply names none.
void QueueFinishCommand::onSuccess(Dictionary* params) { queues()->endFinishQueue(params, m_queueUuid); }

QueueCancelCommand::QueueCancelCommand(const std::string& uuid) : HandOverCommand("queue.cancel", kNoCheck) {
    putParam("uuid", String::create(uuid));
}

// Error replies come through here as well, so endCancelQueue must be able to take params that
// describe a refusal.
void QueueCancelCommand::onSuccess(Dictionary* params) { queues()->endCancelQueue(params); }

QueueRentCommand::QueueRentCommand(const std::string& queueUuid, int rentTime)
    : HandOverCommand("queue.rent", kNoCheck) {
    putParam("qUUID", String::create(queueUuid));
    putParam("rentTime", Integer::create(rentTime));
}

void QueueRentCommand::onSuccess(Dictionary* params) {
    // The test for the key matters because error replies also land here: without it, a refusal
    // that carries no gold would still write to the player's gold.
    if (R::has(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
    // Here endOpenQueue gets the nested "queue" dictionary, whereas QueueOpenCommand gives it the
    // whole params.
    if (auto* queue = dynamic_cast<Dictionary*>(params->objectForKey("queue"))) queues()->endOpenQueue(queue);
    // An error reply carries no queue: the rent ends all the same.
    queues()->onRentEnded();
}

// --- training ---

TrainSoldierCommand::TrainSoldierCommand(const std::string& id, int num, bool gold, bool isGuide)
    : CommandBase("army.add", kNoCheck), m_id(id), m_num(num), m_gold(gold) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
    putParam("gold", CCBoolean::create(gold));
    // The key is left out for ordinary training and never sent as false.
    if (isGuide) putParam("isGuide", CCBoolean::create(true));
}

void TrainSoldierCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (R::has(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
    data->resources.setResourceData(params);
    // The count that was sent is added to the reply as text, because setFinishiTime gets nothing
    // but the params. This has to happen before that call.
    params->setObject(String::create(std::to_string(m_num)), "train");
    // A find is used so that an id missing from the soldier table is skipped and no blank entry is
    // made. The queue and the callback are still served in that case.
    auto soldier = data->soldiers.find(m_id);
    if (soldier != data->soldiers.end()) soldier->second.setFinishiTime(params);
    addReplyQueue(params);
    // The success callback gets no data; by now gold, resources, soldier and queue are up to date
    // and can be read from the shared state.
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* TrainSoldierCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

TrainSoldierWithCommand::TrainSoldierWithCommand(const std::string& id, int num, int max)
    : CommandBase("army.cd", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
    // Any value other than 1 leaves the key out, so 0 and 2 give the same request.
    if (max == 1) putParam("max", Integer::create(1));
}

void TrainSoldierWithCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // An empty text counts as no gold at all here, which a plain test for the key would not catch.
    if (!R::getString(params, "gold").empty()) {
        // goldChange is told the new total while playerInfo.gold still holds the old one, so the
        // assignment has to stay after it.
        HVRCommonUtils::goldChange(R::getInt64(params, "gold"));
        data->playerInfo.gold = R::getInt(params, "gold");
    }
    data->resources.setResourceData(params);
    addReplyQueue(params);
    // The three notifications follow the resource and queue updates, so an observer that reads the
    // shared data finds the new values.
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
    post(notice::kUpdateArmyData);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* TrainSoldierWithCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

TrainSoldiertimeCommand::TrainSoldiertimeCommand(const std::string& id, const std::string& uuid)
    : CommandBase("army.complete", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("uuid", String::create(uuid));
}

// Collecting ends in two steps: the soldier's own record and hint card, which need a known id, and
// then the closing notification and power reset, which run for an unknown id too.
void TrainSoldiertimeCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto soldier = data->soldiers.find(m_id);
    if (soldier != data->soldiers.end()) {
        HVRArmyInfo& info = soldier->second;
        // The reply holds the new total of free soldiers, so it replaces the old number and is not
        // added to it.
        info.free = R::getInt(params, "free");
        info.finishTime = 0;
        post(notice::kArmyNumChange);
        post(notice::kUpdateArmyData);
        const std::string icon = info.getBodyIcon(0);
        const std::string title = H::text("103673");
        const std::string text = H::textFromOne("103674", {info.getName()});
        // A picture whose frame is already cached can be shown directly; otherwise its sheet has
        // to be brought in first.
        if (SpriteFrameCache::getInstance()->getSpriteFrameByName(icon)) {
            HVRCommonUtils::flyHint(icon, title, text, 1);
        } else {
            // The soldier's picture lives in a common sheet loaded around the card.
            const int sheet = static_cast<int>(H::parseInt(m_id) / 100.0 - 1070 + 200);
            // The sheet number is derived from the soldier id: 107203 gives 1072.03 - 1070 + 200 =
            // 202.03, cut to 202, so the ids 107200 to 107299 share one sheet. The calls with true
            // and false form a pair around the card and must use the same number.
            HVRLoadSprite::doResourceByCommonIndex(sheet, true);
            HVRCommonUtils::flyHint(icon, title, text, 0);
            HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        }
    }
    post(notice::kQuickTroopsHarvest);
    // The server has confirmed the power that was added on collection, so the pending amount is
    // cleared; otherwise a later refusal would take it away again.
    data->playerInfo.collectedArmyPower = 0;
}

// The city added the soldiers' power when it collected them; the server refused, so it goes again.
NetResult* TrainSoldiertimeCommand::onError(Dictionary* params) {
    showErrorText(params);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // With an armyPower of 5200 and 200 of it pending, the player goes back to 5000. Clearing the
    // pending amount afterwards keeps a second refusal from subtracting it twice.
    player.armyPower -= player.collectedArmyPower;
    player.collectedArmyPower = 0;
    return nullptr;
}

// --- healing ---

TreatStartCommand::TreatStartCommand(Dictionary* counts, int isBuyRes)
    : CommandBase("hospital.cure", kNoCheck), m_counts(counts ? counts : Dictionary::create()) {
    // m_counts is never null, since null counts were replaced by an empty dictionary, and
    // onSuccess loops over it without a test. "isBuyRes" is put last so that no soldier key can
    // replace it.
    putCounts(this, m_counts.get());
    putParam("isBuyRes", Integer::create(isBuyRes));
}

void TreatStartCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The value is read as a double because it can exceed an int before the division:
    // 1700000123456 becomes 1700000123, with the fraction cut off.
    HVRArmyController::getInstance()->setTreatFinishTime(H::truncToInt(R::getDouble(params, "finish") / 1000));
    // This reply carries its amounts at the top level, while parseResult looks for them under
    // "resource". The wrapper bridges that, and as it has no other key, only the resource part of
    // parseResult takes effect.
    Dictionary* wrapped = Dictionary::create();
    wrapped->setObject(params, "resource");
    TreatResultParser::parseResult(getCommand(), wrapped);
    // The reply does not have to repeat the soldier counts; the ones that were sent are applied.
    // With 30 dead and 12 sent, heal becomes 12 and dead 18. The subtraction is done in 64 bits
    // and clamped, so it cannot overflow.
    for (const auto& entry : *m_counts) {
        auto treat = data->treats.find(entry.first);
        if (treat == data->treats.end()) continue;
        const int count = R::toInt(entry.second);
        treat->second.heal = count;
        treat->second.dead = H::clampInt(static_cast<int64_t>(treat->second.dead) - count);
    }
    addReplyQueue(params);
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
    post(notice::kGoToHealthing);
}

TreatStartUseGoldCommand::TreatStartUseGoldCommand(Dictionary* counts) : CommandBase("hospital.cd", kNoCheck) {
    putCounts(this, counts);
}

// Unlike the reply to "hospital.cure", this one goes to parseResult without a wrapper.
void TreatStartUseGoldCommand::onSuccess(Dictionary* params) { TreatResultParser::parseResult(getCommand(), params); }

TreatEndCommand::TreatEndCommand(const std::string& uuid) : CommandBase("hospital.cure.done", kNoCheck), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

void TreatEndCommand::onSuccess(Dictionary* params) {
    // parseResult clears the end time only when it finds an "army" entry, so it is cleared here
    // for replies that have none.
    HVRArmyController::getInstance()->setTreatEndTime(0);
    TreatResultParser::parseResult(getCommand(), params);
    // The queue is confirmed only after the soldiers and the hospital have been refreshed from the
    // reply. onError reports a refusal for the same uuid, so the controller hears of either
    // answer.
    queues()->onFinishConfirmed(m_uuid);
}

NetResult* TreatEndCommand::onError(Dictionary* params) {
    showErrorText(params);
    queues()->onFinishRefused(m_uuid);
    return nullptr;
}

void TreatCancelCommand::onSuccess(Dictionary* params) {
    // The healing counts are cleared before the reply is parsed, so whatever its "hospital"
    // entries set afterwards stays in place.
    for (auto& entry : HVRGlobalData::shared()->treats) entry.second.heal = 0;
    HVRArmyController::getInstance()->setTreatEndTime(0);
    TreatResultParser::parseResult(getCommand(), params);
}

// --- the wall ---

TroopsCommand::TroopsCommand(const std::string& name, const std::string& lineUp, int autoType)
    : HandOverCommand(name, kNoCheck) {
    // For example "7001:300|7002:|7003:50:9" gives 7001 = 300 and 7003 = 50: the second pair has
    // no count, and a third field is ignored.
    for (const std::string& pair : H::split(lineUp, "|")) {
        std::vector<std::string> fields = H::split(pair, ":");
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) continue;
        // A uid named like a control parameter would overwrite it.
        if (HVRTroopsController::isReservedParamName(fields[0])) {
            engine::logMessage("TroopsCommand refuses the general uid \"%s\"", fields[0].c_str());
            continue;
        }
        putParam(fields[0], Integer::create(H::parseInt(fields[1])));
    }
    if (autoType >= 0) putParam("autoType", Integer::create(autoType));
}

void TroopsCommand::onSuccess(Dictionary* params) {
    if (getCommand() == "wall.defence") HVRTroopsController::getInstance()->retSaveDefence(params);
}

TroopsAutoCommand::TroopsAutoCommand(int autoType) : HandOverCommand("wall.auto.def", kNoCheck) {
    putParam("autoType", Integer::create(autoType));
}

void TroopsAutoCommand::onSuccess(Dictionary* params) { HVRTroopsController::getInstance()->retSaveAutoDefence(params); }

// --- research ---

ScienceResearchCommand::ScienceResearchCommand(const std::string& itemId, int gold)
    : HandOverCommand("science.research", kNoCheck) {
    putParam("itemId", String::create(itemId));
    putParam("gold", Integer::create(gold));
}

void ScienceResearchCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->retResearchScience(params);
}

ScienceDirectlyCommand::ScienceDirectlyCommand(const std::string& itemId)
    : HandOverCommand("science.directly", kNoCheck) {
    putParam("itemId", String::create(itemId));
}

void ScienceDirectlyCommand::onSuccess(Dictionary* params) {
    HVRScienceController::getInstance()->retDirResearchScience(params);
}

ScienceResearchFinishCommand::ScienceResearchFinishCommand(const std::string& itemId, const std::string& uuid)
    : HandOverCommand("science.upgrade", kNoCheck), m_uuid(uuid) {
    putParam("itemId", String::create(itemId));
    putParam("uuid", String::create(uuid));
}

void ScienceResearchFinishCommand::onSuccess(Dictionary* params) {
    // The research result is applied first and the queue settled after it. Error replies also
    // arrive in this method, so the error code has to be tested here to choose between confirming
    // and refusing.
    HVRScienceController::getInstance()->retFinishScience(params);
    if (errorCode(params).empty()) queues()->onFinishConfirmed(m_uuid);
    else queues()->onFinishRefused(m_uuid);
}

void ScienceDataInitCommand::onSuccess(Dictionary* params) {
    HVRScienceInfo& science = HVRGlobalData::shared()->science;
    // initSelf has to come before initScienceState, which fills in the list from the reply. The
    // refresh is posted only when such a list was applied.
    science.initSelf();
    if (auto* list = dynamic_cast<Array*>(params->objectForKey("science"))) {
        science.initScienceState(list);
        post(notice::kScienceDataRefresh);
    }
    if (auto* list = dynamic_cast<Array*>(params->objectForKey("allianceScience")))
        HVRScienceController::getInstance()->initAllianceScienceData(list);
}

ScienceInstantFinishCommand::ScienceInstantFinishCommand(const std::string& itemId)
    : CommandBase("science.cd.clear", kNoCheck), m_itemId(itemId) {
    putParam("itemId", String::create(itemId));
}

// Several of these requests can be waiting at once, and all share one command name. Comparing the
// item id keeps the reply for one research from being applied to another.
bool ScienceInstantFinishCommand::matchesReply(Dictionary*, Dictionary* params) const {
    return R::getString(params, "itemId") == m_itemId;
}

NetResult* ScienceInstantFinishCommand::onError(Dictionary* params) {
    // Without a current notices object there is nowhere to show the error, so it is dropped.
    HVRNotices* notices = HVRNotices::current();
    if (!notices) return nullptr;
    if (errorCode(params) == "E100001") notices->gotoPayTips();
    else notices->showYesDialog(H::text(errorCode(params)), false, nullptr);
    return nullptr;
}

void ScienceInstantFinishCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "GOLD"));
    // The command keeps the item id as text, while the table is keyed by number.
    data->science.scienceMap[H::parseInt(m_itemId)].initItemInfo(params);
    if (R::hasNumber(params, "effect")) {
        const int effect = R::getInt(params, "effect");
        // Only an effect that the table already holds is updated, and its value is replaced, not
        // added to.
        auto entry = data->effects.find(effect);
        if (entry != data->effects.end()) {
            entry->second = R::getFloat(params, "value");
            if (effect == 205) {
                // Effect 205 changes the wood storage limit. When building 0 exists the work is
                // left to the building controller; otherwise the limit is worked out here.
                if (data->buildings.count(0)) {
                    HVRBuildingController::getInstance()->updateDataAboutBuild(0);
                } else {
                    // From the limit without the effect: a second research must not raise it twice.
                    if (data->woodStorageBase == 0) data->woodStorageBase = data->resourceStorage[0];
                    // With a base of 1000, an effect of 20 gives 1200, and a later 30 gives 1300.
                    // Starting from the raised limit would give 1560 instead.
                    data->resourceStorage[0] =
                        H::truncToInt(data->woodStorageBase * (1 + static_cast<double>(entry->second) / 100));
                    post(notice::kCityResourcesUpdate);
                }
            }
        }
    }
    post(notice::kScienceResearchFinish);
}

// --- the hospital part of healing replies ---

void TreatResultParser::parseResult(const std::string&, Dictionary* params) {
    HVRArmyController* army = HVRArmyController::getInstance();
    // The result is dereferenced at once, and TreatStartCommand passes a wrapper without this key,
    // so getArray has to return an array even when the key is missing.
    for (Ref* item : *R::getArray(params, "army")) {
        auto* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        army->refreshArmyFreeNum(entry);
        army->setTreatEndTime(0);
        HVRCommonUtils::flyHint("hospital_icon.png", H::text("103677"), H::text("103678"));
    }
    for (Ref* item : *R::getArray(params, "hospital")) {
        auto* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        army->refreshTreat(entry);
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    if (R::has(params, "gold")) data->playerInfo.gold = R::getInt(params, "gold");
    // This block runs after the top-level "gold", so when a reply carries both, the amount inside
    // "resource" is the one that stays.
    if (auto* resource = dynamic_cast<Dictionary*>(params->objectForKey("resource"))) {
        if (R::has(resource, "gold")) {
            HVRCommonUtils::goldChange(R::getInt64(resource, "gold"));
            data->playerInfo.gold = R::getInt(resource, "gold");
        }
        data->resources.setResourceData(resource);
    }
}
