#pragma once

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"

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

// True while no request is queued or waits for its answer.
inline bool netIdle() {
    HVRNetController* net = HVRNetController::shared();
    return net->getSentQueue().empty() && net->getRequestQueue().empty();
}

// True once no command of the name is queued or waits for its answer.
inline bool answered(const char* cmd) {
    HVRNetController* net = HVRNetController::shared();
    for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *queue)
            if (command->getCommand() == cmd) return false;
    return true;
}
