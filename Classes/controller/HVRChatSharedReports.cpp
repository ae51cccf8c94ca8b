// The chat controller's reports shared in the alliance chat: a report fetched by its uid and
// opened in its reader on a detached record.
#include "controller/HVRChatController.h"

#include <cstdint>

#include "Ext/HVRCommonUtils.h"
#include "command/MailCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// What differs between the kinds when a report is asked for, so that askSharedReport can be one
// path for them all.
struct SharedKind {
    const char* mailType;   ///< the "type" of the "mail.read"
    const char* emptyHint;  ///< the hint of a reply without content
    bool spinner;           ///< the wait spinner while asked
    bool fromChat;          ///< the request is marked as the chat's
};

// Indexed by the SharedReport value, so the rows must stand in the enum's order: kSharedScout is 1
// and picks the "8" row. A kind added to the enum without a row here would get null strings.
const SharedKind kKinds[HVRChatController::kSharedReportKinds] = {
        {"4", "115282", true, false},   // battle
        {"8", "115299", false, true},   // scout
        {"36", "115282", true, false},  // alliance explore
};

// Seconds of a "createTime" in milliseconds.
int seconds(const Dictionary* content) { return static_cast<int>(R::getInt64(content, "createTime") / 1000); }

// The record of a shared report: in no mail box (the reader offers no delete, save or share); the
// report's uid and the sharer when both are known.
void detach(HVRMailInfo* record, const std::string& reportUid, const std::string& sharerUid, int type) {
    // Both or neither: with one of them empty the record keeps the uid and ownerUid it was created
    // with.
    if (!reportUid.empty() && !sharerUid.empty()) {
        record->uid = reportUid;
        record->ownerUid = sharerUid;
    }
    record->type = type;
    record->isDetailLoaded = true;
    record->isShareReport = true;
}

// Does nothing while there is no main screen.
void loadMailSheets(bool battleReport) {
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) {
        if (battleReport)
            screen->loadBattleReportResource();
        else
            screen->loadMailResource();
    }
}

}  // namespace

// The pair is stored before the request leaves, because the reply is matched against it. If battle
// report A is asked for and then B, pendingReportUid[0] holds B; A's reply compares unequal and
// returns, and B's opens. If A is asked for twice, the second reply is dropped once the first has
// emptied the pair.
void HVRChatController::askSharedReport(SharedReport kind, const std::string& sharerUid,
                                        const std::string& reportUid) {
    const SharedKind& how = kKinds[kind];
    pendingReportUid[kind] = reportUid;
    pendingSharerUid[kind] = sharerUid;
    auto* command = new MailReadCommand(reportUid, how.mailType);
    if (how.fromChat) command->setFromChat();
    command->setCallback(CallFuncO::create(
            [kind, reportUid](Ref* result) {
                // The controller is looked up again instead of captured: purgeData may have
                // destroyed it while the request was under way.
                HVRChatController* chat = HVRSingleton<HVRChatController>::existing();
                // A newer link of the kind replaced this request: its own reply opens.
                if (!chat || chat->pendingReportUid[kind] != reportUid) return;
                auto* outcome = dynamic_cast<NetResult*>(result);
                if (!outcome || outcome->getErrorCode() != NetResult::kSuccess) {
                    // A failed request opens no reader. The pair moves into two locals that are
                    // thrown away, which leaves the kind idle.
                    std::string dropped, sharer;
                    chat->takePending(kind, dropped, sharer);
                    return;
                }
                switch (kind) {
                    case kSharedBattle: chat->viewBattleReportSuccess(result); break;
                    case kSharedScout: chat->viewDetectReportSuccess(result); break;
                    default: chat->viewAllianceExploreReportSuccess(result); break;
                }
            },
            nullptr));
    // The chat mark and the callback have to be set before this call, which ends this function's
    // use of the command.
    command->sendAndRelease();
    if (how.spinner) HVRGameController::getInstance()->showWaitInterface();
}

void HVRChatController::viewBattleReport(std::string sharerUid, std::string reportUid) {
    askSharedReport(kSharedBattle, sharerUid, reportUid);
}

void HVRChatController::viewDetectReport(std::string sharerUid, std::string reportUid) {
    // Asked for ahead of the reply; viewDetectReportSuccess asks for the mail sheets too before it
    // opens the reader.
    loadMailSheets(true);
    askSharedReport(kSharedScout, sharerUid, reportUid);
}

void HVRChatController::viewAllianceExploreReport(std::string sharerUid, std::string reportUid) {
    askSharedReport(kSharedAllianceExplore, sharerUid, reportUid);
}

// The swap puts the caller's old strings into the members, so the clearing afterwards is what
// guarantees an empty pair whatever was passed in.
void HVRChatController::takePending(SharedReport kind, std::string& reportUid, std::string& sharerUid) {
    reportUid.swap(pendingReportUid[kind]);
    sharerUid.swap(pendingSharerUid[kind]);
    pendingReportUid[kind].clear();
    pendingSharerUid[kind].clear();
}

// The dictionary still belongs to the reply, so the callers hold it in an HVRSafeObject while they
// build the record. A missing array and a first entry of another type both give null.
Dictionary* HVRChatController::sharedReportContent(SharedReport kind, Ref* result) {
    Array* entries = R::findArray(NetResult::dataDictionary(result), "result");
    auto* content = entries ? dynamic_cast<Dictionary*>(entries->objectAtIndex(0)) : nullptr;
    if (!content) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(kKinds[kind].emptyHint), 2, 3);
    return content;
}

void HVRChatController::openSharedReport(const char* className, Ref* record) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    Dictionary* args = Dictionary::create();
    args->setObject(record, "mail");
    // When no dialog can be created for the class name, nothing opens.
    if (HVRBaseDialog* reader = dialogs->createDialog(className, args)) dialogs->addDialogInView(reader, true);
}

void HVRChatController::viewBattleReportSuccess(Ref* result) {
    HVRSafeObject<Dictionary> content(sharedReportContent(kSharedBattle, result));
    std::string reportUid, sharerUid;
    takePending(kSharedBattle, reportUid, sharerUid);
    // Tested after takePending, so a reply without content empties the pair as well; the hint has
    // already been shown.
    if (!content) return;
    HVRMailInfo* record = HVRMailInfo::create();
    if (!record) return;
    detach(record, reportUid, sharerUid, 4);
    record->parseBattleMail(content.get());
    loadMailSheets(false);
    openSharedReport("HVRBattleReportMailDlg", record);
}

void HVRChatController::viewDetectReportSuccess(Ref* result) {
    HVRSafeObject<Dictionary> content(sharedReportContent(kSharedScout, result));
    // A reply whose first entry is no dictionary leaves the pair.
    if (!content) return;
    std::string reportUid, sharerUid;
    takePending(kSharedScout, reportUid, sharerUid);
    HVRMailInfo* record = HVRMailInfo::create();
    if (!record) return;
    detach(record, reportUid, sharerUid, 8);
    record->title = HVRRecordHelpers::text("105522");
    // The reply's dictionary is kept whole as the scout detail; beside it, just the point type and
    // the time are copied into fields.
    record->scoutDetail = content.get();
    // A point type that is absent or no String leaves the record's initial value.
    if (auto* pointType = dynamic_cast<String*>(content->objectForKey("pointType")))
        record->pointType = R::toInt(pointType);
    // The division is done in 64 bits before the narrowing, since a present-day millisecond time
    // does not fit an int: 1700000000999 becomes 1700000000.
    record->createTime = seconds(content.get());
    loadMailSheets(false);
    openSharedReport("HVRDetectMailDlg", record);
}

void HVRChatController::viewAllianceExploreReportSuccess(Ref* result) {
    HVRSafeObject<Dictionary> content(sharedReportContent(kSharedAllianceExplore, result));
    std::string reportUid, sharerUid;
    takePending(kSharedAllianceExplore, reportUid, sharerUid);
    if (!content) return;
    HVRMailAllianceMonsterInfo* record = HVRMailAllianceMonsterInfo::create();
    if (!record) return;
    record->parseContent(content.get());
    // Runs after parseContent, so the type and flags set here, and the time below, replace
    // whatever the parsing put there.
    detach(record, reportUid, sharerUid, HVRMailAllianceMonsterInfo::kMailType);
    record->createTime = seconds(content.get());
    loadMailSheets(false);
    openSharedReport("HVRAllianceExploreMailDlg", record);
}
