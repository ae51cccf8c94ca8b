/*
 * Applies alliance pushes to the player record shared through HVRGlobalData and tells the
 * interface by notification. A handler logs the message, checks it, writes the fields it finds and
 * only then posts, so that listeners read the new values. Single counters go through counterPush,
 * while an "alliance" section updates the alliance record. Leaving and dismissal are handed to
 * HVRAllianceManager. News of the player's own help request also moves the finish time of the
 * matching queue.
 */
#include "command/AlliancePushes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PendingPush.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The push's "params"; null for a push without them (nothing applies then).
Dictionary* paramsOf(Dictionary* message) { return message ? R::findDict(message, "params") : nullptr; }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

// A count the server sends: set when the key holds a number, never below 0.
void readCount(const Dictionary* params, const char* key, int& field) {
    // A local takes the value first, so the shared field never holds a negative: -3 is stored as
    // 0, and a missing key leaves the old count.
    int value = 0;
    if (R::readIfNumber(params, key, value)) field = std::max(0, value);
}

// A push of one count: stored (readCount), then the notice posted; nothing without "params".
void counterPush(Dictionary* message, const char* key, int& field, const char* posted) {
    Dictionary* params = paramsOf(message);
    if (!params) return;
    readCount(params, key, field);
    // Posted even when the key was missing, so the notice is no proof that the count changed.
    post(posted);
}

// A push's "alliance" section is about the player's own alliance: a "uid" it names is the
// player's alliance id.
bool aboutOwnAlliance(const Dictionary* alliance) {
    // A section without a "uid" is taken as the player's own.
    if (!R::has(alliance, "uid") || R::getString(alliance, "uid") == player().getAllianceId()) return true;
    engine::logMessage("alliance push: \"uid\" %s is not the player's alliance; nothing changes",
                       R::getString(alliance, "uid").c_str());
    return false;
}

void showCloseAllNotice(const char* text) {
    if (auto* notices = HVRNotices::current()) notices->showConfirmCloseAllView(H::text(text), H::text("confirm"));
}

// Whole seconds of a server time in milliseconds, clamped to int.
int64_t wholeSeconds(double milliseconds) {
    const double seconds = std::trunc(milliseconds / 1000);
    // The negated comparison also catches NaN, which compares false and must not reach the cast.
    // NaN and values at or below -2147483648 give 0, large ones stop at 2147483647, and
    // 1700000000123 ms gives 1700000000.
    if (!(seconds > -2147483648.0)) return 0;
    return seconds < 2147483647.0 ? static_cast<int64_t>(seconds) : 2147483647;
}

// The own help request moved on: the helper's hint card, then the queue's new finish time.
void ownHelpUpdated(Dictionary* params) {
    const std::string helpName = R::getString(params, "helpName");
    std::string picture;
    bool custom = false;
    const std::string pic = R::getString(params, "pic");
    if (!pic.empty()) picture = HVRCommonUtils::getUserHeadPic(pic);
    const int picVer = R::getInt(params, "picVer");
    // From version 1 on, the custom picture replaces the one found from "pic", and the flag tells
    // the hint card which kind it gets.
    if (picVer >= 1) {
        picture = HVRCommonUtils::getCustomPicUrl(R::getString(params, "helperUid"), picVer);
        custom = true;
    }
    if (!helpName.empty()) {
        const std::string itemName = HVRCommonUtils::getNameById(R::getString(params, "itemId"));
        std::string text;
        // Types 0, 3, 6 and 11 have a text; another type leaves it empty, so no card is shown.
        switch (R::getInt(params, "type")) {
            case 3: text = H::text("77004035", {helpName}); break;
            case 0: text = H::text("77004036", {helpName, std::to_string(R::getInt(params, "level")), itemName}); break;
            case 6:
            case 11: text = H::text("77004034", {helpName, itemName}); break;
            default: break;
        }
        if (!text.empty()) HVRCommonUtils::flyHintNew(picture, helpName, text, 5.0f, false, 0, custom);
    }

    // The card does not depend on the time: a push without "updateTime" may still show it but
    // touches no queue.
    if (!R::hasNumber(params, "updateTime")) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    // Buildings and sciences below store this value as it is; the queue stores its own conversion
    // of it.
    const double finish = static_cast<double>(data->changeTime(wholeSeconds(R::getDouble(params, "updateTime"))));
    const std::string queueId = R::getString(params, "queueId");
    if (queueId.empty()) return;
    for (auto& entry : data->queues) {
        HVRQueueInfo& queue = entry.second;
        // Matched by uuid, not by map key. The first match ends the search, and an unknown id
        // changes nothing.
        if (queue.uuid != queueId) continue;
        // Set before the key is parsed, so the queue keeps its new time even if the key is not a
        // number.
        queue.updateTime = queue.fromWorldSeconds(finish);
        const std::string& key = queue.getKey();
        char* end = nullptr;
        const long number = std::strtol(key.c_str(), &end, 10);
        // The whole key must be a non-negative number: "1203" passes, "1203a" returns without a
        // notice. The empty test is needed because strtol gives 0 for an empty string and leaves
        // end on the terminator, which would pass as object 0.
        if (key.empty() || *end != '\0' || number < 0 || number > 2147483647L) return;
        const int objectKey = static_cast<int>(number);
        if (queue.type == HVRQueueInfo::kTypeBuilding) {
            HVRBuildingController* buildings = HVRBuildingController::getInstance();
            if (buildings->hasBuilding(objectKey)) buildings->getFunbuildById(objectKey).updateTime = finish;
        } else if (queue.type == 6) {
            auto& sciences = data->science.scienceMap;
            // Dropping the last two digits gives the science's map key: 210305 becomes 2103. If
            // the map has no such science, the notice below still goes out.
            auto science = sciences.find(objectKey / 100);
            if (science != sciences.end()) science->second.cdTime = finish;
        }
        post(notice::kCheckTime, Integer::create(objectKey));
        return;
    }
}

}  // namespace

// Logging comes before any check, here and in the other handlers, so logPendingPush also receives
// a null message.
void AlliacnePushSignRewardCount::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushSignRewardCount", message);
    counterPush(message, "allianceWageNum", player().allianceInfo.allianceWageNum,
                notice::kActivityDailyProgressRefresh);
}

void AlliacnePushDailyActRewardCount::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushDailyActRewardCount", message);
    counterPush(message, "allianceActiveRewardNum", player().allianceInfo.allianceActiveRewardNum,
                notice::kAllianceHelpNumChange);
}

void AlliacnePushDailyActGroupRewardCount::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushDailyActGroupRewardCount", message);
    counterPush(message, "allianceActiveGroupMissionNum", player().allianceInfo.allianceActiveGroupMissionNum,
                notice::kActivityDailyProgressRefresh);
}

void AlliacnePushDailycontrPresonCount::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushDailycontrPresonCount", message);
    counterPush(message, "allianceContributionNum", player().allianceInfo.allianceContributionNum,
                notice::kActivityDailyProgressRefresh);
}

void AlliacnePushDailycontrbutionPerson::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushDailycontrbutionPerson", message);
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRAllianceInfo& alliance = player().allianceInfo;
    readCount(params, "allianceCurrentContribution", alliance.allianceCurrentContribution);
    readCount(params, "allianceContributionRewardNum", alliance.allianceContributionRewardNum);
    // Both notices wait until both counts are read, so a listener to either one sees the pair up
    // to date.
    post(notice::kActivityDailyProgressRefresh);
    post(notice::kAllianceHelpNumChange);
}

void AlliacnePushHelpNew::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushHelpNew", message);
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRPlayerInfo& self = player();
    // Only requests by others are counted. AlliacnePushHelpUpdate takes one off again when such a
    // request is full.
    if (self.isInAlliance() && R::getString(params, "senderId") != self.uid) {
        ++self.allianceHelpCount;
        post(notice::kAllianceHelpNumChange);
    }
    post(notice::kAllianceNewHelp, params);
}

void AlliacnePushHelpUpdate::handleResponse(Dictionary* message) {
    logPendingPush("AlliacnePushHelpUpdate", message);
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRPlayerInfo& self = player();
    // The sender decides the path. The player's own request updates the queue; another member's
    // matters only once it is full: 9 of 10 changes nothing, 10 of 10 lowers the count by one.
    // Both numbers must be present for that.
    if (R::getString(params, "senderId") == self.uid) {
        ownHelpUpdated(params);
    } else if (R::hasNumber(params, "nowCount") && R::hasNumber(params, "maxCount") &&
               R::getInt(params, "nowCount") >= R::getInt(params, "maxCount")) {
        self.allianceHelpCount = std::max(0, self.allianceHelpCount - 1);
    }
    // Both notices go out on either path, even if the count stayed the same.
    post(notice::kAllianceHelpOneNum, params);
    post(notice::kAllianceHelpNumChange);
}

void AllianceJoinPush::handleResponse(Dictionary* message) {
    logPendingPush("AllianceJoinPush", message);
    Dictionary* params = paramsOf(message);
    Dictionary* alliance = params ? R::findDict(params, "alliance") : nullptr;
    if (!alliance) return;
    HVRPlayerInfo& self = player();
    // The record must be filled before setAllianceId, which takes its uid. The confirmation, the
    // social post and the chat data below read the name, abbreviation and rank from it too.
    self.allianceInfo.updateAllianceInfo(alliance);
    self.setAllianceId(self.allianceInfo.uid);
    if (auto* screen = HVRMainScreenSeam::current()) screen->saveSanBuQuStage(2);
    if (auto* notices = HVRNotices::current())
        notices->showAllianceConfirm(H::text("115024", {self.allianceInfo.name}), H::text("confirm"));
    if (self.isInAlliance()) HVRActivityController::getInstance()->facebookPostMethod("join_alliance", {self.allianceInfo.name});
    // Optional part: without "userforal" the sign-in fields keep their values, and the chat is
    // still told of the alliance.
    if (Dictionary* user = R::findDict(params, "userforal")) {
        R::readIfValue(user, "thismonthsigndays", self.thismonthsigndays);
        R::readIfNumber(user, "currentday", self.currentday);
        R::readIfValue(user, "alsignrewardlog", self.alsignrewardlog);
    }
    ChatServiceTarvel::setPlayerAllianceInfo(self.allianceInfo.abbr, self.allianceInfo.uid, self.allianceInfo.rank,
                                             self.isfirstJoin != 0);
}

void PushAllianceUpdate::handleResponse(Dictionary* message) {
    logPendingPush("PushAllianceUpdate", message);
    Dictionary* params = paramsOf(message);
    Dictionary* alliance = params ? R::findDict(params, "alliance") : nullptr;
    // The null test stays first because aboutOwnAlliance reads the section. Without the second
    // test, a push naming another alliance would overwrite the player's record.
    if (alliance && aboutOwnAlliance(alliance)) player().allianceInfo.updateAllianceInfo(alliance);
}

void AllianceLeavelPush::handleResponse(Dictionary* message) {
    logPendingPush("AllianceLeavelPush", message);
    if (!message) return;
    // "params" is not read, so a push without them still counts as leaving. The manager handles
    // the departure before the notice is shown.
    HVRAllianceManager::getInstance()->onLeaveSuccess(Bool::create(false));
    showCloseAllNotice("115098");
}

void AllianceDismissPush::handleResponse(Dictionary* message) {
    logPendingPush("AllianceDismissPush", message);
    if (!message) return;
    HVRAllianceManager::getInstance()->onLeaveSuccess(Bool::create(false));
    showCloseAllNotice("115097");
}

void PushAllianceLeaderTrans::handleResponse(Dictionary* message) {
    logPendingPush("PushAllianceLeaderTrans", message);
    Dictionary* params = paramsOf(message);
    Dictionary* alliance = params ? R::findDict(params, "alliance") : nullptr;
    if (!alliance || !aboutOwnAlliance(alliance)) return;
    HVRAllianceInfo& record = player().allianceInfo;
    // The keys are looked up with the spelling "learder"; correcting it here alone would stop them
    // from matching.
    R::readIfValue(alliance, "learderName", record.leaderName);
    R::readIfValue(alliance, "learderUid", record.leaderUid);
    R::readIfValue(alliance, "learderPic", record.leaderPic);
    R::readIfNumber(alliance, "learderPicVer", record.leaderPicVer);
    readCount(alliance, "curMember", record.curMember);
    // The player named as leader gets rank 5. A player who hands over leadership is not given a
    // lower rank here; PushPlayerAllianceRank can set it.
    if (R::hasValue(alliance, "learderUid") && R::getString(alliance, "learderUid") == player().uid) record.rank = 5;
}

void PushPlayerAllianceRank::handleResponse(Dictionary* message) {
    logPendingPush("PushPlayerAllianceRank", message);
    Dictionary* params = paramsOf(message);
    if (!params || !R::hasNumber(params, "rank")) return;
    const int rank = R::getInt(params, "rank");
    // A rank outside 1 to 5 is ignored, not clamped as the counts are: 6 leaves the old rank.
    if (rank >= 1 && rank <= 5) player().allianceInfo.rank = rank;
}

void PushAllianceScience::handleResponse(Dictionary* message) {
    logPendingPush("PushAllianceScience", message);
    if (Dictionary* params = paramsOf(message)) HVRScienceController::getInstance()->pushUpdateAllInfo(params);
}

void PushAllianceFightBulletin::handleResponse(Dictionary* message) { logPendingPush("PushAllianceFightBulletin", message); }

void AllianceShopPush::handleResponse(Dictionary* message) {
    logPendingPush("AllianceShopPush", message);
    Dictionary* params = paramsOf(message);
    if (!params) return;
    HVRPlayerInfo& self = player();
    // Drops a push for another alliance's shop, and one that arrives once the player is in no
    // alliance.
    if (!self.isInAlliance() || R::getString(params, "allianceId") != self.getAllianceId()) return;
    if (!R::hasNumber(params, "goodsId")) return;
    HVRToolController* tools = HVRToolController::getInstance();
    const int goodsId = R::getInt(params, "goodsId");
    // Must precede getToolInfoById, whose pointer is used unchecked. An unknown item also ends the
    // handler before the points are read.
    if (!tools->hasToolInfo(goodsId)) return;
    readCount(params, "num", tools->getToolInfoById(goodsId)->counter1);
    readCount(params, "alliancePoint", self.alliancePoint);
}

void AlliancePointPush::handleResponse(Dictionary* message) {
    logPendingPush("AlliancePointPush", message);
    // Writes the same field as AllianceShopPush, but without comparing alliance ids.
    if (Dictionary* params = paramsOf(message)) readCount(params, "alliancePoint", player().alliancePoint);
}

void AllianceEventPush::handleResponse(Dictionary* message) {
    logPendingPush("AllianceEventPush", message);
    Dictionary* params = paramsOf(message);
    if (!params) return;
    // Listeners are told only if putEvent returns true.
    if (HVRAllianceManager::getInstance()->putEvent(params)) post(notice::kAddAllianceEvent);
}
