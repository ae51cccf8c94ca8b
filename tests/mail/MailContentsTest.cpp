/*
 * Feeds mail details to the refresh methods and checks the titles, texts and battle data they
 * leave in the held mails. A test holds a mail by uid, passes contents or a message for that uid,
 * and reads the record back, which works because the refresh methods change the held record in
 * place. Repeated refreshes of one mail show which fields are kept when a key is missing and which
 * are reset. The texts come from a small table given to the fixture, so expected strings can be
 * worked out from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRRewardTextSeam.h"
#include "mail/MailFixture.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Each line maps an id to a text whose {0}, {1} and so on are filled from the mail's fields;
// 110062 with -5 gives "Upkeep -5". A slot without a value stays visible, as in "Item Rank
// IX:{1}".
const char* const kContentsTexts =
    "110062=Upkeep {0}\n"
    "110056=Speed {0}\n"
    "k=Item {0}:{1}\n"
    "133019=Rank {0}\n"
    "105719=On {0}\n"
    "105524=Plain {0}\n"
    "137431=Second {0}\n"
    "137450=Led by {0}\n"
    "115312=Lord {0}\n"
    "115336={0} met {1} at{2}as {3}\n"
    "t5=Title {0}\n"
    "114102=Scout\n"
    "114005=Scouted\n"
    "77000034=Marshal\n"
    "77000038={0} asks for {1}\n"
    "dlg=Removed by {0}\n"
    "kick=Left {0}\n"
    "105305=Studio\n";

class MailContentsTest : public MailFixture {
protected:
    MailContentsTest() : MailFixture(kContentsTexts) {}

    static HVRMailInfo* heldOfType(const std::string& uid, int type, int itemIdFlag = 0) {
        HVRMailInfo* mail = held({{"uid", uid}, {"type", std::to_string(type)}, {"status", "1"}});
        mail->itemIdFlag = itemIdFlag;
        return mail;
    }
    // The uid depends on the type alone, so cases of type 1 share the uid "c-1". That is how the
    // checks after the loop can read the title left by the latest call.
    static std::string contentsOf(int type, int itemIdFlag, const std::string& contents) {
        HVRMailInfo* mail = heldOfType("c-" + std::to_string(type), type, itemIdFlag);
        mails()->refreshMailContent(mail->uid, contents);
        return mail->contentText;
    }
};

TEST_F(MailContentsTest, TheContentsTextDecodesEveryShapeAndFallsBackToTheContents) {
    const std::string item = HVRRecordHelpers::text(HVRCommonUtils::getPropById("200010", "name"));
    struct Case {
        int type;
        int itemIdFlag;
        std::string contents;
        std::string shown;
    };
    // In the first row effect 64 shows 5 as -5, effect 8 keeps -3, and 99 has no text and adds
    // nothing. Ranks up to 30 appear as Roman numerals and 31 as digits. Type 6 picks its text by
    // the second field, 2 giving "Second" and 9 "Plain". Shapes that fit no rule come back
    // unchanged.
    const Case cases[] = {
        {1, 1, "k@200010@64,5;8,-3;99,1", "Item " + item + ":\nUpkeep -5\nSpeed -3"},
        {1, 1, "k@200010@8,4", "Item " + item + ":\nSpeed +4\n"},
        {1, 1, "k|133019|30", "Item Rank XXX:{1}"},
        {1, 1, "k|133019|31", "Item Rank 31:{1}"},
        {1, 1, "k|133019|9", "Item Rank IX:{1}"},
        {1, 1, "105719|1700000000000", "On " + HVRCommonUtils::timeStampToDate(1700000000)},
        {1, 1, "k@x", "k@x"},
        {1, 1, "133019", "Rank {0}"},
        {1, 1, "a|b|c|d", "a|b|c|d"},
        {1, 0, "k|133019|30", "k|133019|30"},
        {6, 0, "n|2|x", "Second n"},
        {6, 0, "n|9|x", "Plain n"},
        {6, 0, "alone", "Plain alone"},
        {6, 0, "a|b", "a|b"},
        {1, 1, "115336|Ann|1203|t5|Bo", "Lord Bo met Ann at (X:1 Y:1) as Lord Bo"},
        {1, 1, "", ""},
        {1, 1, "||@@;;", "||@@;;"},
    };
    for (const Case& c : cases) EXPECT_EQ(contentsOf(c.type, c.itemIdFlag, c.contents), c.shown) << c.contents;
    contentsOf(1, 1, "115336|Ann|7|t5|Bo");
    EXPECT_EQ(mail("c-1")->title, "Title Lord Bo") << "the five-field meeting names its title";
    // With five fields after the id, the first name is used as it stands, without "Lord", in both
    // the text and the title. The index 0 gives (1, 1), the same fallback that getPointByOccupyIdx
    // returns for 0.
    EXPECT_EQ(contentsOf(1, 1, "115336|Cy|other|0|t5|x"), "Cy met other at (X:1 Y:1) as Cy") << "off the map";
    EXPECT_EQ(mail("c-1")->title, "Title Cy");

    HVRMailInfo* studio = heldOfType("studio", 29, 1);
    mails()->refreshMailContent("studio", "a|b|c|d");
    EXPECT_EQ(studio->senderLabel, "Studio");
    EXPECT_EQ(studio->itemIdFlag, 0) << "cleared whatever the field count";
    EXPECT_EQ(studio->contentText, "a|b|c|d");

    HVRMailInfo* boss = heldOfType("boss", 30);
    mails()->refreshWorldBossConten("boss", message({{"x", "1"}}));
    mails()->refreshMailContent("boss", "as sent");
    EXPECT_EQ(boss->contentText, "as sent") << "no attList";
    // The attendants have to be stored first, because refreshMailContent builds the text from the
    // record. The entry whose leader is "1" supplies the name, so Ann is shown and Bo is not.
    mails()->refreshWorldBossConten(
        "boss", message({{"attList", {{{"name", "Ann"}, {"leader", "1"}}, "junk", {{"name", "Bo"}, {"leader", "0"}}}}}));
    mails()->refreshMailContent("boss", "as sent");
    EXPECT_EQ(boss->contentText, "Led by Ann");

    mails()->refreshMailContent("nobody", "k|133019|30");
    EXPECT_EQ(mail("nobody"), nullptr);
}

TEST_F(MailContentsTest, CoordinateTextsAndTheEffectTable) {
    // The results fit indexes that start at 1 in rows of 1201: for 1203, 1202 = 1 * 1201 + 1 gives
    // "1_1", and for 1205, 1204 = 1 * 1201 + 3 gives "3_1". Index 0 lies before the first cell and
    // yields "1_1".
    EXPECT_EQ(mails()->getPointByOccupyIdx(1), "0_0");
    EXPECT_EQ(mails()->getPointByOccupyIdx(0), "1_1");
    EXPECT_EQ(mails()->getPointByOccupyIdx(1203), "1_1");
    EXPECT_EQ(mails()->getPointByMapTypeAndIndex(1203, 0), "1_1");
    EXPECT_EQ(mails()->getPointByMapTypeAndIndex(1205, 0), "3_1");
    EXPECT_EQ(mails()->getAddDlgByNum("64"), "110062");
    EXPECT_EQ(mails()->getAddDlgByNum("1030"), "110055");
    // An unknown effect gives an empty id, which matches the effect 99 that leaves no line in the
    // contents text.
    EXPECT_EQ(mails()->getAddDlgByNum("99"), "");
}

TEST_F(MailContentsTest, ABattleReportReadsItsPartsByTheirRules) {
    HVRMailInfo* report = heldOfType("b-1", 4);
    // Starts from a value that neither message sends, so both writes show: 9 becomes 4 from the
    // first message, then 0 from the second, which has no userKill.
    report->userKill = 9;
    mails()->refreshMailContent("b-1", message({{"defGen", {{{"generalId", "2"}}}},
                                                {"atkGen", {{{"generalId", "1"}}, "", {{"generalId", "3"}}}},
                                                {"atkReport", {"a"}},
                                                {"defProtectActivate", "1"},
                                                {"userKill", "4"}}));
    ASSERT_NE(report->atkGen, nullptr);
    EXPECT_EQ(report->atkGen->count(), 1u) << "up to the first empty element";
    EXPECT_TRUE(report->defProtectActivate);
    EXPECT_EQ(report->userKill, 4);

    // The second message tests what a repeated refresh may undo. The empty atkReport does not
    // clear the stored one, the "0" does not lower defProtectActivate, and defReport is not taken
    // over here.
    mails()->refreshMailContent("b-1", message({{"atkGen", json::array()},
                                                {"atkReport", json::array()},
                                                {"defReport", {"d"}},
                                                {"defProtectActivate", "0"},
                                                {"atkUser", "not a dictionary"},
                                                {"reward", "gold"}}));
    EXPECT_EQ(report->atkGen->count(), 1u) << "without defGen the generals stay";
    EXPECT_EQ(report->atkReport->count(), 1u);
    EXPECT_EQ(report->defReport, nullptr);
    EXPECT_TRUE(report->defProtectActivate);
    EXPECT_EQ(report->userKill, 0) << "always read";
    EXPECT_EQ(report->atkUser, nullptr) << "a value of another kind stores none";
    ASSERT_NE(report->reward, nullptr);
    Array* converted = HVRRewardTextSeam::bossReward("gold");
    EXPECT_EQ(report->reward->count(), converted ? converted->count() : 0u);

    HVRMailInfo* bare = heldOfType("b-2", 4);
    mails()->refreshMailContent("b-2", message({{"winner", "u1"}}));
    // Without a reward in the message the field becomes an empty array and not null, so its count
    // can be read directly.
    ASSERT_NE(bare->reward, nullptr);
    EXPECT_EQ(bare->reward->count(), 0u);
}

TEST_F(MailContentsTest, KillsAndLossesAreThoseOfThePlayersSide) {
    struct Case {
        const char* name;
        json detail;
        std::string summary;
    };
    // The attacker's kills are 10 + 1 + 2 = 13, as the general list ends at the empty entry before
    // 50, with 2 dead. The defender's are 7 + 3 + 4 + 6 = 20, adding generals, tower and fort,
    // with 5 dead.
    const json armies = {{"atkArmyTotal", {{"kill", "10"}, {"dead", "2"}}},
                         {"defArmyTotal", {{"kill", "7"}, {"dead", "5"}}},
                         {"atkGenKill", {"1", "2", "", "50"}},
                         {"defGenKill", {"3"}},
                         {"defTowerKill", {{{"kill", "4"}}}},
                         {"defFortLost", {{{"kill", "6"}}, "junk"}}};
    // Works on a copy of the shared numbers and lays the case's own keys over it. An empty defGen
    // is added each time, because without that key a battle message leaves the generals as they
    // were.
    auto with = [&armies](json extra) {
        json detail = armies;
        detail.update(extra);
        detail["defGen"] = json::array();
        return detail;
    };
    // The player's uid is u77, and a player found on neither side counts as the defender. With an
    // npcId the totals are ignored and the rows of defReport are summed instead: 3 + 2 = 5 kills
    // and 1 dead.
    const Case cases[] = {
        {"the attacker", with({{"atkUser", {{"uid", "u77"}}}}), "13_2"},
        {"a helper of the attacker", with({{"atkUser", {{"uid", "u1"}}}, {"atkHelper", {"u5", "u77"}}}), "13_2"},
        {"a helper after an empty entry is none", with({{"atkUser", {{"uid", "u1"}}}, {"atkHelper", {"", "u77"}}}),
         "20_5"},
        {"neither: the defender", with({{"atkUser", {{"uid", "u1"}}}, {"defUser", {{"uid", "u2"}}}}), "20_5"},
        {"a monster side", with({{"atkUser", {{"uid", "u77"}, {"npcId", "m1"}}},
                                 {"defReport", {{{"kill", "3"}, {"dead", "1"}}, {{"kill", "2"}}}}}),
         "5_1"},
    };
    for (const Case& c : cases) {
        HVRMailInfo* report = heldOfType("k-1", 4);
        mails()->refreshMailContent("k-1", message(c.detail));
        EXPECT_EQ(mails()->calculateKillandLoss(report), c.summary) << c.name;
    }
    // A report without any totals still gives a well-formed "0_0", whereas a null mail gives an
    // empty string, so a caller that splits at the underscore must expect both.
    EXPECT_EQ(mails()->calculateKillandLoss(heldOfType("k-2", 4)), "0_0");
    EXPECT_EQ(mails()->calculateKillandLoss(nullptr), "");
}

TEST_F(MailContentsTest, ScoutCaveAndAllianceMails) {
    HVRMailInfo* scout = heldOfType("s-1", 8);
    mails()->refreshDetectContent("s-1", message({{"pointType", "3"}}));
    EXPECT_EQ(scout->pointType, 3);
    // The contents 114005 override the pointType 3 sent beside them and set 10000, and the title
    // then comes from text 114102.
    mails()->refreshDetectContent("s-1", message({{"pointType", "3"}, {"contents", "114005"}}));
    EXPECT_EQ(scout->pointType, 10000);
    EXPECT_EQ(scout->title, "Scout");
    EXPECT_EQ(scout->contentText, "Scouted");
    ASSERT_NE(scout->scoutDetail, nullptr);

    HVRMailInfo* cave = heldOfType("d-1", 12);
    mails()->refreshDiGongContnet("d-1", message({{"explore", {{{"t", "2"}, {"time", "17"}, {"itemId", "i"}}, "junk"}}}));
    ASSERT_NE(cave->searchResults, nullptr);
    // The string in the list still takes a place, so the count is 2 although just the first entry
    // has fields worth reading.
    ASSERT_EQ(cave->searchResults->count(), 2u);
    auto* first = static_cast<HVRMonsterSearchResultInfo*>(cave->searchResults->objectAtIndex(0));
    EXPECT_EQ(first->t, 2);
    EXPECT_EQ(first->itemId, "i");
    EXPECT_TRUE(first->eventText.empty());
    mails()->refreshDiGongContnet("d-1", message({{"explore", json::array()}}));
    EXPECT_EQ(cave->searchResults->count(), 2u) << "an empty list keeps the results";

    HVRMailInfo* kick = heldOfType("a-27", 27);
    kick->alliance = "Wolves";
    mails()->refreshAllianceKickOutContent(
        "a-27", message({{"contents", "no bar"}, {"kickerName", "Bo"}, {"kickerPic", "0"}, {"dialog", "dlg"}}));
    EXPECT_EQ(kick->title, "no bar");
    EXPECT_EQ(kick->pic, "g044");
    EXPECT_EQ(kick->contentText, "Removed by Bo");
    // With a bar, the part before it is a text id that is filled with the mail's own alliance,
    // giving "Left Wolves". Without one, as in "no bar", the contents become the title directly.
    mails()->refreshAllianceKickOutContent("a-27", message({{"contents", "kick|x"}}));
    EXPECT_EQ(kick->title, "Left Wolves");

    HVRMailInfo* office = heldOfType("a-32", 32);
    mails()->refreshAllianceApplyContnet("a-32", message({{"applicantName", "Cy"}, {"officalType", "3"}}));
    EXPECT_EQ(office->contentText, "Cy asks for Marshal");
    HVRMailInfo* apply = heldOfType("a-25", 25);
    mails()->refreshAllianceApplyContnet("a-25", message({{"applicantName", "Cy"}, {"contents", "k|133019|2"}}));
    EXPECT_EQ(apply->contentText, "k|133019|2") << "the contents text as built";
    EXPECT_EQ(apply->invite().applicantName, "Cy");

    HVRMailInfo* teleport = heldOfType("a-26", 26);
    mails()->refreshInviteTeleportContent("a-26", message({{"deal", "1"}, {"pic", ""}, {"targetPoint", "9"}}));
    EXPECT_EQ(teleport->invite().teleportDeal, 1);
    EXPECT_EQ(teleport->pic, "g044");
    // This message lacks deal and targetPoint, and the values 1 and 9 from the previous one must
    // survive it while inviterName is filled in.
    mails()->refreshInviteTeleportContent("a-26", message({{"inviterName", "Di"}}));
    EXPECT_EQ(teleport->invite().teleportDeal, 1) << "kept without deal";
    EXPECT_EQ(teleport->invite().targetPoint, 9);
    EXPECT_EQ(teleport->invite().inviterName, "Di");
}

}  // namespace
