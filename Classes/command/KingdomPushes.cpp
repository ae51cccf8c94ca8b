#include "command/KingdomPushes.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr double kAnnouncementMs = 60000;   ///< the chat-notice bar shows a kingdom event this long
constexpr double kOfficerNoticeMs = 59000;  ///< and an appointment this long
constexpr int kAnnouncementKind = 1;

// The push's "params"; null when the message has none, or none of the dictionary kind.
Dictionary* paramsOf(Dictionary* message) {
    return message ? dynamic_cast<Dictionary*>(message->objectForKey("params")) : nullptr;
}

HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

// Shows the text in the chat-notice bar until the end (server milliseconds); an empty text shows
// nothing.
void announceUntil(double until, const std::string& text, const std::string& icon = "") {
    if (text.empty()) return;
    HVRLuaController::getInstance()->addSystemUpdate(until, true, text, kAnnouncementKind, icon);
}

void announce(const std::string& text, const std::string& icon = "") {
    const HVRGlobalData* data = HVRGlobalData::shared();
    announceUntil(data->renewTime(static_cast<double>(data->getWorldTime()) * 1000) + kAnnouncementMs, text, icon);
}

// The text key of a facility's name by its "type" (21 to 24); empty for any other value, a
// non-number included.
std::string facilityKey(const Dictionary* params) {
    if (!R::hasNumber(params, "type")) return "";
    switch (R::getInt64(params, "type")) {
        case 21: return "77003001";
        case 22: return "77003002";
        case 23: return "77003003";
        case 24: return "77003004";
        default: return "";
    }
}

void refreshMap() {
    if (auto* scene = HVRWorldSeam::current()) scene->updateDynamicMap(Vec2(-1, -1));
}

// Every march of the named owner shows the office (empty: none) when drawn again.
void setMarchOfficer(const std::string& owner, const std::string& office) {
    for (auto& entry : HVRWorldController::getInstance()->marchs) {
        HVRMarchInfo* march = entry.second.get();
        if (!march || march->ownerName != owner) continue;
        march->officer = office;
        march->needRedraw = 1;
    }
}

// The relinquish end of a war won by the player's alliance.
void storeRelinquish(const Dictionary* params) {
    HVRPlayerInfo& own = player();
    if (!own.isInAlliance() || own.getAllianceId() != R::getString(params, "allianceId")) return;
    if (R::hasNumber(params, "relinquishEndTime")) own.relinquishEndTime = R::getDouble(params, "relinquishEndTime");
}

// "110007"/"110008" with the minutes of a positive "countdown"; the facility's name between.
void announceCountdown(const Dictionary* params, const std::string* facility) {
    if (!R::hasNumber(params, "countdown")) return;
    const double countdown = R::getDouble(params, "countdown");
    if (!(countdown > 0)) return;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.f", countdown / 60000);
    const std::string alliance = R::getString(params, "allianceName");
    std::vector<std::string> arguments{alliance.empty() ? R::getString(params, "name") : alliance};
    if (facility) arguments.push_back(*facility);
    arguments.push_back(minutes);
    announce(H::text(alliance.empty() ? "110008" : "110007", arguments));
}

}  // namespace

void PushKingdomKing::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    const std::string kingName = R::getString(params, "kingName");
    const std::string kingdomName = R::getString(params, "kingdomName");
    const std::string allianceName = R::getString(params, "allianceName");
    const bool known = R::hasNumber(params, "serverId");
    const int64_t serverId = known ? R::getInt64(params, "serverId") : -1;
    if (known) {
        for (HVRServerListInfo& kingdom : HVRWorldController::getInstance()->serverList) {
            if (kingdom.id != serverId) continue;
            kingdom.name = kingdomName;
            kingdom.kingAllianceName = allianceName;
            kingdom.allianceIcon = R::getString(params, "allianceIcon");
            kingdom.kingName = kingName;
        }
    }
    if (known && serverId != player().serverId) announce(H::text("110012", {kingName, kingdomName}));
    else if (!allianceName.empty()) announce(H::text("110009", {allianceName, kingName}));
    else announce(H::text("110010", {kingName}));
}

void PushKingdomName::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    const std::string kingName = R::getString(params, "kingName");
    const std::string name = R::getString(params, "name");
    const std::string serverId = R::getString(params, "serverId");
    if (!R::hasNumber(params, "serverId") || R::getInt64(params, "serverId") == player().serverId)
        announce(H::text("110011", {kingName, name}));
    else
        announce(H::text("110013", {kingName, "Kingdom#" + serverId, name}));
}

void PushKingdomBanner::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message))
        announce(H::text("110102", {R::getString(params, "kingName")}), R::getString(params, "banner"));
}

void PushKingdomThronePic::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) announce(H::text("110103", {R::getString(params, "kingName")}));
}

void PushKingdomRes::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params || !R::hasNumber(params, "resType")) return;
    const std::string resource = HVRCommonUtils::getResourceNameByType(R::getInt(params, "resType"));
    announce(H::text("110114", {R::getString(params, "kingName"), resource, resource}));
}

void PushKingdomThroneOwne::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    const std::string alliance = R::getString(params, "allianceName");
    announce(alliance.empty() ? H::text("110006", {R::getString(params, "name")}) : H::text("110005", {alliance}));
}

void PushLittleKingdomThroneOwne::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    const std::string key = facilityKey(params);
    if (key.empty()) return;
    const std::string facility = H::text(key);
    const std::string alliance = R::getString(params, "allianceName");
    announce(alliance.empty() ? H::text("110006", {R::getString(params, "name"), facility})
                              : H::text("110005", {alliance, facility}));
}

void PushKingdomThroneOwnerCountdown::handleResponse(Dictionary* message) {
    if (Dictionary* params = paramsOf(message)) announceCountdown(params, nullptr);
}

void PushLittleKingdomThroneOwnerCountdown::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    const std::string key = facilityKey(params);
    if (key.empty()) return;
    const std::string facility = H::text(key);
    announceCountdown(params, &facility);
}

void PushKingdomWinner::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    storeRelinquish(params);
    const std::string alliance = R::getString(params, "allianceName");
    const std::string name = R::getString(params, "name");
    if (!alliance.empty()) announce(H::text("110096", {alliance}));
    else if (!name.empty()) announce(H::text("110097", {name}));
}

void PushLittleKingdomWinner::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    storeRelinquish(params);
    const std::string key = facilityKey(params);
    if (key.empty()) return;
    const std::string facility = H::text(key);
    const std::string alliance = R::getString(params, "allianceName");
    announce(alliance.empty() ? H::text("110511", {facility, R::getString(params, "name")})
                              : H::text("110510", {facility, alliance}));
}

void OfficerClearPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    refreshMap();
    setMarchOfficer(R::getString(params, "o"), "");
    const std::string uid = R::getString(params, "uid");
    if (!uid.empty() && uid == player().uid) player().officer.clear();
}

void OfficerAddPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    if (!params || !R::hasNumber(params, "officer")) return;
    const int64_t officeId = R::getInt64(params, "officer");
    const std::string office = std::to_string(officeId);
    const double now = HVRWorldController::getInstance()->getTime();
    const std::string owner = R::getString(params, "o");
    refreshMap();
    setMarchOfficer(owner, office);
    HVRPlayerInfo& own = player();
    if (!owner.empty() && owner == own.name) {
        own.officer = office;
        if (R::hasNumber(params, "relinquishEndTime")) {
            own.relinquishFlag = R::getInt64(params, "relinquishFlag") != 0;
            own.relinquishEndTime = R::getDouble(params, "relinquishEndTime");
        }
    }
    if (officeId == HVROfficeInfo::kKingId) return;
    const std::string officeName = HVRCommonUtils::getNameById(office);
    std::string text;
    if (officeId > HVROfficeInfo::kLastOfficialId) text = H::text("110080", {owner, officeName});
    else if (officeId > HVROfficeInfo::kKingId) text = H::text("110079", {owner, officeName});
    announceUntil(now + kOfficerNoticeMs, text);
}

void PushFacilitiesBuffInfo::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    Array* list = params ? R::findArray(params, "facilities_effect_list") : nullptr;
    if (!list) return;
    player().initFacilitiesBuffList(list);
    refreshMap();
}
