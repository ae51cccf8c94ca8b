/*
 * Keeps the state of the event and moves it between server and screens. A startGet... or
 * startExchange call sends a command, and the matching end... method takes the reply, corrects its
 * numbers, stores them in the public fields and then posts a notice, so that listeners find the
 * new values in place. Errors inside a log-in or exchange reply are shown as a hint and change
 * nothing, while a failed request is reported by number through failNotice. The phase is worked
 * out from the stored times whenever checkActState is asked.
 */
#include "controller/ChristmasActController.h"

#include <algorithm>

#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PlayerCityCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The names serve both as reply keys and as keys of phaseTimes, so they must match the strings
// given to phaseTime.
constexpr const char* kPhaseKeys[] = {"entireStartPreviewTime", "snowBallStartPreviewTime", "snowBallStartTime",
                                      "snowBallEndTime",        "checkInStartTime",         "checkInEndTime",
                                      "sockStartTime",          "sockEndTime",              "entireEndPreviewTime"};

HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }

void errorHint(const std::string& code) { HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(code), 0); }

void giveRewards(const Dictionary* params) {
    Array* rewards = R::findArray(params, "reward");
    if (!rewards) return;
    // The rewards are credited by retReward; the text it returns is only for the hint, and an
    // empty one shows none.
    const std::string shown = HVRRewardController::getInstance()->retReward(rewards, true);
    if (!shown.empty()) HVRCommonUtils::flyHint("", "", shown, 1);
}

// The fail callback of a request: "christmas.request.fail" with the request's number.
CallFuncO* failNotice(ChristmasActController::RequestFail request) {
    return CallFuncO::create([request](Ref*) { center()->postNotification(notice::kChristmasRequestFail, Integer::create(request)); },
                             nullptr);
}

template <typename Command>
void sendWithFailNotice(Command* command, ChristmasActController::RequestFail request) {
    // The callback has to be set first: sendAndRelease gives up this side's hold on the command,
    // which must not be touched afterwards.
    command->setFailCallback(failNotice(request));
    command->sendAndRelease();
}

// Gives a list of its own with the same entry objects in it, and an empty list for null, so the
// reward maps never hold a null array made here.
Array* copyOf(const Array* list) {
    Array* copy = Array::create();
    if (list)
        for (Ref* entry : *list) copy->addObject(entry);
    return copy;
}

}  // namespace

// Takes away whatever is still scheduled for this object, so the scheduler cannot call it after it
// is gone.
ChristmasActController::~ChristmasActController() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// --- requests ---

void ChristmasActController::startGetActTime() { (new ChristmasActTimeCommand())->sendAndRelease(); }

void ChristmasActController::startGetLogin14Day() {
    // Cleared before sending, so days from an earlier reply are not shown as current while this
    // one is awaited or if it fails.
    loginRewardMap.clear();
    sendWithFailNotice(new ChristmasLogin14Command(), kFailLoginInfo);
}

void ChristmasActController::startGetLogin14RD() { sendWithFailNotice(new ChristmasLogin14CheckInCommand(), kFailCheckIn); }

void ChristmasActController::startGetExchangeData(int type) {
    sendWithFailNotice(new ChristmasExchangeInitCommand(type), kFailExchangeInit);
}

void ChristmasActController::startGetSnowActData(int kind) {
    // The reply does not carry the kind, so endGetSnowActData reads it from here. There is one
    // slot: a later request replaces the kind of an earlier one.
    snowRequestKind = kind;
    auto* command = new SnowBallActivityGetCommand();
    if (kind == 1) command->setFailCallback(failNotice(kFailSnowData));
    command->sendAndRelease();
}

void ChristmasActController::startExchange(int level) { sendWithFailNotice(new ChristmasExchangeCommand(level), kFailExchange); }

// --- replies ---

void ChristmasActController::endGetActTime(const Dictionary* params) {
    // A key missing from the reply leaves the time stored earlier as it was.
    for (const char* key : kPhaseKeys)
        if (R::has(params, key)) phaseTimes[key] = HVRRecordHelpers::worldTimeFromMs(R::getInt64(params, key));
}

void ChristmasActController::endGetSnowActData(const Dictionary* d) {
    // Reads a number that may not be negative: a sent -3 becomes 0, and a missing key leaves the
    // field alone.
    auto count = [d](const char* key, int& field) {
        if (R::readIfPresent(d, key, field)) field = std::max(0, field);
    };
    count("goldCostRecover", goldCostRecover);
    count("maxThrowCount", maxThrowCount);
    if (const Dictionary* snowBall = R::findDict(d, "snowBall")) {
        if (R::readIfPresent(snowBall, "todayThrowCount", todayThrowCount)) todayThrowCount = std::max(0, todayThrowCount);
        // A level is 1 to 5 (0 only until the first reply).
        if (R::readIfPresent(snowBall, "curLevel", curLevel)) curLevel = std::min(5, std::max(1, curLevel));
    }
    R::readIfPresent(d, "refreshTime", snowRefreshTime);
    count("goldThrowMultiply", goldThrowMultiply);
    count("goldCostThrow", goldCostThrow);
    count("resourceType", resourceType);
    count("resourceNum", resourceNum);
    R::readIfPresent(d, "free", free);
    HVRGlobalData* data = HVRGlobalData::shared();
    if (const Dictionary* resource = R::findDict(d, "resource")) {
        HVRCommonUtils::resourceChange(resource);
        auto take = [resource](const char* key, int& amount) {
            if (R::has(resource, key)) amount = std::max(0, R::getInt(resource, key));
        };
        // Runs after resourceChange, so the amounts raised to at least 0 are the ones that remain.
        // A resource not named in the reply is left as it is here.
        take("wood", data->resources.wood);
        take("iron", data->resources.iron);
        take("stone", data->resources.stone);
        take("food", data->resources.food);
        center()->postNotification(notice::kCityResourcesUpdate);
    }
    // Without this test a reply that has no gold value could be taken as a balance and overwrite
    // the player's gold.
    if (R::hasNumber(d, "remainGold")) {
        remainGold = std::max(0, R::getInt(d, "remainGold"));
        HVRCommonUtils::goldChange(remainGold);
        data->playerInfo.setGold(remainGold);
        center()->postNotification(notice::kCityResourcesUpdate);
    }
    R::readIfPresent(d, "m_exp", m_exp);
    if (const Array* exps = R::findArray(d, "expArr")) {
        for (size_t k = 0; k < expArr.size(); ++k) {
            // Reads from the far end: 10, 20, 30, 40, 50 is stored as 50, 40, 30, 20, 10. With
            // only three values sent, the first two slots keep their old content and the other
            // three take the third, second and first value.
            const size_t entry = expArr.size() - 1 - k;
            if (entry < exps->count()) expArr[k] = R::toInt(exps->objectAtIndex(entry));
        }
    }
    center()->postNotification(notice::kChristmasSnowEnd);
    // The extra notice answers a kind-1 request only, and the kind is then set back to 0 so that a
    // later reply does not repeat it.
    if (snowRequestKind == 1) center()->postNotification(notice::kChristmasDataInit, Integer::create(2));
    snowRequestKind = 0;
}

void ChristmasActController::endGetLogin14Day(const Dictionary* d) {
    if (!d) return;
    loginCurrentDay = std::max(0, R::getInt(d, "currentDay"));
    loginIsValid = R::getInt(d, "isValid");
    dayChanged = false;
    for (Ref* object : *R::getArray(d, "loginReward")) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        // An entry that is no dictionary ends the reading; the days stored before it stay.
        if (!entry) break;
        loginRewardMap[R::getInt(entry, "day")] = copyOf(R::findArray(entry, "reward"));
    }
}

void ChristmasActController::endGetLogin14RD(const Dictionary* d) {
    if (R::has(d, "errorCode")) {
        errorHint(R::getString(d, "errorCode"));
        return;
    }
    // The day is held between 0 and 14, so a sent 17 is stored and posted as 14.
    loginCurrentDay = std::max(0, std::min(R::getInt(d, "day"), kLoginDays));
    giveRewards(d);
    loginIsValid = 1;
    center()->postNotification(notice::kChristmasLoginRdEnd, Integer::create(loginCurrentDay));
}

void ChristmasActController::takeSocks(const Dictionary* sock) {
    socksMap.clear();
    if (R::has(sock, "refreshTime")) sockRefreshTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(sock, "refreshTime"));
    sockLevel = std::max(0, R::getInt(sock, "level"));
    for (Ref* object : *R::getArray(sock, "rewards")) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) break;
        auto* info = new SocksExInfo();
        info->level = R::getInt(entry, "level");
        info->needNum = std::max(0, R::getInt(entry, "needNum"));
        info->rewardId = R::getString(entry, "rewardId");
        info->reward = copyOf(R::findArray(entry, "reward"));
        // The map takes its own reference, so the release below drops the one from new and leaves
        // the map as owner. Clearing the map or storing the same level again then frees the old
        // record.
        socksMap[info->level] = info;
        info->release();
    }
}

void ChristmasActController::endGetExchangeData(const Dictionary* d, int type) {
    if (const Dictionary* sock = R::findDict(d, "sock")) takeSocks(sock);
    // The old history goes even when the reply brings none. Only type 1 posts the notice, which
    // lets endExchange reuse this method and post once itself.
    sockHistory.clear();
    R::readIfValue(d, "history", sockHistory);
    if (type == 1) center()->postNotification(notice::kChristmasScoksExchange);
}

void ChristmasActController::endExchange(const Dictionary* d, int sentLevel) {
    if (R::has(d, "errorCode")) {
        errorHint(R::getString(d, "errorCode"));
        return;
    }
    // The socks leave on the server's word only.
    auto sent = socksMap.find(sentLevel);
    // The price must be read before endGetExchangeData below, because takeSocks clears this map.
    // Holding 30 with a need of 12 leaves 18; holding 5 leaves 0, never a negative count.
    if (sent != socksMap.end() && sent->second) {
        HVRToolInfo* socks = HVRToolController::getInstance()->getToolInfoById(kSocksItemId);
        if (socks) socks->setCNT(std::max(0, socks->getCNT() - sent->second->needNum));
    }
    // When a "sock" section is present too, takeSocks runs after this and its level is the one
    // that stays.
    if (R::has(d, "level")) sockLevel = std::max(0, R::getInt(d, "level"));
    if (R::findDict(d, "sock")) endGetExchangeData(d, 0);
    giveRewards(d);
    center()->postNotification(notice::kChristmasScoksExchange);
}

void ChristmasActController::pushSocksMsg(const Dictionary* params) {
    if (!R::hasValue(params, "msg")) return;
    sockHistory += "|" + R::getString(params, "msg");
    // Only the last messages stay: whole leading entries go.
    auto entries = [this] {
        // Counts entries whether or not the text starts with a separator: "a|b" and "|a|b" are
        // both two. A message that itself contains "|" counts as several.
        const size_t separators = static_cast<size_t>(std::count(sockHistory.begin(), sockHistory.end(), '|'));
        return separators + (!sockHistory.empty() && sockHistory[0] != '|' ? 1 : 0);
    };
    // Each round cuts up to the next separator, turning "a|b|c" into "|b|c" and that into "|c".
    // The search starts at 1 when a separator leads, or it would find that one and cut nothing. As
    // the count is above the limit, a further separator is always there to find.
    for (size_t count = entries(); count > kSockHistoryLimit; --count)
        sockHistory.erase(0, sockHistory.find('|', sockHistory[0] == '|' ? 1 : 0));
}

// --- queries ---

int ChristmasActController::phaseTime(const std::string& key) const {
    // An unknown key reads 0 and is not added to the map.
    auto found = phaseTimes.find(key);
    return found == phaseTimes.end() ? 0 : found->second;
}

int ChristmasActController::checkActState() const {
    // The tests run in order and the first time still ahead decides, so a later test relies on the
    // earlier ones having passed. With no times loaded each reads 0, and a positive clock falls
    // through to 7.
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (now < phaseTime("entireStartPreviewTime")) return 1;
    if (now < phaseTime("checkInStartTime")) return 2;
    if (now < phaseTime("snowBallStartPreviewTime")) return 3;
    if (now < phaseTime("snowBallStartTime")) return 4;
    if (now < phaseTime("entireEndPreviewTime")) return 5;
    // Reached once the end preview time has come: 6 holds until the check-in end time, and 7
    // starts exactly at it.
    return now >= phaseTime("checkInEndTime") ? 7 : 6;
}
