#pragma once

#include "Engine.h"
#include "model/TimeStamp.h"

// Member functions the game tick calls: with the tick object and the seconds left, and with the
// finish object when the stamp has run out.
using SEL_TimeTick = void (engine::Ref::*)(engine::Ref*, int);
using SEL_TimeFinish = void (engine::Ref::*)(engine::Ref*);
#define timetick_selector(_SELECTOR) static_cast<SEL_TimeTick>(&_SELECTOR)
#define timefinish_selector(_SELECTOR) static_cast<SEL_TimeFinish>(&_SELECTOR)

// One registration with the game tick, copied by value into the game controller's table. Neither
// the target nor the objects are retained: an observer removes itself before it goes.
class TimeStampObserver : public engine::Ref {
public:
    TimeStampObserver(engine::Ref* target, SEL_TimeTick tick, SEL_TimeFinish finish, engine::Ref* tickObject,
                      engine::Ref* finishObject)
        : m_target(target), m_tick(tick), m_finish(finish), m_tickObject(tickObject), m_finishObject(finishObject) {}
    TimeStampObserver(const TimeStampObserver&) = default;
    TimeStampObserver& operator=(const TimeStampObserver&) = default;
    ~TimeStampObserver() override = default;

    virtual engine::Ref* getTarget() const { return m_target; }
    virtual SEL_TimeTick getTimeTick() const { return m_tick; }
    virtual SEL_TimeFinish getTimeFinish() const { return m_finish; }
    virtual engine::Ref* getObjectTick() const { return m_tickObject; }
    virtual engine::Ref* getObjectFinish() const { return m_finishObject; }

    // The tick callback with (tick object, seconds left), when there is a target, a callback and
    // the seconds are not negative.
    void doTimeTick(int secondsLeft) const {
        if (m_target && m_tick && secondsLeft >= 0) (m_target->*m_tick)(m_tickObject, secondsLeft);
    }
    // The finish callback with the finish object, when there is a target and a callback.
    void doTimeFinish() const {
        if (m_target && m_finish) (m_target->*m_finish)(m_finishObject);
    }

    // Told apart from a later registration of the same target (set by the game controller).
    unsigned int getRegistration() const { return m_registration; }
    void setRegistration(unsigned int registration) { m_registration = registration; }

private:
    engine::Ref* m_target;
    SEL_TimeTick m_tick;
    SEL_TimeFinish m_finish;
    engine::Ref* m_tickObject;
    engine::Ref* m_finishObject;
    unsigned int m_registration = 0;
};
