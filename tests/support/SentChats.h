#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "support/Pump.h"

// The chat messages the game sent: the texts and channels (0 kingdom, 2 alliance) of the
// "chat.country" and "al.msg" commands, oldest first.
using SentChat = std::pair<std::string, int>;

inline int chatChannelOf(const std::string& cmd) { return cmd == "chat.country" ? 0 : (cmd == "al.msg" ? 2 : -1); }

// Of the commands the network controller still holds (a session without a connection keeps them
// all), the handed-over ones first.
inline std::vector<SentChat> queuedChats() {
    std::vector<SentChat> chats;
    HVRNetController* net = HVRNetController::shared();
    for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *queue) {
            const int channel = chatChannelOf(command->getCommand());
            if (channel >= 0) chats.emplace_back(HVRDictReader::getString(command->getData(), "msg"), channel);
        }
    return chats;
}

// Of the frames a server received.
inline std::vector<SentChat> chatsOf(const std::vector<nlohmann::json>& frames) {
    std::vector<SentChat> chats;
    for (const nlohmann::json& frame : frames) {
        const int channel = chatChannelOf(frame.value("cmd", std::string()));
        if (channel < 0) continue;
        const nlohmann::json params = frame.value("params", nlohmann::json::object());
        chats.emplace_back(params.value("msg", std::string()), channel);
    }
    return chats;
}

// Of the frames the server received, once no chat command waits in the network controller any
// more (frames are stepped until then).
template <typename Server>
std::vector<SentChat> serverChats(const Server& server) {
    pumpUntil([] { return queuedChats().empty(); });
    return chatsOf(server.received());
}
