// The main job's chat: the built-in window opened on the kingdom channel asks for its first page of
// history (the scripted "chat.get" of 15 messages, the newest first as the server sends them) and
// draws a row for each (sender line, text, time row, height); one message typed and sent, as the
// server received it; one message pushed by the server, shown as a new row, and its sender's menu;
// and the "/roll" text on a fixed random source. One line; every row with --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunSteps.h"
#include "command/CommandBase.h"
#include "controller/HVRChatCMDController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "view/dialog/chat/ChatCell.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

using namespace engine;

namespace {

std::string labelOf(ChatCell* cell, const char* member) {
    auto* label = cell ? dynamic_cast<HVRLabel*>(cell->getMember(member)) : nullptr;
    return label ? label->getString() : std::string();
}

// One row as the window drew it: sender line, text, time row (date and clock) and height.
std::string rowText(ChatView* view, ssize_t index) {
    std::deque<HVRChatInfo>& list = HVRChatController::getInstance()->kingdomMessages;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return "(none)";
    auto* cell = view->getTableView() ? dynamic_cast<ChatCell*>(view->getTableView()->cellAtIndex(index)) : nullptr;
    // A row scrolled out of the table is drawn the same way on a row of its own.
    if (!cell) cell = ChatCell::create(0, static_cast<int>(index), nullptr, "");
    if (!cell) return "(not drawn)";
    const std::string date = labelOf(cell, "m_timeLabel");
    return "\"" + labelOf(cell, "m_nameLabel") + ": " + labelOf(cell, "m_msgLabel") + "\" [" +
           (date.empty() ? std::string() : date + " ") + labelOf(cell, "m_msgTime") + "] height " +
           std::to_string(static_cast<int>(list[static_cast<size_t>(index)].cellHeight));
}

}  // namespace

void runChat(DevServer& server, float interval, bool verbose) {
    HVRChatController* chat = HVRChatController::getInstance();
    nlohmann::json page = nlohmann::json::array();
    for (int seq = 15; seq >= 1; --seq)
        page.push_back({{"type", "0"}, {"seqId", std::to_string(seq)}, {"senderName", "Keeper" + std::to_string(seq)},
                        {"senderUid", "u" + std::to_string(500 + seq)}, {"asn", seq % 3 ? "" : "NRW"},
                        {"msg", "watch post " + std::to_string(seq)},
                        {"time", std::to_string((1700000000LL + seq * 240) * 1000)}});
    server.setReply("chat.get", {{"msg", page}});
    chat->resetAccountState();
    const size_t asked = framesOf(server, "chat.get");

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    ChatView* view = ChatView::create(0, "", 0);
    if (!view) {
        std::printf("chat: the window did not open\n");
        return;
    }
    dialogs->addDialogInView(view, true);
    stepUntil(interval, [&] { return view->isTableReady() && framesOf(server, "chat.get") > asked && answered("chat.get"); });
    Director::getInstance()->mainLoop(interval);
    const size_t rows = static_cast<size_t>(view->numberOfCellsInTableView(view->getTableView()));
    // A server of its own (one listening on the port already) answers with its own page.
    std::string line = "chat: window on the kingdom channel, " + std::to_string(rows) + " rows from " +
                       (framesOf(server, "chat.get") > asked ? "its \"chat.get\" page" : "no page") +
                       ", newest " + rowText(view, static_cast<ssize_t>(rows) - 1);
    if (verbose)
        for (size_t i = 0; i < rows; ++i) std::printf("chat: row %zu %s\n", i, rowText(view, static_cast<ssize_t>(i)).c_str());

    // One message typed and sent: the frame as this process's server received it.
    if (HVRInputFieldMultiLine* input = view->getInputField()) input->setText("Hello, kingdom!");
    view->onPostBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    stepUntil(interval, [] { return answered("chat.country"); });
    const nlohmann::json sent = lastParams(server, "chat.country");
    line += "; sent " + (sent.empty() ? std::string("(not seen by this process's server)") : sent.dump());

    // One message pushed by the server: a new row at the end.
    server.push({{"cmd", "push.chat"},
                 {"params", {{"type", "0"}, {"seqId", "16"}, {"senderUid", "u516"}, {"senderName", "Herald"},
                             {"msg", "The gates open at dawn"}, {"time", std::to_string((1700000000LL + 16 * 240) * 1000)}}}});
    stepUntil(interval, [&] { return chat->kingdomMessages.size() > rows; });
    Director::getInstance()->mainLoop(interval);
    const ssize_t after = view->numberOfCellsInTableView(view->getTableView());
    line += "; pushed row " + std::to_string(after) + " " + rowText(view, after - 1);

    // The pushed sender's menu: its buttons' titles in order.
    if (ChatFunView* menu = ChatFunView::create(static_cast<int>(after) - 1, 0)) {
        dialogs->addDialog(menu, false, true);
        std::string buttons;
        for (const auto& button : menu->getButtons())
            if (button) buttons += (buttons.empty() ? "" : ", ") + button->getTitleForState(Control::State::NORMAL);
        const std::string sender = menu->getNameLabel() ? menu->getNameLabel()->getString() : menu->getSenderUid();
        line += "; menu of " + sender + ": " + (buttons.empty() ? std::string("no buttons") : buttons);
        dialogs->removeDialog(menu);
    }

    // The roll on a source that always answers 41.
    HVRChatCMDController* commands = HVRChatCMDController::getInstance();
    commands->setRandomSource([] { return 41u; });
    line += "; \"/roll\" on a fixed source: \"" + commands->getChatCMDContent("/roll") + "\"";
    std::printf("%s\n", line.c_str());
    HVRChatCMDController::destroyInstance();
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
