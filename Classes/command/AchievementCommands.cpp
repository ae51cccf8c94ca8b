/*
 * Sends the medal, achievement, score, affair and daily activity requests and applies their
 * replies to the game's state. Constructors put the request's parameters and keep the values the
 * reply handling needs again, such as an achievement's id or an affair's uid. On success the
 * handlers read optional parts of the reply, pass them to the controllers or the shared game data,
 * and in several cases then post a notification so that screens can redraw. Error handlers that
 * return null call nobody back; those that return a failure result reach the fail callback.
 */
#include "command/AchievementCommands.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "command/NetResult.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Listeners get the name alone, so the state they read must be updated before the call.
void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, nullptr); }

// "gold" when it is a non-empty text: the player's new gold.
void takeGold(Dictionary* params) {
    // Read as text first to tell an absent or empty amount from a real one: "0" passes and sets
    // the gold to 0, while an empty text leaves it as it was.
    const std::string gold = R::getString(params, "gold");
    if (gold.empty()) return;
    // The new amount goes through the main screen; when there is no current one, it is not applied
    // here.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateGold(R::getInt64(params, "gold"));
}

void takeShownMedal(Dictionary* params) {
    // The test is for the key, not for a non-empty text, so an empty "medal" replaces the shown
    // one too.
    if (R::has(params, "medal")) HVRGlobalData::shared()->medalId = R::getString(params, "medal");
}

}  // namespace

// --- medals and achievements ---

MedalSaveCommand::MedalSaveCommand(const std::string& medalId)
    : CommandBase("medal.save", kNoCheck), m_medalId(medalId) {
    putParam("medal", String::create(medalId));
}

// The reply is not read: the id kept from the request becomes the shown medal.
void MedalSaveCommand::onSuccess(Dictionary*) { HVRGlobalData::shared()->medalId = m_medalId; }

void AchieveGetCommand::onSuccess(Dictionary* params) {
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    achievements->setDataReady(true);
    achievements->updateAchievement(R::findArray(params, "list"));
    // A report to Google that was asked for earlier waits for this reply; it goes out only after
    // the list has been handed over.
    if (achievements->isReportPending()) achievements->postCompleteAchievementToGoogle();
}

void MedalInitCommand::onSuccess(Dictionary* params) {
    if (Array* medals = R::findArray(params, "medal")) HVRAchievementController::getInstance()->initMedalInfo(medals);
}

AchieveGetRewardCommand::AchieveGetRewardCommand(const std::string& achievementId)
    : CommandBase("achieve.reward", kNoCheck), m_id(achievementId) {
    putParam("id", String::create(achievementId));
}

void AchieveGetRewardCommand::onSuccess(Dictionary* params) {
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    if (Array* reward = R::findArray(params, "reward")) {
        HVRGCMRdController* flights = HVRGCMRdController::getInstance();
        // Only the flight is started here; the rewards are granted by retReward below, which also
        // returns the text for the hint.
        flights->flyToolReward(flights->getFlyArr(reward));
        const std::string text = HVRRewardController::getInstance()->retReward(reward, true);
        HVRCommonUtils::flyHint("", "", text, 1, 3.0f);
    }
    // Claimed by the id kept from the request, and done even when the reply has no "reward". Both
    // this and "next" come before the notification, so its listeners find the new state.
    achievements->markClaimed(m_id);
    if (Dictionary* next = R::findDict(params, "next")) achievements->updateAchievement(next, false);
    post(notice::kAchievementStateChange);
    achievements->updateMyMedalInfo();
    // Taken last, so the medal named by the server has the final word over anything the steps
    // above set.
    takeShownMedal(params);
}

// A refusal can still carry "medal", so the shown medal follows the server here as well. The null
// result means no callback.
NetResult* AchieveGetRewardCommand::onError(Dictionary* params) {
    showErrorText(params);
    takeShownMedal(params);
    return nullptr;
}

AchieveReceiveCommand::AchieveReceiveCommand(const std::string& achievementId)
    : CommandBase("achieve.receive", kNoCheck), m_id(achievementId) {
    putParam("id", String::create(achievementId));
}

// --- the activity score ---

NetResult* ActivityScoreBaseCommand::onError(Dictionary* params) {
    showRawError(params);
    return NetResult::createWithFail(params);
}

void ActivityEventCommand::onSuccess(Dictionary* params) {
    // "scoreAct" is optional: without it the current event stays, but the notification and the
    // success callback still follow, so a waiting screen is not left hanging.
    if (Dictionary* event = R::findDict(params, "scoreAct")) HVRActivityController::getInstance()->updateCurrentEvent(event);
    post(notice::kInitActivityEvent);
    callSuccess(NetResult::createWithSuccess(params));
}

// --- the city's defence ---

NetResult* AddDefenseCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", H::text(errorCode(params)), 2, 3.0f);
    return NetResult::createWithFail(params);
}

// --- the affairs ---

AffairDealCommand::AffairDealCommand(const std::string& uid) : CommandBase("affair.deal", kNoCheck), m_uid(uid) {
    putParam("uid", String::create(uid));
}

void AffairDealCommand::onSuccess(Dictionary* params) {
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    const int people = R::getInt(params, "people");
    // Milliseconds from the server become whole seconds before changeTime converts them: 1500999 /
    // 1000 gives 1500. The division is done in 64 bits and the result is clamped, because the
    // affair's time is held as an int.
    const int rewardTime = H::clampInt(HVRGlobalData::shared()->changeTime(R::getInt64(params, "rewardTime") / 1000));
    affairs->setPeople(people);
    affairs->refreshAffairRewardTime(m_uid, rewardTime);
    takeGold(params);
    if (Dictionary* added = R::findDict(params, "newAffairs")) {
        affairs->addAffairs(added);
        // Posted only when affairs joined the list; a reply without "newAffairs" changes the
        // people and the reward time without this notification.
        post(notice::kAffairNumChange);
    }
    if (Dictionary* queue = R::findDict(params, "queue")) HVRQueueController::getInstance()->addQueueInfo(queue, 0);
    if (Array* reward = R::findArray(params, "reward")) HVRRewardController::getInstance()->retReward(reward, true);
}

AffairRefreshCommand::AffairRefreshCommand(int mode, int type)
    : CommandBase("affair.refresh", kNoCheck), m_mode(mode), m_type(type) {
    putParam("type", Integer::create(type));
}

void AffairRefreshCommand::onSuccess(Dictionary* params) {
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    // The mode stays on the client, where it picks which affairs of the type to drop; the server
    // gets only the type. Dropping comes before adding, otherwise the removal could take the new
    // affairs too. Any other mode drops nothing and only adds.
    if (m_mode == 1) {
        affairs->removeUnDoAffairs(m_type);
    } else if (m_mode == 2) {
        affairs->removeAffairsWhenUseGold(m_type);
        // Gold is read in this mode alone, since it is the paid refresh.
        takeGold(params);
    }
    affairs->addAffairs(R::findArray(params, "affairs"));
    post(notice::kAffairNumChange);
    takeRefreshTime(params);
}

NetResult* AffairRefreshCommand::onError(Dictionary* params) {
    showErrorText(params);
    takeRefreshTime(params);
    return nullptr;
}

void AffairRefreshCommand::takeRefreshTime(Dictionary* params) const {
    // Called on success and on error. A reply without a time keeps the refresh time already set
    // for the type.
    if (R::getString(params, "time").empty()) return;
    // Milliseconds to seconds with the fraction cut off: 90500 gives 90.5 and then 90.
    HVRAffairsController::getInstance()->setRefreshTime(H::truncToInt(R::getDouble(params, "time") / 1000.0), m_type);
}

AffairRewardCommand::AffairRewardCommand(const std::string& uid, int kind)
    : CommandBase("affair.reward", kNoCheck), m_uid(uid), m_kind(kind) {
    putParam("uid", String::create(uid));
}

void AffairRewardCommand::onSuccess(Dictionary* params) {
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    if (Array* reward = R::findArray(params, "reward")) {
        const std::string text = HVRRewardController::getInstance()->retReward(reward, true);
        // The kind is known from the constructor and is not sent; it only chooses the title of the
        // hint.
        const std::string title = H::text(m_kind == 1 || m_kind == 2 ? "108206" : "108207");
        HVRCommonUtils::flyHint("quest_icon_0.png", title, text, 1, 3.0f);
    }
    // The uid is compared as text; claiming the affair "0" also sets the people back to 0.
    if (m_uid == "0") affairs->setPeople(0);
    // Removal and notification do not depend on "reward", so an affair claimed without one leaves
    // the list as well.
    affairs->removeAffair(m_uid);
    post(notice::kAffairNumChange);
}

// --- the daily activity ---

void DailyAcitveInitCmd::onSuccess(Dictionary* params) { HVRDailyActiveController::shared()->init(params); }

void DailyActiveRewardCmd::onRefused() { HVRDailyActiveController::shared()->updateBoxInfo(nullptr); }

NetResult* DailyActiveRewardCmd::onError(Dictionary* params) {
    // Recomputed before the error text, so the box is claimable again by the time the player reads
    // the refusal.
    HVRDailyActiveController::shared()->updateBoxInfo(nullptr);
    showErrorText(params);
    return nullptr;
}

void DailyActiveRewardCmd::onSuccess(Dictionary* params) {
    HVRDailyActiveController* daily = HVRDailyActiveController::shared();
    daily->updateBoxInfo(nullptr);
    if (Array* award = R::findArray(params, "award")) HVRGCMRdController::getInstance()->retReward2(award, true);
    daily->updateCurReward();
    // Second pass on purpose: the first ran before the claim was recorded, and updateCurReward has
    // since changed the current reward the box states depend on.
    daily->updateBoxInfo(nullptr);
    int& claimable = HVRGlobalData::shared()->playerInfo.allianceInfo.allianceActiveRewardNum;
    // A reference into the shared alliance data, lowered by one but never below zero: 3 becomes 2,
    // 0 stays 0. The notification follows so that listeners read the lowered count.
    claimable = claimable > 0 ? claimable - 1 : 0;
    post(notice::kAllianceHelpNumChange);
}
