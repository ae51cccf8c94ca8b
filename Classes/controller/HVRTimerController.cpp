/*
 * Once a second compares the time left of each open activity with four thresholds and announces a
 * crossing, through the set announcer or else as a notification. For each activity m_watches keeps
 * the end time and the seconds left at the previous check; a crossing is the step from above a
 * threshold to it or below. An activity that is not open loses its watch and starts afresh when it
 * opens.
 */
#include "controller/HVRTimerController.h"

#include <cmath>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

const char* const kScheduleKey = "HVRTimerController";
// Seconds left, in descending order: crossedThreshold keeps the last match, which must be the
// smallest threshold passed.
constexpr int kThresholds[] = {900, 600, 300, 59};

using HVRRecordHelpers::text;
// The announcements number their placeholders from 1.
using HVRRecordHelpers::textFromOne;

}  // namespace

HVRTimerController::HVRTimerController() {
    // Registered with this object as the target, which is how the destructor finds and removes it.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onEnterFrame(dt); }, this, 1.0f, false,
                                                      kScheduleKey);
}

HVRTimerController::~HVRTimerController() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void HVRTimerController::onEnterFrame(float) { checkWarTime(); }

int HVRTimerController::crossedThreshold(int type, double endTime, int seconds) {
    Watch& watch = m_watches[type];
    // A new countdown counts as seen one second before its first check.
    if (watch.endTime != endTime) {
        watch.endTime = endTime;
        // A first check at 900 seconds left compares 901 with 900 and announces 15 minutes; a
        // first check at 700 announces nothing, since 900 was passed before watching began.
        watch.lastSeconds = seconds + 1;
    }
    int previous = watch.lastSeconds;
    watch.lastSeconds = seconds;
    // Ticks can skip seconds (a slow frame, the background): announce the latest threshold passed.
    int crossed = 0;
    // A jump from 905 to 590 passes 900 and 600 and returns 600. A countdown already below zero
    // announces nothing.
    for (int threshold : kThresholds)
        if (previous > threshold && seconds <= threshold && seconds >= 0) crossed = threshold;
    return crossed;
}

void HVRTimerController::checkWarTime() {
    HVRWorldController* world = HVRWorldController::getInstance();
    double now = world->getTime();
    struct Watched {
        WorldActivityType type;
        // An activity without name keys gets one message holding just the amount; the others get
        // one message for each name.
        const char* nameKeys[3];
    } const watched[] = {{WORLD_ACT_THRONE, {nullptr}},
                         {WORLD_ACT_KING_BUILD_1, {"77003001"}},
                         {WORLD_ACT_KING_BUILD_2, {"77003002", "77003003", "77003004"}}};
    for (const Watched& w : watched) {
        auto it = world->activityTable.find(w.type);
        if (it == world->activityTable.end() || it->second.state != WORLD_ACTIVITY_OPEN) {
            m_watches.erase(w.type);
            continue;
        }
        // Part seconds are dropped: 60000 ms left gives 60 and 59999 ms gives 59, which crosses
        // the last threshold.
        int seconds = static_cast<int>(static_cast<int64_t>(std::floor(it->second.endTime - now)) / 1000);
        int threshold = crossedThreshold(w.type, it->second.endTime, seconds);
        if (threshold == 0) continue;
        bool lastMinute = threshold == 59;
        std::string key = lastMinute ? "110004" : "110003";
        // "110003" takes minutes, so 900 becomes "15"; the last-minute text takes seconds.
        std::string amount = lastMinute ? "59" : std::to_string(threshold / 60);
        if (!w.nameKeys[0]) {
            announce(now, textFromOne(key, {amount}));
            continue;
        }
        for (const char* nameKey : w.nameKeys)
            if (nameKey) announce(now, textFromOne(key, {text(nameKey), amount}));
    }
}

void HVRTimerController::showSystemNotice(int state) {
    if (state != WORLD_ACTIVITY_RUNNING) return;
    announce(HVRWorldController::getInstance()->getTime(), text("110095"));
}

void HVRTimerController::showSystemNotice(int kind, int state) {
    if (state != WORLD_ACTIVITY_RUNNING) return;
    // A kind outside 21 to 24 is still announced, with an empty name.
    const char* nameKey = kind == 21 ? "77003001" : kind == 22 ? "77003002" : kind == 23 ? "77003003"
                        : kind == 24 ? "77003004" : nullptr;
    announce(HVRWorldController::getInstance()->getTime(), textFromOne("110505", {nameKey ? text(nameKey) : std::string()}));
}

void HVRTimerController::announce(double now, const std::string& message) {
    if (m_announcer) {
        // The announcer's countdown ends 59 seconds from now; the notification below carries the
        // text alone.
        m_announcer(now + 59000, message);
        return;
    }
    // The system-update banner itself belongs to the hint cards.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSystemUpdateHint, String::create(message));
}
