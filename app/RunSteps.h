#pragma once

// The frames of the main job's demonstrations. Game time bounds every wait: a demonstration may
// spend kServerWaitSeconds of game time in all waiting for what it asked of the server, and past
// that its waits give up at once; the commands left unanswered are named for its fault line. A waiting frame is
// paced by the other threads: it is stepped as soon as the Java client or the web client hands
// something to the main thread, or after at most kHandOverPace, so a reply ends its wait at once
// and a silent server costs a few hundred milliseconds a demonstration.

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

// The game time a demonstration may spend waiting on the server, all its waits together.
constexpr float kServerWaitSeconds = 3.0f;
// The longest a waiting frame waits for another thread's hand-over before it is stepped.
constexpr std::chrono::microseconds kHandOverPace{1500};

namespace runsteps {

// What the waits of the demonstration under way have spent and given up on.
struct DemonstrationWaits {
    float left = kServerWaitSeconds;                    ///< game seconds of waiting left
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

// Notes the demonstration's commands still unanswered when a wait gives up.
inline void noteUnanswered() {
    DemonstrationWaits& state = waits();
    for (CommandBase* command : inFlight())
        if (!holds(state.before, command) && !holds(state.reported, command)) state.reported.emplace_back(command);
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

// A demonstration (or another stretch of the run that waits on the server) begins: its waits have
// the whole budget again, and the commands in flight now are left to whoever sent them.
inline void beginServerWaits() {
    runsteps::DemonstrationWaits& state = runsteps::waits();
    state.left = kServerWaitSeconds;
    state.before.clear();
    state.reported.clear();
    for (CommandBase* command : runsteps::inFlight()) state.before.emplace_back(command);
}

namespace runsteps {

// One frame of a wait; paced, it first waits for another thread's hand-over. A frame in which a
// request of the demonstration is in flight draws from the demonstration's budget.
inline void frame(float interval, bool paced, bool onServer) {
    if (paced) awaitHandOver();
    engine::Director::getInstance()->mainLoop(interval);
    if (onServer) waits().left -= interval;
}

}  // namespace runsteps

// Steps frames until done() holds, for a reply or a push: each frame paced by the other threads'
// hand-overs, at most kServerWaitSeconds of game time, and the frames in which a request of the
// demonstration is in flight drawn from its budget. False when either ran out, the commands still
// unanswered noted (unansweredText).
template <typename Done>
bool stepUntil(float interval, Done done) {
    for (float spent = 0; !done(); spent += interval) {
        const bool onServer = !netIdle();
        if (spent >= kServerWaitSeconds || (onServer && runsteps::waits().left <= 0)) {
            runsteps::noteUnanswered();
            return false;
        }
        runsteps::frame(interval, true, onServer);
    }
    return true;
}

// Steps frames until done() holds, for what the frames themselves bring about (an animation's end,
// a timer, a spin), at most `seconds` of game time. A frame in which a request of the
// demonstration is in flight is paced and drawn from its budget while the budget lasts. False
// when the time ran out, the commands still unanswered noted.
template <typename Done>
bool stepWithin(float interval, float seconds, Done done) {
    for (float spent = 0; !done(); spent += interval) {
        if (spent >= seconds) {
            runsteps::noteUnanswered();
            return false;
        }
        const bool onServer = runsteps::waits().left > 0 && !netIdle();
        runsteps::frame(interval, onServer, onServer);
    }
    return true;
}

// Steps `count` frames, paced as stepWithin's.
inline void stepFrames(float interval, int count) {
    for (int i = 0; i < count; ++i) {
        const bool onServer = runsteps::waits().left > 0 && !netIdle();
        runsteps::frame(interval, onServer, onServer);
    }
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
