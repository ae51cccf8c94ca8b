/*
 * Registers the mail box's classes with the dialog registry in two forms. Entries open a class
 * with no input, using small sample records built in the unnamed namespace. Makers open a reader
 * on a real record taken from an argument dictionary. The samples are made inside the entries'
 * lambdas, so registering builds no mail, and each opening gets a new record. Folder samples and
 * the battle sample go through the models' own parse methods, so their keys must stay in step with
 * what those methods read.
 */
#include "view/HVRDialogRows.h"

#include <new>

#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/HVRDetectMailDlg.h"
#include "view/dialog/mail/OccupyMailPopUpView.h"
#include "view/dialog/mail/HVRExploreMailDlg.h"
#include "view/dialog/mail/HVRResourceMailDlg.h"
#include "view/dialog/mail/HVRAttackMonsterMailDlg.h"
#include "view/dialog/mail/HVRMailMissileDlg.h"
#include "view/dialog/mail/WorldBossMailView.h"
#include "view/dialog/mail/WorldBossRewardMailView.h"
#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"
#include "view/dialog/mail/MailResourcePopUpView.h"
#include "view/dialog/mail/MailMonsterListView.h"
#include "view/dialog/mail/MailResourceHelpView.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailResourceHelpInfo.h"
#include "model/HVRMailResourceInfo.h"
#include "view/dialog/mail/MailMonsterFailCell.h"
#include "view/dialog/mail/MailMonsterFirstKillCell.h"
#include "view/dialog/mail/MailMonsterVictoryCell.h"
#include "view/dialog/mail/MailResourceCell.h"
#include "view/dialog/mail/MailResourceHelpCell.h"
#include "view/dialog/mail/HVRMailCell.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/mail/MailSystemCell.h"
#include "view/dialog/mail/MailSystemListPopUp.h"
#include "view/dialog/mail/BattleReportResNode.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"
#include "view/dialog/mail/HVRMonsterInfoCell.h"
#include "view/dialog/mail/HVRPlayerEffectCell.h"
#include "view/dialog/mail/HVRPlayerHonorCell.h"
#include "view/dialog/mail/HVRPlayerInfoCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;

// The mail record of a reader's arguments ("mail").
engine::Ref* recordOf(engine::Dictionary* args) { return args ? args->objectForKey("mail") : nullptr; }

// A mail for the rows opened without one: an unread system mail.
HVRMailInfo* sampleMail() {
    // Only the fields set here differ from a newly created mail. A failed creation is passed on as
    // null.
    HVRMailInfo* mail = HVRMailInfo::create();
    if (mail) {
        mail->uid = "registry-mail";
        mail->type = 11;
        mail->channel = 1;
        mail->title = "Mail";
    }
    return mail;
}

// A scout report with its content: a player's city with troops, traps and two towers.
HVRMailInfo* sampleScoutMail() {
    HVRMailInfo* mail = HVRMailInfo::create();
    if (!mail) return nullptr;
    mail->uid = "registry-scout";
    mail->type = 8;
    mail->channel = 4;
    // The content is filled in by hand below, so the mail is marked as already having its detail.
    mail->isDetailLoaded = true;
    // An array and not a pointer, so that sizeof gives the length of the text. The totals agree
    // with the lists: one troop entry of 40 with total 40, one trap entry of 5 with total 5.
    static const char kContent[] = R"({"user": {"name": "Eve", "abbr": "IRN", "lv": "9", "pointId": "1205"},
        "resource": {"wood": "1200", "wood_not_collected": "30"},
        "defence": {"arms": [{"id": "107001", "num": "40"}], "total": "40", "about": "1"},
        "fort": {"forts": [{"id": "107101", "num": "5"}], "total": "5"}, "tower": [{"level": "3"}, {"level": "4"}]})";
    // The length passed leaves out the closing NUL, which sizeof counts. If the text does not
    // parse, the mail is still returned, marked as loaded but with no scout content set.
    if (engine::Dictionary* content = engine::readJsonObject(kContent, sizeof kContent - 1, 8)) {
        mail->scoutDetail = content;
        // The dictionary comes from the reader with a reference to give back. It is released only
        // after the mail has taken it, since releasing first could destroy it before the
        // assignment.
        content->release();
    }
    return mail;
}

// A battle report with its content: a lost attack on a city of two players with war effects.
HVRMailInfo* sampleBattleMail() {
    HVRMailInfo* mail = HVRMailInfo::create();
    if (!mail) return nullptr;
    mail->uid = "registry-battle";
    mail->type = 4;
    mail->channel = 4;
    engine::Dictionary* detail = engine::Dictionary::create();
    engine::Dictionary* attacker = engine::Dictionary::create();
    // The uids tie the report together: u1 is the attacker, u2 the defender, and the winner below
    // is given by uid.
    attacker->setObject(engine::String::create("u1"), "uid");
    attacker->setObject(engine::String::create("Ann"), "name");
    attacker->setObject(engine::String::create("1205"), "pointId");
    engine::Dictionary* defender = engine::Dictionary::create();
    defender->setObject(engine::String::create("u2"), "uid");
    defender->setObject(engine::String::create("Bo"), "name");
    detail->setObject(attacker, "atkUser");
    detail->setObject(defender, "defUser");
    // Both sides get an empty list, so the report has the keys without any entry under them.
    detail->setObject(engine::Array::create(), "atkGen");
    detail->setObject(engine::Array::create(), "defGen");
    // The defender's uid, which makes this a lost attack for Ann. Putting u1 here would turn the
    // sample into a victory.
    detail->setObject(engine::String::create("u2"), "winner");
    detail->setObject(engine::String::create("1"), "battleType");
    // Nothing in this function sets atkUser or atkGen directly. The player and monster cell
    // entries below read both from the mail, so they depend on this parse.
    mail->parseBattleMail(detail);
    mail->isDetailLoaded = true;
    return mail;
}

// A folder made from its wire form.
template <typename Folder>
Folder* sampleFolder(const char* json, size_t length) {
    // Folder can be any class with a static create and a parse taking a dictionary. The result is
    // null only if creation fails; with unreadable JSON the folder comes back without having been
    // parsed.
    Folder* folder = Folder::create();
    if (!folder) return nullptr;
    if (engine::Dictionary* mail = engine::readJsonObject(json, length, 8)) {
        folder->parse(mail);
        // Gives back the reader's reference once parse has finished with the dictionary.
        mail->release();
    }
    return folder;
}

// The monster folder holding a first kill, a victory and a miss of five.
HVRMailMonsterCellInfo* sampleMonsterFolder() {
    // The order of the three reports matters: the cell entries below ask for index 0 as the first
    // kill, 1 as the victory and 2 as the failure. Only m1 carries firstKill, and only m3 carries
    // stat, with 10 left in mchp where the others have 0. totalNum is 5 although three reports are
    // listed, so the folder stands for one that is partly loaded.
    static const char kMail[] = R"({"uid": "registry-monsters", "type": "18", "totalNum": "5", "unread": "1",
        "monster": [{"uid": "m1", "firstKill": "1", "def": {"id": "250001", "mchp": "0"}, "xy": "1205",
                     "att": {"exp": "30"}, "rateReward": [{"type": "7", "value": {"itemId": "200001", "count": "2"}}]},
                    {"uid": "m2", "def": {"id": "250001", "mchp": "0"}, "xy": "1206", "att": {"exp": "0"}},
                    {"uid": "m3", "stat": "1", "def": {"id": "250001", "mchp": "10"}, "xy": "1207"}]})";
    return sampleFolder<HVRMailMonsterCellInfo>(kMail, sizeof kMail - 1);
}

// Null for a null folder or for a report of another type. The index is not checked here; the
// callers use 0 to 2, matching the sample's three reports.
HVRMailMonsterInfo* monsterReport(HVRMailMonsterCellInfo* folder, size_t index) {
    return folder ? dynamic_cast<HVRMailMonsterInfo*>(folder->reports->objectAtIndex(index)) : nullptr;
}

// The gathering folder holding a report with a reward and an item.
HVRMailResourceCellInfo* sampleResourceFolder() {
    // One report is listed against a totalNum of 3, so here too the total exceeds what the folder
    // holds. The cell entry below uses that report at index 0.
    static const char kMail[] = R"({"uid": "registry-gathering", "type": "5", "totalNum": "3",
        "collect": [{"uid": "g1", "type": "5", "level": "3", "pointId": "1205", "reward": [{"t": "0", "v": "1200"}],
                     "drop": [{"type": "7", "value": {"itemId": "200001", "rewardAdd": "1"}}]}]})";
    return sampleFolder<HVRMailResourceCellInfo>(kMail, sizeof kMail - 1);
}

// The resource-help folder holding a report of three resources.
HVRMailResourceHelpCellInfo* sampleHelpFolder() {
    // Total and list agree here: one report, whose reward list has three entries of 100, 200 and
    // 300 under the types 0, 1 and 2.
    static const char kMail[] = R"({"uid": "registry-help", "type": "21", "totalNum": "1",
        "collect": [{"uid": "h1", "type": "21", "fromName": "Ann", "traderAlliance": "IRN", "pointId": "1205",
                     "reward": [{"t": "0", "v": "100"}, {"t": "1", "v": "200"}, {"t": "2", "v": "300"}]}]})";
    return sampleFolder<HVRMailResourceHelpCellInfo>(kMail, sizeof kMail - 1);
}

}  // namespace

// The dialog registry's rows of the mail box: its window, channel lists and rows, and the readers
// the mail box opens, with their argument makers.
void mailBoxDialogRows(HVRDialogRows& rows) {
    // A reference, so the rows are appended to the caller's registry and not to a copy.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The lambdas capture nothing and run only when the registry opens the row, so they stay valid
    // after this function returns.
    entries.push_back({"MailPopUpView", MailPopUpView::kLayout, "", Kind::Dialog,
                       [] { return MailPopUpView::create(0); }, ""});
    entries.push_back({"MailSystemListPopUp", MailSystemListPopUp::kLayout, "", Kind::Dialog,
                       [] { return MailSystemListPopUp::create(4); }, ""});
    entries.push_back({"HVRMailCell", HVRMailCell::kLayout, "", Kind::Node,
                       [] { return HVRMailCell::create(sampleMail(), nullptr); }, ""});
    entries.push_back({"MailSystemCell", MailSystemCell::kLayout, "", Kind::Node,
                       [] { return MailSystemCell::create(sampleMail(), nullptr); }, ""});
    // An omitted row records a class name with the reason it cannot be opened by itself, in place
    // of a layout and a creator.
    entries.push_back(omitted("MailListDialog", "the shared base of MailPopUpView and MailSystemListPopUp"));
    entries.push_back(omitted("MailRowCell", "the shared base of HVRMailCell and MailSystemCell"));
    entries.push_back(omitted("BGTouchLayer", "built in code: the touch layer behind a mail list"));
    // The readers a mail opens, made from {"mail": the record, "mode"}.
    entries.push_back({"HVRDetectMailDlg", HVRDetectMailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRDetectMailDlg::create(sampleScoutMail()); }, ""});
    // The battle report reader, its sections and the detail it opens.
    entries.push_back({"HVRBattleReportMailDlg", HVRBattleReportMailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBattleReportMailDlg::create(sampleBattleMail()); }, ""});
    entries.push_back({"BattleReportResNode", BattleReportResNode::kLayout, "", Kind::Node,
                       [] { return BattleReportResNode::create("104904"); }, ""});
    entries.push_back({"HVRPlayerInfoCell", HVRPlayerInfoCell::kLayout, "", Kind::Node, [] {
                           // The mail is made once and kept in a local so that the user, the
                           // generals and the mail passed on belong to the same report. Calling
                           // the sample function for each argument would mix pieces of separate
                           // records.
                           HVRMailInfo* mail = sampleBattleMail();
                           return HVRPlayerInfoCell::create(mail->atkUser.get(), mail->atkGen.get(), mail);
                       }, ""});
    entries.push_back({"HVRMonsterInfoCell", HVRMonsterInfoCell::kLayout, "", Kind::Node, [] {
                           // Takes the same arguments as the player cell: the sample battle has no
                           // monster side, so the attacker Ann fills the cell.
                           HVRMailInfo* mail = sampleBattleMail();
                           return HVRMonsterInfoCell::create(mail->atkUser.get(), mail->atkGen.get(), mail);
                       }, ""});
    entries.push_back({"HVRPlayerHonorCell", HVRPlayerHonorCell::kLayout, "", Kind::Node,
                       [] { return HVRPlayerHonorCell::create(120, 7); }, ""});
    entries.push_back({"HVRPlayerEffectCell", HVRPlayerEffectCell::kLayout, "", Kind::Node,
                       [] { return HVRPlayerEffectCell::create({{"Attack", 12, 0, 1}}); }, ""});
    // The report folders and their rows.
    entries.push_back({"MailResourcePopUpView", MailReportFolderView::kLayout, "", Kind::Dialog,
                       [] { return MailResourcePopUpView::create(sampleResourceFolder()); }, ""});
    entries.push_back({"MailMonsterListView", MailReportFolderView::kLayout, "", Kind::Dialog,
                       [] { return MailMonsterListView::create(sampleMonsterFolder()); }, ""});
    entries.push_back({"MailResourceHelpView", MailReportFolderView::kLayout, "", Kind::Dialog,
                       [] { return MailResourceHelpView::create(sampleHelpFolder()); }, ""});
    entries.push_back(omitted("MailReportFolderView", "the shared base of the three report folders"));
    entries.push_back(omitted("MailMonsterCell", "built in code: the row holding a monster report's outcome cell"));
    entries.push_back(omitted("MailMonsterOutcomeCell", "the shared base of the three monster outcome cells"));
    entries.push_back({"MailMonsterFirstKillCell", MailMonsterFirstKillCell::kLayout, "", Kind::Node, [] {
                           HVRMailMonsterCellInfo* folder = sampleMonsterFolder();
                           // The index is passed twice, once to fetch the report and once to tell
                           // the cell its place in the folder. The two must be equal, or the cell
                           // would show one report while pointing at another.
                           return MailMonsterFirstKillCell::create(monsterReport(folder, 0), folder, 0);
                       }, ""});
    entries.push_back({"MailMonsterVictoryCell", MailMonsterVictoryCell::kLayout, "", Kind::Node, [] {
                           HVRMailMonsterCellInfo* folder = sampleMonsterFolder();
                           return MailMonsterVictoryCell::create(monsterReport(folder, 1), folder, 1);
                       }, ""});
    entries.push_back({"MailMonsterFailCell", MailMonsterFailCell::kLayout, "", Kind::Node, [] {
                           HVRMailMonsterCellInfo* folder = sampleMonsterFolder();
                           // Index 2 is m3, the report with stat set. A change in the order of the
                           // sample's reports has to be followed in these three entries.
                           return MailMonsterFailCell::create(monsterReport(folder, 2), folder, 2, true);
                       }, ""});
    entries.push_back({"MailResourceCell", MailResourceCell::kLayout, "", Kind::Node, [] {
                           // The folder is kept in a local because the cell takes both the folder
                           // and a report out of it. Index 0 is the sample's single report.
                           HVRMailResourceCellInfo* folder = sampleResourceFolder();
                           return MailResourceCell::create(
                                   dynamic_cast<HVRMailResourceInfo*>(folder->reports->objectAtIndex(0)), folder, 0);
                       }, ""});
    entries.push_back({"MailResourceHelpCell", MailResourceHelpCell::kLayout, "", Kind::Node, [] {
                           HVRMailResourceHelpCellInfo* folder = sampleHelpFolder();
                           return MailResourceHelpCell::create(
                                   dynamic_cast<HVRMailResourceHelpInfo*>(folder->reports->objectAtIndex(0)), folder, 0);
                       }, ""});

    // These makers read just the "mail" key of their arguments. The keys are the class names
    // callers ask for, and some of them, such as OccupyMailPopUpView, have a maker here but no
    // sample entry above. The return type is spelled out so that lambdas creating different
    // classes share one signature, from a dictionary to a node.
    rows.makers.insert({
        {"HVRBattleReportMailDlg", [](engine::Dictionary* args) -> engine::Node* {
             // With no arguments, no record or a record of another class, the cast gives null and
             // create receives that null. The other makers follow the same path.
             return HVRBattleReportMailDlg::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"HVRDetectMailDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRDetectMailDlg::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"OccupyMailPopUpView", [](engine::Dictionary* args) -> engine::Node* {
             return OccupyMailPopUpView::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"HVRExploreMailDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRExploreMailDlg::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"HVRResourceMailDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRResourceMailDlg::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"HVRAttackMonsterMailDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAttackMonsterMailDlg::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"HVRMailMissileDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRMailMissileDlg::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"WorldBossMailView", [](engine::Dictionary* args) -> engine::Node* {
             return WorldBossMailView::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"WorldBossRewardMailView", [](engine::Dictionary* args) -> engine::Node* {
             return WorldBossRewardMailView::create(dynamic_cast<HVRMailInfo*>(recordOf(args)));
         }},
        {"HVRAllianceExploreMailDlg", [](engine::Dictionary* args) -> engine::Node* {
             // This reader expects its own record class, so a plain HVRMailInfo that is not an
             // HVRMailAllianceMonsterInfo arrives as null.
             return HVRAllianceExploreMailDlg::create(dynamic_cast<HVRMailAllianceMonsterInfo*>(recordOf(args)));
         }},
        {"MailResourcePopUpView", [](engine::Dictionary* args) -> engine::Node* {
             // From here on the record is a folder and not a single mail. Each of the three views
             // casts to its own folder class, the same one its sample function above returns, so a
             // folder of another kind becomes null.
             return MailResourcePopUpView::create(dynamic_cast<HVRMailResourceCellInfo*>(recordOf(args)));
         }},
        {"MailMonsterListView", [](engine::Dictionary* args) -> engine::Node* {
             return MailMonsterListView::create(dynamic_cast<HVRMailMonsterCellInfo*>(recordOf(args)));
         }},
        {"MailResourceHelpView", [](engine::Dictionary* args) -> engine::Node* {
             return MailResourceHelpView::create(dynamic_cast<HVRMailResourceHelpCellInfo*>(recordOf(args)));
         }},
    });
}
