#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/HVRMailViewDlg.h"
#include "view/dialog/mail/MailWritePopUpView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using R = HVRDictReader;
using hvr_dialog_rows::standIn;

// A conversation of two messages, one from each side, held by nobody else.
HVRMailInfo* sampleConversation() {
    HVRMailInfo* conversation = HVRMailInfo::create();
    conversation->uid = "registry-conversation";
    conversation->fromUid = "registry-partner";
    conversation->fromName = conversation->senderLabel = "Nia";
    conversation->dialogs = engine::Array::create();
    for (int type : {1, 0}) {
        HVRMailDialogInfo* message = HVRMailDialogInfo::create();
        message->type = type;
        message->uid = "registry-message-" + std::to_string(type);
        message->contents = "Hello";
        conversation->dialogs->addObject(message);
    }
    conversation->totalNum = 3;
    return conversation;
}

}  // namespace

// The dialog registry's rows of view/dialog/mail/: its dialogs, views and cells, and their argument makers.
void mailDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVRMailViewDlg", "MailDialogView", "", Kind::Dialog,
                       [] { return HVRMailViewDlg::create(sampleConversation()); }, ""});
    entries.push_back({"MailWritePopUpView", MailWritePopUpView::kLayout, "", Kind::Dialog,
                       [] { return MailWritePopUpView::create("", "", "", ""); }, ""});
    // A row of the watchtower's detail.
    entries.push_back({"DetectArmyCell", DetectArmyCell::kLayout, "", Kind::Node,
                       [] { return DetectArmyCell::create("107001", 1, 10, false, ""); }, ""});

    rows.makers.insert({
        // A held conversation by its "uid"; none when the mail map lacks it.
        {"HVRMailViewDlg", [](engine::Dictionary* args) -> engine::Node* {
             auto& mails = HVRGlobalData::shared()->mails;
             auto held = mails.find(R::getString(args, "uid"));
             return held != mails.end() ? HVRMailViewDlg::create(held->second.get()) : nullptr;
         }},
        // "name", "text", "allianceId", "thanksUid"; with "giftItem" (an item id, -1 none) the gift
        // composer to "name".
        {"MailWritePopUpView", [](engine::Dictionary* args) -> engine::Node* {
             if (R::has(args, "giftItem"))
                 return MailWritePopUpView::createWithGift(R::getString(args, "name"), R::getInt(args, "giftItem"));
             return MailWritePopUpView::create(R::getString(args, "name"), R::getString(args, "text"),
                                               R::getString(args, "allianceId"), R::getString(args, "thanksUid"));
         }},
    });
}
