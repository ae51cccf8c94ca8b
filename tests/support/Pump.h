#pragma once

#include <chrono>
#include <climits>
#include <functional>
#include <thread>

#include "Engine.h"

// Steps the director by 1/60 s until done() holds, sleeping `pause` between frames so socket and
// worker threads get on; gives up after maxFrames frames or, when patience is set, that much wall
// time. True when done() held.
inline bool pumpUntil(const std::function<bool()>& done, int maxFrames = 600,
                      std::chrono::milliseconds patience = std::chrono::milliseconds::zero(),
                      std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        if (patience != std::chrono::milliseconds::zero() && std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1 / 60.f);
        std::this_thread::sleep_for(pause);
    }
    return done();
}

// Steps frames without waiting for anything, pausing as pumpUntil does (to let a wrong post show).
inline void pumpFrames(int frames) { pumpUntil([] { return false; }, frames); }

// Steps frames until done() holds, bounded only by a generous 20 s of wall time: for answers from
// worker threads (HTTP deliveries) whose frame count does not matter.
inline bool pumpUntilDelivered(const std::function<bool()>& done) {
    return pumpUntil(done, INT_MAX, std::chrono::seconds(20), std::chrono::milliseconds(2));
}
