// The main job's conversation: the conversation with the fixture's partner (u9) opened in the
// game's own view by its registry row, its rows and their heights, one pull for older messages
// (the development server's "mread.chat" fixture reply) and one message sent there (its
// "mail.send" fixture reply): the rows after each and the input emptied by the send. At most two
// lines; every row with --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRMailViewDlg.h"

using namespace engine;

namespace {

// "header 50, 180, 110, ..." of the view's rows.
std::string rowHeights(HVRMailViewDlg* view, bool verbose) {
    std::string text;
    TableView* table = view->getTableView();
    const ssize_t rows = view->numberOfCellsInTableView(table);
    for (ssize_t i = 0; i < rows; ++i) {
        const int height = static_cast<int>(view->tableCellSizeForIndex(table, i).height);
        const bool header = view->getHasMore() && i == 0;
        text += (i ? ", " : "") + std::string(header ? "header " : "") + std::to_string(height);
        if (!verbose || header) continue;
        auto* message = dynamic_cast<HVRMailDialogInfo*>(view->getRows()->objectAtIndex(static_cast<size_t>(i)));
        if (message)
            std::printf("mail conversation: row %zd %s type %d%s height %d \"%s\"\n", i, message->uid.c_str(),
                        message->type, message->showTime ? " with its time line," : "", height,
                        message->contents.c_str());
    }
    return text;
}

}  // namespace

void runMailConversation(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    std::string uid;
    for (const auto& [key, mail] : data->mails)
        if (mail && mail->fromUid == "u9" && mail->type < 2) {
            uid = key;
            break;
        }
    if (uid.empty()) {
        std::printf("mail conversation: no conversation with u9 is held\n");
        return;
    }
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(uid), "uid");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* view = dynamic_cast<HVRMailViewDlg*>(dialogs->createDialog("HVRMailViewDlg", args));
    if (!view) {
        std::printf("mail conversation: the view of %s did not open\n", uid.c_str());
        return;
    }
    HVRSafeObject<HVRMailViewDlg> shown(view);
    dialogs->addDialogInView(view, true, false, false);
    Director::getInstance()->mainLoop(interval);
    HVRMailInfo* conversation = view->getConversation();
    const size_t held = conversation->dialogs ? conversation->dialogs->count() : 0;
    std::string line = "mail conversation: " + uid + " with " + conversation->senderLabel + ", " +
                       std::to_string(held) + " held (totalNum " +
                       std::to_string(conversation->totalNum) + "): rows " + rowHeights(view, verbose);

    // One pull: the next page of ten older messages in front.
    const size_t pulls = framesOf(server, "mread.chat");
    view->sendReloadMoreMail();
    const bool paged = stepUntil(interval, [&] { return framesOf(server, "mread.chat") > pulls && netIdle(); });
    const nlohmann::json asked = lastParams(server, "mread.chat");
    line += paged ? "; pulled (num " + std::to_string(asked.value("num", -1)) + ", offset " +
                        std::to_string(asked.value("offset", -1)) + "): rows " + rowHeights(view, verbose) +
                        (view->getLoadingSprite() ? ", spinner left" : "")
                  : "; the pull was not answered";
    std::printf("%s\n", line.c_str());

    // One message sent there: the input empties once it went out.
    const size_t sends = framesOf(server, "mail.send");
    view->getInputField()->setText("Meet me at the north gate before the rally leaves");
    view->onPostBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    const bool sent = stepUntil(interval, [&] { return framesOf(server, "mail.send") > sends && netIdle(); });
    const nlohmann::json mailed = lastParams(server, "mail.send");
    line = "mail conversation: ";
    line += sent ? "sent \"" + mailed.value("contents", std::string()) + "\" titled \"" +
                       mailed.value("title", std::string()) + "\" to " + mailed.value("name", std::string()) +
                       ", input " + (view->getInputField()->getText().empty() ? "emptied" : "kept") + ": rows " +
                       rowHeights(view, verbose)
                 : "the message was not answered";
    std::printf("%s\n", line.c_str());
    dialogs->removeDialog(view);
    Director::getInstance()->mainLoop(interval);
}
