// The main job's report folder and shared report: the monster folder (20 of 45 reports, 3 unread)
// opened from the mail box, its next page pulled (a scripted "mread.batch" of type 7), the folder
// left ("chatMail.read"), then a battle report shared in the alliance chat opened by the chat
// controller (a scripted "mail.read"). One line; each row's outcome and height with --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunSteps.h"
#include "base/JsonReader.h"
#include "command/CommandBase.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/MailMonsterListView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The same uid adds, finds, opens and finally removes the folder, so these steps must keep sharing
// it.
constexpr const char* kFolderUid = "run-monsters";

// Report i: outcomes in turn (victory, defeat, first kill, miss) with i % 5 rewards.
json report(int i) {
    // Starts as an explicit array so that a report without rewards, such as report 5, carries an
    // empty list and not null.
    json rewards = json::array();
    for (int r = 0; r < i % 5; ++r) rewards.push_back({{"type", "0"}, {"value", "100"}});
    // Report 6 gives 6 % 4 = 2, a first kill, with 6 % 5 = 1 reward. Report 7 gives 3, a miss,
    // with 2 rewards. Health left on the monster, "30", is what makes a defeat.
    json entry = {{"uid", "rm" + std::to_string(i)}, {"type", "18"}, {"createTime", "1700000000"}, {"xy", "1205"},
                  {"def", {{"id", "250001"}, {"mchp", i % 4 == 1 ? "30" : "0"}}}, {"att", {{"exp", "0"}}},
                  {"rateReward", rewards}};
    if (i % 4 == 2) entry["firstKill"] = "1";
    if (i % 4 == 3) entry["stat"] = "1";
    return entry;
}

// Uids follow the index, so ranges that do not overlap give distinct reports: (0, 20) makes rm0 to
// rm19 and (20, 20) makes rm20 to rm39.
json reports(int from, int count) {
    json list = json::array();
    for (int i = from; i < from + count; ++i) list.push_back(report(i));
    return list;
}

// Every result without a case of its own reads as a victory.
const char* outcome(const HVRMailMonsterInfo& report) {
    switch (report.result) {
        case HVRMailMonsterInfo::kFirstKill: return "first kill";
        case HVRMailMonsterInfo::kDefeat: return "defeat";
        case HVRMailMonsterInfo::kStat: return "miss";
        default: return "victory";
    }
}

// Gives a slow step up to three spans of stepUntil before giving up, and returns as soon as one of
// them succeeds. The condition may run many times, so it must bear being repeated.
template <typename Done>
bool settle(float interval, Done done) {
    for (int span = 0; span < 3; ++span)
        if (stepUntil(interval, done)) return true;
    return false;
}

// A null saved reply is put back as an empty object, so the script never receives null itself.
void restore(DevServer& server, const char* cmd, const json& reply) {
    server.setReply(cmd, reply.is_null() ? json::object() : reply);
}

}  // namespace

void runReportFolder(DevServer& server, float interval, bool verbose) {
    // The folder announces 45 reports but carries only the first 20, which leaves more to load.
    const json folder = {{"uid", kFolderUid}, {"type", "18"}, {"status", "1"}, {"totalNum", "45"},
                         {"unread", "3"}, {"createTime", "1700000000000"}, {"monster", reports(0, 20)}};
    // The JSON is written out and read back because addMail takes the engine's Dictionary, not an
    // nlohmann value.
    const std::string text = folder.dump();
    Dictionary* fields = readJsonObject(text.data(), text.size(), 8);
    if (!fields) return;
    HVRMailController* mails = HVRMailController::getInstance();
    // A page goes to the first monster folder held: earlier runs' folders leave the box.
    std::string others;
    // The uids are first joined with commas, as in "a1,b2", and removed in one call after the
    // loop, so the map is not changed while it is being walked.
    for (const auto& entry : HVRGlobalData::shared()->mails)
        if (entry.second && entry.second->type == HVRMailMonsterCellInfo::kMailType)
            others += (others.empty() ? "" : ",") + entry.first;
    if (!others.empty()) mails->removeMail(others);
    mails->addMail(fields, false, false);
    // This function owns the reference that the reader returned and gives it up once addMail is
    // done with it.
    fields->release();
    // Checked before any scripted reply is changed, so this return has nothing to restore.
    if (!mails->getHeldMail(kFolderUid)) {
        std::printf("report folder: the monster folder was not stored\n");
        return;
    }
    // Both earlier replies are saved before the first is replaced, so that later runs find the
    // server as it was.
    const json batchReply = server.replyOf("mread.batch");
    const json readReply = server.replyOf("mail.read");
    server.setReply("mread.batch", {{"result", reports(20, 20)}});

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    mails->openMailReadPop(kFolderUid);
    Director::getInstance()->mainLoop(interval);
    HVRSafeObject<MailMonsterListView> view(dynamic_cast<MailMonsterListView*>(dialogs->getCurrentDialog()));
    if (!view) {
        std::printf("report folder: the mail box did not open the monster folder\n");
        // Only the page reply has been replaced by now, so it is the only one to put back.
        restore(server, "mread.batch", batchReply);
        return;
    }
    // Counted before the pull, as the paged rows are appended to the same list. The load-more row
    // is included, so 20 reports make 21 rows.
    const size_t firstRows = view->getRows()->count();
    TableView* table = view->getTable();
    if (verbose)
        for (size_t i = 0; i < firstRows; ++i) {
            auto* row = dynamic_cast<HVRMailMonsterInfo*>(view->getRows()->objectAtIndex(i));
            const float height = view->tableCellSizeForIndex(table, static_cast<ssize_t>(i)).height;
            // The load-more row has the same class as the reports, so its type is tested first;
            // otherwise it would be given an outcome.
            std::printf("report folder:   row %zu %s, %.0f high\n", i,
                        row && row->type == MailReportFolderView::kLoadMoreType ? "load more" : row ? outcome(*row) : "?",
                        height);
        }
    // The list's end pulled up past 30 and let go.
    const size_t pagesBefore = framesOf(server, "mread.batch");
    Touch touch;
    Node* list = view->getInfoList();
    const Size box = list->getContentSize();
    // The touch is placed in the middle of the list and converted to world space, which is what
    // touches are given in.
    touch.setTouchInfo(0, list->convertToWorldSpace(Vec2(box.width / 2, box.height / 2)), true);
    // The offset has to change between the begin and the end of the touch, as the release is what
    // judges the pull. If the view refuses the touch, no page is requested and the wait below runs
    // out.
    if (view->onTouchBegan(&touch, nullptr)) {
        table->setContentOffset(Vec2(0, 40));
        view->onTouchEnded(&touch, nullptr);
    }
    // The frame count must have grown past the value taken before the pull. Without that, a view
    // that is not waiting and an earlier answer to the same command could end the wait at once.
    const bool paged = settle(interval, [&] { return answered("mread.batch") && !view->isWaitingPage() &&
                                                     framesOf(server, "mread.batch") > pagesBefore; });
    const size_t pagedRows = view->getRows()->count();
    // Taken before the dialogs are closed, because leaving the folder is what sends the command.
    // The difference then counts only the frames of this run.
    const size_t readsBefore = framesOf(server, "chatMail.read");
    dialogs->removeAllDialog();
    const bool read = settle(interval, [&] { return framesOf(server, "chatMail.read") > readsBefore; });
    Director::getInstance()->mainLoop(interval);
    const size_t reads = framesOf(server, "chatMail.read") - readsBefore;
    // Drops the hold on the folder's view, which nothing below reads.
    view = nullptr;

    // A battle report shared in the alliance chat.
    const json battle = {{"atkUser", {{"uid", "u9"}, {"name", "Ann"}, {"pointId", "1205"}}},
                         {"defUser", {{"uid", "u2"}, {"name", "Bo"}}},
                         {"atkGen", json::array()}, {"defGen", json::array()}, {"winner", "u9"}, {"battleType", "1"}};
    server.setReply("mail.read", {{"result", json::array({battle})}});
    // The scripted reply must be in place before this call, which requests the report.
    HVRChatController::getInstance()->viewBattleReport("u9", "run-shared-r1");
    HVRBattleReportMailDlg* reader = nullptr;
    // The condition also stores the reader it finds, so the result of the wait can be ignored: a
    // null reader already means that nothing opened. A different dialog on top leaves it null.
    settle(interval, [&] {
        reader = dynamic_cast<HVRBattleReportMailDlg*>(dialogs->getCurrentDialog());
        return reader != nullptr;
    });
    std::string opened = "nothing opened";
    if (reader) {
        HVRLabel* title = reader->getUpTitle();
        // The title and uids are copied into text here, before the dialogs that own them are
        // removed.
        opened = "HVRBattleReportMailDlg \"" + (title ? title->getString() : std::string("?")) + "\" of " +
                 reader->getMail()->uid + " shared by " + reader->getMail()->ownerUid;
    }
    std::printf("report folder: monster folder opened from the mail box with %zu rows (20 of 45 and load more), "
                "%s %zu rows; left with %zu \"chatMail.read\"%s; shared battle report: %s\n",
                firstRows, paged ? "pulled by \"mread.batch\" type 7 to" : "the page did not come:", pagedRows, reads,
                read ? "" : " (not received)", opened.c_str());
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    // The box and both replies are put back for the runs that follow; the dialogs are closed
    // first, so no reader is open on the folder when it is removed.
    mails->removeMail(kFolderUid);
    restore(server, "mread.batch", batchReply);
    restore(server, "mail.read", readReply);
}
