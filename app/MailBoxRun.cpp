// The main job's mail box window: opened as the main screen opens it, its rows without detail read
// by a scripted "mail.read", a first page pulled by a scripted "mread.batch" (the fixture's
// devserver/fixtures/mail/mailbox.json), its rows (group rows, names, times, badges, previews), a
// fight report and a system mail opened (the reader class, the unread counter before and after)
// and one more page pulled. Three lines; the rows with --verbose.

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRMailCell.h"
#include "view/dialog/mail/MailPopUpView.h"

using namespace engine;

namespace {

std::string fixturePath() {
    std::string path = HVR_MAIL_PUSH_FIXTURE;
    return path.substr(0, path.rfind('/') + 1) + "mailbox.json";
}

// One row as the list shows it: name, age, badge, preview.
std::string rowText(HVRMailInfo* mail) {
    HVRMailCell* cell = HVRMailCell::create(mail, nullptr);
    if (!cell) return "?";
    std::string badge = cell->unreadNumText() && cell->unreadNumText()->isVisible() ? cell->unreadNumText()->getString()
                        : cell->unreadNumBG() && cell->unreadNumBG()->isVisible()   ? "dot"
                                                                                    : "-";
    return cell->nameText()->getString() + " | " + cell->timeText()->getString() + " | " + badge + " | " +
           (cell->summaryLabel() ? cell->summaryLabel()->getString() : std::string());
}

// Opens a held mail natively; "class (counter before -> after)".
std::string openAndTell(const std::string& uid, int HVRMailCountObj::*counter, const char* counterName,
                        float interval) {
    HVRMailController* mails = HVRMailController::getInstance();
    const int before = HVRGlobalData::shared()->mailCount.*counter;
    mails->openedReaders.clear();
    mails->openMailReadPop(uid);
    stepUntil(interval, netIdle);
    const int after = HVRGlobalData::shared()->mailCount.*counter;
    const std::string reader = mails->openedReaders.empty() ? std::string("nothing")
                                                            : mails->openedReaders.back().className +
                                                                  (mails->openedReaders.back().opened ? "" : " (not opened)");
    HVRDialogController::getInstance()->goBackDialog(nullptr);
    stepUntil(interval, [] { return !HVRDialogController::getInstance()->isBusy(); });
    return uid + " opened " + reader + " (" + counterName + " " + std::to_string(before) + " -> " +
           std::to_string(after) + ")";
}

}  // namespace

void runMailBox(DevServer& server, float interval, bool verbose) {
    // The areas after this one read the fixture's replies again.
    struct Restore {
        DevServer& server;
        const nlohmann::json read = server.replyOf("mail.read");
        const nlohmann::json page = server.replyOf("mread.batch");
        ~Restore() {
            if (!read.is_null()) server.setReply("mail.read", read);
            if (!page.is_null()) server.setReply("mread.batch", page);
        }
    } restore{server};
    std::ifstream file(fixturePath());
    const nlohmann::json fixture = nlohmann::json::parse(file, nullptr, false);
    if (!fixture.is_object() || !fixture.contains("page1") || !fixture.contains("page2")) {
        std::printf("mail box: fixture %s not readable\n", fixturePath().c_str());
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRMailController::getInstance()->mailWarningShown = true;  // the warning is the tests' matter

    // The rows held without detail, answered by the scripted "mail.read".
    nlohmann::json details = nlohmann::json::array();
    for (const auto& [uid, mail] : data->mails)
        if (mail && !mail->isDetailLoaded) details.push_back({{"u", uid}, {"contents", fixture["readContents"]}});
    server.setReply("mail.read", {{"result", details}});
    MailPopUpView* box = MailPopUpView::create(0);
    if (!box || HVRDialogController::getInstance()->addDialogInView(box, true) < 0) {
        std::printf("mail box: not opened\n");
        return;
    }
    HVRSafeObject<MailPopUpView> held(box);
    const bool asked = box->isWaitingContent();
    const bool read = stepUntil(interval, [&] { return !box->isWaitingContent() && netIdle(); });
    const size_t rowsAtOpen = box->getRows().size();

    // The first page.
    server.setReply("mread.batch", {{"result", fixture["page1"]}});
    box->sendReloadMoreMail();
    stepUntil(interval, [&] { return netIdle() && !box->getSpinner(); });
    const std::vector<std::string> rows = box->getRows();
    std::printf("mail box: opened with %zu rows (%s), page 1 of %zu mails: %zu rows, %zu group rows (%s)\n",
                rowsAtOpen,
                !asked ? "every detail held" : read ? "their details read by \"mail.read\"" : "\"mail.read\" not answered",
                fixture["page1"].size(), rows.size(), box->getGroupRows().size(),
                box->getGroupRows().empty() ? "" : box->getGroupRows().front().c_str());
    if (verbose)
        for (size_t i = 0; i < rows.size(); ++i) {
            auto found = data->mails.find(rows[i]);
            if (found != data->mails.end() && found->second)
                std::printf("mail box row %zu: %s\n", i, rowText(found->second.get()).c_str());
        }

    // A fight report and a system mail opened by their readers.
    std::printf("mail box: %s; %s\n",
                openAndTell("box-fight-1", &HVRMailCountObj::fightR, "fightR", interval).c_str(),
                openAndTell("box-sys-1", &HVRMailCountObj::sysR, "sysR", interval).c_str());

    // One more page.
    const size_t before = box->getRows().size();
    server.setReply("mread.batch", {{"result", fixture["page2"]}});
    box->sendReloadMoreMail();
    stepUntil(interval, [&] { return netIdle() && !box->getSpinner(); });
    std::printf("mail box: pulled one more page: %zu rows -> %zu\n", before, box->getRows().size());
    HVRDialogController::getInstance()->removeAllDialog();
    stepUntil(interval, [] { return !HVRDialogController::getInstance()->isBusy(); });
}
