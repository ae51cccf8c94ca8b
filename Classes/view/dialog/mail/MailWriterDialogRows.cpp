#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/MailDialogCell.h"
#include "view/dialog/mail/MailGiftCell.h"
#include "view/dialog/mail/MailGiftItemCell.h"
#include "view/dialog/mail/MailGiftItemView.h"
#include "view/dialog/mail/MailGiftReadPopUpView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using R = HVRDictReader;

HVRMailInfo* sampleGiftMail() {
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->uid = "registry-gift";
    mail->type = 28;
    mail->fromName = mail->senderLabel = "Nia";
    mail->rewardId = "goods,200011,1";
    mail->contentText = "For you";
    return mail;
}

}  // namespace

// The dialog registry's rows of the mail writers in view/dialog/mail/: the conversation's rows,
// the gift mail's reader, slot and chooser, and their argument makers.
void mailWriterDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // A message of the conversation view, from the other party.
    entries.push_back({"MailDialogCell", "MailDialogCell", "", Kind::Node,
                       [] {
                           HVRMailInfo* conversation = HVRMailInfo::create();
                           conversation->fromUid = "registry-partner";
                           HVRMailDialogInfo* message = HVRMailDialogInfo::create();
                           message->type = 1;
                           message->contents = "Hello";
                           return MailDialogCell::create(message, conversation, 0);
                       },
                       ""});
    entries.push_back({"MailGiftReadPopUpView", MailGiftReadPopUpView::kLayout, "", Kind::Dialog,
                       [] { return MailGiftReadPopUpView::create(sampleGiftMail()); }, ""});
    entries.push_back({"MailGiftCell", MailGiftCell::kLayout, "", Kind::Node,
                       [] { return MailGiftCell::create(engine::Size(600, 310), -1); }, ""});
    entries.push_back({"MailGiftItemView", MailGiftItemView::kLayout, "", Kind::Dialog,
                       [] { return MailGiftItemView::create(engine::Size(620, 500)); }, ""});
    entries.push_back({"MailGiftItemCell", MailGiftItemCell::kLayout, "", Kind::Node,
                       [] { return MailGiftItemCell::create("200011:-1:-1:-1", nullptr); }, ""});

    rows.makers.insert({
        // The gift reader of a held mail by its "uid"; none when the mail map lacks it.
        {"MailGiftReadPopUpView", [](engine::Dictionary* args) -> engine::Node* {
             auto& mails = HVRGlobalData::shared()->mails;
             auto held = mails.find(R::getString(args, "uid"));
             return held != mails.end() ? MailGiftReadPopUpView::create(held->second.get()) : nullptr;
         }},
    });
}
