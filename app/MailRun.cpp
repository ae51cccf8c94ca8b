// The main job's mail box: the mails the login left in the mail map with their counters and the
// main screen's badge; one mail deleted against a scripted "mail.delete" (removed only on its
// answer); one mail sent to a scripted partner ("mail.send" answering the conversation's server
// uid) with the counters after it and the conversation's key and messages. One line; each step
// with --verbose.

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "base/JsonReader.h"
#include "command/CommandBase.h"
#include "command/PushBase.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "Ext/GUI/HVRLabel.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

std::string counters() {
    const HVRMailCountObj& c = HVRGlobalData::shared()->mailCount;
    char text[160];
    std::snprintf(text, sizeof text, "unread sys %d, per %d, save %d, fight %d, total %d", c.sysR, c.perR, c.saveR,
                  c.fightR, c.total);
    return text;
}

std::string badge() {
    HVRGameUI* screen = HVRGameUI::getInstance();
    HVRLabel* times = screen ? screen->m_mailBtnTimes.get() : nullptr;
    return times && times->isVisible() ? times->getString() : std::string("none");
}

}  // namespace

void runMail(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRMailController* mails = HVRMailController::getInstance();
    std::string line = "mail: " + std::to_string(data->mails.size()) + " mails after login (" + counters() +
                       "), badge " + badge();
    if (verbose)
        for (const auto& [uid, mail] : data->mails)
            std::printf("mail: %s type %d channel %d status %d \"%s\"\n", uid.c_str(), mail->type, mail->channel,
                        mail->status, mail->title.c_str());

    // One mail deleted: it stays until the server's answer, then goes with its counters.
    std::string deleted;
    for (const auto& [uid, mail] : data->mails)
        if (mail && mail->channel != 0) {
            deleted = uid;
            break;
        }
    if (!deleted.empty()) {
        server.setReply("mail.delete", nlohmann::json::object());
        mails->removeMail(deleted, "", -1);
        const bool heldAtSend = data->mails.count(deleted) == 1;
        const bool replied = stepUntil(interval, [] { return answered("mail.delete"); });
        line += "; deleted " + deleted + (heldAtSend ? " (held until the answer)" : "") +
                (!replied ? " not answered" : data->mails.count(deleted) ? " refused" : "") + ": " +
                std::to_string(data->mails.size()) + " left (" + counters() + ")";
    }

    // One mail sent to a scripted partner: the conversation takes the server's uid.
    server.setReply("mail.send", {{"uid", "m-77"}, {"toUid", "u9"}});
    mails->sendMail("Nia", "", "Hello from the keep", "", "", false, 0, "", false);
    const bool sent = stepUntil(interval, [] { return answered("mail.send"); });
    auto conversation = data->mails.find("m-77");
    if (!sent || conversation == data->mails.end() || !conversation->second) {
        line += "; sent mail not answered";
    } else {
        const HVRMailInfo& mail = *conversation->second;
        line += "; sent to Nia: conversation " + mail.uid + " with " +
                std::to_string(mail.dialogs ? mail.dialogs->count() : 0) + " message(s)";
        if (mail.dialogs)
            for (Ref* object : *mail.dialogs)
                if (auto* message = dynamic_cast<HVRMailDialogInfo*>(object))
                    line += " \"" + message->contents + "\" (to " + message->fromUid + ")";
        line += " (" + counters() + "), badge " + badge();
    }
    std::printf("%s\n", line.c_str());
}

// The pushes of the fixture (a conversation message, a monster report, a kingdom chat message, a
// battle report) through the client's push road into the mail box, then the battle report read
// by the development server's "mail.read" (its fixture replies): the conversation, the folder, the
// counters and the chat line, the report's text and its kills and losses. One line.
void runMailPushes(DevServer&, float interval) {
    std::ifstream file(HVR_MAIL_PUSH_FIXTURE);
    const nlohmann::json fixture = nlohmann::json::parse(file, nullptr, false);
    if (!fixture.is_object() || !fixture.contains("pushes") || !fixture["pushes"].is_array()) {
        std::printf("mail pushes: the fixture %s could not be read\n", HVR_MAIL_PUSH_FIXTURE);
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    for (const nlohmann::json& push : fixture["pushes"]) {
        const std::string text = push.dump();
        // The reader's reference is the caller's.
        Dictionary* message = readJsonObject(text.data(), text.size(), 32);
        if (!message) continue;
        PushBase::handleResponse(message);
        message->release();
    }
    const bool arrived = stepUntil(interval, [data] { return data->mails.count("b-904") == 1; });
    std::string line = std::string("mail pushes: ") + (arrived ? "" : "(not all arrived) ");
    const HVRMailCountObj& c = data->mailCount;
    for (const auto& [uid, mail] : data->mails) {
        if (!mail || mail->fromUid != "u9" || mail->channel != 0) continue;
        line += "conversation " + uid + " with u9, unread " + std::to_string(mail->unread) + ":";
        if (mail->dialogs)
            for (Ref* object : *mail->dialogs)
                if (auto* message = dynamic_cast<HVRMailDialogInfo*>(object)) line += " \"" + message->contents + "\"";
        break;
    }
    for (const auto& [uid, mail] : data->mails)
        if (mail && mail->type == 18)
            line += "; monster folder " + uid + " totalNum " + std::to_string(mail->totalNum) + ", unread " +
                    std::to_string(mail->unread);
    line += "; perR " + std::to_string(c.perR) + ", sysR " + std::to_string(c.sysR) + ", sysT " +
            std::to_string(c.sysT);
    HVRGameUI* screen = HVRGameUI::getInstance();
    if (screen) {
        screen->changeChatChannel(0);
        auto text = [](Label* label) { return label ? label->getString() : std::string(); };
        line += "; chat line \"" + text(screen->m_playername.get()) + " " + text(screen->m_messageText.get()) + "\"";
    }

    HVRMailController* mails = HVRMailController::getInstance();
    mails->readMailFromServer("b-904", "4");
    const bool read = stepUntil(interval, [] { return answered("mail.read"); });
    auto report = data->mails.find("b-904");
    if (!read || report == data->mails.end() || !report->second || !report->second->isDetailLoaded) {
        line += "; battle report not read";
    } else {
        line += "; battle report \"" + report->second->contentText + "\", kills_losses " +
                mails->calculateKillandLoss(report->second.get());
    }
    std::printf("%s\n", line.c_str());
}
