// The mail controller's opening of mails (the reader table and its roads), the nearly-full
// warning, the preview card and what the Java mail list hands over and asks.

#include "controller/HVRMailController.h"

#include <cstdlib>
#include <thread>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/MailCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRNotices.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRRecordHelpers.h"

namespace {

using R = HVRDictReader;
using Road = HVRMailController::OpenRoad;

// A reader table cell: the registry class ("" nothing, kTalk the conversation) and its mode.
struct Cell {
    const char* name;
    int mode;
};

// Stands in the table where a class name would go. chooseReader catches it and answers with the
// conversation flag and an empty class name, so this text never reaches createDialog.
constexpr const char* kTalk = "@conversation";
constexpr const char* kGeneric = "MailReadPopUpView";  // the generic reader

// When a rule applies beyond its type.
enum class When {
    kAlways,
    kItemIdFlag,          ///< "itemIdFlag" is 1
    kScoutNotice,         ///< point type 10000: a scout notice without a report
    kNotMonsterFolder,    ///< the record is not a monster folder
    kNotAllianceMonster,  ///< the record is not an alliance-monster report
    kWorldBossReward,     ///< the world-boss reward flag is set
};

// One rule: columns native channel 1, native other channels, Java, mail box row (channel 1),
// channel row. The first rule of the type whose condition holds decides; a type without rule
// opens the generic reader in mode 0.
struct Rule {
    // Compared with the mail's type. Several rules may share one type, and then their order in the
    // table decides.
    int type;
    When when;
    // Indexed by the result of columnOf, so the five cells must keep the order that function
    // counts in.
    Cell cells[5];
};

// Shorthands that keep the table readable. A cell with G opens the generic reader in mode 0, while
// None makes openReader create no dialog but still record the attempt.
constexpr Cell G{kGeneric, 0};
constexpr Cell None{"", 0};

// Within a type the conditional rule must stand before the kAlways rule, because the search stops
// at the first match. With type 6, itemIdFlag 1 gives the generic reader and any other value falls
// through to HVRDetectMailDlg. If the two were swapped, the conditional rule would never be
// reached.
const Rule kRules[] = {
    {4, When::kAlways, {{"HVRBattleReportMailDlg", 0}, {"HVRBattleReportMailDlg", 0}, {"HVRBattleReportMailDlg", 0},
                        {"HVRBattleReportMailDlg", 0}, {"HVRBattleReportMailDlg", 0}}},
    {5, When::kAlways, {{"MailResourcePopUpView", 0}, {"HVRResourceMailDlg", 0}, {"MailResourcePopUpView", 0},
                        {"MailResourcePopUpView", 0}, G}},
    {6, When::kItemIdFlag, {G, G, G, G, G}},
    {6, When::kAlways, {{"HVRDetectMailDlg", 0}, {"HVRDetectMailDlg", 0}, {"HVRDetectMailDlg", 0},
                        {"HVRDetectMailDlg", 0}, {"HVRDetectMailDlg", 0}}},
    {8, When::kScoutNotice, {G, G, G, G, G}},
    {8, When::kAlways, {{"HVRDetectMailDlg", 0}, {"HVRDetectMailDlg", 0}, {"HVRDetectMailDlg", 0},
                        {"HVRDetectMailDlg", 0}, {"HVRDetectMailDlg", 0}}},
    {9, When::kAlways, {{"OccupyMailPopUpView", 0}, {"OccupyMailPopUpView", 0}, {"OccupyMailPopUpView", 0},
                        {"OccupyMailPopUpView", 0}, {"OccupyMailPopUpView", 0}}},
    {14, When::kAlways, {{"HVRExploreMailDlg", 0}, {"HVRExploreMailDlg", 0}, {"HVRExploreMailDlg", 0},
                         {"HVRExploreMailDlg", 0}, G}},
    {16, When::kAlways, {{"HVRMailAnnounceDlg", 0}, {"HVRMailAnnounceDlg", 0}, {"HVRMailAnnounceDlg", 0},
                         {"HVRMailAnnounceDlg", 0}, {"HVRMailAnnounceDlg", 0}}},
    {18, When::kNotMonsterFolder, {None, {"HVRAttackMonsterMailDlg", 0}, None, None, G}},
    {18, When::kAlways, {{"MailMonsterListView", 0}, {"HVRAttackMonsterMailDlg", 0}, {"MailMonsterListView", 0},
                         {"MailMonsterListView", 0}, G}},
    {21, When::kAlways, {{"MailResourceHelpView", 0}, G, {"MailResourceHelpView", 0}, {"MailResourceHelpView", 0}, G}},
    {23, When::kAlways, {G, {kTalk, 0}, G, G, {kTalk, 0}}},
    {24, When::kAlways, {G, {kTalk, 0}, G, G, {kTalk, 0}}},
    {28, When::kAlways, {{"MailGiftReadPopUpView", 0}, G, {"MailGiftReadPopUpView", 0}, {"MailGiftReadPopUpView", 0},
                         G}},
    {30, When::kWorldBossReward, {{"WorldBossRewardMailView", 0}, {"WorldBossMailView", 0},
                                  {"WorldBossRewardMailView", 0}, {"WorldBossRewardMailView", 0},
                                  {"WorldBossMailView", 0}}},
    {30, When::kAlways, {{"WorldBossRewardMailView", 0}, {"WorldBossMailView", 0}, {"WorldBossMailView", 0},
                         {"WorldBossRewardMailView", 0}, {"WorldBossMailView", 0}}},
    {32, When::kAlways, {G, G, G, {kGeneric, 1}, G}},
    {36, When::kNotAllianceMonster, {G, None, None, None, G}},
    {36, When::kAlways, {G, {"HVRAllianceExploreMailDlg", 0}, {"HVRAllianceExploreMailDlg", 0},
                         {"HVRAllianceExploreMailDlg", 0}, G}},
    {38, When::kAlways, {G, G, G, G, {"HVRMailMissileDlg", 0}}},
};

// Tests only the extra condition. The caller has already matched the type, so a condition such as
// kItemIdFlag says nothing about which type it belongs to.
bool holds(When when, const HVRMailInfo& mail) {
    switch (when) {
        case When::kAlways: return true;
        case When::kItemIdFlag: return mail.itemIdFlag == 1;
        case When::kScoutNotice: return mail.pointType == 10000;
        // The test looks at the record's runtime class, not its type field. A type 18 mail held as
        // a plain HVRMailInfo therefore counts as no folder and takes the first of the two type 18
        // rules.
        case When::kNotMonsterFolder: return !dynamic_cast<const HVRMailMonsterCellInfo*>(&mail);
        case When::kNotAllianceMonster: return !dynamic_cast<const HVRMailAllianceMonsterInfo*>(&mail);
        case When::kWorldBossReward: return mail.worldBossReward;
    }
    // Reached only by a value outside the enumerators. Such a rule then simply does not apply.
    return false;
}

// Only the native road depends on the channel; the other roads have one fixed column each. A mail
// in channel 4 opened natively uses column 1, and the same mail opened from Java uses column 2.
int columnOf(const HVRMailInfo& mail, Road road) {
    switch (road) {
        case Road::kNative: return mail.channel == 1 ? 0 : 1;
        case Road::kJava: return 2;
        case Road::kMailBoxRow: return 3;
        case Road::kChannelRow: return 4;
    }
    return 0;
}

void post(const char* name, engine::Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Returns a borrowed pointer, or null for an unknown uid. The lookup uses find because indexing
// the map would insert an empty entry for each uid that is asked for. A caller that runs other
// code before it is done with the record should hold a reference to it.
HVRMailInfo* heldMailOf(const std::string& uid) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

std::vector<std::string> commaList(const std::string& text) { return HVRRecordHelpers::split(text, ","); }

std::string text(const char* key) { return HVRRecordHelpers::text(key); }

}  // namespace

// Decides without opening anything or changing the mail. Example: type 30 with the world-boss
// reward flag unset, coming from Java, skips the first type 30 rule, matches the second and reads
// column 2, which gives WorldBossMailView. With the flag set, the first rule gives
// WorldBossRewardMailView instead.
HVRMailController::ReaderChoice HVRMailController::chooseReader(const HVRMailInfo& mail, OpenRoad road) {
    // The answer for types without a matching rule: generic reader, mode 0, no conversation.
    ReaderChoice choice{kGeneric, 0, false, 0};
    const int column = columnOf(mail, road);
    for (const Rule& rule : kRules) {
        // A failed condition only skips this rule, so a later rule of the same type still gets its
        // turn.
        if (rule.type != mail.type || !holds(rule.when, mail)) continue;
        const Cell& cell = rule.cells[column];
        // Wrapping the name in std::string compares the characters. Comparing the two const char
        // pointers would only compare addresses.
        if (std::string(cell.name) == kTalk) {
            // The moderator conversation is held in channel 5 exactly when the player moderates.
            return {"", 0, true, mail.channel == 5 ? 24 : 23};
        }
        return {cell.name, cell.mode, false, 0};
    }
    return choice;
}

// Returns true when a conversation was opened or a dialog was created, and false for a null mail,
// an empty class name or a failed creation.
bool HVRMailController::openReader(HVRMailInfo* mail, OpenRoad road) {
    if (!mail) return false;
    // Keeps the record alive for the whole call, even if something run from here removes it from
    // the mail map.
    HVRSafeObject<HVRMailInfo> held(mail);
    const ReaderChoice choice = chooseReader(*mail, road);
    // Conversations leave here and get no entry in openedReaders. That list covers only choices
    // made for the reader dialogs.
    if (choice.conversation) {
        openMailDialogViewFirst(mail->senderLabel, mail->fromUid, "", choice.conversationType);
        return true;
    }
    // Starts as not opened and is set to true only after a dialog exists and has been added to the
    // view.
    OpenedReader entry{choice.className, choice.mode, mail->uid, false};
    if (!choice.className.empty()) {
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        engine::Dictionary* args = engine::Dictionary::create();
        args->setObject(mail, "mail");
        args->setObject(engine::String::create(mail->uid), "uid");
        args->setObject(engine::Integer::create(choice.mode), "mode");
        // A null result skips the adding, so the entry below keeps opened at false.
        if (HVRBaseDialog* reader = dialogs->createDialog(choice.className, args)) {
            // The Java road adds the dialog without the animated variant that the other roads use.
            if (road == OpenRoad::kJava)
                dialogs->addDialogInView(reader, true, false, true);
            else
                dialogs->addDialogInViewWithAnim(reader, true);
            entry.opened = true;
        }
    }
    // Also runs for an empty class name and for a failed creation, so the list records attempts as
    // well as successes.
    openedReaders.push_back(entry);
    return entry.opened;
}

// The member pointer lets one function serve every counter of mailCount. A null pointer does
// nothing, and a counter at 0 stays at 0 instead of turning negative.
void HVRMailController::lowerCounter(int HVRMailCountObj::*counter) {
    if (!counter) return;
    int& value = HVRGlobalData::shared()->mailCount.*counter;
    if (value > 0) --value;
}

// Status 0 means unread. The first opening marks the mail, adjusts counters and posts the list
// change; a later opening of the same mail only shows the reader again, so no counter drops twice.
void HVRMailController::openMailReadPop(const std::string& uid) {
    HVRSafeObject<HVRMailInfo> mail(heldMailOf(uid));
    if (!mail) return;
    // Remembered before the status is overwritten, because the notification after openReader
    // depends on it too.
    const bool wasUnread = mail->status == 0;
    if (wasUnread) {
        mail->status = 1;
        const int type = mail->type;
        if (mail->channel == 1) {
            switch (type) {
                // In channel 1 these types neither lower sysR nor call notyfyReadMail. Type 16
                // still lowers upR further down.
                case 5: case 10: case 15: case 16: case 18: case 21: case 23: case 24: case 36: break;
                default:
                    lowerCounter(&HVRMailCountObj::sysR);
                    notyfyReadMail(mail->uid, type);
            }
        } else {
            // Outside channel 1 the read report goes out for every type, and exactly one counter
            // of the chain below is lowered.
            notyfyReadMail(mail->uid, type);
            // The order of the tests matters: channels 4, 5 and 3 win over the type, and the type
            // wins over channel 0. A type 15 mail in channel 4 lowers fightR, but in channel 0 it
            // lowers saveR and not perR.
            if (mail->channel == 4) lowerCounter(&HVRMailCountObj::fightR);
            else if (mail->channel == 5) lowerCounter(&HVRMailCountObj::modR);
            else if (mail->channel == 3) lowerCounter(&HVRMailCountObj::studioR);
            else if (type == 10 || type == 15 || type == 16) lowerCounter(&HVRMailCountObj::saveR);
            else if (mail->channel == 0) lowerCounter(&HVRMailCountObj::perR);
            else lowerCounter(&HVRMailCountObj::sysR);
        }
        // Comes on top of the counter chosen above. A type 16 mail in channel 0 lowers both saveR
        // and upR, and in channel 1 only upR.
        if (type == 16) lowerCounter(&HVRMailCountObj::upR);
    }
    openReader(mail.get(), OpenRoad::kNative);
    // Posted after the status and the counters have changed, so observers that read them see the
    // new values.
    if (wasUnread) post(notice::kMailSaveListChange);
}

// Takes the record itself instead of a uid, so the mail need not be in the map. On this road no
// counter is lowered and no read report or list notification is sent from here.
void HVRMailController::showMailPopupFromAnroid(HVRMailInfo* mail) {
    if (!mail) return;
    mail->status = 1;
    openReader(mail, OpenRoad::kJava);
}

// Totals up to 299 do nothing and leave the flag unset, so a later call checks again. From 300 to
// 499 text 105724 is used, from 500 on text 105725.
void HVRMailController::showMailWarning() {
    if (mailWarningShown) return;
    const int total = HVRGlobalData::shared()->mailCount.total;
    if (total < 300) return;
    if (HVRNotices* notices = HVRNotices::current())
        notices->showYesDialog(text(total >= 500 ? "105725" : "105724"), false, nullptr);
    // Blocks both texts while it is set: after a warning at 320 mails, reaching 500 gives no
    // second one.
    mailWarningShown = true;
}

// The key is either the literal "18", meaning the monster folder, or the uid of a type 4 battle
// mail. Unknown uids and other types end without a hint.
void HVRMailController::showMailTips(const std::string& key) {
    std::string title;
    std::string body;
    if (key == "18") {
        HVRMailMonsterCellInfo* folder = nullptr;
        for (const auto& entry : HVRGlobalData::shared()->mails)
            if (entry.second && entry.second->type == 18) {
                // The search stops at the first type 18 record in map order, whether or not the
                // cast succeeds. A record of another class leaves folder null and the check below
                // ends the call.
                folder = dynamic_cast<HVRMailMonsterCellInfo*>(entry.second.get());
                break;
            }
        if (!folder || !folder->reports || folder->reports->count() == 0) return;
        // The first report stands for the whole folder on the card. The count check above makes
        // index 0 valid.
        auto* report = dynamic_cast<HVRMailMonsterInfo*>(folder->reports->objectAtIndex(0));
        if (!report) return;
        title = text("105519");
        const int code = report->result;
        // Codes 1, 2 and 4 have their own texts; every other value, 0 and 3 included, shows
        // 105117.
        const char* result = code == 1 ? "103758" : code == 2 ? "105118" : code == 4 ? "103786" : "105117";
        body = HVRCommonUtils::getNameById(report->monsterId) + " " +
               HVRRecordHelpers::text("10000030", {HVRCommonUtils::getPropById(report->monsterId, "level")}) +
               std::string(21, ' ') + text(result);
    } else {
        HVRMailInfo* mail = heldMailOf(key);
        if (!mail || mail->type != 4) return;
        // The kills come before the underscore and the losses after it: "12_7" gives kills "12"
        // and losses "7".
        const std::vector<std::string> numbers = HVRRecordHelpers::split(calculateKillandLoss(mail), "_");
        // The size check protects the access to numbers[1]. Without attacker generals or with
        // fewer than two numbers, both values are shown as "0".
        const bool detailed = mail->atkGen && mail->atkGen->count() > 0 && numbers.size() >= 2;
        const std::string kills = detailed ? numbers[0] : "0";
        const std::string losses = detailed ? numbers[1] : "0";
        const bool attackerSide = isPlayerAttacker(mail);
        // Seen from the player's side, not the attacker's, so a defender who held out counts as
        // the winner.
        const bool won = !isPlayerLoser(mail);
        const std::string defName = R::getString(mail->defUser.get(), "name");
        const std::string atkName = R::getString(mail->atkUser.get(), "name");
        // The title is written into the mail record, not just into the card. It stays there even
        // when a case below picks another title or returns without a hint.
        if (won && !attackerSide)
            mail->title = HVRRecordHelpers::text("105547", {atkName, text(mail->battleType == 3 ? "108678" : "102187")});
        else
            mail->title = HVRRecordHelpers::text("105547", {text("102187"), defName});
        title = mail->title;
        const int p = mail->pointType;
        // strtol yields 0 for text that does not start with a number, so odd input still produces
        // a complete line.
        const std::string tally = text("108554") + CC_CMDITOAL(std::strtol(kills.c_str(), nullptr, 10)) + " " + text("105019") +
                                  CC_CMDITOAL(std::strtol(losses.c_str(), nullptr, 10)) + " ...";
        switch (mail->battleType) {
            // The title depends on result, side and point type. An attacker who wins at point type
            // 10 gets 105700, a defender who loses at 12 gets 105707, and other point types use
            // the general text of that side.
            case 3:
                if (won) {
                    title = text(attackerSide ? (p == 10 ? "105700" : p == 12 ? "105704" : "105578")
                                              : (p == 10 ? "105702" : p == 12 ? "105706" : "105579"));
                    // A victory shows the tally even without details, in which case both numbers
                    // are 0. A defeat needs the details for it.
                    body = tally;
                } else if (detailed) {
                    title = text(attackerSide ? (p == 10 ? "105701" : p == 12 ? "105705" : "105582")
                                              : (p == 10 ? "105703" : p == 12 ? "105707" : "105580"));
                    body = tally;
                } else {
                    // A defeat without details has no numbers to show, so the sender's label and a
                    // fixed text take their place.
                    title = mail->senderLabel;
                    body = text("105535");
                }
                break;
            case 6:
                title = text("133053");
                body = text(won ? "105579" : "105580");
                break;
            case 7: {
                // Stays null for point types other than 14 and 25, and the title set on the mail
                // above is then kept. At point type 14, a losing defender gets 115340.
                const char* key7 = nullptr;
                if (p == 14) key7 = attackerSide ? (won ? "115337" : "115338") : (won ? "115339" : "115340");
                if (p == 25) key7 = attackerSide ? (won ? "115540" : "115541") : (won ? "115542" : "115543");
                if (key7) title = text(key7);
                body = HVRRecordHelpers::text("115341", {kills, losses});
                break;
            }
            default:
                // Other battle types show a card only when msReport is 1. The return leaves the
                // whole function, so no hint flies.
                if (mail->msReport != 1) return;
                title = text("133053");
                body = text("133083");
        }
    }
    // Either part may be empty, for example a missing sender label, and then no card is shown.
    if (!title.empty() && !body.empty()) HVRCommonUtils::flyHint("icon_suxing.png", title, body, 3);
}

// --- the Java mail list's hand-overs ---

bool HVRMailController::onOwnerThread(const char* operation) const {
    // The hand-overs change the shared mail map without a lock, so they run only on the thread
    // stored in m_ownerThread. On any other thread the call is logged and the caller returns
    // before touching anything.
    if (std::this_thread::get_id() == m_ownerThread) return true;
    engine::logMessage("mail: %s called off the main thread; refused", operation);
    return false;
}

// Turns "{a|3,b|5}" into a dictionary with a = "3" and b = "5", the values kept as strings.
// Malformed text gives an empty dictionary, so the caller can store the result without a null
// check.
engine::Dictionary* HVRMailController::parseTrapText(const std::string& trap) {
    engine::Dictionary* pairs = engine::Dictionary::create();
    const size_t open = trap.find('{');
    const size_t close = trap.rfind('}');
    // Covers a missing brace and a closing brace that stands before the opening one; in the latter
    // case the length computed below would wrap around.
    if (open == std::string::npos || close == std::string::npos || close <= open) return pairs;
    // Cuts out the text between the braces. For "{a|3}" open is 0 and close is 4, so three
    // characters from index 1 are taken: "a|3".
    for (const std::string& piece : HVRRecordHelpers::split(trap.substr(open + 1, close - open - 1), ",")) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = HVRRecordHelpers::split(piece, "|");
        // A piece must split into exactly two parts with a non-empty key. Others are skipped and
        // the rest of the list is still read.
        if (parts.size() == 2 && !parts[0].empty()) pairs->setObject(engine::String::create(parts[1]), parts[0]);
    }
    return pairs;
}

// Builds a record from the dictionary, stores it under its uid and, if the detail came along,
// fills it through the refresher for its type. Calls off the owner thread, a null dictionary and
// an empty uid are dropped.
void HVRMailController::addMailFromAndroidToList(engine::Dictionary* dict, bool withDetail) {
    if (!onOwnerThread("addMailFromAndroidToList") || !dict) return;
    HVRSafeObject<engine::Dictionary> held(dict);
    const std::string uid = R::getString(dict, "uid");
    if (uid.empty()) return;
    const int type = R::getInt(dict, "type");
    // These battle mails are turned away before a record is made, so an entry already held under
    // the uid stays as it is.
    if (type == 4 && R::getInt(dict, "battleType") == 6 && R::has(dict, "knight")) return;
    // The replacement must happen before makeMailRecord, which reads this same dictionary, and
    // before contents is fetched further down.
    if (type == 4)
        if (engine::Dictionary* actual = R::findDict(dict, "attualContent")) dict->setObject(actual, "contents");
    HVRMailInfo* mail = makeMailRecord(dict);
    if (!mail) return;
    if (type == 16) mail->version = R::getString(dict, "fromUid");
    mail->isDetailLoaded = withDetail;
    // Must come before the refreshers, since they receive only the uid and not the record. A
    // record already stored under that uid is replaced.
    HVRGlobalData::shared()->mails[uid] = mail;
    if (!withDetail) return;
    engine::Dictionary* detail = R::findDict(dict, "detail");
    const std::string contents = R::getString(dict, "contents");
    // Without a detail dictionary the plain contents text is used, whatever the type.
    if (!detail) {
        refreshMailContent(uid, contents);
        return;
    }
    switch (type) {
        case 4: refreshMailContent(uid, detail); break;
        case 7: refreshGeneralTrainConten(uid, detail); break;
        case 8: refreshDetectContent(uid, detail); break;
        case 9: refreshOcupyContnet(uid, detail); break;
        case 12: refreshDiGongContnet(uid, detail); break;
        // The parsed pairs must be in the detail before refreshExploreContnet runs, because that
        // call is not given the outer dictionary.
        case 14:
            // The trap comes beside the detail, as the text of the handed-over dictionary.
            detail->setObject(parseTrapText(R::getString(dict, "trap")), "trap");
            refreshExploreContnet(uid, detail);
            break;
        case 17: refreshAllianceInviteContnet(uid, detail); break;
        case 25: refreshAllianceApplyContnet(uid, detail); break;
        case 26: refreshInviteTeleportContent(uid, detail); break;
        case 27: refreshAllianceKickOutContent(uid, detail); break;
        case 30:
            // This type needs two calls: one for the detail dictionary and one for the contents
            // text.
            refreshWorldBossConten(uid, detail);
            refreshMailContent(uid, contents);
            break;
        case 36: refreshAttackMonsterContnet(uid, detail); break;
        // Types without their own refresher use the contents text even when a detail dictionary is
        // present.
        default: refreshMailContent(uid, contents); break;
    }
}

void HVRMailController::deleteMailFromAndroid(int isSystemMail, int type, const std::string& uid,
                                              const std::string& fromUid) {
    if (!onOwnerThread("deleteMailFromAndroid")) return;
    // The value 0 selects the dialog deletion by fromUid, except for type 35, which is removed by
    // uid. For other values, types 5 and 18, and 21 under the old mail UI, send a command that
    // carries the type and no uid; the rest are removed by uid.
    if (isSystemMail == 0) {
        if (type == 35)
            removeMailFromServer(uid, 1);
        else
            (new MailDialogDeleteCommand(fromUid, -1, uid))->sendAndRelease();
    } else if (type == 5 || type == 18 || (type == 21 && !getIsNewMailUIEnable())) {
        (new MailDialogDeleteCommand("", type, ""))->sendAndRelease();
    } else {
        removeMailFromServer(uid, 1);
    }
    // Runs on each route as soon as the request has been issued, without looking at its outcome.
    // Erasing a uid that is not held does nothing.
    HVRGlobalData::shared()->mails.erase(uid);
}

void HVRMailController::deleteMailBySelectFromAndroid(const std::string& uids, const std::string& types) {
    if (!onOwnerThread("deleteMailBySelectFromAndroid")) return;
    (new MailBatchDelCommand(uids, types))->sendAndRelease();
    auto& mails = HVRGlobalData::shared()->mails;
    // The same comma-separated text that went into the command is split here, so "a,b" removes
    // both records. Unknown uids are ignored.
    for (const std::string& uid : commaList(uids)) mails.erase(uid);
}

void HVRMailController::getMailRewardBySelectFromAndroid(const std::string& uids, const std::string& types) {
    if (!onOwnerThread("getMailRewardBySelectFromAndroid")) return;
    (new MailBatchRewardCommand(uids, types))->sendAndRelease();
    for (const std::string& uid : commaList(uids))
        if (HVRMailInfo* mail = heldMailOf(uid)) {
            // The record is marked as rewarded and read right away, without waiting for an answer.
            // Uids without a held record are sent in the command but skipped here.
            mail->rewardStatus = 1;
            mail->status = 1;
        }
}

// Does nothing at all under the new mail list, not even the notifications. Otherwise it leaves the
// mail dialog still open, forgets it and then tells the lists to refresh.
void HVRMailController::updateMailList() {
    if (getIsNewMailListEnable()) return;
    if (HVRMailInfo* kept = getOldOpenMailInfo()) {
        // Keeps the record alive through exitMailDialog and the clearing of the stored mail.
        HVRSafeObject<HVRMailInfo> held(kept);
        exitMailDialog(held.get());
        // Cleared after the exit, so the next update does not leave the same dialog again.
        setOldOpenMailInfo(nullptr);
    }
    post(notice::kMailListChange);
    post(notice::kMailPersonChatChange);
}

void HVRMailController::flyMutiMailReward() {
    HVRGCMRdController* rewards = HVRGCMRdController::getInstance();
    if (pendingToolRewards && pendingToolRewards->count() > 0) {
        // The pending array is taken over and replaced by an empty one before anything flies.
        // Rewards added during the call then land in the new array, and a repeated call does not
        // fly the old ones again.
        HVRSafeObject<engine::Array> tools(pendingToolRewards.get());
        pendingToolRewards = engine::Array::create();
        rewards->flyToolReward(tools.get());
    }
    if (pendingResourceRewards && pendingResourceRewards->count() > 0) {
        HVRSafeObject<engine::Array> pending(pendingResourceRewards.get());
        pendingResourceRewards = engine::Array::create();
        // The cast guards against an entry that is no dictionary; nothing flies in that case.
        // retReward turns the reply into the form flyReward takes.
        if (auto* reply = dynamic_cast<engine::Dictionary*>(pending->objectAtIndex(0)))
            rewards->flyReward(rewards->retReward(reply));
    }
}
