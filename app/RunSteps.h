#pragma once

// The frames of the main job's demonstrations. Game time bounds every wait: a wait for what a
// demonstration asked of the server gives up after kServerWaitSeconds of game time, and once one
// of its waits has given up on a request, its later waits on the server give up at once (the
// server is not answering it); the commands left unanswered are named for its fault line. A
// waiting frame is paced by the other threads: it is stepped as soon as the Java client or the web
// client hands something to the main thread, or after at most kHandOverPace, so a reply ends its
// wait at once and a silent server costs a few hundred milliseconds a demonstration.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"

// The game time one wait on the server may take.
constexpr float kServerWaitSeconds = 3.0f;
// The longest a waiting frame waits for another thread's hand-over before it is stepped.
constexpr std::chrono::microseconds kHandOverPace{1500};

namespace runsteps {

// What the waits of the demonstration under way have given up on.
struct DemonstrationWaits {
    bool gaveUp = false;                                ///< a wait gave up with a request in flight
    std::vector<HVRSafeObject<CommandBase>> before;     ///< in flight when it began: not its own
    std::vector<HVRSafeObject<CommandBase>> reported;   ///< noted unanswered by a wait
};

inline DemonstrationWaits& waits() {
    static DemonstrationWaits state;
    return state;
}

// Every command queued or waiting for its answer.
inline std::vector<CommandBase*> inFlight() {
    HVRNetController* net = HVRNetController::shared();
    std::vector<CommandBase*> commands;
    for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *queue) commands.push_back(command.get());
    return commands;
}

inline bool holds(const std::vector<HVRSafeObject<CommandBase>>& list, const CommandBase* command) {
    for (const auto& held : list)
        if (held.get() == command) return true;
    return false;
}

// A wait gives up: the demonstration's commands still unanswered are noted, and with any of them
// its later waits on the server give up at once.
inline void giveUp() {
    DemonstrationWaits& state = waits();
    for (CommandBase* command : inFlight()) {
        if (holds(state.before, command)) continue;
        state.gaveUp = true;
        if (!holds(state.reported, command)) state.reported.emplace_back(command);
    }
}

}  // namespace runsteps

// Up to kHandOverPace for another thread to hand work to the main thread; at once when some waits.
inline void awaitHandOver() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto until = std::chrono::steady_clock::now() + kHandOverPace;
    while (scheduler->mainThreadQueueSize() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// True while no request of the demonstration under way is queued or waits for its answer.
inline bool netIdle() {
    for (CommandBase* command : runsteps::inFlight())
        if (!runsteps::holds(runsteps::waits().before, command)) return false;
    return true;
}

// True once no command of the name that the demonstration under way sent is queued or waits for
// its answer.
inline bool answered(const char* cmd) {
    for (CommandBase* command : runsteps::inFlight())
        if (command->getCommand() == cmd && !runsteps::holds(runsteps::waits().before, command)) return false;
    return true;
}

// The commands of the demonstration under way that a wait gave up on, each name once in the order
// they were noted: "\"a\", \"b\" not answered within 3 s of game time"; empty when none.
inline std::string unansweredText() {
    std::vector<std::string> names;
    for (const auto& command : runsteps::waits().reported)
        if (std::find(names.begin(), names.end(), command->getCommand()) == names.end()) names.push_back(command->getCommand());
    if (names.empty()) return std::string();
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "\"" : ", \"") + name + "\"";
    char within[64];
    std::snprintf(within, sizeof within, " not answered within %.0f s of game time", static_cast<double>(kServerWaitSeconds));
    return text + within;
}

// A demonstration (or another stretch of the run that waits on the server) begins: nothing given
// up yet, and the commands in flight now are left to whoever sent them.
inline void beginServerWaits() {
    runsteps::DemonstrationWaits& state = runsteps::waits();
    state.gaveUp = false;
    state.before.clear();
    state.reported.clear();
    for (CommandBase* command : runsteps::inFlight()) state.before.emplace_back(command);
}

// Steps frames until done() holds, for a reply or a push: each frame paced by the other threads'
// hand-overs, at most kServerWaitSeconds of game time, at once when the demonstration has given up
// on the server and still has a request in flight. False when it gave up (giveUp).
template <typename Done>
bool stepUntil(float interval, Done done) {
    for (float spent = 0; !done(); spent += interval) {
        if (spent >= kServerWaitSeconds || (runsteps::waits().gaveUp && !netIdle())) {
            runsteps::giveUp();
            return false;
        }
        awaitHandOver();
        engine::Director::getInstance()->mainLoop(interval);
    }
    return true;
}

// One frame, paced while a request of the demonstration is in flight and it has not given up on
// the server.
inline void stepFrame(float interval) {
    if (!runsteps::waits().gaveUp && !netIdle()) awaitHandOver();
    engine::Director::getInstance()->mainLoop(interval);
}

// Steps frames until done() holds, for what the frames themselves bring about (an animation's end,
// a timer, a spin), at most `seconds` of game time, each frame as stepFrame's. False when the time
// ran out (giveUp).
template <typename Done>
bool stepWithin(float interval, float seconds, Done done) {
    for (float spent = 0; !done(); spent += interval) {
        if (spent >= seconds) {
            runsteps::giveUp();
            return false;
        }
        stepFrame(interval);
    }
    return true;
}

// Steps `count` frames, each as stepFrame's.
inline void stepFrames(float interval, int count) {
    for (int i = 0; i < count; ++i) stepFrame(interval);
}

// Steps three frames (what they send goes out), then until no request of the demonstration waits for
// its answer. False when the wait gave up.
inline bool settle(float interval) {
    int frames = 0;
    return stepUntil(interval, [&frames] { return frames++ >= 3 && netIdle(); });
}

// How many frames of the command the server has received.
inline size_t framesOf(const DevServer& server, const std::string& cmd) {
    size_t count = 0;
    for (const nlohmann::json& frame : server.received()) count += frame.value("cmd", std::string()) == cmd;
    return count;
}

// The parameters of the command's last frame, without its base time; {} when none came.
inline nlohmann::json lastParams(const DevServer& server, const std::string& cmd) {
    nlohmann::json params = nlohmann::json::object();
    for (const nlohmann::json& frame : server.received())
        if (frame.value("cmd", std::string()) == cmd && frame.contains("params") && frame["params"].is_object())
            params = frame["params"];
    params.erase("cmdBaseTime");
    return params;
}
