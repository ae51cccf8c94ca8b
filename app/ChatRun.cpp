// The main job's chat: a scripted history page of 15 kingdom messages ("chat.get", the newest first
// as the server sends them) with the chat line it leaves, the list's size and whether older
// history may exist; the "chat.country" frame the server received for one sent message; and the
// "/roll" text on a fixed random source. One line; every record of the page with --verbose.

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRChatCMDController.h"
#include "command/CommandBase.h"
#include "controller/HVRChatController.h"
#include "controller/HVRNetController.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

bool waitFor(const std::function<bool()>& done, float interval) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        Director::getInstance()->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

std::string labelText(Label* label) { return label ? label->getString() : std::string(); }

}  // namespace

void runChat(DevServer& server, float interval, bool verbose) {
    HVRChatController* chat = HVRChatController::getInstance();
    nlohmann::json page = nlohmann::json::array();
    for (int seq = 15; seq >= 1; --seq)
        page.push_back({{"type", "0"}, {"seqId", std::to_string(seq)}, {"senderName", "Keeper" + std::to_string(seq)},
                        {"msg", "watch post " + std::to_string(seq)}, {"time", std::to_string(1700000000000LL + seq)}});
    server.setReply("chat.get", {{"msg", page}});
    const size_t before = chat->kingdomMessages.size();
    chat->sendRequestChat(0);
    waitFor([] { return answered("chat.get"); }, interval);
    // A server of its own (one listening on the port already) answers with its own page.
    const bool arrived = chat->kingdomMessages.size() >= before + 15;
    HVRGameUI* screen = HVRGameUI::getInstance();
    screen->changeChatChannel(0);
    if (verbose)
        for (const HVRChatInfo& record : chat->kingdomMessages)
            std::printf("chat: kingdom record seq %d from %s: \"%s\"\n", record.seqId, record.senderName.c_str(),
                        record.msg.c_str());
    std::string line = std::string("chat: history page ") + (arrived ? "of 15" : "not scripted") + ", chat line \"" +
                       labelText(screen->m_playername.get()) + " " + labelText(screen->m_messageText.get()) + "\", " +
                       std::to_string(chat->kingdomMessages.size()) + " held, older history " +
                       (chat->kingdomHasMore ? "may exist" : "none");

    // One message sent: the frame as this process's server received it.
    chat->sendCountryChat("Hello, kingdom!", 0);
    waitFor([] { return answered("chat.country"); }, interval);
    nlohmann::json frame;
    for (const nlohmann::json& received : server.received())
        if (received.value("cmd", std::string()) == "chat.country") frame = received;
    if (frame.is_object() && frame.contains("params")) frame["params"].erase("cmdBaseTime");
    line += "; sent " + (frame.is_object() ? frame.dump() : std::string("(not seen by this process's server)"));

    // The roll on a source that always answers 41.
    HVRChatCMDController* commands = HVRChatCMDController::getInstance();
    commands->setRandomSource([] { return 41u; });
    line += "; \"/roll\" on a fixed source: \"" + commands->getChatCMDContent("/roll") + "\"";
    std::printf("%s\n", line.c_str());
    HVRChatCMDController::destroyInstance();
}
