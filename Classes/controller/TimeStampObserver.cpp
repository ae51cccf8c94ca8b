/*
 * Passes a timer's ticks and its finish to the target's member functions, skipping unset ones.
 */
#include "controller/TimeStampObserver.h"

void TimeStampObserver::doTimeTick(int secondsLeft) const {
    if (m_target && m_tick && secondsLeft >= 0) (m_target->*m_tick)(m_tickObject, secondsLeft);
}

void TimeStampObserver::doTimeFinish() const {
    if (m_target && m_finish) (m_target->*m_finish)(m_finishObject);
}
