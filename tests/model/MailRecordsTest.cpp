/*
 * Checks how a mail dictionary becomes a mail record: its channel, the texts shown for its type,
 * its conversation and battle part, and the monster, gathering and help reports with their
 * folders. Input is written as JSON; mailDict turns it into engine dictionaries with every scalar
 * as text, parsed runs that through a new HVRMailInfo, and the report records are given such
 * dictionaries directly. SetUp loads the numbered texts that titles and labels are built from. It
 * also resets the shared player, whose gmFlag affects the channel and whose name decides which
 * side of a battle is "You".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRMailResourceHelpInfo.h"
#include "model/HVRMailResourceInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Every scalar a text, as the Java client hands replies over.
Ref* mailValue(const json& value) {
    // Containers are converted recursively, so nested parts end up as engine objects too. An empty
    // JSON object or array becomes an empty container, not null.
    if (value.is_object()) {
        Dictionary* dict = Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(mailValue(it.value()), it.key());
        return dict;
    }
    if (value.is_array()) {
        Array* array = Array::create();
        for (const json& item : value) array->addObject(mailValue(item));
        return array;
    }
    // dump() would put quotes round a string, so strings are taken out with get. Other scalars use
    // dump(): the number 5 becomes "5".
    return String::create(value.is_string() ? value.get<std::string>() : value.dump());
}

// value has to be a JSON object, since the cast does not check it. With braces, nlohmann builds an
// object only if each element is a pair that starts with a string; {"a"} becomes an array.
Dictionary* mailDict(const json& value) { return static_cast<Dictionary*>(mailValue(value)); }

class MailRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The expected strings in EachKindShowsItsTexts are these texts with their placeholders
        // filled, so a change of wording here has to be made there too.
        loadLocalTables(
            "105305=Studio\n105522=Scout\n114102=Scouted land\n114005=Nothing found\n105550=Help board\n"
            "10000030=Lv.{0}\n108577=Stone\n105517=Gathered {0}\n101007=Notice from {0}\n"
            "m29=Sale {0} {1} {2}\n105547={0} against {1}\n102187=You\n108678=a city\n105117=Defeat\n"
            "105118=Victory\n105548=Battle: {0}\n137460=Boss down\n114121=Helper\n3000001=Announcer\n"
            "105516=Gatherer\n",
            nullptr);
        // The player belongs to the shared global data, so values left by an earlier test, such as
        // the gmFlag of the channel rows, have to be reset.
        player().gmFlag = 0;
        player().name = "Tester";
    }
    static HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }
    // A new record for each mail keeps one mail's fields out of the next. The dictionary may be as
    // small as a single key.
    static HVRMailInfo* parsed(const json& mail) {
        HVRMailInfo* info = HVRMailInfo::create();
        info->parse(mailDict(mail));
        return info;
    }
};

TEST_F(MailRecordsTest, TheChannelFollowsTheKindAndTheModeratorFlag) {
    struct Row {
        int type;
        int gmFlag;
        int channel;
    };
    // Types 23 and 24 reach channel 5 with gmFlag 2 or 5, but fall to channel 0 with 4 or 0. Type
    // 0 and the negative -3 give 0 as well, so a mail whose type cannot be read, which counts as
    // type 0, also lands there.
    const Row rows[] = {{4, 0, 4},  {6, 0, 4},  {8, 0, 4},  {9, 0, 4},  {30, 0, 4}, {38, 0, 4},
                        {13, 0, 3}, {10, 0, 2}, {15, 0, 2}, {16, 0, 2}, {0, 0, 0},  {1, 0, 0},
                        {20, 0, 0}, {-3, 0, 0}, {2, 0, 1},  {36, 0, 1}, {23, 2, 5}, {24, 5, 5},
                        {23, 4, 0}, {24, 0, 0}};
    for (const Row& row : rows) {
        // The flag has to be in place before the parse, which stores the channel in the mail.
        player().gmFlag = row.gmFlag;
        EXPECT_EQ(parsed({{"uid", "m"}, {"type", std::to_string(row.type)}})->channel, row.channel)
            << "type " << row.type << ", gmFlag " << row.gmFlag;
    }
}

TEST_F(MailRecordsTest, EachKindShowsItsTexts) {
    // The title is put together from "Lv.{0}" with 1 and the resource name Stone, and the contents
    // then set that whole title into "Gathered {0}".
    HVRMailInfo* gathering = parsed({{"type", "5"}, {"title", ""}});
    EXPECT_EQ(gathering->title, "Lv.1 Stone") << "an empty title is level 1 of resource 1";
    EXPECT_EQ(gathering->contents, "Gathered Lv.1 Stone");
    EXPECT_EQ(gathering->senderLabel, "Gatherer");

    // The contents arrive as the number of a text and are looked up, so 114005 becomes "Nothing
    // found".
    HVRMailInfo* scout = parsed({{"type", "8"}, {"contents", "114005"}});
    EXPECT_EQ(scout->pointType, 10000);
    EXPECT_EQ(scout->title, "Scouted land");
    EXPECT_EQ(scout->contents, "Nothing found");
    EXPECT_EQ(scout->senderLabel, "Scout");

    // The sender's name is sent but not shown: this type is labelled Studio.
    HVRMailInfo* help = parsed({{"type", "11"}, {"fromName", "Ann"}});
    EXPECT_EQ(help->senderLabel, "Studio");
    EXPECT_EQ(help->title, "Help board");

    // With itemIdFlag 1 the contents are a text key and its parameters, split at '|'. Bo and NRW
    // join to "(NRW)Bo" for {0}, and x and y fill {1} and {2}. The title uses the same joined
    // name.
    HVRMailInfo* sale = parsed({{"type", "29"}, {"itemIdFlag", "1"}, {"contents", "m29|Bo|NRW|x|y"}});
    EXPECT_EQ(sale->title, "Notice from (NRW)Bo");
    EXPECT_EQ(sale->contents, "Sale (NRW)Bo x y");
    EXPECT_EQ(sale->preview, sale->contents);
    HVRMailInfo* shortSale = parsed({{"type", "29"}, {"itemIdFlag", "1"}, {"contents", "m29|Bo|NRW|x"}});
    EXPECT_EQ(shortSale->itemIdFlag, 0) << "cleared whatever the parts";
    EXPECT_EQ(shortSale->contents, "m29|Bo|NRW|x") << "fewer than five parts keep their text";

    // Type 2 with the flag and this title becomes type 30 during the parse. The channel still
    // follows type 2 and is 1, where a mail sent as type 30 would get 4.
    HVRMailInfo* boss = parsed({{"type", "2"}, {"itemIdFlag", "1"}, {"title", "137460"}});
    EXPECT_EQ(boss->type, 30);
    EXPECT_EQ(boss->channel, 1) << "the channel of the kind it came as";
    EXPECT_EQ(boss->title, "Boss down");

    // A pic of "0" is replaced by a default picture. This type shows fromName even though oldName
    // is there; type 1 below does the opposite and shows Ed instead of Di.
    HVRMailInfo* teleport = parsed({{"type", "26"}, {"pic", "0"}, {"fromName", "Cy"}, {"oldName", "Old"}});
    EXPECT_EQ(teleport->pic, "g044");
    EXPECT_EQ(teleport->senderLabel, "Cy");
    EXPECT_EQ(parsed({{"type", "10"}})->senderLabel, "Announcer");
    EXPECT_EQ(parsed({{"type", "21"}})->senderLabel, "Helper");
    EXPECT_EQ(parsed({{"type", "77"}, {"fromName", "Di"}})->senderLabel, "Studio") << "any other kind";
    EXPECT_EQ(parsed({{"type", "1"}, {"oldName", "Ed"}, {"fromName", "Di"}})->senderLabel, "Ed");

    // A battle mail's texts come from its "contents" dictionary only.
    HVRMailInfo* own =
        parsed({{"type", "4"}, {"contents", {{"atkName", "Tester"}, {"defName", "Raider"}, {"win", "1"}}}});
    // The player is recognised by name: atkName equals the "Tester" set in SetUp, so the attacker
    // is written as "You".
    EXPECT_EQ(own->title, "You against Raider");
    EXPECT_EQ(own->senderLabel, "Victory");
    EXPECT_EQ(own->contents, "Battle: Victory");
    // Without a defName the defender becomes "a city". Neither side is the player here, so the
    // attacker keeps his name.
    HVRMailInfo* theirs = parsed({{"type", "4"}, {"contents", {{"atkName", "Raider"}, {"win", "0"}}}});
    EXPECT_EQ(theirs->title, "Raider against a city");
    EXPECT_EQ(theirs->senderLabel, "Defeat");
    // Contents that are a plain text hold no battle data, so nothing is built and both texts stay
    // as sent.
    HVRMailInfo* plain = parsed({{"type", "4"}, {"title", "kept"}, {"contents", "a text"}});
    EXPECT_EQ(plain->title, "kept");
    EXPECT_EQ(plain->contents, "a text");
}

TEST_F(MailRecordsTest, AConversationHoldsItsMessagesUpToTheFirstBadEntry) {
    HVRMailInfo* mail = parsed({{"uid", "c1"},
                                {"type", "1"},
                                {"contents", "first"},
                                {"chats", {{{"uid", "d1"}, {"contents", "hi"}}, {{"uid", "d2"}, {"contents", "yo"}},
                                           "not a message", {{"uid", "d3"}, {"contents", "late"}}}}});
    ASSERT_NE(mail->dialogs, nullptr);
    // The text entry ends the list, so d3 is left out although it is well formed itself.
    ASSERT_EQ(mail->dialogs->count(), 2u);
    EXPECT_EQ(static_cast<HVRMailDialogInfo*>(mail->dialogs->objectAtIndex(1))->uid, "d2");
    // The title must come from a message that was kept, not from the dropped "late", while the
    // preview stays with the mail's own contents.
    EXPECT_EQ(mail->title, "yo") << "the last message held";
    EXPECT_EQ(mail->preview, "first");
    // An empty chats list does not make type 2 a conversation: dialogs stays null. Type 23 gets a
    // list even when no chats are sent, so null tells the kinds apart.
    EXPECT_EQ(parsed({{"type", "2"}, {"chats", json::array()}})->dialogs, nullptr) << "no conversation";
    EXPECT_NE(parsed({{"type", "23"}})->dialogs, nullptr);
}

TEST_F(MailRecordsTest, BadValuesReadAsMissing) {
    // The values have the wrong shape for their keys: words for numbers, an object for status, an
    // array for contents, a text for chats. One bad value must not keep the others from being
    // read.
    HVRMailInfo* mail = parsed({{"uid", "b"},
                                {"type", "seven"},
                                {"createTime", "soon"},
                                {"status", {{"x", "1"}}},
                                {"contents", {"list"}},
                                {"chats", "none"},
                                {"rewardStatus", "99999999999999"}});
    EXPECT_EQ(mail->type, 0);
    EXPECT_EQ(mail->createTime, 0);
    EXPECT_EQ(mail->status, 0);
    EXPECT_EQ(mail->contents, "");
    ASSERT_NE(mail->dialogs, nullptr) << "type 0 is a conversation";
    // chats was a text, so there are no messages, yet the list itself exists.
    EXPECT_EQ(mail->dialogs->count(), 0u);
    // Milliseconds are cut down to whole seconds, dropping the 123. The number sent is far above
    // INT_MAX, so it has to be divided before it is narrowed to an int.
    EXPECT_EQ(parsed({{"createTime", "1700000000123"}})->createTime, 1700000000);
}

// Every key a mail reads lands in its own field, from a mail that carries them all (a kind whose
// texts keep what came) and with keys the record does not read around them.
TEST_F(MailRecordsTest, EveryKeyLandsInItsField) {
    // The member pointer ties a key to the field it must fill, so one loop can send all numbers
    // and another can check them.
    struct Number {
        const char* key;
        int HVRMailInfo::*field;
    };
    const Number numbers[] = {{"picVer", &HVRMailInfo::picVer},
                              {"status", &HVRMailInfo::status},
                              {"reply", &HVRMailInfo::reply},
                              {"rewardStatus", &HVRMailInfo::rewardStatus},
                              {"battleType", &HVRMailInfo::battleType},
                              {"atkUserHonor", &HVRMailInfo::atkUserHonor},
                              {"defUserHonor", &HVRMailInfo::defUserHonor},
                              {"itemIdFlag", &HVRMailInfo::itemIdFlag},
                              {"unread", &HVRMailInfo::unread},
                              {"totalNum", &HVRMailInfo::totalNum},
                              {"userKill", &HVRMailInfo::userKill},
                              {"allKill", &HVRMailInfo::allKill},
                              {"msReport", &HVRMailInfo::msReport},
                              {"failTimes", &HVRMailInfo::failTimes},
                              {"winPercent", &HVRMailInfo::winPercent},
                              {"killRound", &HVRMailInfo::killRound},
                              {"userScore", &HVRMailInfo::userScore},
                              {"monsterLevel", &HVRMailInfo::monsterLevel},
                              {"like", &HVRMailInfo::like},
                              {"save", &HVRMailInfo::save}};
    struct Text {
        const char* key;
        std::string HVRMailInfo::*field;
    };
    // oldName is the one key in this table that fills a field of another name: it becomes the
    // sender label.
    const Text texts[] = {{"pic", &HVRMailInfo::pic},           {"uid", &HVRMailInfo::uid},
                          {"rewardId", &HVRMailInfo::rewardId}, {"oldName", &HVRMailInfo::senderLabel},
                          {"fromName", &HVRMailInfo::fromName}, {"modLanguage", &HVRMailInfo::modLanguage},
                          {"fromUid", &HVRMailInfo::fromUid},   {"alliance", &HVRMailInfo::alliance},
                          {"version", &HVRMailInfo::version},   {"title", &HVRMailInfo::title},
                          {"contents", &HVRMailInfo::contents}};
    // The known keys must be read alike with and without 30 unknown ones, so the result cannot
    // depend on the size of the dictionary.
    for (size_t others : {size_t{0}, size_t{30}}) {
        SCOPED_TRACE("keys not read: " + std::to_string(others));
        // These three stay out of the tables because their values are converted: the type to a
        // number checked by itself, the time to seconds, and share to a bool.
        json mail = {{"type", "28"}, {"createTime", "1700000123000"}, {"share", "1"}};
        for (size_t i = 0; i < others; ++i) mail["other" + std::to_string(i)] = "x";
        int n = 2;  // itemIdFlag 2: the texts are not text keys
        // Numbers rise in table order from picVer = 2, so itemIdFlag gets 9. Starting at 2 keeps
        // that flag away from 1, the value that has the contents split as a text key.
        for (const Number& number : numbers) mail[number.key] = std::to_string(n++);
        for (const Text& text : texts) mail[text.key] = std::string("t-") + text.key;
        const HVRMailInfo* info = parsed(mail);
        EXPECT_EQ(info->type, 28);
        EXPECT_EQ(info->createTime, 1700000123);
        EXPECT_TRUE(info->share);
        // n is set back so that the check meets the numbers in the order they were sent; both
        // loops have to walk the same table.
        n = 2;
        for (const Number& number : numbers) EXPECT_EQ(info->*number.field, n++) << number.key;
        for (const Text& text : texts) EXPECT_EQ(info->*text.field, std::string("t-") + text.key) << text.key;
        // The contents key fills a second field besides contents.
        EXPECT_EQ(info->contentText, "t-contents");
    }
}

TEST_F(MailRecordsTest, TheBattlePartReadsItsGeneralsOnlyWithTheDefender) {
    HVRMailInfo* mail = parsed({{"uid", "r"}, {"type", "4"}});
    // parse alone leaves the battle part unread; parseBattleMail adds it to the same record.
    EXPECT_FALSE(mail->battleParsed);
    mail->parseBattleMail(mailDict({{"atkGen", {{{"generalId", "1"}}}},
                                    {"atkReport", {"a"}},
                                    {"defReport", {"d"}},
                                    {"atkUser", "not a dictionary"},
                                    {"warPoint", "1203"},
                                    {"winner", "u1"},
                                    {"isResourceShieldState", "1"},
                                    {"createTime", "1700000001000"}}));
    EXPECT_TRUE(mail->battleParsed);
    EXPECT_TRUE(mail->isResourceShieldState);
    // No defGen was sent, so the generals and the reports of both sides stay null although atkGen,
    // atkReport and defReport came. atkUser follows another rule: a text in its place gives an
    // empty dictionary, not null.
    EXPECT_EQ(mail->atkGen, nullptr);
    EXPECT_EQ(mail->atkReport, nullptr);
    EXPECT_EQ(mail->defReport, nullptr);
    ASSERT_NE(mail->atkUser, nullptr);
    EXPECT_EQ(mail->atkUser->count(), 0u);
    ASSERT_NE(mail->reward, nullptr) << "never null once parsed";
    // The point comes as a single number and is turned into coordinates, here 1203 into (1, 1).
    EXPECT_EQ(mail->warPoint, Vec2(1, 1));
    EXPECT_EQ(mail->winner, "u1");
    // The battle part brings its own time, in milliseconds like that of the mail, and sets the
    // same field.
    EXPECT_EQ(mail->createTime, 1700000001);

    // With defGen present, the attacker's generals and report are read as well. The text "skip" is
    // no general, so one remains.
    mail->parseBattleMail(mailDict({{"defGen", {{{"generalId", "2"}}, "skip"}},
                                    {"atkGen", {{{"generalId", "1"}}}},
                                    {"atkReport", {"a"}},
                                    {"reward", {{{"type", "7"}}}}}));
    ASSERT_NE(mail->defGen, nullptr);
    EXPECT_EQ(mail->defGen->count(), 1u);
    EXPECT_EQ(mail->atkGen->count(), 1u);
    EXPECT_EQ(mail->atkReport->count(), 1u);
    EXPECT_EQ(mail->reward->count(), 1u);
    // The same record is parsed again, so generals from the earlier battle must not show up in the
    // newly parsed mail.
    mail->parse(mailDict({{"uid", "r"}, {"type", "4"}}));
    EXPECT_EQ(mail->defGen, nullptr) << "a parse resets the battle part";
}

TEST_F(MailRecordsTest, MonsterReportsTellTheirOutcomeAndExperience) {
    struct Case {
        json report;
        int result;
        size_t rewards;
    };
    // The order of the checks matters: stat wins over firstKill, and firstKill over mchp. An empty
    // firstKill still counts, since the key is there. With neither, mchp 0 is a victory and 3 a
    // defeat. Experience of 150 adds a reward to the one sent, which makes 2; experience of 0 adds
    // none.
    const Case cases[] = {
        {{{"stat", "1"}, {"firstKill", "1"}}, HVRMailMonsterInfo::kStat, 0},
        {{{"firstKill", ""}, {"def", {{"mchp", "9"}}}}, HVRMailMonsterInfo::kFirstKill, 0},
        {{{"def", {{"mchp", "0"}}}, {"att", {{"exp", "0"}}}}, HVRMailMonsterInfo::kVictory, 0},
        {{{"def", {{"mchp", "3"}}}, {"att", {{"exp", "150"}}}, {"rateReward", {{{"type", "7"}}}}},
         HVRMailMonsterInfo::kDefeat, 2},
    };
    for (const Case& c : cases) {
        HVRMailMonsterInfo* report = HVRMailMonsterInfo::create();
        report->parse(mailDict(c.report));
        EXPECT_EQ(report->result, c.result) << c.report.dump();
        EXPECT_EQ(report->rateReward->count(), c.rewards) << c.report.dump();
    }
    HVRMailMonsterInfo* report = HVRMailMonsterInfo::create();
    report->parse(mailDict({{"att", {{"exp", "150"}}}, {"xy", "1203"}}));
    // The reward for experience is made during the parse and has the form of a sent one: a
    // dictionary with type 6 and the amount as its value.
    auto* exp = static_cast<Dictionary*>(report->rateReward->objectAtIndex(0));
    EXPECT_EQ(HVRDictReader::getString(exp, "type"), "6");
    EXPECT_EQ(HVRDictReader::getString(exp, "value"), "150");
    EXPECT_EQ(report->point, Vec2(1, 1));
}

TEST_F(MailRecordsTest, FoldersHoldTheirReportsUpToTheFirstBadEntry) {
    HVRMailResourceCellInfo* gathering = HVRMailResourceCellInfo::create();
    gathering->parse(mailDict({{"uid", "f5"},
                               {"type", "5"},
                               {"unread", "3"},
                               {"totalNum", "9"},
                               {"collect", {{{"uid", "g1"}, {"reward", json::array()}}, {{"uid", "g2"}}, "gone",
                                            {{"uid", "g3"}}}}}));
    ASSERT_EQ(gathering->reports->count(), 2u);
    EXPECT_EQ(static_cast<HVRMailResourceInfo*>(gathering->reports->objectAtIndex(1))->uid, "g2");
    // An empty reward list, as in g1, counts as no reward, just like the missing one in g2.
    EXPECT_FALSE(gathering->hasReward) << "the newest report has no reward";
    EXPECT_EQ(gathering->unread, 3);
    EXPECT_EQ(gathering->totalNum, 9);
    // The same folder is parsed again and hasReward turns on. t and v of the reward become the
    // type and value the folder shows.
    gathering->parse(mailDict({{"type", "5"}, {"collect", {{{"reward", {{{"t", "2"}, {"v", "500"}}}}}}}}));
    EXPECT_TRUE(gathering->hasReward);
    EXPECT_EQ(gathering->firstRewardType, 2);
    EXPECT_EQ(gathering->firstRewardValue, 500);

    HVRMailResourceHelpCellInfo* helps = HVRMailResourceHelpCellInfo::create();
    helps->parse(mailDict({{"collect", {{{"uid", "h1"}, {"reward", {{{"v", "0"}}, {{"v", "40"}}, "x"}}}}}}));
    // No type was sent: 21 here, and 18 for the monster folder below, are what these folders have
    // by themselves.
    EXPECT_EQ(helps->type, 21);
    ASSERT_EQ(helps->reports->count(), 1u);
    auto* help = static_cast<HVRMailResourceHelpInfo*>(helps->reports->objectAtIndex(0));
    ASSERT_NE(help->reward, nullptr);
    // Of the three entries only the one with 40 stays; v 0 and the text "x" are left out.
    EXPECT_EQ(help->reward->count(), 1u) << "only rewards above 0";

    HVRMailMonsterCellInfo* monsters = HVRMailMonsterCellInfo::create();
    // The folder takes its first experience from the att part of the report listed under
    // "monster".
    monsters->parse(mailDict({{"monster", {{{"att", {{"exp", "70"}}}}}}}));
    EXPECT_EQ(monsters->firstExp, 70);
    EXPECT_EQ(monsters->type, 18);
}

TEST_F(MailRecordsTest, AllianceMonsterAttackersAreOrderedAndEachKillRewardHasItsOwnWinner) {
    // The leader key is left out for the others instead of being sent as 0. Names are N plus the
    // uid, so leader c is expected as "Nc".
    auto attacker = [](const char* uid, const char* kill, bool leader) {
        json entry = {{"uid", uid}, {"name", std::string("N") + uid}, {"att", {{"kill", kill}}}};
        if (leader) entry["leader"] = "1";
        return entry;
    };
    HVRMailAllianceMonsterInfo* report = HVRMailAllianceMonsterInfo::create();
    // Each kill reward tries one rule: b and d tie at 6 and b, listed first, wins 200010; 200011
    // has no dice and goes to nobody; a wins 200012 alone with 2; zz has the highest dice for
    // 200013 but is not in attList.
    report->parseContent(mailDict(
        {{"index", "4"},
         {"xy", "1203"},
         {"attList", {attacker("a", "5", false), attacker("b", "3", false), attacker("c", "1", true),
                      attacker("d", "3", false)}},
         {"killReward",
          {{{"diceArr", {{{"uid", "a"}, {"diceNum", "4"}}, {{"uid", "b"}, {"diceNum", "6"}}, {{"uid", "d"}, {"diceNum", "6"}}}},
            {"killReward", {{{"itemId", "200010"}}}}},
           {{"diceArr", json::array()}, {"killReward", {{{"itemId", "200011"}}}}},
           {{"diceArr", {{{"uid", "a"}, {"diceNum", "2"}}}}, {"killReward", {{{"itemId", "200012"}}}}},
           {{"diceArr", {{{"uid", "zz"}, {"diceNum", "9"}}}}, {"killReward", {{{"itemId", "200013"}}}}}}}}));
    std::vector<std::string> order;
    for (Ref* entry : *report->attList) order.push_back(HVRDictReader::getString(static_cast<Dictionary*>(entry), "uid"));
    // Kills 5, 3, 1, 3 become 1, 3, 3, 5. b and d are equal and must keep their order, so the sort
    // has to be stable.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "d", "a"})) << "fewest kills first, ties as sent";
    EXPECT_EQ(report->leaderName, "Nc") << "the leader wherever he stands";
    EXPECT_EQ(report->index, 4);
    EXPECT_EQ(report->pointId, 1203);
    // Each of the four attackers has an entry, which is why d can be asked for an empty list
    // below. For zz the test uses count, because a lookup with [] would add the uid.
    ASSERT_EQ(report->rewardsByUid.size(), 4u);
    EXPECT_EQ(report->rewardsByUid["b"]->count(), 1u) << "the highest dice, the first on a tie";
    EXPECT_EQ(report->rewardsByUid["d"]->count(), 0u);
    ASSERT_EQ(report->rewardsByUid["a"]->count(), 1u) << "no dice: nobody, not the last winner";
    EXPECT_EQ(HVRDictReader::getString(static_cast<Dictionary*>(report->rewardsByUid["a"]->objectAtIndex(0)), "itemId"),
              "200012");
    EXPECT_EQ(report->rewardsByUid.count("zz"), 0u) << "a winner who did not attack gets nothing";
    // No def was sent, yet the field is not null after the parse.
    ASSERT_NE(report->def, nullptr);

    // Kills 5, 1, 3 end 1, 3, 5; the leader also found first or last.
    report->parseContent(
        mailDict({{"attList", {attacker("x", "5", true), attacker("y", "1", false), attacker("z", "3", false)}}}));
    // The loop appends, so the order of the first report has to be cleared.
    order.clear();
    for (Ref* entry : *report->attList) order.push_back(HVRDictReader::getString(static_cast<Dictionary*>(entry), "uid"));
    EXPECT_EQ(order, (std::vector<std::string>{"y", "z", "x"}));
    EXPECT_EQ(report->leaderName, "Nx");
    // Without a killReward key the list is empty: it is neither null nor left over from the first
    // report.
    EXPECT_EQ(report->killRewards->count(), 0u);
}

}  // namespace
