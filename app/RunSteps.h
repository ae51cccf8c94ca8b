#pragma once

#include <chrono>
#include <thread>

#include "Engine.h"

// Steps frames until done() holds, for at most 5 s of wall time (the replies come from the
// development server's thread, whatever the frames' game time). False when the time ran out.
template <typename Done>
bool stepUntil(float interval, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
