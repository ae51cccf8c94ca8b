/*
 * Combines fixed activity and task definitions with the states the server sends. The constructor
 * fills both maps from the database once; replies and pushes then change the task records in
 * place, looked up by task id. onActInfo handles a full reply and also lists the tasks whose
 * window is open, while pushTaskComplete changes states and raises reward flags. Both end up
 * posting a refresh notification, so views read the maps again instead of receiving data.
 */
#include "controller/HVRCompTimeForPlayController.h"

#include <algorithm>

#include "Ext/HVREventNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// Converts server milliseconds to seconds, the unit onActInfo compares with: 1700000000000 becomes
// 1700000000. Negative values become 0.
double windowTime(const engine::Dictionary* d, const char* key) {
    const double seconds = R::getDouble(d, key) / 1000;
    return seconds > 0 ? seconds : 0;
}

// Turns "200;5|300;2;1|400;-3" into 5 of item "200" and 0 of item "400". The middle part has three
// pieces and is dropped, and a negative count is raised to 0. The pieces are swapped on storing
// because the struct holds the count first.
std::vector<_rewardItemIdCount> rewardsOf(const std::string& text) {
    std::vector<_rewardItemIdCount> rewards;
    for (const std::string& part : HVRRecordHelpers::split(text, "|")) {
        const std::vector<std::string> pieces = HVRRecordHelpers::split(part, ";");
        if (pieces.size() != 2) continue;
        rewards.push_back({std::max(0, HVRRecordHelpers::parseInt(pieces[1])), pieces[0]});
    }
    return rewards;
}

}  // namespace

HVRCompTimeForPlayController::HVRCompTimeForPlayController() {
    for (const auto& entry : *HVRRecordHelpers::dbGroup("deseno_activity")) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
        if (!item) continue;
        _CompTimeForPlayInfo info;
        info.id = R::getString(item, "id");
        info.activity_name = R::getString(item, "activity_name");
        info.activity_icon = R::getString(item, "activity_icon");
        info.activity_text = R::getString(item, "activity_text");
        // The order of the ids in the text is kept.
        info.taskIds = HVRRecordHelpers::split(R::getString(item, "task_id"), "|");
        // Keyed by the record's own "id" field, so a later record with the same id replaces the
        // earlier one.
        actInfoMap[info.id] = info;
    }
    for (const auto& entry : *HVRRecordHelpers::dbGroup("deseno_task")) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
        if (!item) continue;
        _taskInfo task;
        task.id = R::getString(item, "id");
        task.type = R::getInt(item, "type");
        // An id of "470013" gives index 3.
        task.index = HVRRecordHelpers::parseInt(task.id) % 10;
        task.des = R::getString(item, "des");
        task.para1 = R::getString(item, "para1");
        task.para2 = R::getString(item, "para2");
        task.para2Value = HVRRecordHelpers::parseInt(task.para2);
        task.rewards = rewardsOf(R::getString(item, "reward"));
        taskInfoMap[task.id] = task;
    }
}

// The pointer leads into the map itself. std::map does not move its elements on insertion, so it
// stays valid until that entry is erased or the controller is purged.
const _CompTimeForPlayInfo* HVRCompTimeForPlayController::getCompTimeForPlayInfo(const std::string& actId) const {
    auto found = actInfoMap.find(actId);
    return found == actInfoMap.end() ? nullptr : &found->second;
}

const std::vector<std::string>* HVRCompTimeForPlayController::getCompTimeForPlayActTask(const std::string& actId) const {
    const _CompTimeForPlayInfo* info = getCompTimeForPlayInfo(actId);
    return info ? &info->taskIds : nullptr;
}

// Not const on purpose of use: changeActInfo and pushTaskComplete write the server's values
// through the returned pointer.
_taskInfo* HVRCompTimeForPlayController::getCompTimeForPlayTaskInfoById(const std::string& taskId) {
    auto found = taskInfoMap.find(taskId);
    return found == taskInfoMap.end() ? nullptr : &found->second;
}

std::string HVRCompTimeForPlayController::getActIdByTaskId(const std::string& taskId) const {
    for (const auto& entry : actInfoMap) {
        const auto& ids = entry.second.taskIds;
        if (std::find(ids.begin(), ids.end(), taskId) != ids.end()) return entry.first;
    }
    return "";
}

std::string HVRCompTimeForPlayController::getParaValue(const std::string& taskId) const {
    auto found = taskInfoMap.find(taskId);
    if (found == taskInfoMap.end()) return "";
    const _taskInfo& task = found->second;
    if (task.type == 0) return std::to_string(HVRBuildingController::getInstance()->getMainCityLv());
    // For this type para1 holds the kind number, so a para1 of "3" yields the building power.
    if (task.type == 30) return std::to_string(getValueByType(HVRRecordHelpers::parseInt(task.para1)));
    return "";
}

int HVRCompTimeForPlayController::getValueByType(int kind) const {
    const HVRPlayerInfo& player = HVRRecordHelpers::ownPlayer();
    double value = 0;
    switch (kind) {
    case 0: value = player.getTotalPower(); break;
    case 1: value = player.playerPower; break;
    case 2: value = player.armyPower; break;
    case 3: value = player.buildingPower; break;
    case 4: value = player.sciencePower; break;
    case 5: value = player.fortPower; break;
    default: break;
    }
    return HVRRecordHelpers::truncToInt(value);
}

bool HVRCompTimeForPlayController::isHaveRward() const {
    for (const auto& flag : actRewardFlags)
        if (flag.second) return true;
    return false;
}

// Changes existing entries and adds none: an activity missing from actRewardFlags stays missing,
// and isHaveRward does not see it.
void HVRCompTimeForPlayController::setActIconIsReward(const std::string& actId, bool flag) {
    for (auto& entry : actRewardFlags)
        if (entry.first == actId) entry.second = flag;
}

// An activity without an entry counts as needing a request, so clearNeedRequestData makes every
// activity ask again.
bool HVRCompTimeForPlayController::isNeedRequestData(const std::string& actId) const {
    auto found = needRequestMap.find(actId);
    return found == needRequestMap.end() || found->second;
}

// The search keeps an id from being listed twice when the same activity is loaded again. This
// class removes no ids; that is left to users of getTaskTimer.
void HVRCompTimeForPlayController::setTaskTimer(const std::string& taskId) {
    if (taskId.empty() || std::find(taskTimer.begin(), taskTimer.end(), taskId) != taskTimer.end()) return;
    taskTimer.push_back(taskId);
}

void HVRCompTimeForPlayController::changeActInfo(const engine::Dictionary* d) {
    if (!d) return;
    for (engine::Ref* object : *R::getArray(d, "retSrr")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        // An element that is no dictionary ends the whole list, whereas an unknown task id below
        // skips just its own entry.
        if (!entry) break;
        _taskInfo* task = getCompTimeForPlayTaskInfoById(R::getString(entry, "taskId"));
        if (!task) continue;
        task->state = R::getInt(entry, "state");
        task->startTime = windowTime(entry, "startTime");
        task->stopTime = windowTime(entry, "stopTime");
        task->thisAsk = std::max(0, R::getInt(entry, "thisAsk"));
    }
    // Posted even if no entry matched a task; a null dictionary returns earlier and posts nothing.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPalyRefresh);
}

void HVRCompTimeForPlayController::onActInfo(const std::string& actId, const engine::Dictionary* params) {
    setIsNeedRequestData(actId, false);
    // Must run before the loop below, which reads the states and windows written here.
    changeActInfo(params);
    const double now = HVRGlobalData::shared()->getTimeStamp();
    if (const std::vector<std::string>* ids = getCompTimeForPlayActTask(actId)) {
        for (const std::string& id : *ids) {
            const _taskInfo* task = getCompTimeForPlayTaskInfoById(id);
            if (!task || task->state == kFinishedState || task->state == kClaimedState) continue;
            // The window includes its start and excludes its end: with 100 to 200, a time of 100
            // is listed and 200 is not. A stop time of 0 therefore never lists a task.
            if (task->startTime <= now && now < task->stopTime) setTaskTimer(id);
        }
    }
}

void HVRCompTimeForPlayController::pushTaskComplete(const engine::Dictionary* params) {
    for (engine::Ref* object : *R::getArray(params, "pushTask7DayArr")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) break;
        // A state that is no number is not applied.
        if (!R::hasNumber(entry, "state")) continue;
        const std::string taskId = R::getString(entry, "taskId");
        _taskInfo* task = getCompTimeForPlayTaskInfoById(taskId);
        if (!task) continue;
        task->state = R::getInt(entry, "state");
        setActIconIsReward(getActIdByTaskId(taskId), true);
    }
    // Both notices go out once, after the loop, so listeners find the whole push applied.
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->postNotification(notice::kCompTimeForPalyRefresh);
    center->postNotification(notice::kExcitingEventsAdCellRefresh);
}
