// The battle report: its reading into the battle records, the refusal of reports that do not hold
// or reach too far, the replay of the kept report and the mail replay's request and reply.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/MailCommands.h"
#include "controller/HVRNetController.h"
#include "model/HVRBattleReport.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// A report text: two players with a unit each and the fight with `maxRound` and the entry list.
std::string reportText(int maxRound, const std::string& entries, int winside = 0) {
    // nlohmann::json turns a braced list of string-keyed pairs into an object. The defender leaves
    // out playerlevel and general on purpose of no test here, so reports built this way also go
    // through the path for missing keys. The forces, 285, and the losses, 3 and 4, are the same in
    // every report; only maxRound, the entries and winside vary.
    json report = {
        {"attacker", {{"playerid", "a1"}, {"playername", "Ann"}, {"playerlevel", 9}, {"member", "1|107002|285|285|0|100"},
                      {"general", "1|200001|5"}}},
        {"defender", {{"playerid", "d1"}, {"playername", "Bob"}, {"member", "1|107001|285|285|2|100"}}},
        {"battlereport", {{"winside", winside}, {"maxRound", maxRound}, {"attlost", 3}, {"deflost", 4}, {"report", entries}}},
    };
    return report.dump();
}

// Wraps the text as the parse takes it from a server reply, a dictionary with the report as one
// string under "report". The mail replay's params carry it under the same key.
Dictionary* replyWith(const std::string& text) {
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create(text), "report");
    return reply;
}

// The instance is looked up on each call rather than kept, because SetUp and the mail test purge
// it between uses.
HVRBattleObjectManager* battle() { return HVRBattleObjectManager::shared(); }

// The index in the sequence list is the round itself, counted from 0, so round 6 needs a list of
// at least seven sequences.
Array* resultsOf(int round) {
    auto* sequence = static_cast<HVRBattleSequenceObject*>(battle()->getBattleSequences()->objectAtIndex(static_cast<size_t>(round)));
    return sequence ? sequence->getResults() : nullptr;
}

// Every result of every round, as "round:actor>target type value duration [hits]" lines.
std::vector<std::string> describe() {
    // A line such as "2:110>000 sk 0 1 6001 000sh=30" reads as round 2, actor side 1 kind 1
    // position 0, target side 0 kind 0 position 0, type, value, duration, skill and hits. Where
    // the skill is empty its separator stays, which gives the trailing space or the double space
    // before a hit in the expected lines.
    std::vector<std::string> lines;
    Array* sequences = battle()->getBattleSequences();
    for (size_t round = 0; round < sequences->count(); ++round) {
        // The round printed is the place in the list, not a field of the record, so a result filed
        // under the wrong round shows up as a different line.
        for (Ref* object : *resultsOf(static_cast<int>(round))) {
            auto* r = static_cast<HVRBattleResult*>(object);
            std::string line = std::to_string(round) + ":" + std::to_string(r->actorSide) + std::to_string(r->actorKind) +
                               std::to_string(r->actorPos) + ">" + std::to_string(r->targetSide) +
                               std::to_string(r->targetKind) + std::to_string(r->targetPos) + " " + r->type + " " +
                               std::to_string(r->value) + " " + std::to_string(r->duration) + " " + r->skillId;
            // These hits carry the round in which they are due, counted from the start of the
            // fight: "sh@12" on a result of round 6 lands six rounds later.
            for (Ref* hit : *r->getHurtList()) {
                auto* h = static_cast<HVRSequenceResult*>(hit);
                line += " " + h->type + "@" + std::to_string(h->round) + "=" + std::to_string(h->value);
            }
            // Skill hits name the unit they strike instead of a round, so one result can hit
            // several units: "010bj=12" is side 0, kind 1, position 0, losing to a "bj" of 12.
            for (Ref* hit : *r->getSkillhHurtEffs()) {
                auto* h = static_cast<HVRSkillHurtResult*>(hit);
                line += " " + std::to_string(h->side) + std::to_string(h->kind) + std::to_string(h->pos) + h->type + "=" +
                        std::to_string(h->value);
            }
            lines.push_back(line);
        }
    }
    return lines;
}

class BattleReportTest : public DialogTest {
protected:
    // Both singletons outlive a test. Without the purge a report kept by an earlier test could be
    // replayed, and the checks for a null attacker would depend on test order.
    void SetUp() override {
        DialogTest::SetUp();
        HVRBattleManager::purgeData();
        HVRBattleObjectManager::purgeData();
    }
    // Refused reports leave their notice open, so the dialogs go before the base fixture is taken
    // down.
    void TearDown() override {
        dialogs()->removeAllDialog();
        DialogTest::TearDown();
    }
    static HVRBattleManager* manager() { return HVRBattleManager::shared(); }
    // With no dialog, another kind of dialog or no label the result is an empty string, so a
    // missing notice fails the comparison instead of crashing on a null pointer.
    std::string shownNotice() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
};

// One attack in round 6 for one round with one hit of 938 due six rounds later; the JSON maxRound
// gives way to the entry's reach and the rounds grow to hold the entry.
TEST_F(BattleReportTest, AnAttackLandsInItsRoundWithItsHitDueSixRoundsLater) {
    // The two expected numbers follow different rules. maxRound is the entry's round plus its
    // duration, 6 + 1 = 7. The list starts at the JSON maxRound plus 2, 8 + 2 = 10, and grows only
    // if an entry needs it: with a JSON maxRound of 0 it is stretched to 7 so that index 6 exists.
    struct Case {
        int jsonMaxRound;
        std::string entry;
        int maxRound;
        size_t rounds;
    } cases[] = {
        {8, "1_1_1|gj|2_1_1|6|1|938|sh|938", 7, 10},
        {0, "1_1_1|gj|2_1_1|6|1|938|sh|938", 7, 7},
        // Empty fields and a trailing separator are dropped: the hit tag stays field 7.
        {8, "1_1_1|gj|2_1_1|6|1|938||sh|938|", 7, 10},
        {8, ";;1_1_1|gj|2_1_1|6|1|938|sh|938;", 7, 10},
    };
    // The cases share one fixture without a purge, so each parse must also replace the records of
    // the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " maxRound " + std::to_string(c.jsonMaxRound));
        ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(c.jsonMaxRound, c.entry))));
        EXPECT_EQ(battle()->getMaxRound(), c.maxRound);
        EXPECT_EQ(battle()->getBattleSequences()->count(), c.rounds);
        EXPECT_EQ(describe(), std::vector<std::string>{"6:000>100 gj 938 1  sh@12=938"});
    }
}

// Each kind of entry reads its own fields; a target or hit key without three parts skips its item,
// an actor key without three parts is unit (0, 0, 0), an unknown kind or a short entry is skipped.
TEST_F(BattleReportTest, EachEntryKindReadsItsFields) {
    // Keys are written from 1 and stored from 0: "2_1_3" becomes side 1, kind 0, position 2,
    // printed as 102. In the long "gj" entry of round 2, "sh" is due at 2 + 6 = 8 and "bj" at 2 +
    // 10 = 12, while the pair "xx|5" gives no hit. In the "sk" entry the group "1_2|bj|9" is
    // passed over for its two-part key, yet the group after it is still read.
    struct Case {
        std::string entry;
        std::vector<std::string> lines;
    } cases[] = {
        {"1_1_1|mv|0|70|2_1_1|1|5", {"1:000>100 mv 0 5 "}},
        {"1_1_1|jn|5001|3|2_1_1|0|sh|938", {"3:000>100 jn 0 1 5001"}},  // "sh" at field 7 is its value
        {"xj|4|107900|1_1_1|sh|40", {"4:000>000 xj 40 1 107900"}},
        {"2_2_1|sk|6001|2|1_1_1|sh|30|1_2|bj|9|1_2_1|bj|12|2_1", {"2:110>000 sk 0 1 6001 000sh=30 010bj=12"}},
        {"2_1_3|gj|1_1_1|2|1|36|sh|36|xx|5|bj|7", {"2:102>000 gj 36 1  sh@8=36 bj@12=7"}},
        {"1_1|gj|2_1_1|2|1|36", {"2:000>100 gj 36 1 "}},
        {"1_1_1|gj|2_1|2|1|36", {}},
        {"1_1_1|gj|2_1_1|2|1", {}},
        {"1_1_1|mv|0|70|2_1_1|1", {}},
        {"1_1_1|zz|2_1_1|2|1|36", {}},
        {"1_1_1", {}},
    };
    // A skipped entry does not fail the report: the parse still returns true and simply leaves no
    // line. Only a key with a bad side or kind refuses the whole report.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(8, c.entry))));
        EXPECT_EQ(describe(), c.lines);
    }
    // The text lines do not show the position a move goes to, so it is checked on the record. The
    // move is parsed again because the last case above left no results.
    HVRBattleResult* move = nullptr;
    ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(8, "1_1_1|mv|0|70|2_1_1|1|5"))));
    move = static_cast<HVRBattleResult*>(resultsOf(1)->objectAtIndex(0));
    ASSERT_NE(move, nullptr);
    // Grid numbers are lowered by one like the keys, with no clamp at zero: column 0 becomes -1
    // and row 70 becomes 69.
    EXPECT_EQ(move->getAttackPos()->col, -1);
    EXPECT_EQ(move->getAttackPos()->row, 69);
}

// Entries that reach no further than round 0 keep the JSON maxRound.
TEST_F(BattleReportTest, EntriesReachingRoundZeroKeepTheJsonMaxRound) {
    // Round 0 plus duration 0 reaches 0, so the JSON value 5 stands. The list holds 5 + 2 = 7
    // rounds, and the hit is due at round 0 + 6 = 6.
    ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(5, "2_1_3|gj|1_1_1|0|0|36|sh|36"))));
    EXPECT_EQ(battle()->getMaxRound(), 5);
    EXPECT_EQ(battle()->getBattleSequences()->count(), 7u);
    EXPECT_EQ(describe(), std::vector<std::string>{"0:102>000 gj 36 0  sh@6=36"});
}

// The players: units and generals from their lists, keys in any letter case, defaults for what is
// missing, the loss numbers into the forces.
TEST_F(BattleReportTest, PlayersAndNumbersComeFromTheirKeysInAnyCase) {
    // The text is written by hand because it mixes letter cases and value types: a number where
    // text is expected, text where a number is expected, a fraction and a number beyond 32 bits.
    // It has no entry list at all, which is accepted and leaves maxRound at the JSON value 3.
    const std::string text = R"({"ATTACKER": {"PlayerName": "Ann", "member": "1|107002|285|285|0|100;2|107003|9;|", "general": "2|200001|5;3|1"},
        "defender": {"playerid": 42, "arenaRWD": {"Reputation": "77"}},
        "BattleReport": {"WINSIDE": 2, "maxRound": "3", "attlost": 11, "deflost": 12, "attRemainForces": 99999999999,
                         "defRemainForces": -5, "fround": 1.9}})";
    ASSERT_TRUE(manager()->parseBattleReport(replyWith(text)));
    HVRBattlePlayer* attacker = battle()->getAttacker();
    HVRBattlePlayer* defender = battle()->getDefender();
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(defender, nullptr);
    EXPECT_EQ(attacker->getPlayername(), "Ann");
    // A missing level reads as 1, whereas the missing name below reads as an empty string.
    EXPECT_EQ(attacker->getPlayerlevel(), 1);
    // The side comes from which of the two objects the player was read from; nothing in the report
    // states it.
    EXPECT_EQ(attacker->getSide(), 0);
    EXPECT_EQ(defender->getSide(), 1);
    // The JSON number 42 is taken as the text "42".
    EXPECT_EQ(defender->getPlayerid(), "42");
    // The reputation sits one level deeper, inside arenaRWD, and its text "77" is read as a
    // number.
    EXPECT_EQ(defender->getReputation(), 77);
    EXPECT_EQ(defender->getPlayername(), "");
    EXPECT_EQ(defender->getMember()->count(), 0u);

    ASSERT_EQ(attacker->getMember()->count(), 1u);  // the unit of three fields is dropped
    // From "1|107002|285|285|0|100": position 1 is stored as 0, and the last two fields, 0 and
    // 100, become column -1 and row 99.
    auto* unit = static_cast<HVRBattleHero*>(attacker->getMember()->objectAtIndex(0));
    EXPECT_EQ(unit->getPostion(), 0);
    EXPECT_EQ(unit->getArm(), 107002);
    EXPECT_EQ(unit->getCurrForces(), 285);
    EXPECT_EQ(unit->getInitForces(), 285);
    EXPECT_EQ(unit->getMaxForces(), 285);
    EXPECT_EQ(unit->getGrid()->col, -1);
    EXPECT_EQ(unit->getGrid()->row, 99);
    // "3|1" has two fields and is dropped, as a general needs the third one for its level.
    ASSERT_EQ(attacker->getGenerals()->count(), 1u);
    auto* general = static_cast<HVRBattleHero*>(attacker->getGenerals()->objectAtIndex(0));
    EXPECT_EQ(general->getPostion(), 1);
    EXPECT_EQ(general->getLevel(), 5);
    // A general's entry holds no forces, so both numbers are filled with the fixed 9999.
    EXPECT_EQ(general->getCurrForces(), 9999);
    EXPECT_EQ(general->getMaxForces(), 9999);

    EXPECT_EQ(battle()->getWinside(), 2);
    EXPECT_EQ(battle()->getMaxRound(), 3);
    EXPECT_EQ(battle()->getAttForces(), 11);
    EXPECT_EQ(battle()->getDefForces(), 12);
    EXPECT_EQ(battle()->getAttlost(), 0);
    // 99999999999 is held at the largest 32-bit value instead of wrapping, while the negative
    // number below is kept as it is.
    EXPECT_EQ(battle()->getAttRemainForces(), 2147483647);
    EXPECT_EQ(battle()->getDefRemainForces(), -5);
    // A fraction is cut, not rounded: 1.9 gives 1.
    EXPECT_EQ(battle()->getFround(), 1);
    EXPECT_EQ(battle()->getRepAtk(), 0);
    EXPECT_EQ(battle()->getRepDef(), 0);
    EXPECT_TRUE(battle()->getIsShowName());
}

TEST(BattleReportNumbers, LeadingDigitsSaturateAtThirtyTwoBits) {
    // Leading spaces and one sign are passed, then digits are read up to the first other
    // character, so "  -12x" gives -12. Text without digits gives 0 rather than an error.
    // 2147483648 is the first value above the range. The lowest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int literal.
    const std::pair<std::string, int> cases[] = {
        {"938", 938}, {"  -12x", -12}, {"+7", 7}, {"sh", 0}, {"", 0}, {"-", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"2147483648", 2147483647},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(HVRBattleReport::leadingInt(text), value) << text;
}

// A report that does not hold, or reaches too far, or names a side or kind that is none, is refused
// whole: a notice, and the kept text and the records of the last good report stay.
TEST_F(BattleReportTest, ARefusedReportLeavesTheKeptOneInPlace) {
    const std::string good = reportText(8, "1_1_1|gj|2_1_1|6|1|938|sh|938");
    ASSERT_TRUE(manager()->parseBattleReport(replyWith(good)));
    // The pointer is kept to prove that a refusal leaves the very same player object in place, not
    // an equal one built again.
    HVRBattlePlayer* attacker = battle()->getAttacker();
    const std::vector<std::string> records = describe();

    // The first five fail on shape: no JSON, no object on top, a missing part or a part of the
    // wrong type. Next come a JSON maxRound out of range, then entries whose reach is: 999 + 2 =
    // 1001 is refused although 999 alone is below 1000, 5 - 7 is negative, and 2147483647 + 1
    // would overflow a plain int sum. The last five name a side or kind other than 1 or 2, as
    // actor or as target.
    const std::string refused[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"attacker": {}, "defender": {}})",
        R"({"attacker": {}, "defender": "x", "battlereport": {}})",
        reportText(1001, ""),
        reportText(-1, ""),
        reportText(2147483647, ""),
        reportText(8, "1_1_1|gj|2_1_1|5000|1|938"),
        reportText(8, "1_1_1|gj|2_1_1|999|2|938"),
        reportText(8, "1_1_1|gj|2_1_1|2147483647|1|938"),
        reportText(8, "1_1_1|gj|2_1_1|99999999999|1|938"),
        reportText(8, "1_1_1|gj|2_1_1|5|-7|938"),
        reportText(8, "1_1_1|mv|0|70|2_1_1|1|2000"),
        reportText(8, "3_1_1|gj|2_1_1|2|1|938"),
        reportText(8, "1_0_1|gj|2_1_1|2|1|938"),
        reportText(8, "1_1_1|gj|2_3_1|2|1|938"),
        reportText(8, "xj|4|107900|0_1_1|sh|40"),
        reportText(8, "2_2_1|sk|6001|2|1_3_1|sh|30"),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        // The notice of the previous case has to be gone first, or shownNotice would read that one
        // and a missing notice would pass.
        dialogs()->removeAllDialog();
        step();
        EXPECT_FALSE(manager()->parseBattleReport(replyWith(text)));
        EXPECT_EQ(shownNotice(), HVRBattleManager::kNoReportText);
        EXPECT_EQ(manager()->getReportText(), good);
        EXPECT_EQ(battle()->getAttacker(), attacker);
        EXPECT_EQ(describe(), records);
    }
    // A later replay plays the last good one.
    EXPECT_TRUE(manager()->parseBattleReport());
    // Called without a reply, the parse reads the kept text, so equal records here show that no
    // refused text has replaced it.
    EXPECT_EQ(describe(), records);
}

// Entries made of separators alone are no entries; the others around them are read.
TEST_F(BattleReportTest, EntriesOfSeparatorsAloneAreSkipped) {
    // Splitting "||" and dropping the empty fields leaves no field at all, so there is not even an
    // actor or type to look at. The three lists put such entries before, around and after a real
    // one.
    for (const char* list : {"|;1_1_1|gj|2_1_1|2|1|36", "||;1_1_1|gj|2_1_1|2|1|36;|", "1_1_1|gj|2_1_1|2|1|36;|||;"}) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(8, list))));
        EXPECT_EQ(describe(), std::vector<std::string>{"2:000>100 gj 36 1 "});
    }
}

// Long texts (names, unit lists, numbers written as text, the entry list) read the same whether the
// report holds an escaped character anywhere or not, and so do texts that hold a NUL.
TEST(BattleReportTexts, LongTextsReadTheSameWithAndWithoutAnEscapeInTheReport) {
    // Twelve units make a text far longer than any single name, and the position and row differ
    // per unit, so a shifted or repeated unit changes the summary.
    std::string members;
    for (int i = 1; i <= 12; ++i) members += std::to_string(i) + "|107002|285|285|" + std::to_string(i) + "|100;";
    const std::string longName = "A lord whose name runs on for more than forty characters";
    const std::string entries = "1_1_1|gj|2_1_1|2|1|36|sh|36;2_1_3|mv|0|70|1_1_1|3|5;xj|4|107900|1_1_1|sh|40;";
    // The records are flattened into one string so that a single comparison covers both reads. A
    // field not added here is not compared.
    auto summary = [](const HVRBattleReport& r) {
        std::string text = r.attacker.playername + "/" + r.attacker.pic + "/" + std::to_string(r.attacker.playerlevel) +
                           "/" + r.defender.playername + "/" + std::to_string(r.defender.reputation) + "/" +
                           std::to_string(r.jsonMaxRound) + "/" + std::to_string(r.maxRound) + "/";
        for (const auto& unit : r.attacker.members) text += std::to_string(unit.arm) + ":" + std::to_string(unit.row) + ",";
        for (const auto& unit : r.defender.generals) text += std::to_string(unit.arm) + ":" + std::to_string(unit.level) + ",";
        for (const auto& entry : r.entries)
            text += entry.type + std::to_string(entry.round) + ">" + std::to_string(entry.targetPos) + entry.skillId + ",";
        for (const auto& hit : r.hits) text += hit.type + std::to_string(hit.value) + ",";
        return text;
    };
    struct Case {
        const char* what;
        json attackerName;
        json maxRound;
    };
    // Padded zeros make a number long while its value stays small: the second case reads as 12,
    // and the words in the third have no leading digits and read as 0. The NUL name is built with
    // an explicit length, since a plain C string would end at its first character; the 52 also
    // counts the literal's closing NUL, so the name starts and ends with one.
    const Case cases[] = {
        {"a long name", longName, 8},
        {"a long number as text", longName, "0000000000000000000000000000000000000000012"},
        {"a long text that is no number", "x", "twelve rounds and then some more, as the text says"},
        {"a long text of more than ASCII", "Ann \u00e9\u00e9\u00e9 and a name of more than thirty-two bytes", 8},
        {"a name with a NUL", std::string("\0Zed of the long name, with more than 32 characters", 52), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The long unknown key and the "notes" array are there to be passed over without
        // disturbing the fields around them. The move, round 3 plus duration 5, gives the entries
        // a reach of 8.
        json report = {
            {"Attacker", {{"playername", c.attackerName}, {"PIC", "g0440000000000000000000000000000000000001"},
                          {"playerlevel", "0000000000000000000000000000000000000000009"}, {"member", members}}},
            {"defender", {{"playername", longName}, {"arenaRWD", {{"reputation", "00000000000000000000000000000000000077"}}},
                          {"GENERAL", "1|200001|5;2|200002|7;3|200003|9;4|200004|11"}}},
            {"battlereport", {{"maxRound", c.maxRound}, {"a key of more than thirty-two characters here", longName},
                              {"report", entries}, {"notes", {longName, longName}}}},
        };
        const std::string plain = report.dump();
        // The quotes force dump to write backslash escapes. The key is one the summary does not
        // include, so the two texts differ while their summaries must not.
        report["battlereport"]["escaped"] = "a \"quoted\" word";
        const std::string escaped = report.dump();
        HVRBattleReport a, b;
        ASSERT_EQ(HVRBattleReport::read(plain, a), "");
        ASSERT_EQ(HVRBattleReport::read(escaped, b), "");
        EXPECT_EQ(summary(a), summary(b));
        // Two reads that cut a name at the same place would still agree with each other, so the
        // results are also held against the source values. std::string compares by length, so
        // characters after a NUL count too.
        EXPECT_EQ(a.attacker.playername, c.attackerName.get<std::string>());
        EXPECT_EQ(a.attacker.members.size(), 12u);
        EXPECT_EQ(a.defender.generals.size(), 4u);
        EXPECT_EQ(a.entries.size(), 3u);
        EXPECT_EQ(a.defender.reputation, 77);
        EXPECT_EQ(a.attacker.playerlevel, 9);
    }
}

// Replaying parses the kept text again into equal records, with no round left over.
TEST_F(BattleReportTest, ReplayingTwiceGivesEqualRecords) {
    // The log has to observe before the first parse, since that parse is one of the three posts
    // counted at the end.
    PostLog posts;
    posts.observe(notice::kCityResourcesUpdate);
    ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(8, "1_1_1|gj|2_1_1|6|1|938|sh|938;1_1_1|mv|0|70|2_1_1|1|5"))));
    const std::vector<std::string> first = describe();
    ASSERT_TRUE(manager()->parseBattleReport());
    ASSERT_TRUE(manager()->parseBattleReport());
    EXPECT_EQ(describe(), first);
    // Still 8 + 2 = 10 after three parses; appending instead of replacing would show here and as
    // repeated lines above.
    EXPECT_EQ(battle()->getBattleSequences()->count(), 10u);
    // One post for the reply and one for each of the two replays.
    EXPECT_EQ(posts.names.size(), 3u);
}

// A replay from the main screen takes its energy only when a good report is kept.
TEST_F(BattleReportTest, RequestBattleInfoTakesEnergyOnlyWithAKeptReport) {
    // The battle remembers the scene it was started from, so the city scene must be current, and
    // the run gives the change time to finish, before a battle is requested.
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    run(1.0f);
    dialogs()->removeAllDialog();
    HVRGlobalData::shared()->energy = 10;
    // The third argument is the energy cost. With no report kept, the request stops before the
    // cost is taken and before the scene changes.
    manager()->requestBattleInfo(0, 0, 3);
    EXPECT_EQ(shownNotice(), HVRBattleManager::kNoReportText);
    EXPECT_EQ(HVRGlobalData::shared()->energy, 10);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
    EXPECT_EQ(battle()->getAttacker(), nullptr);

    ASSERT_TRUE(manager()->parseBattleReport(replyWith(reportText(8, "1_1_1|gj|2_1_1|6|1|938|sh|938"))));
    dialogs()->removeAllDialog();
    // The first argument is what getLastBattleKind returns afterwards. This time the cost is
    // taken, 10 - 3 = 7, and the records come from parsing the kept text again.
    manager()->requestBattleInfo(1, 0, 3);
    run(1.0f);
    EXPECT_EQ(HVRGlobalData::shared()->energy, 7);
    EXPECT_EQ(manager()->getLastBattleKind(), 1);
    EXPECT_EQ(manager()->getReturnSceneId(), HVRSceneController::kCitySceneId);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 2);
    EXPECT_EQ(describe(), std::vector<std::string>{"6:000>100 gj 938 1  sh@12=938"});
}

// Three exact upper-case names are swapped for their western twins; any other text in the table,
// even an empty one or "ne", comes back unchanged.
TEST(BattleWalkDirect, EastFacingDirectionsAreMirrored) {
    const std::pair<std::string, std::string> cases[] = {
        {"NE", "NW"}, {"SE", "SW"}, {"E", "W"}, {"N", "N"}, {"W", "W"}, {"S", "S"}, {"", ""}, {"ne", "ne"}};
    for (const auto& [direction, drawn] : cases) EXPECT_EQ(HVRBattleManager::getWalkDirect(direction), drawn);
}

// The mail replay: asked for by GM accounts only; its reply feeds the parse, and only a taken report
// calls back; an error reply parses nothing.
TEST_F(BattleReportTest, TheMailReplayIsAskedByGmAccountsAndItsReplyParsed) {
    HVRNetController* net = HVRNetController::shared();
    // The controller is shared and its queue may already hold requests, so the size is compared
    // with the one at the start rather than with zero.
    const size_t before = net->getRequestQueue().size();
    for (int flag : {0, 2, 4})  {
        HVRGlobalData::shared()->playerInfo.gmFlag = flag;
        manager()->mailFightReport("r-1");
    }
    EXPECT_EQ(net->getRequestQueue().size(), before);

    // The third case carries a good report beside its error code, which shows that the code alone
    // stops the parse.
    struct Case {
        json params;
        bool parsed;
        bool calledBack;
    } cases[] = {
        {{{"report", reportText(8, "1_1_1|gj|2_1_1|6|1|938|sh|938")}}, true, true},
        {{{"report", reportText(5000, "")}}, false, false},
        {{{"errorCode", "E1"}, {"report", reportText(8, "1_1_1|gj|2_1_1|6|1|938|sh|938")}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.dump());
        // A refused reply leaves earlier records standing, so without this purge the attacker from
        // the first case would make the later ones look parsed.
        HVRBattleManager::purgeData();
        HVRBattleObjectManager::purgeData();
        int calls = 0;
        auto* command = new MailFightReportCommand("r-9");
        EXPECT_EQ(command->getData()->valueForKey("reportUid")->getString(), "r-9");
        // The lambda captures the local counter by reference, so the callback must run before this
        // pass of the loop ends; the count is read right after the reply is handled.
        command->setSuccessCallback(CallFuncO::create([&](Ref*) { ++calls; }, nullptr));
        Dictionary* params = Dictionary::create();
        for (auto it = c.params.begin(); it != c.params.end(); ++it)
            params->setObject(String::create(it.value().get<std::string>()), it.key());
        Dictionary* reply = Dictionary::create();
        reply->setObject(String::create("fight.report"), "cmd");
        reply->setObject(params, "params");
        // True in all three cases: it says the reply was handled, not that its report was taken.
        EXPECT_TRUE(command->handleRecieve(reply));
        EXPECT_EQ(battle()->getAttacker() != nullptr, c.parsed);
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
        // Balances the new above, once the checks no longer need the command.
        command->release();
    }
}

}  // namespace
