#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRMailAnnounceDlg.h"
#include "view/dialog/mail/MailAllianceInviteCell.h"
#include "view/dialog/mail/MailAllianceKickCell.h"
#include "view/dialog/mail/MailInviteTeleCell.h"
#include "view/dialog/mail/MailReadPopUpView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

// A mail of the kind with its detail, as the readers' rows show it (a record of its own each call).
HVRMailInfo* sampleMail(int type) {
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->uid = "registry-mail-" + std::to_string(type);
    mail->type = type;
    mail->channel = HVRMailInfo::channelOf(type);
    mail->isDetailLoaded = true;
    mail->senderLabel = "Herald";
    mail->fromUid = "u-herald";
    mail->title = "Tidings";
    mail->contentText = "Read <a href=\"https://example.org/news\">the news</a>.";
    mail->invite().allianceName = "Iron Ford";
    mail->invite().allianceId = "al-9";
    mail->invite().curMember = 20;
    mail->invite().maxMember = 50;
    mail->invite().message = "115291";
    mail->invite().inviterName = "Herald";
    mail->invite().targetPoint = 721801;
    return mail;
}

HVRMailInfo* mailOf(engine::Dictionary* args) {
    return args ? dynamic_cast<HVRMailInfo*>(args->objectForKey("mail")) : nullptr;
}

}  // namespace

// The dialog registry's rows of the mail readers in view/dialog/mail/: the generic reader, the
// announcement and the invitation cells, and their argument makers.
void mailReaderDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"MailReadPopUpView", MailReadPopUpView::kLayout, "", Kind::Dialog,
                       [] {
                           HVRMailInfo* mail = sampleMail(13);
                           mail->rewardId = "goods,200010,5|wood,0,10000";
                           mail->like = 1;
                           mail->reply = 1;
                           mail->share = true;
                           return MailReadPopUpView::create(mail, 0);
                       },
                       ""});
    entries.push_back({"HVRMailAnnounceDlg", HVRMailAnnounceDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRMailInfo* mail = sampleMail(16);
                           mail->version = "9.0.0";
                           mail->rewardId = "goods,200010,5";
                           return HVRMailAnnounceDlg::create(mail);
                       },
                       ""});
    entries.push_back({"MailAllianceInviteCell", MailAllianceInviteCell::kLayout, "", Kind::Node,
                       [] { return MailAllianceInviteCell::create(sampleMail(17)); }, ""});
    entries.push_back({"MailAllianceKickCell", MailAllianceKickCell::kLayout, "", Kind::Node,
                       [] { return MailAllianceKickCell::create(sampleMail(27)); }, ""});
    entries.push_back({"MailInviteTeleCell", MailInviteTeleCell::kLayout, "", Kind::Node,
                       [] { return MailInviteTeleCell::create(sampleMail(26)); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // A mail's reader: its record under "mail" (an HVRMailInfo; none gives null) and "mode",
        // the open type (1: the system mail list's office application).
        {"MailReadPopUpView", [](engine::Dictionary* args) -> engine::Node* {
             return MailReadPopUpView::create(mailOf(args), R::getInt(args, "mode"));
         }},
        // An announcement's reader: its record under "mail".
        {"HVRMailAnnounceDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRMailAnnounceDlg::create(mailOf(args));
         }},
    });
}
