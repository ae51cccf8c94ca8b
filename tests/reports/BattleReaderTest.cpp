/*
 * Checks the battle report reader from a battle's JSON to what stands on the screen. battle()
 * makes the detail and lays a case's fields over it, report() puts it into a mail record, and
 * open() shows the reader, whose titles, sections, positions and buttons are then compared. Many
 * tests run a table of cases, each under its own uid and with the dialogs cleared in between. The
 * others drive the reader by notices, button handlers and prepared server replies. Texts appear as
 * their numeric keys followed by their arguments, as in "105518 4,1".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRGeneralManager.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "reports/ReportsFixture.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/HVRMonsterInfoCell.h"
#include "view/dialog/mail/HVRPlayerEffectCell.h"
#include "view/dialog/mail/HVRPlayerHonorCell.h"
#include "view/dialog/mail/HVRPlayerInfoCell.h"

using namespace engine;
using json = nlohmann::json;
using R = HVRDictReader;

namespace {

// The helpers build records seen from the player "u77"; a test that needs another point of view
// sets ownerUid on a record of its own.
class BattleReaderTest : public ReportsFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first; then the general manager is emptied, so no test starts
        // with generals left by an earlier one.
        ReportsFixture::SetUp();
        HVRGeneralManager::purgeData();
    }

    // A battle of "u77" (the player, attacking) against "u2" at tile index 1205, won by the
    // attacker, with these fields over it.
    static json battle(const json& extra = json::object()) {
        // Both general lists are present but empty, which is not the same as absent: the
        // no-generals case takes the two keys out, and there the reader shows a hint in place of
        // the players and the detail.
        json detail = {{"atkUser", {{"uid", "u77"}, {"name", "Tester"}, {"alliance", "WLF"}, {"pointId", "1205"}}},
                       {"defUser", {{"uid", "u2"}, {"name", "Bo"}, {"alliance", "ORC"}, {"pointId", "1206"}}},
                       {"warPoint", "1206"},
                       {"winner", "u77"},
                       {"battleType", "1"},
                       {"atkGen", json::array()},
                       {"defGen", json::array()}};
        // A value replaces the whole field and is not merged into it: an atkUser of just {"uid":
        // "u5"} leaves an attacker without name, alliance and point. A null takes the key out
        // altogether. An extra of {} is a null json, whose items() yields nothing, so the battle
        // stays as it is.
        for (const auto& [key, value] : extra.items()) {
            if (value.is_null())
                detail.erase(key);
            else
                detail[key] = value;
        }
        return detail;
    }
    // The report held by the box with its content read.
    static HVRMailInfo* report(const std::string& uid, const json& detail, const json& fields = json::object()) {
        HVRMailInfo* record = held(reportFields(uid, 4, fields));
        if (!record) return nullptr;
        // The content goes in first and the flag after it, so the reader finds a complete detail
        // when it opens. A record without content makes it send mail.read instead.
        mails()->refreshMailContent(uid, message(detail));
        record->isDetailLoaded = true;
        return record;
    }
    HVRBattleReportMailDlg* open(HVRMailInfo* record) { return show(HVRBattleReportMailDlg::create(record)); }
    static std::vector<std::string> kinds(const HVRBattleReportMailDlg* reader) {
        std::vector<std::string> found;
        // The kinds keep the stacking order, with the topmost section first, so tests can compare
        // the whole layout as one list.
        for (const auto& section : reader->getSections()) found.push_back(section.kind);
        return found;
    }
    // Picks the cells of one class out of the content node by dynamic_cast, so children of other
    // classes do not count.
    template <typename Cell>
    static std::vector<Cell*> cells(const HVRBattleReportMailDlg* reader) {
        std::vector<Cell*> found;
        for (Node* child : reader->getContentNode()->getChildren())
            if (auto* cell = dynamic_cast<Cell*>(child)) found.push_back(cell);
        return found;
    }
};

TEST_F(BattleReaderTest, TheBannerAndTitlesFollowTheResultSeenFromTheOwner) {
    // The result is 0 when the owner's side won, 2 when it lost and 1 when nobody won. A helper
    // counts with its side: with "u77" in atkHelper and "u5" the winner, it is 0. The frame title
    // follows the result alone (105117, 105118 or 105549), while up title and picture also depend
    // on battleType and, for type 3, on side and pointType. With no winner these two are the ones
    // of a loss.
    const struct {
        const char* name;
        json extra;
        int result;
        const char* upTitle;
        const char* picture;
        const char* frameTitle;
    } cases[] = {
            {"owner among the attacker's helpers",
             {{"atkUser", {{"uid", "u5"}, {"name", "Ann"}}}, {"winner", "u5"}, {"atkHelper", {"u77"}}},
             0, "105117", "Mail_gongcheng_succeed.png", "105117"},
            {"the defender won", {{"winner", "u2"}}, 2, "105118", "Mail_gongcheng_Failure.png", "105118"},
            {"nobody won", {{"winner", ""}}, 1, "105118", "Mail_gongcheng_Failure.png", "105549"},
            {"scouting", {{"battleType", "4"}}, 0, "105117", "Mail_zhencha_succeed.png", "105117"},
            {"gathering won", {{"battleType", "2"}}, 0, "105117", "Mail_caiji.png", "105117"},
            {"type 7 won attacking", {{"battleType", "7"}}, 0, "115337", "Mail_gongcheng_succeed.png", "105117"},
            {"type 7 lost defending",
             {{"battleType", "7"}, {"atkUser", {{"uid", "u5"}}}, {"defUser", {{"uid", "u77"}}}, {"winner", "u5"}},
             2, "115340", "Mail_gongcheng_Failure.png", "105118"},
            {"type 3 lost attacking without generals at 12",
             {{"battleType", "3"}, {"pointType", "12"}, {"atkGen", nullptr}, {"defGen", nullptr}, {"winner", "u2"}},
             2, "105705", "Mail_darksoil.png", "105118"},
            {"type 3 lost attacking without generals elsewhere",
             {{"battleType", "3"}, {"pointType", "5"}, {"atkGen", nullptr}, {"defGen", nullptr}, {"winner", "u2"}},
             2, "105583", "Mail_gongcheng_Failure.png", "105118"},
            {"type 3 lost defending at 10",
             {{"battleType", "3"}, {"pointType", "10"}, {"atkUser", {{"uid", "u5"}}}, {"defUser", {{"uid", "u77"}}},
              {"winner", "u5"}},
             2, "105703", "Mail_darksoil.png", "105118"},
            {"type 3 won defending",
             {{"battleType", "3"}, {"pointType", "5"}, {"atkUser", {{"uid", "u5"}}}, {"defUser", {{"uid", "u77"}}},
              {"winner", "u77"}},
             0, "105579", "Mail_gongcheng_succeed.png", "105117"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new uid, b1, b2 and so on, so it does not meet a record that an earlier
        // case has filled.
        HVRBattleReportMailDlg* reader = open(report("b" + std::to_string(++n), battle(c.extra)));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getReportResult(), c.result);
        EXPECT_EQ(reader->getUpTitle()->getString(), c.upTitle);
        EXPECT_EQ(reader->getBannerPicture(), c.picture);
        EXPECT_EQ(reader->getFrameTitle(), c.frameTitle);
        // A result of 0 gives green for Mail_caiji.png and blue for the other pictures. Results 1
        // and 2 both give red, so a battle nobody won is framed like a lost one.
        EXPECT_EQ(reader->getBannerFrame(), c.result == 0 ? (std::string(c.picture) == "Mail_caiji.png"
                                                                     ? "mail_title_green.png"
                                                                     : "mail_title_blue.png")
                                                          : "mail_title_red.png");
        // The reader is closed before the next case, so that readers do not pile up over one
        // another.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(BattleReaderTest, NamesAndTheAttackLineTakeTheOwnerAndTheAlliances) {
    // The owner shows as the text 102187 in place of name and alliance, so "(WLF)Tester" does not
    // appear. Without sides both names are empty, which leaves two spaces before "vs". A missing
    // warPoint gives 0,0, unlike an index of "0", which is read as 1,1.
    const struct {
        const char* name;
        json extra;
        const char* attackLine;
        const char* mailTitle;
    } cases[] = {
            {"the owner attacks", {}, "105547 102187 vs (ORC)Bo", "105518 4,1"},
            {"an empty alliance has no brackets", {{"defUser", {{"uid", "u2"}, {"name", "Bo"}, {"alliance", ""}}}},
             "105547 102187 vs Bo", "105518 4,1"},
            {"alliance battle", {{"defAlliance", {{"id", "a"}}}}, "105547 102187 vs 105595 (ORC)Bo", "105518 4,1"},
            {"no sides and no point",
             {{"atkUser", nullptr}, {"defUser", nullptr}, {"warPoint", nullptr}, {"winner", ""}},
             "105547  vs ", "105518 0,0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBattleReportMailDlg* reader = open(report("n" + std::to_string(++n), battle(c.extra)));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getAttackText()->getString(), c.attackLine);
        EXPECT_EQ(reader->getMailTitle()->getString(), c.mailTitle);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(BattleReaderTest, TheSectionsStackByTheKindOfBattle) {
    // A reward gives a plunder section, though not for type 7. Honour needs a value other than 0,
    // and a shield state gives a hint. The type 6 and type 9 cases have monster sections instead
    // of players and detail, and hide the share button; the type 9 one, with msReport set, has no
    // monster cells either.
    const struct {
        const char* name;
        json extra;
        std::vector<std::string> kinds;
        bool shareShown;
        size_t monsterCells;
    } cases[] = {
            {"players with plunder and honour",
             {{"reward", {{{"t", "0"}, {"v", "100"}}}}, {"atkUserHonor", "5"}},
             {"up", "plunder", "honour", "players", "detail"}, true, 0},
            {"honour 0 gives no honour cell", {{"atkUserHonor", "0"}}, {"up", "players", "detail"}, true, 0},
            {"type 7 has no plunder", {{"battleType", "7"}, {"reward", {{{"t", "0"}, {"v", "100"}}}}},
             {"up", "players", "detail"}, true, 0},
            {"shielded plunder", {{"isResourceShieldState", "1"}}, {"up", "hint", "players", "detail"}, true, 0},
            {"no generals", {{"battleType", "4"}, {"atkGen", nullptr}, {"defGen", nullptr}}, {"up", "hint"}, true, 0},
            {"a monster attack", {{"battleType", "6"}}, {"up", "monster", "monsterCells"}, false, 2},
            {"a monster report", {{"battleType", "9"}, {"msReport", "1"}}, {"up", "monster"}, false, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBattleReportMailDlg* reader = open(report("s" + std::to_string(++n), battle(c.extra)));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(kinds(reader), c.kinds);
        EXPECT_EQ(reader->getShareButton()->isVisible(), c.shareShown);
        EXPECT_EQ(cells<HVRMonsterInfoCell>(reader).size(), c.monsterCells);
        // Player cells come as a pair, one for each side, or not at all.
        EXPECT_EQ(cells<HVRPlayerInfoCell>(reader).size(),
                  std::find(c.kinds.begin(), c.kinds.end(), "players") != c.kinds.end() ? 2u : 0u);
        // The detail button exists together with its section; without that section the getter
        // returns null, so it must be tested before use.
        EXPECT_EQ(reader->getDetailButton() != nullptr,
                  std::find(c.kinds.begin(), c.kinds.end(), "detail") != c.kinds.end());
        // The scroll content is as tall as the sections made it.
        EXPECT_FLOAT_EQ(reader->getScrollView()->getContainerSize().height, reader->getContentHeight());
        // Sections are placed downwards from 0 at negative y, so their node is raised by the full
        // content height to bring them into the container.
        EXPECT_FLOAT_EQ(reader->getContentNode()->getPositionY(), reader->getContentHeight());
        // The offset is the view height less the content height: a content of 1072 in a view of
        // 700 would sit at -372, which lines up the two upper edges.
        EXPECT_FLOAT_EQ(reader->getScrollView()->getContentOffset().y,
                        reader->getScrollView()->getViewSize().height - reader->getContentHeight())
                << "the top shown";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }

    // The no-generals hint and the monster report's empty lines.
    HVRBattleReportMailDlg* hint = open(report("h1", battle({{"battleType", "4"}, {"atkGen", nullptr}, {"defGen", nullptr}})));
    EXPECT_EQ(hint->getHintText()->getString(), "105535");
    // The record still names the owner as winner, yet the fail node is shown: a win does not keep
    // it hidden when the generals are missing.
    EXPECT_TRUE(hint->getFailNode()->isVisible());
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    HVRBattleReportMailDlg* monster = open(report("h2", battle({{"battleType", "9"}, {"msReport", "1"}})));
    // This kind of report leaves the attack line and the mail title empty, although the battle has
    // both sides and a point to fill them with.
    EXPECT_EQ(monster->getAttackText()->getString(), "");
    EXPECT_EQ(monster->getMailTitle()->getString(), "");
    EXPECT_EQ(monster->getFrameTitle(), "133053");
    EXPECT_EQ(monster->getUpTitle()->getString(), "133083");
}

TEST_F(BattleReaderTest, TheBoxesAndCellsSitWhereTheCursorLeavesThem) {
    // Up 220; plunder of three rows (150 + 75): at -220 - 225 - 10, then 15 more; honour 170;
    // the cells (290) both at the same height; the button 50 below them.
    HVRBattleReportMailDlg* reader = open(report(
            "p1", battle({{"reward", {{{"t", "0"}, {"v", "1"}}, {{"t", "1"}, {"v", "2"}}, {{"t", "2"}, {"v", "3"}}}},
                          {"atkUserHonor", "5"}})));
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(kinds(reader), (std::vector<std::string>{"up", "plunder", "honour", "players", "detail"}));
    const auto& sections = reader->getSections();
    // The box is placed after its own height has been taken off the cursor, so its y is -455 and
    // not -220.
    EXPECT_FLOAT_EQ(sections[1].node->getPositionY(), -220 - 225 - 10);
    // After the plunder the cursor stands at -470. The honour cell's 170 bring it to -640, and the
    // player cells' 290 to -930.
    EXPECT_FLOAT_EQ(sections[2].node->getPositionY(), -220 - 235 - 15 - 170);
    const float cellsY = -220 - 235 - 15 - 170 - 290;
    const std::vector<HVRPlayerInfoCell*> players = cells<HVRPlayerInfoCell>(reader);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_FLOAT_EQ(players[0]->getPositionY(), cellsY);
    EXPECT_FLOAT_EQ(players[1]->getPositionY(), cellsY);
    // The order of the two cells among the children is left open, so the attacker is looked up. In
    // this battle it is the owner's side.
    EXPECT_FLOAT_EQ(players[0]->isAttacker() ? players[0]->getPositionX() : players[1]->getPositionX(), 10)
            << "the owner's side on the left";
    EXPECT_FLOAT_EQ(sections[4].node->getPositionY(), cellsY - 50);
    // The height counts more than the cursor covers: 265 for plunder against 250, 305 for the
    // cells against 290 and 112 for the button against 50. The sum is 1072, while the button
    // stands at -980.
    EXPECT_FLOAT_EQ(reader->getContentHeight(), 220 + 265 + 170 + 305 + 112);
}

TEST_F(BattleReaderTest, ASecondContentReadOfItsUidBuildsOneSetOfSections) {
    // Held without going through report(), so the record has no content and the reader has to
    // fetch it.
    HVRMailInfo* record = held(reportFields("r1", 4));
    HVRBattleReportMailDlg* reader = open(record);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(waitFor("mail.read", 1)) << "a report without content asks for it";
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "r1"}, {"type", "4"}}));

    // The test plays the part of the answer here, in the order the reader needs: content, flag,
    // then the notice.
    mails()->refreshMailContent("r1", message(battle({{"atkUserHonor", "5"}})));
    record->isDetailLoaded = true;
    // The second notice must replace the first set of sections and not add to it, so there are
    // still two player cells and not four.
    for (int read = 0; read < 2; ++read) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead,
                                                                           String::create("r1"));
        EXPECT_EQ(kinds(reader), (std::vector<std::string>{"up", "honour", "players", "detail"}));
        EXPECT_EQ(cells<HVRPlayerInfoCell>(reader).size(), 2u);
    }
    const float height = reader->getContentHeight();
    EXPECT_FLOAT_EQ(reader->getScrollView()->getContainerSize().height, height);

    // Another report's content leaves this one alone; its own new content sizes the scroll anew.
    mails()->refreshMailContent("r1", message(battle({{"atkUserHonor", "0"}})));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("zz"));
    EXPECT_EQ(kinds(reader), (std::vector<std::string>{"up", "honour", "players", "detail"}));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("r1"));
    EXPECT_EQ(kinds(reader), (std::vector<std::string>{"up", "players", "detail"}));
    // The height shrinks by exactly the honour cell's 170, so nothing of the earlier layout is
    // left in it.
    EXPECT_FLOAT_EQ(reader->getScrollView()->getContainerSize().height, height - 170);
}

TEST_F(BattleReaderTest, ASharedReportIsTheSharersAndOffersNoMailBoxAction) {
    HVRMailInfo* record = HVRMailInfo::create();
    record->uid = "shared-1";
    record->type = 4;
    // The owner is the defender here, and the result is read from that side: the winner "u77"
    // makes it 2, while the same battle in the player's own box gives 0.
    record->ownerUid = "u2";
    record->parseBattleMail(message(battle()));
    ASSERT_TRUE(record->isShareReport);
    record->isDetailLoaded = true;
    HVRBattleReportMailDlg* reader = open(record);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getReportResult(), 2) << "the sharer defended and lost";
    EXPECT_EQ(reader->getFrameTitle(), "115281");
    EXPECT_EQ(reader->getMailTitle()->getString(), "115281");
    for (ControlButton* button : {reader->getDeleteButton(), reader->getAddSaveButton(), reader->getUnSaveButton(),
                                  reader->getShareButton()})
        EXPECT_FALSE(button->isVisible());
    // The handlers are called directly although their buttons are hidden, so they have to turn a
    // shared record away themselves. settle() comes before the checks, so that a request sent by
    // mistake has time to arrive.
    reader->onShareClick();
    reader->onAddSaveClick();
    settle();
    EXPECT_TRUE(framesOf("al.msg").empty());
    EXPECT_TRUE(framesOf("mail.save").empty());
}

// A report shared in chat and the same report in the mail box are one detail read by one rule.
// The shared road used to skip past a general entry that was no dictionary, turn a tile index off
// the map into (-1, -1) and leave the protection, hero and kill fields unread.
TEST_F(BattleReaderTest, ASharedReportReadsItsDetailAsTheMailBoxDoes) {
    struct Case {
        const char* name;
        json extra;
    };
    // The checks after the loop take the first three cases by index, so a new case belongs at the
    // end.
    const Case cases[] = {
        {"the generals stop at an entry that is no dictionary",
         {{"defGen", {{{"generalId", "2"}}, "junk", {{"generalId", "3"}}}},
          {"atkGen", {{{"generalId", "1"}}, json::array(), {{"generalId", "4"}}}}}},
        {"a tile index off the map is the tile (1, 1)", {{"warPoint", "0"}}},
        {"the protection, hero and kill fields",
         {{"defProtectActivate", "1"}, {"heroState", "2"}, {"isFreeAll", "1"}, {"userKill", "40"},
          {"allKill", "90"}, {"msReport", "1"}, {"failTimes", "3"}, {"winPercent", "75"}, {"killRound", "6"},
          {"userScore", "1200"}, {"monsterLevel", "30"}}},
        {"a reward in text form and a winner nobody", {{"reward", "gold"}, {"winner", ""}}},
    };
    auto fields = [](const HVRMailInfo* r) {
        // A null list counts as -1, which keeps it apart from an empty one: a road that leaves a
        // list unset differs from one that sets it empty.
        const auto count = [](const Array* a) { return a ? static_cast<int>(a->count()) : -1; };
        // Both records are boiled down to one json, so a single comparison covers the whole
        // detail. A field that is not listed here is not compared.
        return json{{"defGen", count(r->defGen.get())}, {"atkGen", count(r->atkGen.get())},
                    {"warPoint", {r->warPoint.x, r->warPoint.y}}, {"defProtectActivate", r->defProtectActivate},
                    {"heroState", r->heroState}, {"isFreeAll", r->isFreeAll}, {"userKill", r->userKill},
                    {"allKill", r->allKill}, {"msReport", r->msReport}, {"failTimes", r->failTimes},
                    {"winPercent", r->winPercent}, {"killRound", r->killRound}, {"userScore", r->userScore},
                    {"monsterLevel", r->monsterLevel}, {"reward", count(r->reward.get())}, {"winner", r->winner},
                    {"battleType", r->battleType}, {"atkUser", R::getString(r->atkUser.get(), "uid")},
                    {"defUser", R::getString(r->defUser.get(), "uid")}};
    };
    for (const Case& c : cases) {
        // The boxed record is filled through refreshMailContent(), the shared one by
        // parseBattleMail() directly; both are given the same JSON.
        HVRMailInfo* boxed = report("box-1", battle(c.extra));
        ASSERT_NE(boxed, nullptr) << c.name;
        HVRMailInfo* shared = HVRMailInfo::create();
        shared->parseBattleMail(message(battle(c.extra)));
        EXPECT_EQ(fields(shared), fields(boxed)) << c.name;
    }
    // Equality alone would also hold if both roads read a field wrongly in the same way, so fixed
    // values are checked too. Of the three entries in each list one is kept: reading ends at the
    // second, and the general behind it is not counted.
    const json generals = fields(report("box-2", battle(cases[0].extra)));
    EXPECT_EQ(generals["defGen"], 1);
    EXPECT_EQ(generals["atkGen"], 1);
    EXPECT_EQ(fields(report("box-3", battle(cases[1].extra)))["warPoint"], json({1, 1}));
    const json kills = fields(report("box-4", battle(cases[2].extra)));
    // The fields arrive as text and are converted: "1" becomes true, "2" and "30" become numbers.
    EXPECT_EQ(kills["defProtectActivate"], true);
    EXPECT_EQ(kills["heroState"], 2);
    EXPECT_EQ(kills["monsterLevel"], 30);
}

TEST_F(BattleReaderTest, TheShareTextFollowsTheResultAndTheSides) {
    // The key depends on the result and the side, and the name is that of the opposing main
    // player. With "u77" helping the defender "u6", the text names Ann, the attacker. An empty
    // alliance and a missing one both leave out the brackets.
    const struct {
        const char* name;
        json extra;
        const char* text;
    } cases[] = {
            {"won as the attacker", {}, "115277 (ORC)Bo"},
            {"lost among the defender's helpers",
             {{"atkUser", {{"uid", "u5"}, {"name", "Ann"}, {"alliance", ""}}}, {"defUser", {{"uid", "u6"}, {"name", "Cy"}}},
              {"defHelper", {"u77"}}, {"winner", "u5"}},
             "115280 Ann"},
            {"nobody won", {{"winner", ""}}, "115283 (ORC)Bo"},
            {"won as the defender", {{"atkUser", {{"uid", "u5"}, {"name", "Ann"}}}, {"defUser", {{"uid", "u77"}}}},
             "115279 Ann"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json extra = c.extra;
        if (std::string(c.name) == "won as the defender") extra["winner"] = "u77";
        HVRBattleReportMailDlg* reader = open(report("t" + std::to_string(++n), battle(extra)));
        ASSERT_NE(reader, nullptr);
        // shareText() returns the key and the name apart; they are joined here to compare the text
        // a reader of the chat would see.
        const auto [key, name] = reader->shareText();
        EXPECT_EQ(HVRRecordHelpers::text(key, {name}), c.text);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }

    HVRBattleReportMailDlg* reader = open(report("t-send", battle()));
    // The reply is prepared before the click that asks for it.
    server.setReply("al.msg", json::object());
    reader->onShareClick();
    ASSERT_TRUE(waitFor("al.msg", 1));
    // value() falls back to its default for a missing key, so a field left out fails its own check
    // instead of throwing. The text goes out finished, with the bare key beside it in reportLang.
    const json sent = lastSent("al.msg");
    EXPECT_EQ(sent.value("msg", ""), "115277 (ORC)Bo");
    EXPECT_EQ(sent.value("post", 0), 4);
    EXPECT_EQ(sent.value("reportUid", ""), "t-send");
    EXPECT_EQ(sent.value("reportLang", ""), "115277");
}

TEST_F(BattleReaderTest, SavingSwapsTheButtonsOnlyWhenTheServerAgrees) {
    HVRMailInfo* record = report("v1", battle());
    HVRBattleReportMailDlg* reader = open(record);
    // The button from getUnSaveButton() is the one shown while save is 0, and the one from
    // getAddSaveButton() shows once it is 1. Mixing them up turns the checks below around.
    ASSERT_TRUE(reader->getUnSaveButton()->isVisible());
    server.setReply("mail.save", {{"errorCode", "E100001"}});
    reader->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 1));
    // A reply with an errorCode counts as a refusal: neither the record nor the buttons change, so
    // the two stay in step.
    EXPECT_EQ(record->save, 0);
    EXPECT_TRUE(reader->getUnSaveButton()->isVisible());
    EXPECT_FALSE(reader->getAddSaveButton()->isVisible());
    // Takes away the dialog that the refusal put over the reader; left there, it would be in the
    // way of the current() check at the end.
    HVRDialogController::getInstance()->removeLastDialog();
    step();

    server.setReply("mail.save", json::object());
    reader->onAddSaveClick();
    // The refused request counts as well, so the second one is awaited as number 2.
    ASSERT_TRUE(waitFor("mail.save", 2));
    EXPECT_EQ(record->save, 1);
    EXPECT_FALSE(reader->getUnSaveButton()->isVisible());
    EXPECT_TRUE(reader->getAddSaveButton()->isVisible());

    // Saved: the delete is refused without a question.
    removeHintCards();
    // With the older hint cards cleared, the text read next must come from this click.
    reader->onDeleteClick();
    EXPECT_EQ(shownHintText(), "105575");
    // The reader still being on top shows both that no question was opened and that the refused
    // delete did not close it.
    EXPECT_EQ(current(), reader);
}

TEST_F(BattleReaderTest, AReplyAfterTheReaderClosedStillChangesTheRecord) {
    HVRMailInfo* record = report("late", battle());
    HVRBattleReportMailDlg* reader = open(record);
    ASSERT_NE(reader, nullptr);
    server.setReply("mail.save", json::object());
    // The delay holds the answer back until the reader has been removed, so whatever handles the
    // reply has to work on the record without the reader.
    server.setDelay("mail.save", 300);
    reader->onAddSaveClick();
    // The reader goes right after the click; waiting for the reply first would let the answer in
    // while it is still open.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(record->save, 1) << "the record took the answer; the closed reader was not called";
    server.setDelay("mail.save", 0);
}

}  // namespace
