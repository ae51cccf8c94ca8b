/*
 * Keeps the client's copy of one exchange event: it sends the info and reward commands, turns
 * their replies into a level, a refresh time and a map of levels, and tells listeners by
 * notification. Both reply handlers hand the "activity" section to takeActivity, which rebuilds
 * the map from nothing, so a pointer obtained from infoOf should not be kept across replies. After
 * an exchange the refresh notice carries "1" when new event data was stored and "0" when there was
 * none.
 */
#include "controller/HVRAprilFoolActController.h"

#include <algorithm>

#include "Ext/HVREventNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

void postRefresh(const char* withData) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAprilFoolRefreshData,
                                                                        String::create(withData));
}

}  // namespace

AprilFoolInfo* AprilFoolInfo::create(const Dictionary* entry) {
    if (!entry) return nullptr;
    auto* info = new AprilFoolInfo();
    info->autorelease();
    R::readIfNumber(entry, "level", info->level);
    R::readIfNumber(entry, "needNum", info->needNum);
    info->needNum = std::max(0, info->needNum);
    info->rewardId = R::getString(entry, "rewardId");
    // An element that is no dictionary leaves reward null through the dynamic_cast.
    if (const Array* rewards = R::findArray(entry, "reward"))
        if (rewards->count() > 0) info->reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(0));
    return info;
}

// Copies field by field and leaves the Ref base with its reference count alone; a field added to
// the class must be added here too.
AprilFoolInfo& AprilFoolInfo::operator=(const AprilFoolInfo& other) {
    level = other.level;
    needNum = other.needNum;
    rewardId = other.rewardId;
    reward = other.reward;
    return *this;
}

void HVRAprilFoolActController::purge() {
    m_open = 0;
    refreshTime = 0;
    // -1 stays distinct from 0, the lowest level a reply can set.
    level = -1;
    rewardMap.clear();
}

void HVRAprilFoolActController::startExchangeData() { (new AprilFoolActCommand())->sendAndRelease(); }

void HVRAprilFoolActController::exchangeReward() {
    // Asks for the level after the last one exchanged: with level 2 the command carries 3. The
    // stored level moves on when the reply arrives, not here.
    auto* command = new AprilFoolRewardCommand(level + 1);
    command->setFailCallback(CallFuncO::create([](Ref*) { postRefresh("0"); }, nullptr));
    command->sendAndRelease();
}

AprilFoolInfo* HVRAprilFoolActController::infoOf(int levelNumber) const {
    const auto found = rewardMap.find(levelNumber);
    return found == rewardMap.end() ? nullptr : found->second.get();
}

void HVRAprilFoolActController::takeActivity(const Dictionary* activity) {
    if (R::hasNumber(activity, "refreshTime")) {
        // The division turns milliseconds into seconds, 1700000012345 into 1700000012; the value
        // is read as 64 bits because milliseconds overflow an int.
        const int64_t seconds = R::getInt64(activity, "refreshTime") / 1000;
        refreshTime = HVRRecordHelpers::clampInt(HVRGlobalData::shared()->changeTime(seconds));
    }
    // Levels missing from the new list must disappear, hence the clearing. Entries that are no
    // dictionary are skipped, and of two entries with the same level the later one stays.
    rewardMap.clear();
    for (Ref* object : *R::getArray(activity, "rewards"))
        if (AprilFoolInfo* info = AprilFoolInfo::create(dynamic_cast<Dictionary*>(object))) rewardMap[info->level] = info;
}

void HVRAprilFoolActController::parseData(Dictionary* params) {
    const Dictionary* activity = R::findDict(params, "activity");
    if (!activity) return;
    if (R::hasNumber(activity, "level")) level = std::max(0, R::getInt(activity, "level"));
    takeActivity(activity);
    // Posted last, so that a listener reading the controller finds the new level and map.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAprilFoolGenerateData);
}

void HVRAprilFoolActController::exchangeRewardBack(Dictionary* params) {
    if (R::hasNumber(params, "level")) level = std::max(0, R::getInt(params, "level"));
    if (const Array* rewards = R::findArray(params, "reward")) HVRGCMRdController::getInstance()->retReward2(rewards, true);
    if (R::hasNumber(params, "num")) HVRToolController::getInstance()->addTool(kTokenItem, std::max(0, R::getInt(params, "num")), "");
    const Dictionary* activity = R::findDict(params, "activity");
    if (!activity) {
        postRefresh("0");
        return;
    }
    // The section's own level overrides the one read from the top of the reply.
    if (R::hasNumber(activity, "level")) level = std::max(0, R::getInt(activity, "level"));
    // With the event closed, the level, rewards and tokens above still count, but the map and
    // refresh time stay as they are and no refresh notice goes out.
    if (!m_open) return;
    takeActivity(activity);
    postRefresh("1");
}
