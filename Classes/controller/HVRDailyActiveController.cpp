/*
 * Keeps the daily tasks, the points they earn and the reward boxes those points open. A request
 * empties the old state, and the reply runs through init, which builds tasks, then points, then
 * boxes, each step using the one before. Box states are derived from m_activePoints and
 * m_curReward, so updateBoxInfo has to follow a change of either. The list view gets its ids from
 * the sort methods, which also refresh the locked and new marks on the tasks, and a tap on a task
 * ends in goActTarget.
 */
#include "controller/HVRDailyActiveController.h"

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "command/AchievementCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr double kDaySeconds = 86400;
constexpr int kOwnCitySceneId = 1;

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, nullptr); }

// The dictionaries of a list in order, up to its first element that is not one.
template <typename F>
void eachRecord(Array* records, F&& apply) {
    if (!records) return;
    for (Ref* element : *records) {
        auto* record = dynamic_cast<Dictionary*>(element);
        // An element that is no dictionary ends the walk; the records after it are not applied.
        if (!record) return;
        apply(record);
    }
}

}  // namespace

// --- loading ---

void HVRDailyActiveController::getDataFormServer() {
    // With the feature closed, nothing is cleared and nothing is sent.
    if (m_openFlag != 1) return;
    m_items.clear();
    m_boxes.clear();
    m_activePoints = 0;
    m_tomorrowTime = HVRGlobalData::shared()->tomorrowTime;
    m_hasUnlockItem = false;
    // Stays false until init has processed a reply.
    m_hasInit = false;
    m_curReward = 0;
    (new DailyAcitveInitCmd())->sendAndRelease();
}

void HVRDailyActiveController::init(Dictionary* params) {
    m_tomorrowTime = HVRGlobalData::shared()->tomorrowTime;
    initItemInfo(R::findArray(params, "dailyQuest"));
    // The order matters: points are summed from the tasks just loaded, and the box states at the
    // end need the points, m_curReward and the boxes themselves.
    updateActivePoint();
    m_curReward = std::max(0, R::getInt(params, "curReward"));
    initBoxInfo(R::findArray(params, "rewardList"));
    updateBoxInfo(nullptr);
    m_hasInit = true;
    post(notice::kDailyQuestInit);
    post(notice::kActivityDayRefresh);
}

void HVRDailyActiveController::initItemInfo(Array* records) {
    m_items.clear();
    // Every database task is created first, so a task the server does not mention still exists
    // with its definition.
    for (const Dictionary::Entry& entry : *H::dbGroup("daily_quest")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        m_items[entry.first].initData(item);
    }
    eachRecord(records, [this](Dictionary* record) { updateItemInfo(R::getString(record, "id"), record, false); });
}

void HVRDailyActiveController::updateItemInfo(const std::string& id, Dictionary* record, bool fromPush) {
    if (id.empty()) return;
    auto found = m_items.find(id);
    if (found == m_items.end()) {
        // Only ids of the database become tasks.
        Dictionary* item = H::dbItem(id);
        // The record found must carry the requested id; otherwise an unknown id would become a
        // task without a definition.
        if (R::getString(item, "id") != id) return;
        found = m_items.emplace(id, HVRDailyActItemInfo()).first;
        found->second.initData(item);
    }
    found->second.updateData(record, fromPush);
}

void HVRDailyActiveController::initBoxInfo(Array* boxes) {
    eachRecord(boxes, [this](Dictionary* record) {
        const int point = R::getInt(record, "point");
        // The point value is the box's key. Values of 0 or less are ignored, and for a repeated
        // value the first record wins.
        if (point <= 0 || m_boxes.count(point)) return;
        HVRDailyActBoxInfo* box = HVRDailyActBoxInfo::create();
        box->info = Array::create();
        box->updateData(record);
        m_boxes[point] = box;
    });
}

// Sums times multiplied by points over the shown tasks: 3 times 10 plus 1 times 20 gives 50. The
// sum runs in 64 bits so that large server values do not overflow before the clamp to int.
void HVRDailyActiveController::updateActivePoint() {
    int64_t points = 0;
    for (const auto& [id, task] : m_items)
        if (task.show) points += static_cast<int64_t>(task.times) * task.point;
    m_activePoints = H::clampInt(std::max<int64_t>(0, points));
}

// States are 0 for not reached, 1 for claimable and 2 for claimed. Boxes are visited by rising
// point, and the lowest reached, unclaimed one becomes claimable, so rewards are taken in order.
// With boxes at 20, 40 and 60, m_curReward 20 and 65 points, 20 gets state 2 and 40 gets state 1;
// the loop stops there, and 60 keeps the state it had.
void HVRDailyActiveController::updateBoxInfo(Dictionary*) {
    for (auto& [point, box] : m_boxes) {
        box->state = 0;
        if (m_curReward >= point) {
            box->state = 2;
        } else if (point <= m_activePoints) {
            box->state = 1;
            break;
        }
    }
    post(notice::kDailyQuestBoxInit);
}

// Starts the next day locally, without a request: the deadline moves on by 86400 seconds, and
// definitions and visibility stay.
void HVRDailyActiveController::resetAllData() {
    m_tomorrowTime += kDaySeconds;
    m_activePoints = 0;
    m_preActPoint = 0;
    for (auto& [id, task] : m_items) {
        task.num = 0;
        task.times = 0;
        task.hasCom = false;
    }
    m_curReward = 0;
    // Runs after points and m_curReward are zeroed. As box points are above 0, every box falls
    // back to state 0.
    updateBoxInfo(nullptr);
    post(notice::kDailyQuestInit);
}

void HVRDailyActiveController::getBoxReward(const std::string& point) {
    HVRDailyActBoxInfo* box = getBox(H::parseInt(point));
    if (!box) return;
    // The box shows as claimed before the server answers. m_curReward is left alone here, so the
    // next updateBoxInfo works the state out again from that value.
    box->state = 2;
    // Stored before the command goes out, so the claimed box's point is known from then on.
    m_pendingRewardPoint = box->point;
    (new DailyActiveRewardCmd())->sendAndRelease();
}

// --- queries ---

bool HVRDailyActiveController::canGetReward() const {
    if (m_openFlag != 1) return false;
    for (const auto& [point, box] : m_boxes)
        if (box->state == 1) return true;
    return false;
}

bool HVRDailyActiveController::needShow() const {
    if (m_openFlag != 1) return false;
    // Tasks still locked by the building level count as well, since the level is not compared
    // here.
    for (const auto& [id, task] : m_items)
        if (task.show && !task.hasCom) return true;
    return false;
}

// The map is ordered by point, so its last key is the highest box threshold.
int HVRDailyActiveController::getTotalPoint() const { return m_boxes.empty() ? 0 : m_boxes.rbegin()->first; }

HVRDailyActItemInfo* HVRDailyActiveController::getItem(const std::string& id) {
    auto found = m_items.find(id);
    return found != m_items.end() ? &found->second : nullptr;
}

HVRDailyActBoxInfo* HVRDailyActiveController::getBox(int point) const {
    auto found = m_boxes.find(point);
    return found != m_boxes.end() ? found->second.get() : nullptr;
}

// --- display order ---

float HVRDailyActiveController::ratio(const std::string& id) const {
    auto found = m_items.find(id);
    // A task without a required count would divide by zero, so it ranks as not started.
    if (found == m_items.end() || found->second.totalTimes == 0) return 0.0f;
    return static_cast<float>(found->second.times) / static_cast<float>(found->second.totalTimes);
}

// Sorts by falling progress. The ratios are worked out once and swapped along with their ids. Ties
// do not keep their order: a, b, c with 0.2, 0.5, 0.5 end as c, b, a, because a is swapped
// directly with c. An empty list never reaches n - 1, which would wrap around.
void HVRDailyActiveController::sortArray(std::vector<std::string>& ids) const {
    const size_t n = ids.size();
    std::vector<float> ratios(n);
    for (size_t i = 0; i < n; ++i) ratios[i] = ratio(ids[i]);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = n - 1; j > i; --j) {
            if (ratios[i] < ratios[j]) {
                std::swap(ids[i], ids[j]);
                std::swap(ratios[i], ratios[j]);
            }
        }
    }
}

// Splits the shown tasks into four groups and joins them: open ones first, then finished, then
// locked. It rewrites locked and isNew on every task, so marks from an earlier call do not linger.
std::vector<std::string> HVRDailyActiveController::getSortItemArr() {
    const int level = HVRBuildingController::getInstance()->getMainCityLv(true);
    std::vector<std::string> locked, fresh, waiting, old;
    for (auto& [id, task] : m_items) {
        task.locked = false;
        task.isNew = false;
        if (!task.show) continue;
        // A task with accept1 10 is locked at level 9 and open at level 10.
        if (level < task.accept1) {
            task.locked = true;
            locked.push_back(id);
        } else if (!task.hasCom) {
            waiting.push_back(id);
        } else if (task.justCompleted) {
            fresh.push_back(id);
        } else {
            old.push_back(id);
        }
    }
    std::vector<std::string> result;
    // After an unlock, the tasks whose required level is exactly the current one lead the list,
    // marked as new. Just completed tasks take precedence: if there are some, the other branch
    // puts them first and marks nothing as new.
    if (m_hasUnlockItem && fresh.empty()) {
        std::vector<std::string> rest;
        for (const std::string& id : waiting) {
            HVRDailyActItemInfo& task = m_items[id];
            if (task.accept1 == level) {
                task.isNew = true;
                result.push_back(id);
            } else {
                rest.push_back(id);
            }
        }
        // Only the remaining tasks are sorted by progress; the new ones keep the order of m_items.
        sortArray(rest);
        result.insert(result.end(), rest.begin(), rest.end());
    } else {
        result = fresh;
        sortArray(waiting);
        result.insert(result.end(), waiting.begin(), waiting.end());
    }
    result.insert(result.end(), old.begin(), old.end());
    result.insert(result.end(), locked.begin(), locked.end());
    return result;
}

// Uses up the unlock: the following call falls back to the ordinary order and clears the new
// marks.
std::vector<std::string> HVRDailyActiveController::takeSortItemArr() {
    std::vector<std::string> result = getSortItemArr();
    m_hasUnlockItem = false;
    return result;
}

// --- the go action ---

void HVRDailyActiveController::goActTarget(const std::string& id) {
    HVRDailyActItemInfo* task = id.empty() ? nullptr : getItem(id);
    if (!task) return;
    const int go = H::parseInt(task->go);
    const bool inOwnCity = HVRSceneController::getInstance()->getCurrentSceneId() == kOwnCitySceneId;
    // A seam can also belong to a visited city, so it is used only when the current scene is the
    // player's own.
    HVRCitySeam* city = inOwnCity ? HVRCitySeam::current() : nullptr;
    switch (task->gotype) {
        case 1: {
            if (!city) return;
            // A key below 1 is treated as no such building, and the player gets a text hint
            // instead of a camera move.
            const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(go, 999);
            if (key >= 1) city->onMoveToBuildAndPlay(key, false);
            else HVRCommonUtils::flyHint("", "", H::text("133250"), 0, 3.0f);
            return;
        }
        case 2:
        case 3:
            // These two kinds go through the main screen and do not depend on the own city being
            // shown.
            if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->onMoveAndPlay(go);
            return;
        case 4:
            if (city) city->onMoveToActBuildingAndPlay(go, false);
            return;
        default:
            return;
    }
}
