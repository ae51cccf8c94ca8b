/*
 * Appends dialog registry rows for the mail report views and cells, each shown from made-up data
 * instead of a received mail. The samples are built in layers: sampleReport turns JSON text into a
 * dictionary, sampleMail sets the fields that the plain mail samples share, and the functions
 * above them add what one report kind needs. The lambdas in the rows call these functions when a
 * row is made, so registering parses no JSON and two makings never share a sample. Classes that
 * get no layout row are entered through omitted, with the reason as text. No state is kept here
 * between calls.
 */
#include "view/HVRDialogRows.h"

#include <cstring>

#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/HVRAtkInfoCell.h"
#include "view/dialog/mail/HVRAttackMonsterMailDlg.h"
#include "view/dialog/mail/HVRBattleDetailCellCCB.h"
#include "view/dialog/mail/HVRDefInfoCell.h"
#include "view/dialog/mail/HVRExploreMailDlg.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"
#include "view/dialog/mail/HVRMailMissileDlg.h"
#include "view/dialog/mail/HVRMailPlayerCell.h"
#include "view/dialog/mail/HVRResourceMailDlg.h"
#include "view/dialog/mail/WorldBossMailView.h"
#include "view/dialog/mail/OccupyMailPopUpView.h"
#include "view/dialog/mail/DetectPlayerInfoCell.h"
#include "view/dialog/mail/DetectSiceneInfoCell.h"
#include "view/dialog/mail/DetectedByPlayerCell.h"
#include "view/dialog/mail/MailItemCell.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "view/dialog/mail/AllianceExploreMailCell.h"
#include "view/dialog/mail/ExploreRewardCell0.h"
#include "view/dialog/mail/ExploreRewardCell1.h"
#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"
#include "view/dialog/mail/HVRAllianceExploreRewardDlg.h"
#include "view/dialog/mail/WorldBossRewardMailView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using R = HVRDictReader;
using hvr_dialog_rows::omitted;

// The report of a sample, autoreleased; an empty dictionary for a text that does not read.
engine::Dictionary* sampleReport(const char* json) {
    // The length comes from strlen, so the text ends at its first null character; the raw string
    // literals passed in hold none before their end.
    engine::Dictionary* report = engine::readJsonObject(json, std::strlen(json), 8);
    // Unreadable text gives an empty dictionary instead of null, so callers look up keys without a
    // check. A typing slip in a sample's JSON therefore shows up as missing fields in the view,
    // not as a crash here.
    if (!report) return engine::Dictionary::create();
    // The reader hands over a reference that this function must give up. The pool takes it, so
    // callers must not release the result, and whoever needs it beyond the frame has to hold it.
    report->autorelease();
    return report;
}

// The common base of the plain mail samples. The uid is made from the type alone, as in
// "registry-report-4" for type 4, so two samples of one type carry the same uid although they are
// separate records: sampleBoss and sampleBossReward are both "registry-report-30".
HVRMailInfo* sampleMail(int type) {
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->uid = "registry-report-" + std::to_string(type);
    mail->type = type;
    // The channel is worked out from the type, so a sample of another kind needs only another
    // argument and the two cannot disagree.
    mail->channel = HVRMailInfo::channelOf(type);
    mail->isDetailLoaded = true;
    // A fixed time, not the current one, keeps the sample the same on each run.
    mail->createTime = 1700000000;
    return mail;
}

// A battle of a player with an ally against a defender with towers, traps and a reinforcement.
HVRMailInfo* sampleBattle() {
    HVRMailInfo* mail = sampleMail(4);
    // Numbers are written as JSON strings here, and a helper's troops sit one level deeper than
    // the main armies, under "armyInfo". Di has an empty "armyInfo" and no "genKill", which covers
    // a reinforcement without troops.
    engine::Dictionary* d = sampleReport(R"({
        "atkUser": {"name": "Ava", "shili": "1"}, "defUser": {"name": "Bo", "shili": "2"},
        "atkReport": [{"armId": "107003", "num": "1200", "dead": "10", "kill": "40", "hurt": "5"},
                      {"armId": "107010", "num": "30", "dead": "1", "kill": "2", "hurt": "0"}],
        "defReport": [{"armId": "107001", "num": "800", "dead": "60", "kill": "11", "hurt": "30"}],
        "atkHelpReport": [{"name": "Cy", "shili": "0", "armyInfo": [{"armId": "107002", "num": "50",
                           "dead": "0", "kill": "1", "hurt": "0"}], "genKill": ["3"]}],
        "defHelpReport": [{"name": "Di", "shili": "3", "armyInfo": []}],
        "defTowerKill": [{"level": "5", "kill": "7"}],
        "defFortLost": [{"armId": "107101", "num": "20", "dead": "4", "kill": "2"}],
        "atkGenKill": ["4", "5"], "defGenKill": ["1"]})");
    // The report is spread over the mail's fields by hand, key by key. A key added to the JSON
    // above has no effect until a line here copies it.
    mail->atkUser = R::getDict(d, "atkUser");
    mail->defUser = R::getDict(d, "defUser");
    mail->atkReport = R::findArray(d, "atkReport");
    mail->defReport = R::findArray(d, "defReport");
    mail->atkHelpReport = R::findArray(d, "atkHelpReport");
    mail->defHelpReport = R::findArray(d, "defHelpReport");
    mail->defTowerKill = R::findArray(d, "defTowerKill");
    mail->defFortLost = R::findArray(d, "defFortLost");
    mail->atkGenKill = R::findArray(d, "atkGenKill");
    mail->defGenKill = R::findArray(d, "defGenKill");
    // This flag has no key in the JSON; it is set on the mail directly.
    mail->defProtectActivate = true;
    return mail;
}

// An encampment on a normal tile beside another player, with two troop types.
HVRMailInfo* sampleOccupation() {
    HVRMailInfo* mail = sampleMail(9);
    engine::Dictionary* d = sampleReport(R"({"user": {"name": "Eve", "lv": "12", "pic": "g012", "picVer": "0",
        "uid": "u-eve"}, "arms": [{"armyId": "107001", "armyNum": "300"}, {"armyId": "107002", "armyNum": "20"}]})");
    // The other player and the troops come from the JSON, while the point and the sender label are
    // set directly on the mail.
    mail->user = R::findDict(d, "user");
    mail->arms = R::findArray(d, "arms");
    mail->occupyPointId = 721801;
    mail->senderLabel = "Encampment";
    return mail;
}

// A missile fired by another player at a city that lost power, wood and soldiers.
HVRMailInfo* sampleMissile() {
    // Both sides are filled in one mail because the attacker and defender cells each take one
    // side's dictionary together with the whole mail.
    HVRMailInfo* mail = sampleMail(38);
    engine::Dictionary* d = sampleReport(R"({
        "atkUser": {"name": "Fay", "alliance": "IRN", "uid": "u-fay", "pointId": "1205", "pic": "g003", "picVer": "0"},
        "defUser": {"name": "Gus", "alliance": "", "uid": "u-gus", "pointId": "721801", "pic": "g004", "picVer": "0"},
        "defResourceLost": {"0": "12000", "1": "500"}, "defArmyLost": {"107001": "45"}})");
    mail->atkUser = R::getDict(d, "atkUser");
    mail->defUser = R::getDict(d, "defUser");
    // Losses are dictionaries from an id to a count, not arrays of entries as in the battle
    // sample: "107001": "45" is 45 lost of that one troop id.
    mail->defResourceLost = R::findDict(d, "defResourceLost");
    mail->defArmyLost = R::findDict(d, "defArmyLost");
    mail->defPowerLost = 250;
    mail->missileId = "120001";
    mail->warPoint = engine::Vec2(601, 600);
    return mail;
}

// The dictionary for one player row, put together from the battle sample so that its troops and
// towers have the same shape as in a full report. It shows the defender: the name Bo is repeated
// by hand from "defUser", the army is the 800 of troop 107001, and the tower entry is the one of
// level 5 with 7 kills. The keys are plain strings, so the compiler does not notice a changed
// spelling.
engine::Dictionary* sampleRow() {
    HVRMailInfo* battle = sampleBattle();
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("3"), "type");
    row->setObject(engine::String::create("Bo"), "palyerName");
    row->setObject(battle->defReport.get(), "armList");
    row->setObject(battle->defTowerKill.get(), "defTowerKill");
    return row;
}

// A gathering of wood and iron on a level 7 point.
HVRMailInfo* sampleGathering() {
    HVRMailInfo* mail = sampleMail(5);
    // The dictionary is never null, so the lookup under "r" can be chained on it. The outer object
    // exists only because the reader takes a JSON object, not a bare array.
    mail->reward = R::findArray(sampleReport(R"({"r": [{"t": "0", "v": "12000"}, {"t": "2", "v": "300"}]})"), "r");
    mail->level = 7;
    mail->pointId = 721801;
    return mail;
}

// An exploration of an hour that lost two traps and brought back wood and an item.
HVRMailInfo* sampleExplore() {
    HVRMailInfo* mail = sampleMail(14);
    engine::Dictionary* d = sampleReport(R"({"trap": {"107101": "3", "107102": "1"},
        "reward": [{"type": "0", "value": "500"}, {"type": "7", "value": "200010"}]})");
    // The keys are trap ids and the values counts, so this is two kinds of trap, 3 of one and 1 of
    // the other.
    mail->trap = R::findDict(d, "trap");
    mail->exploreReward = R::findArray(d, "reward");
    // Taken as seconds, 3725 is 3600 + 2 * 60 + 5, or 1:02:05, so hours, minutes and seconds are
    // all different from zero.
    mail->exploredTime = 3725;
    mail->point = 721801;
    return mail;
}

// A world boss fought by the player under a leader, with two reward boxes.
HVRMailInfo* sampleBoss() {
    HVRMailInfo* mail = sampleMail(30);
    // The boss report stays in one piece on the mail, unlike the battle sample, whose keys are
    // copied to separate fields.
    mail->bossDetail = sampleReport(R"({"def": {"id": "250001", "mchp": "300", "mmhp": "1000"}, "xy": "721801",
        "attList": [{"uid": "registry-me", "name": "Ann", "leader": "1", "pic": "g012", "picVer": "0",
                     "att": {"kill": "250", "dead": "3", "hurt": "9"}}]})");
    // Rewards are one string: "|" parts the entries and commas part the three values of an entry,
    // so this text holds two entries.
    mail->rewardId = "goods,200010,2|goods,200011,1";
    return mail;
}

}  // namespace

// The dialog registry's rows of the report readers' views and cells in view/dialog/mail/: the
// A world boss reward mail with its content: an item and a resource, not collected.
HVRMailInfo* sampleBossReward() {
    // Has the same type as sampleBoss but leaves bossDetail unset: this mail consists of a title,
    // a text and its rewards.
    HVRMailInfo* mail = sampleMail(30);
    mail->title = "World boss rewards";
    mail->contentText = "Your share of the boss";
    mail->rewardId = "goods,200001,3|wood,0,5000";
    return mail;
}

// An alliance explore of two attackers, two kill rewards of three and one rolls.
HVRMailAllianceMonsterInfo* sampleAllianceExplore() {
    // Repeats the steps of sampleMail because that function creates a plain HVRMailInfo, while the
    // alliance explore views need this derived type. A field added to sampleMail for all samples
    // must be added here too.
    HVRMailAllianceMonsterInfo* mail = HVRMailAllianceMonsterInfo::create();
    mail->uid = "registry-report-36";
    mail->type = HVRMailAllianceMonsterInfo::kMailType;
    // Must follow the line that sets the type, since the channel is computed from it.
    mail->channel = HVRMailInfo::channelOf(mail->type);
    mail->isDetailLoaded = true;
    mail->createTime = 1700000000;
    // The mail parses this report itself, which fills attList and killRewards for the cell rows
    // below. Those rows pick entries by index: they need at least two attackers, and at least two
    // rolls in the first kill reward. Note that "killReward" names both the outer list and the
    // item list within each of its entries.
    mail->parseContent(sampleReport(R"({"index": "2", "xy": "1205", "def": {"mchp": "300", "mmhp": "1000"},
        "attList": [{"uid": "a1", "name": "Ava", "leader": "1", "pic": "g003", "picVer": "0",
                     "att": {"kill": "9", "dead": "1", "hurt": "2"},
                     "rateReward": [{"type": "7", "value": {"itemId": "200001", "rewardAdd": "2"}}]},
                    {"uid": "a2", "name": "Bo", "leader": "0", "pic": "g004", "picVer": "0",
                     "att": {"kill": "3", "dead": "0", "hurt": "1"}}],
        "killReward": [{"killReward": [{"type": "7", "value": {"itemId": "200001", "rewardAdd": "1"}}],
                        "diceArr": [{"uid": "a1", "name": "Ava", "pic": "g003", "diceNum": "5"},
                                    {"uid": "a2", "name": "Bo", "pic": "g004", "diceNum": "2"},
                                    {"uid": "a1", "name": "Ava", "pic": "g003", "diceNum": "5"}]},
                       {"killReward": [{"type": "17", "value": {"itemId": "300001", "rewardAdd": "1"}}],
                        "diceArr": [{"uid": "a2", "name": "Bo", "pic": "g004", "diceNum": "6"}]}]})"));
    return mail;
}

// occupation and missile readers, the battle detail with its rows and lines, the shared report
// cells, each made from a sample report.
void mailReportCellRows(HVRDialogRows& rows) {
    // Rows are appended, so entries already in the list stay in front of these. Nothing is added
    // to rows.makers here.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"OccupyMailPopUpView", OccupyMailPopUpView::kLayout, "", Kind::Dialog,
                       [] { return OccupyMailPopUpView::create(sampleOccupation()); }, ""});
    entries.push_back({"HVRMailMissileDlg", HVRMailMissileDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMailMissileDlg::create(sampleMissile()); }, ""});
    // The gathering, explore, monster attack and world boss readers and their rows.
    entries.push_back({"HVRResourceMailDlg", HVRResourceMailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRResourceMailDlg::create(sampleGathering()); }, ""});
    entries.push_back(omitted("ResourceRewardPreviewCell", "built in code: a resource row of a picture and labels"));
    entries.push_back({"HVRExploreMailDlg", HVRExploreMailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRExploreMailDlg::create(sampleExplore()); }, ""});
    entries.push_back(omitted("ExploreRewardPreviewCell", "built in code: a reward row of a picture and labels"));
    entries.push_back(omitted("ExploreLossPreviewCell", "built in code: a loss row of labels"));
    // The one row here that names a timeline in its third field; the others leave it empty. The
    // mail is a bare sampleMail with no report fields set.
    entries.push_back({"HVRAttackMonsterMailDlg", HVRAttackMonsterMailDlg::kLayout,
                       HVRAttackMonsterMailDlg::kLoopTimeline, Kind::Dialog,
                       [] { return HVRAttackMonsterMailDlg::create(sampleMail(18)); }, ""});
    entries.push_back({"WorldBossMailView", WorldBossMailView::kLayout, "", Kind::Dialog,
                       [] { return WorldBossMailView::create(sampleBoss()); }, ""});
    // The mail is kept in a local so that the attacker's dictionary and the mail passed beside it
    // come from the same sample; two calls of sampleMissile would give two unrelated records.
    entries.push_back({"HVRAtkInfoCell", HVRAtkInfoCell::kLayout, "", Kind::Node, [] {
                           HVRMailInfo* mail = sampleMissile();
                           return HVRAtkInfoCell::create(mail->atkUser.get(), mail);
                       }, ""});
    entries.push_back({"HVRDefInfoCell", HVRDefInfoCell::kLayout, "", Kind::Node, [] {
                           HVRMailInfo* mail = sampleMissile();
                           return HVRDefInfoCell::create(mail->defUser.get(), mail);
                       }, ""});
    entries.push_back(omitted("HVRMissilePlayerCell", "the shared base of HVRAtkInfoCell and HVRDefInfoCell"));
    entries.push_back({"HVRMailBattleDetailDlg", HVRMailBattleDetailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMailBattleDetailDlg::create(sampleBattle()); }, ""});
    // The row holds its dictionary without a reference: the sample stays in the autorelease pool
    // until the frame ends.
    entries.push_back({"HVRMailPlayerCell", HVRMailPlayerCell::kLayout, "", Kind::Node,
                       [] { return HVRMailPlayerCell::create(sampleRow(), true, false); }, ""});
    // All seven arguments are ready-made strings, even the counts ("1,200" has its separator
    // already), so the compiler does not catch two of them being swapped.
    entries.push_back({"HVRBattleDetailCellCCB", HVRBattleDetailCellCCB::kLayout, "", Kind::Node, [] {
                           return HVRBattleDetailCellCCB::create("Pikemen", "1,200", "10", "40", "5",
                                                                 "ico107003_1_small.png", "Roman_4.png");
                       }, ""});
    entries.push_back({"DetectBgCell", DetectBgCell::kLayout, "", Kind::Node,
                       [] { return DetectBgCell::create("Troops"); }, ""});
    entries.push_back(omitted("DetectRewardPreviewCell", "built in code: a reward row of pictures and labels"));
    // The scout report's cells.
    entries.push_back({"DetectPlayerInfoCell", DetectPlayerInfoCell::kLayout, "", Kind::Node, [] {
                           // The target is a local that ends with this lambda, so the cell must
                           // copy what it wants to show later and not keep its address.
                           HVRScoutReport::Target target;
                           target.name = "Eve";
                           target.abbr = "IRN";
                           // The level has a flag of its own beside the value, so both are set.
                           target.hasLv = true;
                           target.lv = 9;
                           return DetectPlayerInfoCell::create(target, 1);
                       }, ""});
    entries.push_back({"DetectedByPlayerCell", DetectedByPlayerCell::kLayout, "", Kind::Node, [] {
                           // The sender and the text are added here because sampleMail leaves them
                           // unset.
                           HVRMailInfo* mail = sampleMail(6);
                           mail->fromUid = "u-eve";
                           mail->senderLabel = "Eve";
                           mail->contentText = "Eve scouted your city";
                           return DetectedByPlayerCell::create(mail);
                       }, ""});
    entries.push_back({"MailItemCell", MailItemCell::kLayout, "", Kind::Node,
                       [] { return MailItemCell::create("Tower Lv 3", "battle_tower_1.png", ""); }, ""});
    entries.push_back({"DetectSiceneInfoCell", DetectSiceneInfoCell::kLayout, "", Kind::Node,
                       [] { return DetectSiceneInfoCell::create({"610000", 3}); }, ""});
    entries.push_back(omitted("OccupyLossPreviewCell", "built in code: a name and a count"));
    entries.push_back(omitted("AllianceHelpCell", "built in code: a reinforcing player and its troop rows"));
    // The world boss reward mail, the alliance explore report and its reward breakdown.
    entries.push_back({"WorldBossRewardMailView", WorldBossRewardMailView::kLayout, "", Kind::Dialog,
                       [] { return WorldBossRewardMailView::create(sampleBossReward()); }, ""});
    entries.push_back({"HVRAllianceExploreMailDlg", HVRAllianceExploreMailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceExploreMailDlg::create(sampleAllianceExplore()); }, ""});
    entries.push_back({"AllianceExploreMailCell", AllianceExploreMailCell::kLayout, "", Kind::Node, [] {
                           HVRMailAllianceMonsterInfo* mail = sampleAllianceExplore();
                           // Index 1 is Bo, the last of the two attackers. He has no "rateReward"
                           // and is the sole roller of the second kill reward. The cast gives null
                           // if the entry is not a dictionary.
                           auto* attacker = dynamic_cast<engine::Dictionary*>(mail->attList->objectAtIndex(1));
                           return AllianceExploreMailCell::create(attacker,
                                                                  HVRAllianceExploreMailDlg::wonRewards(*mail, attacker));
                       }, ""});
    entries.push_back({"HVRAllianceExploreRewardDlg", HVRAllianceExploreRewardDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceExploreRewardDlg::create(sampleAllianceExplore()); }, ""});
    entries.push_back({"ExploreRewardCell0", ExploreRewardCell0::kLayout, "", Kind::Node,
                       [] { return ExploreRewardCell0::create("Kill rewards", 190); }, ""});
    entries.push_back({"ExploreRewardCell1", ExploreRewardCell1::kLayout, "", Kind::Node, [] {
                           HVRMailAllianceMonsterInfo* mail = sampleAllianceExplore();
                           // The first kill reward is used because it has three rolls; the second
                           // has one and could not fill both places of the row.
                           auto* kill = dynamic_cast<engine::Dictionary*>(mail->killRewards->objectAtIndex(0));
                           engine::Array* rolls = R::getArray(kill, "diceArr");
                           // The row gets the first two rolls, Ava's 5 and Bo's 2, but highestRoll
                           // is given the whole kill reward, so the third roll, Ava's second 5, is
                           // in its input as well.
                           return ExploreRewardCell1::create(ExploreRewardCell1::kDice,
                                                             dynamic_cast<engine::Dictionary*>(rolls->objectAtIndex(0)),
                                                             dynamic_cast<engine::Dictionary*>(rolls->objectAtIndex(1)),
                                                             HVRAllianceExploreRewardDlg::highestRoll(kill));
                       }, ""});
}
