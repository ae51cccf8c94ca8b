#pragma once

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Engine.h"
#include "controller/TimeStampObserver.h"
#include "model/TimeStamp.h"

// The one-second game tick and the game's connection and lifecycle services.
//
// The tick walks the game data's time-stamp table once a second and tells the observers of each
// stamp's type how many seconds are left; when a stamp has run out their finish callbacks run
// (once) and the stamp is dropped. Callbacks may add or remove stamps and observers: the walk goes
// over the tables as they were when it began, skips what was removed since, and leaves what was
// added for the next tick.
class HVRGameController : public engine::Ref {
public:
    static HVRGameController* getInstance();
    // Destroys the singleton and its tick; the next getInstance() starts afresh (a new director's
    // scheduler, in tests).
    static void purgeData();
    ~HVRGameController() override;

    // --- time observers ---
    // Registers after the observers of the same type; nothing when the target observes the type.
    void addTimeObserver(TimeStampType type, engine::Ref* target, SEL_TimeTick tick, SEL_TimeFinish finish,
                         engine::Ref* tickObject, engine::Ref* finishObject);
    void removeTimeObserver(TimeStampType type, engine::Ref* target);
    bool timeObserverExisted(TimeStampType type, engine::Ref* target) const;
    int timeObserverCount() const { return static_cast<int>(m_timeObservers.size()); }

    // The tick, every 1 s from the controller's creation.
    void onTime(float dt);
    // The observers of the stamp's type with a target and a tick callback, in order.
    void timeStampTick(const TimeStamp& stamp, int secondsLeft);
    // The observers of the stamp's type with a target and a finish callback, in order; each is
    // removed (finish observers are one-shot). The others stay.
    void timeStampFinish(const TimeStamp& stamp);

    // Puts stamp 1 at the end of the server day (23:59:59 UTC of the world clock's day) and
    // observes it with midnightUpdate.
    void addMidnightObserver(float dt);
    // The end of the day: resets the lord's daily values and, 3 s later, watches the next day.
    void midnightUpdate(engine::Ref* object);

    // --- lifecycle ---
    // The channel's own quit flow ("uc_ad" and "360").
    void platformQuit();
    // Quits: tells the Java side to finish and ends the engine.
    void quitGame(engine::Ref* sender);
    int quitRequests() const { return m_quitRequests; }

private:
    using ObserverList = std::vector<TimeStampObserver>;
    struct Snapshot {
        std::shared_ptr<const ObserverList> observers;
        unsigned int version;  ///< m_observerVersion when it was taken
    };

    HVRGameController();
    // The observers of a type as they are now; walkers keep it while callbacks change the table.
    Snapshot snapshotOf(TimeStampType type);
    bool isRegistered(const TimeStampObserver& observer, unsigned int snapshotVersion) const;
    void eraseRegistration(TimeStampType type, unsigned int registration);
    void tablesChanged();

    // Observers by type; one type keeps its registration order.
    std::multimap<TimeStampType, TimeStampObserver> m_timeObservers;
    std::unordered_set<unsigned int> m_registrations;  ///< the registrations in m_timeObservers
    unsigned int m_nextRegistration = 1;
    unsigned int m_observerVersion = 0;  ///< counts changes of the observer table
    std::map<TimeStampType, std::shared_ptr<const ObserverList>> m_snapshots;  ///< per type, at the current version
    int m_quitRequests = 0;
};
