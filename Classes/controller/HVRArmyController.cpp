#include "controller/HVRArmyController.h"

#include <cstdint>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "command/QueueCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

void HVRArmyController::setTreatEndTime(double t) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (t == 0) {
        for (auto& entry : data->treats) {
            HVRTreatInfo& treat = entry.second;
            auto soldier = data->soldiers.find(treat.id);
            if (soldier != data->soldiers.end())
                soldier->second.free = H::clampInt(static_cast<int64_t>(soldier->second.free) + treat.heal);
            treat.heal = 0;
        }
        HVRCommonUtils::flyHint("hospital_icon.png", H::text("103677"), H::text("103678"), 1, 3.0f, 0, false, 0);
        HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
        centre->postNotification(notice::kArmyNumChange);
        centre->postNotification(notice::kTroopsChange);
        centre->postNotification(notice::kGoToHealthing);
    }
    m_treatFinishTime = H::truncToInt(t);
}

void HVRArmyController::cancelTreate() {
    m_treatFinishTime = 0;
    for (auto& entry : HVRGlobalData::shared()->treats) {
        HVRTreatInfo& treat = entry.second;
        treat.dead = H::clampInt(static_cast<int64_t>(treat.dead) + treat.heal);
        treat.heal = 0;
    }
}

int HVRArmyController::getTotalTreat() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->treats) total += entry.second.heal;
    return H::clampInt(total);
}

int HVRArmyController::getTotalDead() const {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->treats) total += entry.second.dead;
    return H::clampInt(total);
}

void HVRArmyController::refreshTreat(const engine::Dictionary* d) {
    auto& treats = HVRGlobalData::shared()->treats;
    auto it = treats.find(R::getString(d, "id"));
    if (it == treats.end()) return;
    it->second.dead = R::getInt(d, "dead");
    it->second.heal = 0;
}

void HVRArmyController::refreshArmyFreeNum(const engine::Dictionary* d) {
    auto& soldiers = HVRGlobalData::shared()->soldiers;
    auto it = soldiers.find(R::getString(d, "id"));
    if (it != soldiers.end()) {
        it->second.free = R::getInt(d, "free");
        R::readIfValue(d, "march", it->second.march);
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kArmyNumChange);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTroopsChange);
}

void HVRArmyController::startFinishForce(const std::string& soldierId, const std::string& queueUuid, bool) {
    auto& soldiers = HVRGlobalData::shared()->soldiers;
    auto it = soldiers.find(soldierId);
    if (it != soldiers.end()) it->second.finishTime = 0;
    (new TrainSoldiertimeCommand(soldierId, queueUuid))->sendAndRelease();
}

void HVRArmyController::startFinishFort(const std::string& fortId, const std::string& queueUuid) {
    (new FortEndCommand(fortId, queueUuid))->sendAndRelease();
}

void HVRArmyController::startFinishHospital(const std::string& queueUuid) {
    (new TreatEndCommand(queueUuid))->sendAndRelease();
    m_treatFinishTime = 0;
}
