#pragma once

#include <chrono>

#include "Engine.h"

namespace jvmbench {

// The host records every network call; the record is dropped now and then so it does not grow.
inline void forgetHostRecord() {
    engine::JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
}

// Director steps by the real time since the previous step, so that the session's timers and
// watchdogs see the time the sockets take (a busy loop of 1/60 s steps would fire the connect
// watchdog at once).
class RealTimeStepper {
public:
    void step() {
        const Clock::time_point now = Clock::now();
        const float dt = std::chrono::duration<float>(now - m_last).count();
        m_last = now;
        engine::Director::getInstance()->mainLoop(dt > 0 ? dt : 1e-6f);
    }
    // The next step counts from now.
    void restart() { m_last = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_last = Clock::now();
};

// One director step by the real time since the previous one (one stepper for the process).
inline void stepRealTime() {
    static RealTimeStepper stepper;
    stepper.step();
}

// Steps the director until done() holds or the seconds of real time are over; true when it held.
template <typename Done>
bool pumpUntil(const Done& done, double seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        stepRealTime();
    }
    return true;
}

}  // namespace jvmbench
