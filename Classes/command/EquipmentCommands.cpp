/*
 * Sends the equipment requests and applies their replies to the client's state. A workshop command
 * packs its parameters under the shared name "user.equip", is told apart by its "method" number,
 * and passes the reply's params on to the workshop controller. A hero-equipment command has its
 * own request name and does more itself: it updates the controller and the global player data
 * first, and then runs the success callback. Several of them keep request values as members
 * because the reply handler works from those and not from the reply.
 */
#include "command/EquipmentCommands.h"

#include <algorithm>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr char kWorkshop[] = "user.equip";

HVREquipmentController* workshop() { return HVREquipmentController::getInstance(); }
HVREQUMController* heroEquipment() { return HVREQUMController::getInstance(); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void hint(const std::string& key) { HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(key), 0, 3.0f); }

Array* intArray(const std::vector<int>& values) {
    Array* list = Array::create();
    for (int value : values) list->addObject(Integer::create(value));
    return list;
}

}  // namespace

// ---------------------------------------------------------------- the workshop

HVREquipmentCmd::HVREquipmentCmd(int method) : CommandBase(kWorkshop, kCheckName), HVR_EQUIP_COMMAND_TYPE(method) {
    putParam("method", Integer::create(method));
}

bool HVREquipmentCmd::isBusy() {
    // The check name and command name are the same for the whole family, so one pending operation
    // makes this true for every other one.
    return HVRNetController::shared()->checkIsAlreadyInQueue(kCheckName, kWorkshop, nullptr);
}

bool HVREquipmentCmd::matchesReply(Dictionary*, Dictionary* params) const {
    // A reply without "method" is accepted too: command 3 takes a reply with method 3 or with
    // none, and leaves one with method 4.
    return !R::hasValue(params, "method") || R::getInt(params, "method") == HVR_EQUIP_COMMAND_TYPE;
}

MakeEquipCommand::MakeEquipCommand(const std::vector<int>& materialIds, int makeId) : HVREquipmentCmd(1) {
    // The key goes out exactly as spelled here, and PromptlyEquipCommand uses the same spelling;
    // changing it changes the request.
    putParam("mataerialIds", intArray(materialIds));
    putParam("makeId", Integer::create(makeId));
}

void MakeEquipCommand::onSuccess(Dictionary* params) { workshop()->retCreateEquipment(params); }

void EquipRecycleCommand::onSuccess(Dictionary* params) { workshop()->retDesEquipment(params); }

CompoundPartsCommand::CompoundPartsCommand(int partId, bool batch) : HVREquipmentCmd(3) {
    putParam("partId", Integer::create(partId));
    putParam("isBatch", Integer::create(batch ? 1 : 0));
}

void CompoundPartsCommand::onSuccess(Dictionary* params) { workshop()->retCompoundParts(params); }

void CompoundPartsCommand::failUnanswered(Ref* result) {
    // The base handling runs first, then the notice. Without a reply onSuccess never reaches the
    // controller, so listeners would otherwise hear nothing.
    HVREquipmentCmd::failUnanswered(result);
    post(notice::kMateCreateFailed);
}

CompoundMaterialCommand::CompoundMaterialCommand(int materialId, bool batch) : HVREquipmentCmd(4) {
    putParam("materialId", Integer::create(materialId));
    putParam("isBatch", Integer::create(batch ? 1 : 0));
}

void CompoundMaterialCommand::onSuccess(Dictionary* params) { workshop()->retMaterialCreate(params); }

void CompoundMaterialCommand::failUnanswered(Ref* result) {
    HVREquipmentCmd::failUnanswered(result);
    post(notice::kMateCreateFailed);
}

InstallPartCommand::InstallPartCommand(int materialId, const std::string& equipId) : HVREquipmentCmd(5) {
    putParam("materialId", Integer::create(materialId));
    putParam("equipId", String::create(equipId));
}

void InstallPartCommand::onSuccess(Dictionary* params) { workshop()->retInstallPart(params); }

DemolishPartCommand::DemolishPartCommand(int materialId, const std::string& equipId) : HVREquipmentCmd(6) {
    putParam("materialId", Integer::create(materialId));
    putParam("equipId", String::create(equipId));
}

void DemolishPartCommand::onSuccess(Dictionary* params) { workshop()->retDemolishPart(params); }

InstallEquipCommand::InstallEquipCommand(const std::string& equipId, const std::string& oldEquipId)
    : HVREquipmentCmd(7) {
    putParam("equipId", String::create(equipId));
    // Sent in every case; when no equipment is replaced and the id is empty, an empty string goes
    // out.
    putParam("oldEquipId", String::create(oldEquipId));
}

void InstallEquipCommand::onSuccess(Dictionary* params) { workshop()->retPutOnEquipment(params); }

void DemolishEquipCommand::onSuccess(Dictionary* params) { workshop()->retTakeOffEquipment(params); }

void ExpandPackageCommand::onSuccess(Dictionary* params) { workshop()->retExpandPackage(params); }

void CancelMakeEquipCommand::onSuccess(Dictionary* params) { workshop()->retCancelMakeEquip(params); }

GatherEquipCommand::GatherEquipCommand(const std::string& queueUuid) : HVREquipmentCmd(12) {
    putParam("quuid", String::create(queueUuid));
}

void GatherEquipCommand::onSuccess(Dictionary* params) { workshop()->retFinishCrtEquip(params); }

// Takes the same parameters as MakeEquipCommand; only the method number, 13 instead of 1, and the
// controller function for the reply differ.
PromptlyEquipCommand::PromptlyEquipCommand(const std::vector<int>& materialIds, int makeId) : HVREquipmentCmd(13) {
    putParam("mataerialIds", intArray(materialIds));
    putParam("makeId", Integer::create(makeId));
}

void PromptlyEquipCommand::onSuccess(Dictionary* params) { workshop()->retInstantCreateEquipment(params); }

// ---------------------------------------------------------------- the hero equipment

NetResult* HVREQUMBaseCommand::onError(Dictionary* params) {
    // The error code itself serves as the key of the hint text.
    hint(errorCode(params));
    // The code is kSuccess although the request failed, so a fail callback cannot recognise the
    // failure by the code and has to look at the params.
    return NetResult::create(NetResult::kSuccess, params);
}

HVREQUManalysisCommand::HVREQUManalysisCommand(const std::string& uuid)
    : HVREQUMBaseCommand("equipment.break"), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

void HVREQUManalysisCommand::onSuccess(Dictionary* params) {
    // The piece is found by the uuid kept from the request, so the reply need not name it.
    heroEquipment()->decompositionEquipment(m_uuid);
    heroEquipment()->updateMateralCountByItemId(params, false);
    callSuccess(NetResult::createWithSuccess(params));
}

HVREQUManalysisAllByColorCommand::HVREQUManalysisAllByColorCommand(int color)
    : HVREQUMBaseCommand("equipment.break.all"), m_color(color) {
    // The color travels as text, while the member stays a number for the removal after the reply.
    putParam("color", String::create(std::to_string(color)));
}

void HVREQUManalysisAllByColorCommand::onSuccess(Dictionary* params) {
    heroEquipment()->deleteHavedAnalysisEquioments(m_color);
    // The flag is true for the bulk breakdown and false for a single piece.
    heroEquipment()->updateMateralCountByItemId(params, true);
    callSuccess(NetResult::createWithSuccess(params));
}

HVREQUMCommand::HVREQUMCommand(const std::string& type, const std::string& heroId, const std::string& uuid,
                               const std::string& previousUuid)
    : HVREQUMBaseCommand(type == "off" ? "hero.takeoff" : "hero.puton"),
      m_type(type),
      m_heroId(heroId),
      m_uuid(uuid),
      m_previousUuid(previousUuid) {
    putParam("heroid", String::create(heroId));
    putParam("uuid", String::create(uuid));
}

void HVREQUMCommand::onSuccess(Dictionary* params) {
    HVREQUMController* equipment = heroEquipment();
    HVREQUMinfo* piece = equipment->getEqumInforByUUID(m_uuid);
    // The piece is looked up when the reply arrives, as it may have left the controller since the
    // request. This path returns early: no table is rebuilt and no update notice is posted, but
    // the wait mark still has to go.
    if (!piece) {
        hint("77004025");
        removeWaitInterface();
        callFail(NetResult::create(NetResult::kSuccess, params));
        return;
    }
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (m_type == "off") {
        piece->state = false;
        piece->heroId = 0;
        // The total never drops below zero: 100 minus a piece of 120 gives 0.
        player.heroEquipPower = std::max(0.0, player.heroEquipPower - piece->power);
        HVRCommonUtils::flyHintWithDefault("", "", HVRRecordHelpers::text("77004024"));
        post(notice::kCollectSoldierAddPower);
    } else {
        HVREQUMinfo* previous = m_previousUuid.empty() ? nullptr : equipment->getEqumInforByUUID(m_previousUuid);
        // If both uuids name the same piece, it counts as replacing none. Otherwise the steps
        // below would mark it worn and then at once unworn, with hero 0.
        if (previous == piece) previous = nullptr;
        piece->state = true;
        if (previous) {
            // The piece goes where the replaced one was.
            piece->heroId = previous->heroId;
            previous->state = false;
            previous->heroId = 0;
        } else {
            // Text that is not a decimal number, or a negative one, gives hero 0.
            piece->heroId = R::isDecimalText(m_heroId) ? std::max(0, HVRRecordHelpers::parseInt(m_heroId)) : 0;
        }
        HVRCommonUtils::flyHintWithDefault("", "", HVRRecordHelpers::text("77004023"));
        const int previousPower = previous ? previous->power : 0;
        if (piece->power != previousPower) {
            // Only the difference counts: with a total of 500, a new piece of 80 and a replaced
            // one of 50, the result is 530. Equal powers leave the total alone and post nothing.
            player.heroEquipPower = std::max(0.0, player.heroEquipPower + piece->power - previousPower);
            post(notice::kCollectSoldierAddPower);
        }
    }
    // The rebuild comes after the changes to state and heroId and before the callback, so the
    // callback and the listeners of the final notice meet updated tables.
    equipment->updateEQUMESortHero();
    equipment->updateEQUMEffect();
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
    post(notice::kEquipInfoUpdate);
}

HVREQUMForgingCommand::HVREQUMForgingCommand(const std::string& itemId, Array* tools, Array* counts)
    : HVREQUMBaseCommand("equipment.create"), m_tools(tools ? tools : Array::create()), m_counts(counts ? counts : Array::create()) {
    putParam("itemId", String::create(itemId));
    Array* sent = Array::create();
    // The request gets a new list of texts; m_tools keeps the caller's objects for the deduction
    // after the reply.
    for (Ref* tool : *m_tools) sent->addObject(String::create(R::toString(tool)));
    putParam("tools", sent);
}

void HVREQUMForgingCommand::onSuccess(Dictionary* params) {
    // "queue" and "resource" are each optional, and a reply without them still deducts the
    // materials and calls back.
    if (Dictionary* queue = R::findDict(params, "queue")) HVRQueueController::getInstance()->addQueueInfo(queue);
    if (Dictionary* resource = R::findDict(params, "resource")) {
        HVRResourceInfo& stored = HVRGlobalData::shared()->resources;
        R::readIfNumber(resource, "food", stored.food);
        R::readIfNumber(resource, "wood", stored.wood);
        R::readIfNumber(resource, "iron", stored.iron);
        R::readIfNumber(resource, "stone", stored.stone);
        // Posted whenever the reply has a "resource" dictionary, even if no amount changed.
        post(notice::kCityResourcesUpdate);
    }
    // This deduction uses the lists kept since construction; the reply's params play no part in
    // it.
    heroEquipment()->updateMateralCountByItemId(m_tools.get(), m_counts.get());
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* HVREQUMForgingCommand::onError(Dictionary* params) {
    removeWaitInterface();
    return HVREQUMBaseCommand::onError(params);
}

HVREQUMObtainEquipmentCommand::HVREQUMObtainEquipmentCommand(const std::string& queueUuid)
    : HVREQUMBaseCommand("equip.q.finish") {
    putParam("qUUID", String::create(queueUuid));
}

void HVREQUMObtainEquipmentCommand::onSuccess(Dictionary* params) {
    // The piece has to be added first, because the lookup below decides whether the pop-up opens.
    // With no uuid, or one the controller does not know, only the callback runs.
    heroEquipment()->pushUpdateEqum(params);
    const std::string uuid = R::getString(params, "uuid");
    if (!uuid.empty() && heroEquipment()->getEqumInforByUUID(uuid)) {
        Dictionary* args = Dictionary::create();
        args->setObject(String::create(uuid), "uuid");
        HVRDialogController::getInstance()->openDialog("HVREquipShowInfoDlg", args, false, true);
    }
    callSuccess(NetResult::createWithSuccess(params));
}

HVREQUMSynthesisCommand::HVREQUMSynthesisCommand(const std::string& material) : HVREQUMBaseCommand("material.compose") {
    putParam("material", String::create(material));
}

void HVREQUMSynthesisCommand::onSuccess(Dictionary* params) {
    // The materials are updated before the callback and the notice, so both see the new counts.
    heroEquipment()->updateMateralCountByItemId(params, false);
    callSuccess(NetResult::createWithSuccess(params));
    post(notice::kMaterialInfoUpdate);
}

NetResult* HVREQUMSynthesisCommand::onError(Dictionary* params) {
    removeWaitInterface();
    return HVREQUMBaseCommand::onError(params);
}
