#include "controller/HVRGameController.h"

#include <cstdint>

#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

HVRGameController* g_gameController = nullptr;

constexpr int kSecondsPerDay = 86400;
constexpr float kMidnightRetryDelay = 3.0f;
const char* const kTickKey = "HVRGameController::onTime";
const char* const kMidnightKey = "HVRGameController::addMidnightObserver";

}  // namespace

HVRGameController* HVRGameController::getInstance() {
    if (!g_gameController) g_gameController = new HVRGameController();
    return g_gameController;
}

void HVRGameController::purgeData() {
    HVRGameController* old = g_gameController;
    g_gameController = nullptr;
    if (old) old->release();
}

HVRGameController::HVRGameController() {
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onTime(dt); }, this, 1.0f, false, kTickKey);
}

HVRGameController::~HVRGameController() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// --- time observers ---

void HVRGameController::addTimeObserver(TimeStampType type, Ref* target, SEL_TimeTick tick, SEL_TimeFinish finish,
                                        Ref* tickObject, Ref* finishObject) {
    if (timeObserverExisted(type, target)) return;
    TimeStampObserver observer(target, tick, finish, tickObject, finishObject);
    observer.setRegistration(m_nextRegistration++);
    m_registrations.insert(observer.getRegistration());
    // A multimap keeps equal keys in insertion order.
    m_timeObservers.emplace(type, observer);
    tablesChanged();
}

void HVRGameController::removeTimeObserver(TimeStampType type, Ref* target) {
    auto range = m_timeObservers.equal_range(type);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.getTarget() != target) continue;
        m_registrations.erase(it->second.getRegistration());
        m_timeObservers.erase(it);
        tablesChanged();
        return;
    }
}

bool HVRGameController::timeObserverExisted(TimeStampType type, Ref* target) const {
    auto range = m_timeObservers.equal_range(type);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.getTarget() == target) return true;
    return false;
}

void HVRGameController::tablesChanged() {
    ++m_observerVersion;
    m_snapshots.clear();
}

HVRGameController::Snapshot HVRGameController::snapshotOf(TimeStampType type) {
    auto& cached = m_snapshots[type];
    if (!cached) {
        auto list = std::make_shared<ObserverList>();
        auto range = m_timeObservers.equal_range(type);
        for (auto it = range.first; it != range.second; ++it) list->push_back(it->second);
        cached = std::move(list);
    }
    return Snapshot{cached, m_observerVersion};
}

bool HVRGameController::isRegistered(const TimeStampObserver& observer, unsigned int snapshotVersion) const {
    // Unchanged since the snapshot: everything in it is still registered.
    return snapshotVersion == m_observerVersion || m_registrations.count(observer.getRegistration()) != 0;
}

void HVRGameController::eraseRegistration(TimeStampType type, unsigned int registration) {
    auto range = m_timeObservers.equal_range(type);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.getRegistration() != registration) continue;
        m_registrations.erase(registration);
        m_timeObservers.erase(it);
        tablesChanged();
        return;
    }
}

// --- the tick ---

void HVRGameController::onTime(float) {
    int now = HVRGlobalData::shared()->getWorldTime();
    // The stamps as they are now: stamps put in by a callback wait for the next tick.
    const std::map<int, TimeStamp>& table = HVRGlobalData::shared()->timeStamps;
    std::vector<std::pair<int, TimeStamp>> stamps(table.begin(), table.end());
    for (const auto& [id, stamp] : stamps) {
        // Looked up afresh each time: a callback may have changed the table, or the game data.
        std::map<int, TimeStamp>& live = HVRGlobalData::shared()->timeStamps;
        auto it = live.find(id);
        if (it == live.end() || it->second != stamp) continue;  // removed or replaced since
        if (stamp.end <= 0) {
            live.erase(it);
            continue;
        }
        int64_t left = static_cast<int64_t>(stamp.end) - now;
        if (left >= 0) {
            timeStampTick(stamp, static_cast<int>(left));
            continue;
        }
        timeStampFinish(stamp);
        // Dropped unless a finish callback has put a new stamp under the same id.
        std::map<int, TimeStamp>& after = HVRGlobalData::shared()->timeStamps;
        auto done = after.find(id);
        if (done != after.end() && done->second == stamp) after.erase(done);
    }
}

void HVRGameController::timeStampTick(const TimeStamp& stamp, int secondsLeft) {
    Snapshot snapshot = snapshotOf(stamp.type);
    for (const TimeStampObserver& observer : *snapshot.observers) {
        if (!observer.getTarget() || !observer.getTimeTick()) continue;
        if (!isRegistered(observer, snapshot.version)) continue;
        observer.doTimeTick(secondsLeft);
    }
}

void HVRGameController::timeStampFinish(const TimeStamp& stamp) {
    Snapshot snapshot = snapshotOf(stamp.type);
    for (const TimeStampObserver& observer : *snapshot.observers) {
        if (!observer.getTarget() || !observer.getTimeFinish()) continue;
        if (!isRegistered(observer, snapshot.version)) continue;
        // Removed before the call, so the callback may register the target again.
        eraseRegistration(stamp.type, observer.getRegistration());
        observer.doTimeFinish();
    }
}

// --- end of day ---

void HVRGameController::addMidnightObserver(float) {
    int64_t now = HVRGlobalData::shared()->getWorldTime();
    int64_t day = now >= 0 ? now / kSecondsPerDay : -((-now + kSecondsPerDay - 1) / kSecondsPerDay);
    int end = static_cast<int>(day * kSecondsPerDay + kSecondsPerDay - 1);
    HVRGlobalData::shared()->timeStamps[1] = TimeStamp{TIME_STAMP_END_OF_DAY, end};
    addTimeObserver(TIME_STAMP_END_OF_DAY, this, nullptr, timefinish_selector(HVRGameController::midnightUpdate),
                    nullptr, nullptr);
}

void HVRGameController::midnightUpdate(Ref*) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->generalConfig.singleRndGenFreeNum = data->generalConfig.freeRecruitDaily;
    data->feedCount = 0;
    Director::getInstance()->getScheduler()->scheduleOnce([this](float dt) { addMidnightObserver(dt); }, this,
                                                          kMidnightRetryDelay, kMidnightKey);
}

// --- lifecycle ---

void HVRGameController::platformQuit() { quitGame(nullptr); }

void HVRGameController::quitGame(Ref*) {
    ++m_quitRequests;
    JniHelper::callStaticVoidMethod("org/fernwick/hvr/Jni", "finishGame");
    Director::getInstance()->stopAnimation();
}
