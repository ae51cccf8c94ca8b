/*
 * Sends odd, oversized, repeated and far too many pushes through the real wire and checks what the
 * chat, the notice bar and the hand-overs to Java keep of them. pushAndSettle delivers the pushes
 * and lets the game finish with them, after which a test looks at the controllers, the captured
 * log lines or the arrays Java would read. Where a push must leave nothing behind, a valid one is
 * usually sent along or after it, so that an empty list cannot simply mean that nothing arrived.
 * The lists live in shared controllers and are emptied between the rows of a table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatHandOver.h"
#include "Ext/HVRUtf8Utils.h"
#include "chat/ChatFixture.h"
#include "chat/GameHostCalls.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRLuaController.h"
#include "platform/Log.h"
#include "view/guiExt/FlySystemUpdateHint.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// What the chat keeps of pushes a hostile or busy server sends, over the wire from the development
// server through the Java host, each beside a valid push that shows its effect.
class ChatPushInputTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        clearSnapshot();
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // The sink writes into this object, so it has to go before the fixture does; a later log
        // line would otherwise reach a destroyed vector.
        setLogSink(nullptr);
        HVRLuaController::getInstance()->clearChatNotice();
        ChatFixture::TearDown();
    }

    static std::vector<std::string> texts(const std::deque<HVRChatInfo>& list) {
        std::vector<std::string> all;
        for (const HVRChatInfo& record : list) all.push_back(record.msg);
        return all;
    }
    // A frame as the wire carries it: the 4-byte big-endian length, then the body.
    static std::string rawFrame(const std::string& body) {
        const auto n = static_cast<uint32_t>(body.size());
        // The highest byte comes first: a body of 300 bytes is announced as 0, 0, 1, 44, since 1 *
        // 256 + 44 = 300.
        std::string bytes{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                          static_cast<char>(n)};
        return bytes + body;
    }
    static std::string repeated(const std::string& piece, size_t times) {
        std::string text;
        text.reserve(piece.size() * times);
        for (size_t i = 0; i < times; ++i) text += piece;
        return text;
    }
    size_t logged(const std::string& part) const {
        size_t n = 0;
        // Counts the lines that contain the text, not its occurrences, over everything logged
        // since SetUp.
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
    // The fields of the first item of a described Java array ("a|b|c;d|e|f").
    static std::vector<std::string> fieldsOf(const std::string& described) {
        std::vector<std::string> fields;
        const std::string first = described.substr(0, described.find(';'));
        size_t start = 0;
        // Empty fields are kept, including one after the last bar: "a||c" gives a, an empty text
        // and c. A text without bars, such as "(null)" or "", gives a single field, so callers
        // check the size before they index.
        for (size_t bar = first.find('|'); bar != std::string::npos; bar = first.find('|', start)) {
            fields.push_back(first.substr(start, bar - start));
            start = bar + 1;
        }
        fields.push_back(first.substr(start));
        return fields;
    }
    static FlySystemUpdateHint* shownUpdate() {
        Node* bar = HVRLuaController::getInstance()->getNoticeNode();
        // Null both when no bar is up and when the bar shows some other kind of notice, so callers
        // need not tell the two apart.
        return bar ? dynamic_cast<FlySystemUpdateHint*>(bar->getChildByTag(HVRLuaController::kNoticeSceneTag))
                   : nullptr;
    }

    std::vector<std::string> logLines;
};

TEST_F(ChatPushInputTest, AllianceLinesAreKeptOnlyForThePlayersOwnAlliance) {
    struct Case {
        const char* name;
        const char* playerAlliance;
        // Merged over the common keys of the line, so a row names just what differs; an empty
        // object leaves the line without any alliance id.
        json named;  // the line's alliance keys
        bool kept;
    };
    const Case cases[] = {
        {"own alliance, no id", "al-7", json::object(), true},
        {"own alliance named", "al-7", {{"allianceId", "al-7"}, {"senderAllianceId", "al-7"}}, true},
        {"in no alliance", "", json::object(), false},
        {"in no alliance, a line naming one", "", {{"allianceId", "al-7"}}, false},
        {"another alliance", "al-7", {{"allianceId", "al-9"}}, false},
        {"a sender of another alliance", "al-7", {{"senderAllianceId", "al-9"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat()->allianceMessages.clear();
        chat()->kingdomMessages.clear();
        // Cleared as well, because the check on seqId tells a kept line (40) from an untouched
        // default record (0).
        chat()->newestAllianceMessage = HVRChatInfo();
        data()->playerInfo.setAllianceId(c.playerAlliance);
        json line = {{"type", "2"}, {"seqId", "40"}, {"senderUid", "u9"}, {"msg", c.name}};
        line.update(c.named);
        takeHostCalls();
        // The kingdom line beside it shows that the pushes arrived.
        ASSERT_TRUE(pushAndSettle({chatPush(line), chatPush({{"type", "0"}, {"seqId", "41"}, {"msg", "control"}})}));
        EXPECT_EQ(texts(chat()->kingdomMessages), std::vector<std::string>{"control"});
        EXPECT_EQ(texts(chat()->allianceMessages), c.kept ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        EXPECT_EQ(chat()->newestAllianceMessage.seqId, c.kept ? 40 : 0);
        // The kingdom line always accounts for one call, so a second one means that the alliance
        // line went to Java too.
        EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex").size(), c.kept ? 2u : 1u)
            << "another alliance's line reaches no Java chat either";
    }

    // After "al.leave" the alliance's lines are no longer the player's.
    data()->playerInfo.setAllianceId("al-7");
    chat()->allianceMessages.clear();
    ASSERT_TRUE(pushAndSettle({chatPush({{"type", "2"}, {"msg", "before"}})}));
    EXPECT_EQ(texts(chat()->allianceMessages), std::vector<std::string>{"before"});
    sendAndSettle(new LeaveAllianceCommand());
    // Without this the check below could pass or fail for the wrong reason: the line is refused
    // because the player has left, not because of its content.
    ASSERT_FALSE(data()->playerInfo.isInAlliance());
    ASSERT_TRUE(pushAndSettle({chatPush({{"type", "2"}, {"msg", "after"}}), chatPush({{"type", "0"}, {"msg", "k"}})}));
    EXPECT_EQ(texts(chat()->allianceMessages), std::vector<std::string>{});
    EXPECT_EQ(chat()->kingdomMessages.back().msg, "k");
}

TEST_F(ChatPushInputTest, ASeqThatIsNoWholeIntIsRefusedAndLaterSeqsStillBecomeTheNewest) {
    struct Case {
        json seq;
        int stored;  // the record's seq
    };
    // The texts 2147483648 and -2147483649 lie one step outside the range of an int, and
    // 2147483647 is the last value inside it. Spaces, fractions and trailing letters make the
    // whole text invalid, so "12abc" is 0 and not 12. Plain JSON numbers out of range are refused
    // just like texts.
    const Case cases[] = {{"1e300", 0},      {"99999999999", 0}, {"2147483648", 0}, {"-2147483649", 0},
                          {"-5", -5},        {"abc", 0},         {"", 0},           {"12abc", 0},
                          {" 12", 0},        {"1.0", 0},         {1e300, 0},        {99999999999LL, 0},
                          {{{"n", "1"}}, 0}, {"2147483647", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seq.dump());
        chat()->kingdomMessages.clear();
        chat()->newestKingdomMessage = HVRChatInfo();
        ASSERT_TRUE(pushAndSettle({chatPush({{"type", "0"}, {"seqId", c.seq}, {"msg", "odd"}}),
                                   chatPush({{"type", "0"}, {"seqId", "7"}, {"msg", "next"}})}));
        // A bad seq costs the line its number, not its place: both lines are stored.
        ASSERT_EQ(chat()->kingdomMessages.size(), 2u);
        EXPECT_EQ(chat()->kingdomMessages.front().seqId, c.stored);
        // The valid seq after it is the newest unless the odd one was a larger valid seq.
        EXPECT_EQ(chat()->newestKingdomMessage.msg, c.stored > 7 ? "odd" : "next");
    }
}

TEST_F(ChatPushInputTest, LongTextsAreCutByCharactersWhenTheRecordIsRead) {
    data()->playerInfo.setAllianceId("al-7");
    const std::string longText = repeated("\xC3\xA9", 600000);  // 1.2 MB of two-byte characters
    // A three-byte character shows a cut made by bytes, as it would end inside a character for
    // most lengths.
    const std::string longName = repeated("\xE5\x90\x8D", 100000);  // three-byte characters
    ASSERT_TRUE(pushAndSettle({chatPush({{"type", "0"}, {"msg", longText}, {"senderName", longName},
                                         {"asn", repeated("A", 5000)}, {"translationMsg", longText}}),
                               chatPush({{"type", "2"}, {"msg", "short"}, {"senderName", "Nia"}})}));
    ASSERT_EQ(chat()->kingdomMessages.size(), 1u);
    const HVRChatInfo& cut = chat()->kingdomMessages.front();
    EXPECT_EQ(HVRUtf8Utils::strlen(cut.msg), HVRChatInfo::kMaxTextChars);
    // Comparing the whole text also catches a broken last character, which a matching character
    // count alone might hide.
    EXPECT_EQ(cut.msg, repeated("\xC3\xA9", HVRChatInfo::kMaxTextChars)) << "whole characters only";
    EXPECT_EQ(cut.translationMsg, cut.msg);
    EXPECT_EQ(cut.senderName, repeated("\xE5\x90\x8D", HVRChatInfo::kMaxNameChars));
    // The text is plain ASCII, so its size in bytes is its number of characters.
    EXPECT_EQ(cut.asn.size(), HVRChatInfo::kMaxNameChars);
    // A short line stays whole; the Java chat gets the cut copy.
    ASSERT_EQ(chat()->allianceMessages.size(), 1u);
    EXPECT_EQ(chat()->allianceMessages.front().msg, "short");
    // uid|name|msg|...
    const std::vector<std::string> fields = fieldsOf(gameHostCall("getChatInfoArray", {"0", "0"}));
    ASSERT_GE(fields.size(), 3u);
    // Key 0 belongs to the kingdom line, which was pushed first. Java's copy was made from the cut
    // record, so it is no longer than the one the game keeps.
    EXPECT_EQ(fields[1], cut.senderName);
    EXPECT_EQ(fields[2], cut.msg);

    // A system notice and a paid notice keep what the bar shows.
    chat()->setIsNoticeOpen(true);
    ASSERT_TRUE(pushAndSettle({chatPush({{"post", "3"}, {"msg", longText}}),
                               chatPush({{"type", "0"}, {"post", "6"}, {"msg", longText}})}));
    EXPECT_EQ(HVRLuaController::getInstance()->getLastSystemUpdate(),
              repeated("\xC3\xA9", HVRLuaController::kMaxNoticeChars));
    // Looks for one character more than the limit: a logged text of exactly the permitted length
    // does not match, a longer one does.
    EXPECT_EQ(logged(repeated("\xC3\xA9", HVRLuaController::kMaxNoticeChars + 1)), 0u) << "no log line holds more";
}

TEST_F(ChatPushInputTest, WaitingNoticesAreTheNewestFewEachTextOnce) {
    HVRLuaController* bar = HVRLuaController::getInstance();
    ASSERT_TRUE(pushAndSettle({chatPush({{"post", "3"}, {"msg", "News 0"}})}));
    ASSERT_NE(shownUpdate(), nullptr);
    EXPECT_EQ(shownUpdate()->getText(), "News 0") << "the first shows at once";
    // It stays until the test moves the bar on, whatever the frames' game time.
    bar->getNoticeNode()->stopAllActions();
    std::vector<json> pushes;
    for (int i = 1; i < 20; ++i) pushes.push_back(chatPush({{"post", "3"}, {"msg", "News " + std::to_string(i)}}));
    // 19 is the newest waiting text and 18 the one before it, so the repeats are recognised at the
    // end of the queue and further inside. They neither count as dropped nor push anything out.
    pushes.push_back(chatPush({{"post", "3"}, {"msg", "News 19"}}));
    pushes.push_back(chatPush({{"post", "3"}, {"msg", "News 18"}}));
    ASSERT_TRUE(pushAndSettle(pushes));
    EXPECT_EQ(shownUpdate()->getText(), "News 0");
    EXPECT_EQ(bar->getNoticeQueueSize(), HVRLuaController::kMaxQueuedNotices);
    // 14 dropped: the 1st, 2nd, 4th and 8th are logged.
    EXPECT_EQ(logged("notices wait; the oldest is dropped"), 4u);
    std::vector<std::string> shown;
    // Takes one step more than there are waiting notices. The last step finds the queue empty,
    // shows no update and so adds nothing to the list.
    for (size_t i = 0; i < HVRLuaController::kMaxQueuedNotices + 1; ++i) {
        bar->changeChatNotice();
        if (shownUpdate()) shown.push_back(shownUpdate()->getText());
    }
    // Of the 19 that waited, the first 14 were dropped and five remain. The repeated 18 and 19
    // keep their first place in the order.
    EXPECT_EQ(shown, (std::vector<std::string>{"News 15", "News 16", "News 17", "News 18", "News 19"}));
}

TEST_F(ChatPushInputTest, MissingKeysWrongTypesAndOddTimesGiveDefaultsAndNothingMisfiled) {
    takeHostCalls();
    // Pushes that are no chat line: nothing stored, nothing handed to Java.
    ASSERT_TRUE(pushAndSettle({chatPush(json::object()), chatPush({{"type", {{"a", "1"}}}, {"msg", "dict"}}),
                               chatPush({{"type", {"0"}}, {"msg", "array"}}), chatPush({{"type", "0.5"}, {"msg", "half"}}),
                               chatPush({{"type", "zero"}, {"msg", "word"}}), {{"cmd", "push.chat"}, {"params", "x"}},
                               {{"cmd", "push.chat"}}}));
    EXPECT_TRUE(chat()->kingdomMessages.empty());
    EXPECT_TRUE(chat()->allianceMessages.empty());
    // No call either, so Java is not told about an index that holds no message.
    EXPECT_TRUE(callsOf(takeHostCalls(), "notifyMessageIndex").empty());

    // Values of the wrong kind read as their defaults.
    ASSERT_TRUE(pushAndSettle({chatPush({{"type", "0"}, {"msg", {"a"}}, {"senderName", {{"x", "y"}}},
                                         {"seqId", {{"n", "1"}}}, {"post", "abc"}, {"time", {"1"}}})}));
    // The line itself is kept, since its type is valid; each unusable value falls back on its own
    // without affecting the others.
    ASSERT_EQ(chat()->kingdomMessages.size(), 1u);
    const HVRChatInfo& odd = chat()->kingdomMessages.front();
    EXPECT_EQ(odd.msg, "");
    EXPECT_EQ(odd.senderName, "");
    EXPECT_EQ(odd.seqId, 0);
    EXPECT_EQ(odd.post, 0);
    EXPECT_EQ(odd.time, 0);

    // Times that are no number read as none, a huge one clamps; a valid one beside them.
    struct Case {
        json time;
        int seconds;
    };
    // The pushed time is in milliseconds and the record holds seconds: 1700000000000 becomes
    // 1700000000. The 20-digit number is still a number, so it ends at INT_MAX, whereas text that
    // is no number gives 0.
    const Case cases[] = {{"NaN", 0},      {"nan", 0},       {"Infinity", 0},
                          {"abc", 0},      {"", 0},          {"99999999999999999999", INT_MAX},
                          {"1700000000000", 1700000000}};
    auto pushedTime = [this](const json& time) {
        chat()->kingdomMessages.clear();
        if (!pushAndSettle({chatPush({{"type", "0"}, {"msg", "t"}, {"time", time}, {"banTime", time}})}) ||
            chat()->kingdomMessages.size() != 1)
            return -1;
        return chat()->kingdomMessages.front().time;
    };
    for (const Case& c : cases) EXPECT_EQ(pushedTime(c.time), c.seconds) << c.time.dump();
    // Exponent forms take the number reader's rule for values out of range: a clamped time or none,
    // never a time of their leading digits' that is kept as real.
    for (const json& time : {json("1e300"), json(1e300)}) {
        const int seconds = pushedTime(time);
        EXPECT_TRUE(seconds == 0 || seconds == INT_MAX) << time.dump() << ": " << seconds;
    }
    EXPECT_LE(pushedTime("-1e300"), 0);
}

TEST_F(ChatPushInputTest, APushNestedTooDeepIsDroppedAndTheNextOneLands) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The brackets stand here as a value, 100000 arrays inside each other. In textFrame the same
    // characters stand between quotes, so the nesting there is no deeper than in an ordinary push.
    const std::string nestedFrame = R"({"cmd": "push.chat", "params": {"type": "0", "msg": "deep", "x": )" + deep + "}}";
    const std::string textFrame = R"({"cmd": "push.chat", "params": {"type": "0", "msg": ")" + deep + R"("}})";
    ASSERT_TRUE(pushAndSettle({}, {rawFrame(nestedFrame), rawFrame(textFrame)}));
    // Sent separately, after the refused frame, to show that the connection still reads and that
    // the frame's length was skipped correctly.
    ASSERT_TRUE(pushAndSettle({chatPush({{"type", "0"}, {"msg", "after"}})}));
    // The nested one is no message; the text of brackets is a text, cut to a chat line.
    ASSERT_EQ(chat()->kingdomMessages.size(), 2u);
    // Brackets are single-byte characters, so cutting by bytes gives the same text as cutting by
    // characters.
    EXPECT_EQ(chat()->kingdomMessages.front().msg, deep.substr(0, HVRChatInfo::kMaxTextChars));
    EXPECT_EQ(chat()->kingdomMessages.back().msg, "after");
    EXPECT_EQ(gameHostCall("getLang", {"105316"}), "Chat") << "the Java side goes on";
}

TEST_F(ChatPushInputTest, HandOversKeepTheNewestKeysAndADroppedKeyGivesJavaAnEmptyArray) {
    const int extra = 10;
    std::vector<json> lines;
    // The message number equals the key its array gets, as both count from 0, so a text tells
    // which hand-over it came from.
    for (int i = 0; i < static_cast<int>(ChatHandOver::kMaxHandOvers) + extra; ++i)
        lines.push_back(chatPush({{"type", "0"}, {"seqId", std::to_string(i + 1)}, {"msg", "m" + std::to_string(i)}}));
    ASSERT_TRUE(pushAndSettle(lines));
    const int next = ChatServiceTarvel::m_curSendChatIndex;
    ASSERT_EQ(next, static_cast<int>(ChatHandOver::kMaxHandOvers) + extra);
    EXPECT_EQ(chat()->sentChatArrays.size(), ChatHandOver::kMaxHandOvers);
    // Ten more than the bound were stored, so keys 0 to 9 are gone and 10 is the lowest left.
    EXPECT_EQ(chat()->sentChatArrays.begin()->first, extra) << "the oldest went";
    // 10 dropped: the 1st, 2nd, 4th and 8th are logged.
    EXPECT_EQ(logged("is dropped"), 4u);
    // Java: a dropped key answers an empty array once, a waiting one its items, an unknown one null.
    EXPECT_EQ(gameHostCall("getChatInfoArray", {"0", "0"}), "");
    // The mark of a dropped key is used up by the first answer; from then on the key is as unknown
    // as one that was never given out.
    EXPECT_EQ(gameHostCall("getChatInfoArray", {"0", "0"}), "(null)");
    EXPECT_EQ(fieldsOf(gameHostCall("getChatInfoArray", {std::to_string(next - 1), "0"})).at(2),
              "m" + std::to_string(next - 1));
    // This key is the next to be used, so nothing has been stored under it yet.
    EXPECT_EQ(gameHostCall("getChatInfoArray", {std::to_string(next), "0"}), "(null)");
    pumpFrames(1);
    EXPECT_EQ(chat()->sentChatArrays.size(), ChatHandOver::kMaxHandOvers - 1) << "the taken one left";

    // The mail list's hand-over is bounded the same way.
    mails()->setIsNewMailListEnable(true);
    // Starts the mail keys at 0, so that key 3 below is certain to be among the ten that were
    // dropped.
    mails()->setCurNotifyMailDataIndex(0);
    std::vector<json> mailPushes;
    for (int i = 0; i < static_cast<int>(ChatHandOver::kMaxHandOvers) + extra; ++i)
        mailPushes.push_back({{"cmd", "push.mail"}, {"params", {{"uid", "sys-" + std::to_string(i)}, {"type", "7"}}}});
    ASSERT_TRUE(pushAndSettle(mailPushes));
    EXPECT_EQ(mails()->mailDataArrays.size(), ChatHandOver::kMaxHandOvers);
    EXPECT_EQ(gameHostCall("getMailDataArray", {"3"}), "");
    // And the user records' (which Java may read again while they wait).
    for (int i = 0; i < static_cast<int>(ChatHandOver::kMaxHandOvers) + extra; ++i)
        chat()->getMultiUserInfoCallback(message(json{{"uids", {{{"uid", "u" + std::to_string(i)}}}}}));
    // Here the callback is called directly, without a push, since user records arrive as the
    // answer to a request. The same bound applies.
    EXPECT_EQ(chat()->userInfoArrays.size(), ChatHandOver::kMaxHandOvers);
    EXPECT_EQ(gameHostCall("getUserInfoArray", {"0"}), "");
    EXPECT_EQ(gameHostCall("getUserInfoArray", {"0"}), "(null)");
    const std::string lastUser = std::to_string(ChatServiceTarvel::m_curUserInfoIndex - 1);
    // The uid carries the number of the key, so the newest record has to be found under the last
    // key used.
    EXPECT_EQ(fieldsOf(gameHostCall("getUserInfoArray", {lastUser})).at(0), "u" + lastUser);
    // The newest still waits: the pushed mail's record, converted for Java.
    const std::string newest = gameHostCall("getMailDataArray", {std::to_string(mails()->getCurNotifyMailDataIndex() - 1)});
    const std::vector<std::string> fields = fieldsOf(newest);
    ASSERT_GE(fields.size(), 3u) << newest;
    // Mail numbers also count from 0, so the last one pushed is the number of pushes less one.
    EXPECT_EQ(fields[0], "sys-" + std::to_string(ChatHandOver::kMaxHandOvers + extra - 1));
    EXPECT_EQ(fields[2], "7");
}

TEST_F(ChatPushInputTest, ARoomIsListedOnceHoweverOftenItIsMade) {
    mails()->setChatRoomEnable(true);
    auto made = [](const std::string& room) {
        return json{{"cmd", "push.chat.room.msg"},
                    {"params", {{"roomId", room}, {"senderUid", "u9"}, {"body", {{"type", "0"}, {"msg", "made"}}}}}};
    };
    // The third r1 comes after r2, so comparing a new room with just the last one listed would not
    // be enough.
    ASSERT_TRUE(pushAndSettle({made("r1"), made("r1"), made("r2"), made("r1")}));
    std::vector<std::string> listed;
    for (Ref* id : *mails()->getChatRoomIdArray()) listed.push_back(static_cast<String*>(id)->getString());
    EXPECT_EQ(listed, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(ChatPushInputTest, AGivenRoomListKeepsTheListsRules) {
    auto listed = [] {
        std::vector<std::string> ids;
        for (Ref* id : *mails()->getChatRoomIdArray()) ids.push_back(static_cast<String*>(id)->getString());
        return ids;
    };
    Array* rooms = mails()->getChatRoomIdArray();
    Array* given = Array::create();
    // Mixes in an empty text, a number and a repeat; of the five elements r1 and r2 remain, in the
    // order of their first appearance.
    for (Ref* id : {static_cast<Ref*>(String::create("r1")), static_cast<Ref*>(String::create("")),
                    static_cast<Ref*>(Integer::create(7)), static_cast<Ref*>(String::create("r2")),
                    static_cast<Ref*>(String::create("r1"))})
        given->addObject(id);
    mails()->setChatRoomIdArray(given);
    EXPECT_EQ(listed(), (std::vector<std::string>{"r1", "r2"})) << "texts, each once";
    // Whoever already holds the array's address goes on seeing the current list, which a replaced
    // array would not allow.
    EXPECT_EQ(mails()->getChatRoomIdArray(), rooms) << "the same array, refilled";
    // Here the source and the target are the same array. Emptying it before reading it would lose
    // both rooms.
    mails()->setChatRoomIdArray(rooms);
    EXPECT_EQ(listed(), (std::vector<std::string>{"r1", "r2"}));

    given->removeAllObjects();
    // Two more than the bound, named from r0 on, so r0 and r1 have to go and r2 becomes the first.
    for (size_t i = 0; i < HVRMailController::kMaxChatRooms + 2; ++i)
        given->addObject(String::create("r" + std::to_string(i)));
    mails()->setChatRoomIdArray(given);
    const std::vector<std::string> bounded = listed();
    ASSERT_EQ(bounded.size(), HVRMailController::kMaxChatRooms);
    EXPECT_EQ(bounded.front(), "r2") << "the oldest went";
    // Null is accepted and means an empty list; the array itself stays available to read.
    mails()->setChatRoomIdArray(nullptr);
    EXPECT_TRUE(listed().empty());

    // The room messages' dictionary is held as given.
    ASSERT_NE(mails()->getTempChatRoomMsgDic(), nullptr) << "made empty";
    Dictionary* messages = Dictionary::create();
    mails()->setTempChatRoomMsgDic(messages);
    EXPECT_EQ(mails()->getTempChatRoomMsgDic(), messages);
    // More than the one reference it was created with: the controller holds its own, so the
    // dictionary outlives the caller's.
    EXPECT_GT(messages->getReferenceCount(), 1u);
}

}  // namespace
