#pragma once

#include <chrono>
#include <climits>
#include <functional>
#include <thread>

#include "Engine.h"

// What pumpUntil waits when no frame count is given: this many frames of game time, then up to
// this much wall time in frames that advance no game time.
inline constexpr int kPumpFrames = 600;
inline constexpr std::chrono::seconds kPumpAnswerPatience{30};
// The frame count that asks for the wait above.
inline constexpr int kUntilAnswered = -1;

// Steps the director by 1/60 s until done() holds, sleeping `pause` between frames so socket and
// worker threads get on; gives up after maxFrames frames or, when patience is set, that much wall
// time. True when done() held.
// Without a frame count (kUntilAnswered) it waits for what another thread answers (the Java
// client's socket, the development server, an HTTP worker): kPumpFrames frames of game time, then,
// still not done, it goes on running what those threads hand to the main thread in frames of no
// game time for up to kPumpAnswerPatience. A late answer on a loaded machine still arrives, and no
// game-time time-out fires meanwhile that a quick machine would not have reached. A given frame
// count is exact: what is waited for is then the game's own time.
inline bool pumpUntil(const std::function<bool()>& done, int maxFrames = kUntilAnswered,
                      std::chrono::milliseconds patience = std::chrono::milliseconds::zero(),
                      std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
    const bool untilAnswered = maxFrames == kUntilAnswered;
    if (untilAnswered) maxFrames = kPumpFrames;
    auto deadline = std::chrono::steady_clock::now() + patience;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        if (patience != std::chrono::milliseconds::zero() && std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1 / 60.f);
        std::this_thread::sleep_for(pause);
    }
    if (!untilAnswered || patience != std::chrono::milliseconds::zero()) return done();
    deadline = std::chrono::steady_clock::now() + kPumpAnswerPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(0);
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// Steps frames without waiting for anything, pausing as pumpUntil does (to let a wrong post show).
inline void pumpFrames(int frames) { pumpUntil([] { return false; }, frames); }

// Steps frames until done() holds, bounded only by a generous 20 s of wall time: for answers from
// worker threads (HTTP deliveries) whose frame count does not matter.
inline bool pumpUntilDelivered(const std::function<bool()>& done) {
    return pumpUntil(done, INT_MAX, std::chrono::seconds(20), std::chrono::milliseconds(2));
}
