/*
 * Applies pushed event, quest and reward messages to the controllers and the shared player data. A
 * handler unwraps the message with paramsOf, reads the part it needs through HVRDictReader and
 * passes it on; some then post a notification so that views refresh. The helpers in the unnamed
 * namespace hold the reading rules that several handlers share. AffairsPush and LeagueAffairsPush
 * leave the null check of the message to addAffairs.
 */
#include "command/EventPushes.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The message's "params"; an empty dictionary when it has none of the dictionary kind.
Dictionary* paramsOf(Dictionary* message) { return R::getDict(message, "params"); }

// Milliseconds as whole seconds; 0 for a time of 0 or less, or one that is no number.
int secondsOf(const Dictionary* dict, const char* key) {
    // A caller cannot tell a missing time from a real 0: a missing key, a text such as "abc" and
    // -5 all give 0, while 90000 gives 90.
    if (!R::hasNumber(dict, key)) return 0;
    const int64_t ms = R::getInt64(dict, key);
    return ms <= 0 ? 0 : H::secondsFromMs(ms);
}

// Calls apply for each dictionary of the list, up to the first entry that is none.
template <typename Apply>
void eachDict(const Array* list, Apply apply) {
    if (!list) return;
    for (Ref* element : *list) {
        auto* dict = dynamic_cast<Dictionary*>(element);
        // This ends the whole walk instead of skipping one entry. With a dictionary, a string and
        // a dictionary, the first is applied and stays applied, and the third is never reached.
        if (!dict) return;
        apply(dict);
    }
}

// The affairs of a push's "affairs" list; null, with nothing added, for no message or no list.
HVRAffairsController* addAffairs(const Dictionary* message, Dictionary* params) {
    // Both callers run paramsOf before any null check, so a null message is caught here, and the
    // null returned stops them from changing the controller.
    Array* affairs = message ? R::findArray(params, "affairs") : nullptr;
    if (!affairs) return nullptr;
    HVRAffairsController* controller = HVRAffairsController::getInstance();
    controller->addAffairs(affairs);
    return controller;
}

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

void QuestDataPush::handleResponse(Dictionary* message) {
    if (!message) return;
    HVRTaskController::getInstance()->updateTask(R::findArray(paramsOf(message), "task"));
}

// The route "achieve.push" ends here without effect; achievements change through
// AchieveCompletePush.
void AchievementPush::handleResponse(Dictionary*) {}

void AchieveCompletePush::handleResponse(Dictionary* message) {
    if (!message) return;
    HVRAchievementController::getInstance()->updateAchievement(R::findArray(paramsOf(message), "achieve"));
}

void DailyActivePush::handleResponse(Dictionary* message) {
    if (!message) return;
    HVRDailyActiveController* daily = HVRDailyActiveController::shared();
    if (daily->getDailyActiveOpenFlag() != 1) return;
    eachDict(R::findArray(paramsOf(message), "quest"), [daily](Dictionary* quest) {
        // A quest without an id is skipped and the walk goes on, unlike an entry that is no
        // dictionary.
        if (R::hasValue(quest, "id")) daily->updateItemInfo(R::getString(quest, "id"), quest, true);
    });
    // Points and boxes are updated once, after the quests, so they can build on the new quest
    // state; this happens even when the push lists no quest.
    daily->updateActivePoint();
    daily->updateBoxInfo(nullptr);
}

void ActivityPush::handleResponse(Dictionary* message) {
    if (!message) return;
    HVRActivityController::getInstance()->addActivity(paramsOf(message));
}

void ActivityScorePush::handleResponse(Dictionary* message) {
    if (!message) return;
    Dictionary* event = R::findDict(paramsOf(message), "scoreAct");
    if (!event) return;
    HVRActivityController::getInstance()->updateCurrentEvent(event);
    post(notice::kUpdateActivityEvent);
}

void WorldActivityPush::handleResponse(Dictionary* message) {
    if (!message) return;
    HVRWorldController::getInstance()->updateWorldActivityTime(paramsOf(message));
}

void AffairsPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    HVRAffairsController* controller = addAffairs(message, params);
    const Dictionary* value = R::findDict(params, "affairsValue");
    // The affairs were already added above, so they stay even without "affairsValue". The other
    // way round, "affairsValue" without an "affairs" list is ignored.
    if (!controller || !value) return;
    if (R::hasNumber(value, "people")) controller->setPeople(R::getInt(value, "people"));
    // A missing "people" or "reward" keeps the old value, but the refresh time is always set and
    // becomes 0 when "time" is missing.
    controller->setRefreshTime(secondsOf(value, "time"), 1);
    if (R::hasValue(value, "reward")) controller->reward = R::getString(value, "reward");
}

void LeagueAffairsPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf(message);
    HVRAffairsController* controller = addAffairs(message, params);
    if (!controller) return;
    controller->setRefreshTime(secondsOf(params, "league"), 2);
    HVRQueueController::getInstance()->initQueueData(params);
}

void CompTimeForPlayPush::handleResponse(Dictionary* message) {
    if (!message) return;
    HVRCompTimeForPlayController::getInstance()->pushTaskComplete(paramsOf(message));
}

void HVRNextDayRewardPush::handleResponse(Dictionary* message) {
    if (!message) return;
    Dictionary* params = paramsOf(message);
    if (!R::hasNumber(params, "ndr")) return;
    const int64_t ndr = R::getInt64(params, "ndr");
    if (ndr <= 1) return;
    // The division drops the remainder and the added 1 makes up for it: 5000 and 5999 both give 6,
    // and 2, the smallest value let through, gives 1. The stored number is thus never 0.
    HVRGlobalData::shared()->playerInfo.ndr = H::clampInt(ndr / 1000 + 1);
    post(notice::kRepayInfoInit);
}

void ChristmasPush::handleResponse(Dictionary* message) {
    if (!message) return;
    ChristmasActController::getInstance()->pushSocksMsg(paramsOf(message));
}
