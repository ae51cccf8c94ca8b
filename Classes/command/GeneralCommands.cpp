#include "command/GeneralCommands.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/NetResult.h"
#include "controller/HVRCloneController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRPrisonController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

InvokeAltarHerotimeCommand::InvokeAltarHerotimeCommand(const std::string& heroId, const std::string& queueUuid)
    : CommandBase("altar.complete", kNoCheck) {
    putParam("id", String::create(heroId));
    putParam("uuid", String::create(queueUuid));
}

// The hero is recruited (status 2); a hero the table lacks gets an entry of its id.
void InvokeAltarHerotimeCommand::onSuccess(Dictionary* params) {
    const std::string heroId = HVRDictReader::getString(params, "altarHeroId");
    if (heroId.empty()) return;
    HVRHeroInfo& hero = HVRGlobalData::shared()->heroes[heroId];
    if (hero.heroId.empty()) hero.heroId = heroId;
    hero.setHeroStatus(2);
    hero.setEndTime(0, true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAltarHeroInvokeSuccess,
                                                                        String::create(heroId));
}

// --- the captured lords and the own lord ---

// A second request for the same lord and type is dropped while the first waits or is in flight
// (a double confirmation sends once).
HeroCommand::HeroCommand(const std::string& targetUid, int type) : CommandBase("user.hero", kCheckParams) {
    Dictionary* check = Dictionary::create();
    check->setObject(String::create(targetUid), "targetUid");
    check->setObject(String::create(std::to_string(type)), "type");
    setCheckDict(check);
    putParam("targetUid", String::create(targetUid));
    putParam("type", String::create(std::to_string(type)));
}

namespace {

using R = HVRDictReader;

// The reply's gold, when it carries one (the main screen follows the record).
void applyGold(Dictionary* params) {
    if (R::hasNumber(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
}

// The reply's gold and the resources it carries, then "city_resources_update".
void applyGoldAndResources(Dictionary* params) {
    applyGold(params);
    HVRGlobalData::shared()->resources.setResourceData(params);
}

}  // namespace

void HeroCommand::onSuccess(Dictionary* params) {
    std::map<std::string, HVRLeaderInfo>& leaders = HVRGlobalData::shared()->leaders;
    const std::string uid = R::getString(params, "heroUid");
    auto lord = leaders.find(uid);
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
                    if (!effect) break;
                    HVRPrisonController::getInstance()->initData(effect);
                }
            }
            break;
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
            applyGold(params);
            break;
        default:
            break;
    }
    callSuccess(NetResult::createWithSuccess(params));
}

// --- the heroes' equipment ---

HVREQUMCommand::HVREQUMCommand(const std::string& type, const std::string& heroId, const std::string& uuid,
                               const std::string& previousUuid)
    : CommandBase(type == "off" ? "hero.takeoff" : "hero.puton", kNoCheck),
      m_type(type),
      m_heroId(heroId),
      m_uuid(uuid),
      m_previousUuid(previousUuid) {
    putParam("heroid", String::create(heroId));
    putParam("uuid", String::create(uuid));
}

void HVREQUMCommand::onSuccess(Dictionary* params) {
    HVREQUMController* equipment = HVREQUMController::getInstance();
    HVREQUMinfo* piece = equipment->findPiece(m_uuid);
    if (!piece) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("77004025"));
        callFail(nullptr);
        return;
    }
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (m_type == "off") {
        piece->state = false;
        piece->heroId = 0;
        player.heroEquipPower = std::max(0.0, player.heroEquipPower - piece->power);
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("77004024"));
    } else {
        HVREQUMinfo* previous = m_previousUuid.empty() ? nullptr : equipment->findPiece(m_previousUuid);
        const int previousPower = previous ? previous->power : 0;
        if (previous && previous != piece) {
            previous->state = false;
            previous->heroId = 0;
        }
        piece->state = true;
        char* end = nullptr;
        const long hero = std::strtol(m_heroId.c_str(), &end, 10);
        piece->heroId = *end == '\0' && hero > 0 && hero <= INT32_MAX ? static_cast<int>(hero) : 0;
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("77004023"));
        if (piece->power != previousPower)
            player.heroEquipPower = std::max(0.0, player.heroEquipPower + piece->power - previousPower);
    }
    centre->postNotification(notice::kCollectSoldierAddPower);
    callSuccess(params);
    centre->postNotification(notice::kEquipInfoUpdate);
}

// The error's text, and the caller's fail callback so that its spinner goes.
NetResult* HVREQUMCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}
