/*
 * Keeps tracking data in memory: events, timings and screen changes are appended to lists that the
 * accessors at the end hand out by reference. The shared tracker object holds the working state
 * (category, current screen, running timings, pending screen change), while the lists live in a
 * separate static. The shorter sendEvent forms fill in the current category and end in the
 * four-argument one. A timing runs from startTiming to an endTiming with the same three texts, and
 * a delayed screen change comes back through the scheduler into changeScreen.
 */
#include "Ext/HVRGATrackingController.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRClock.h"
#include "platform/Director.h"
#include "platform/Scheduler.h"

namespace {

struct Records {
    std::vector<std::string> events;
    std::vector<HVRGATrackingController::Event> categoryEvents;
    std::vector<HVRGATrackingController::Timing> timings;
    std::vector<std::string> endedTimings;
    // Every name passed to changeScreen, while reportedScreens holds those that got past its
    // checks.
    std::vector<std::string> changedScreens;
    std::vector<std::string> reportedScreens;
    std::string server;
    std::string changedServer;
};

Records& records() {
    static Records kept;
    return kept;
}

// Each delayed change gets its own key, so one can be unscheduled without touching another.
std::string screenRunKey(int run) { return "HVRGATracking.screen." + std::to_string(run); }

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

HVRGATrackingController* HVRGATrackingController::getInstance() {
    // Created on first use and never deleted, so the scheduler can hold it as a target for as long
    // as the game runs.
    static HVRGATrackingController* tracker = new HVRGATrackingController();
    return tracker;
}

void HVRGATrackingController::changeScreen(const std::string& name, bool keep) {
    // Recorded before the checks: with screen events on, two calls in a row with a new name "A"
    // add two entries here but one to reportedScreens.
    records().changedScreens.push_back(name);
    if (!HVRCommonUtils::isGaEvent(kScreenEvent)) return;
    HVRGATrackingController* tracker = getInstance();
    if (name.empty() || name == kNoScreen || name == tracker->m_currentScreen) return;
    // A direct change cancels the delayed one still waiting, which would otherwise replace the
    // newer screen. The delayed call passes keep as true, since it is itself the run that is
    // firing.
    if (!keep && tracker->m_pendingScreenRun > 0) scheduler()->unschedule(screenRunKey(tracker->m_pendingScreenRun), tracker);
    tracker->m_pendingScreenRun = 0;
    tracker->m_currentScreen = name;
    doChangeScreen();
}

void HVRGATrackingController::delayChangeScreen(const std::string& name, float) {
    HVRGATrackingController* tracker = getInstance();
    const int run = ++tracker->m_lastScreenRun;
    // The name is captured by value because the lambda outlives this call. The delay is fixed at 0
    // and the float argument is ignored.
    scheduler()->scheduleOnce([name](float) { changeScreen(name, true); }, tracker, 0.0f, screenRunKey(run));
    tracker->m_pendingScreenRun = run;
}

void HVRGATrackingController::doChangeScreen() { records().reportedScreens.push_back(getInstance()->m_currentScreen); }

void HVRGATrackingController::setCategory(const std::string& name) { getInstance()->m_category = name; }

void HVRGATrackingController::resetCategory() { getInstance()->m_category = kDefaultCategory; }

void HVRGATrackingController::sendEvent(const std::string& action) {
    // This list gets the actions of the one-argument form alone; categoryEvents gets the events of
    // all forms.
    records().events.push_back(action);
    sendEvent(getInstance()->m_category, action, "", 0);
}

void HVRGATrackingController::sendEvent(const std::string& action, const std::string& label) {
    sendEvent(getInstance()->m_category, action, label, 0);
}

void HVRGATrackingController::sendEvent(const std::string& action, const std::string& label, int64_t value) {
    sendEvent(getInstance()->m_category, action, label, value);
}

void HVRGATrackingController::sendEvent(const std::string& category, const std::string& action,
                                        const std::string& label, int64_t value) {
    records().categoryEvents.push_back({category, action, label, value});
}

std::string HVRGATrackingController::timingKey(const std::string& category, const std::string& name,
                                               const std::string& label) {
    return category + kKeySeparator + name + kKeySeparator + label;
}

void HVRGATrackingController::startTiming(const std::string& category, const std::string& name,
                                          const std::string& label) {
    // emplace leaves an existing entry alone, so a repeated start does not restart the clock:
    // started at 1000, again at 1500 and ended at 1800, the timing is 800 ms.
    getInstance()->m_timings.emplace(timingKey(category, name, label), HVRClock::deviceMilliseconds());
}

void HVRGATrackingController::endTiming(const std::string& category, const std::string& name,
                                        const std::string& label) {
    auto& timings = getInstance()->m_timings;
    const auto found = timings.find(timingKey(category, name, label));
    // An end without a matching start records nothing.
    if (found == timings.end()) return;
    const int64_t elapsed = HVRClock::deviceMilliseconds() - found->second;
    // Removed once read, so the same three texts can be timed afresh and a second end is ignored.
    timings.erase(found);
    sendTiming(category, elapsed, name, label);
}

void HVRGATrackingController::sendTiming(const std::string& category, int64_t milliseconds, const std::string& name,
                                         const std::string& label) {
    records().timings.push_back({category, milliseconds, name, label});
    records().endedTimings.push_back(category + "/" + name + "/" + label);
}

void HVRGATrackingController::initUserServer(const std::string& server) { records().server = server; }

void HVRGATrackingController::changeUserServer(const std::string& server) { records().changedServer = server; }

const std::vector<std::string>& HVRGATrackingController::sentEvents() { return records().events; }
const std::vector<HVRGATrackingController::Event>& HVRGATrackingController::sentCategoryEvents() {
    return records().categoryEvents;
}
const std::vector<HVRGATrackingController::Timing>& HVRGATrackingController::sentTimings() { return records().timings; }
const std::vector<std::string>& HVRGATrackingController::endedTimings() { return records().endedTimings; }
const std::vector<std::string>& HVRGATrackingController::changedScreens() { return records().changedScreens; }
const std::vector<std::string>& HVRGATrackingController::reportedScreens() { return records().reportedScreens; }
const std::string& HVRGATrackingController::userServer() { return records().server; }
const std::string& HVRGATrackingController::changedUserServer() { return records().changedServer; }
