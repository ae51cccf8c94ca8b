/*
 * Drives the mail and chat code with messages pushed from the development server, then checks the
 * store, the counters, the posted notifications, the requests sent back and the calls recorded by
 * the Java host. A test usually puts records in the store, pushes through pushAll, and reads the
 * same shared data through mail(), count() and chat(). Recorded requests, posts and host calls add
 * up within a test, so takeHostCalls() is called before an exact comparison to drop what came
 * earlier, and waits for requests name the running total. Steps inside a test build on each other,
 * and many expected numbers hold only in the order written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "command/ChatMailPushes.h"
#include "mail/MailFixture.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRToolInfo.h"
#include "platform/Log.h"
#include "support/Pump.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Replaces the mail fixture's default table through its second constructor, so the expected
// sentences below are built from these lines. {0} takes the acting name and {1} the names acted
// on; 105340 has no {1} because the player is the one removed.
const char* const kPushTexts =
    "105347=You\n"
    "105337={0} invited {1}\n"
    "105338={0} removed {1}\n"
    "105340={0} removed you\n"
    "105305=Studio\n"
    "115261=Join {0}\n";

class MailPushesTest : public MailFixture {
protected:
    MailPushesTest() : MailFixture(kPushTexts) {}

    // The base set-up runs first because it readies the recorders used here. The last call throws
    // away host calls made during set-up, so a test's first takeHostCalls() returns only its own.
    void SetUp() override {
        MailFixture::SetUp();
        for (const char* name : {notice::kMailRoomMsgChange, notice::kAllianceHelpNumChange, notice::kChatBan})
            posts.observe(name);
        takeHostCalls();
    }

    // Pushes the messages, then an energy push as a marker, and waits until that one is applied.
    bool pushAll(const std::vector<json>& messages) {
        for (const json& m : messages) server.push(m);
        // Each call waits for a number of its own, 1001 on the first and 1002 on the second, so an
        // energy value left by an earlier call cannot end the wait too soon. Because the marker is
        // pushed last, its arrival stands for the messages before it having been handled.
        const int marker = ++m_marker + 1000;
        server.push({{"cmd", "lord.recover.energy"}, {"params", {{"energy", marker}}}});
        return pumpUntil([marker] { return HVRGlobalData::shared()->energy == marker; });
    }
    static json mailPush(const json& params) { return {{"cmd", "push.mail"}, {"params", params}}; }
    // Gives 0 both for a missing mail and for one without a message list, so a caller that must
    // tell these apart checks the mail itself first.
    static size_t messageCount(const HVRMailInfo* m) { return m && m->dialogs ? m->dialogs->count() : 0; }
    // Neither the mail nor its list is checked, so callers make sure the message exists. Which end
    // is newest depends on the path: messages added by conversationWith go to the front, while
    // pushed room messages are read at the last index.
    static HVRMailDialogInfo* messageAt(const HVRMailInfo* m, size_t i) {
        return static_cast<HVRMailDialogInfo*>(m->dialogs->objectAtIndex(i));
    }
    // Builds a read conversation with u9 holding n messages named m0, m1 and so on. The pointer
    // belongs to the store, so clearing the store or deleting the conversation ends its use; tests
    // that delete look the mail up again by uid.
    static HVRMailInfo* conversationWith(int n, const std::string& uid = "c-9") {
        HVRMailInfo* c = held({{"uid", uid}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
        for (int i = 0; i < n; ++i)
            mails()->addOneDialogToMail(c, message({{"uid", "m" + std::to_string(i)}, {"type", "1"}}), false);
        return c;
    }
    // Returns a reference, so tests can set a counter to a known start and then check the exact
    // drop.
    static HVRMailCountObj& count() { return data()->mailCount; }
    static HVRToolInfo* tool(int id) { return HVRToolController::getInstance()->getToolInfoById(id); }

private:
    // Numbers the pushAll calls of one test; gtest builds a new fixture object for each test, so
    // it starts again at 0.
    int m_marker = 0;
};

// --- conversations ---

TEST_F(MailPushesTest, OpeningAConversationFindsOrMakesOneOfItsKind) {
    mails()->openMailDialogViewFirst("Nia", "u9", "", 0);
    // The second call must find the record made by the first, which is stored under the other
    // player's uid since no mail uid was given. An empty conversation opened this way is already
    // read and leaves both counters at 0.
    mails()->openMailDialogViewFirst("Nia", "u9", "", 0);
    ASSERT_EQ(heldUids(), std::vector<std::string>{"u9"});
    EXPECT_EQ(mail("u9")->status, 1);
    EXPECT_EQ(mail("u9")->fromName, "Nia");
    EXPECT_EQ(messageCount(mail("u9")), 0u);
    EXPECT_EQ(count().perT, 0);
    EXPECT_EQ(count().perR, 0);

    data()->mails.clear();
    // A conversation with the same player exists here, but of type 1. Asking for type 23 must not
    // reuse it, so a second record appears under u9 beside c-1.
    held({{"uid", "c-1"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
    mails()->openMailDialogViewFirst("Nia", "u9", "en", 23);
    ASSERT_NE(mail("u9"), nullptr) << "the ordinary one is never the moderator's";
    EXPECT_EQ(mail("u9")->type, 23);
    EXPECT_EQ(mail("u9")->modLanguage, "en");
}

TEST_F(MailPushesTest, JavaTakesAConversationInChunksOfTwentyEachItsOwnArray) {
    struct Case {
        int messages;
        std::vector<size_t> chunks;
    };
    // The three cases cover a remainder, an exact fit and nothing: 45 messages give 20, 20 and 5,
    // 20 give one chunk with no empty one after it, and 0 give no chunk at all.
    const Case cases[] = {{45, {20, 20, 5}}, {20, {20}}, {0, {}}};
    for (const Case& c : cases) {
        data()->mails.clear();
        mails()->pendingMailMsgs.clear();
        HVRMailInfo* conversation = conversationWith(c.messages);
        // The index runs on from case to case and is not reset, so the expected keys are measured
        // from its value before the call. With 45 messages it ends at first + 3.
        const int first = ChatServiceTarvel::m_curSendMailIndex;
        mails()->handleMailMessageForOpen(conversation);
        std::vector<size_t> sizes;
        std::vector<Array*> arrays;
        for (const auto& [key, list] : mails()->pendingMailMsgs) {
            EXPECT_GE(key, first);
            sizes.push_back(list->count());
            arrays.push_back(list.get());
        }
        EXPECT_EQ(sizes, c.chunks) << c.messages;
        EXPECT_EQ(ChatServiceTarvel::m_curSendMailIndex, first + static_cast<int>(c.chunks.size()));
        // Only the case of 45 messages gets here. Comparing pointers shows that the chunks are
        // separate arrays with separate messages, not one array that is refilled.
        if (arrays.size() == 3) {
            EXPECT_NE(arrays[0], arrays[1]);
            auto* firstOfSecond = static_cast<HVRChatMailInfo*>(arrays[1]->objectAtIndex(0));
            auto* firstOfFirst = static_cast<HVRChatMailInfo*>(arrays[0]->objectAtIndex(0));
            EXPECT_NE(firstOfSecond, firstOfFirst) << "a chunk keeps its own messages";
        }
        // Taking the calls also empties the record, so the next case counts its own notifications
        // only.
        EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex").size(), c.chunks.size());
        EXPECT_EQ(ChatServiceTarvel::m_channelType, 2);
    }
}

TEST_F(MailPushesTest, PushedMessagesCountByTheirKindAndAFirstOneIsAlwaysHeld) {
    conversationWith(0);
    struct Case {
        const char* type;
        int unread;
        int perR;
    };
    // The expected numbers are running totals on one conversation: type 1 raises unread to 1, type
    // 0 adds nothing, type 20 raises it to 2. The messages find c-9 through the sender u9, as
    // their own uids differ from it.
    const Case cases[] = {{"1", 1, 1}, {"0", 1, 1}, {"20", 2, 2}};
    int n = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(pushAll({mailPush({{"uid", "m-" + std::to_string(++n)}, {"type", c.type}, {"fromUid", "u9"},
                                       {"contents", "hi"}})}));
        EXPECT_EQ(mail("c-9")->unread, c.unread) << c.type;
        EXPECT_EQ(count().perR, c.perR) << c.type;
    }
    EXPECT_EQ(messageCount(mail("c-9")), 3u);
    EXPECT_EQ(mail("c-9")->type, 20) << "the conversation takes the last message's type";

    // A sender without a conversation starts one, stored under the uid of this first message. Its
    // status 1 marks it read, so the counters stay at 0 and 2.
    ASSERT_TRUE(pushAll({mailPush({{"uid", "n-1"}, {"type", "1"}, {"fromUid", "u5"}, {"status", "1"}})}));
    ASSERT_NE(mail("n-1"), nullptr);
    EXPECT_EQ(messageCount(mail("n-1")), 1u) << "a read first message is held too";
    EXPECT_EQ(count().perT, 0);
    EXPECT_EQ(count().perR, 2);
    // Three messages from the cases and this one make four, so the type 0 message and the read one
    // are reported as well.
    EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex").size(), 4u) << "every message reaches Java";

    // The unread counterpart of n-1: status 0 raises the conversation counter from 0 to 1 and the
    // message counter from 2 to 3.
    ASSERT_TRUE(pushAll({mailPush({{"uid", "n-2"}, {"type", "1"}, {"fromUid", "u6"}, {"status", "0"}})}));
    EXPECT_EQ(count().perT, 1);
    EXPECT_EQ(count().perR, 3);
}

TEST_F(MailPushesTest, LeavingReadsAndDeletingLowersTheCounts) {
    HVRMailInfo* conversation = conversationWith(1);
    // Set by hand to give the drops a known start: leaving takes the 3 unread messages off perR, 5
    // to 2, and does not touch perT.
    conversation->unread = 3;
    count().perR = 5;
    count().perT = 2;
    mails()->exitMailDialog(conversation);
    // Leaving again finds nothing unread, so it sends no second request and does not lower perR
    // again.
    mails()->exitMailDialog(conversation);
    ASSERT_TRUE(waitFor("chatMail.read", 1));
    EXPECT_EQ(sentParams("chatMail.read"), (std::vector<json>{{{"fromUser", "u9"}}}));
    EXPECT_EQ(count().perR, 2);
    EXPECT_EQ(conversation->unread, 0);

    mails()->removeMailDialog("c-9", "m0", "1");
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(count().perT, 1) << "lowered on the server's success";
    EXPECT_NE(mail("c-9"), nullptr) << "the conversation stays";

    // The same deletion is tried twice, first against an error and then against a success. Record
    // and counter change only on the second, which is why the wait there asks for two requests in
    // total.
    server.setReply("chatMail.delete", {{"errorCode", "E100001"}});
    mails()->removeDialogMail("u9", "c-9", 4);
    ASSERT_TRUE(waitFor("chatMail.delete", 1));
    EXPECT_NE(mail("c-9"), nullptr) << "kept while the server refuses";
    EXPECT_EQ(count().perT, 1);
    server.setReply("chatMail.delete", json::object());
    mails()->removeDialogMail("u9", "c-9", 4);
    ASSERT_TRUE(waitFor("chatMail.delete", 2));
    EXPECT_EQ(mail("c-9"), nullptr);
    EXPECT_EQ(count().perT, 0);
    // The last argument of removeDialogMail comes back as text in the delete notification, so a
    // listener can tell which entry went.
    EXPECT_EQ(posts.objectsOf(notice::kMailListDelete).back(), "4");
}

TEST_F(MailPushesTest, TheServersTranslationIsAskedOnceForReceivedMessages) {
    data()->translationOn = true;
    // With only a type 0 message held there is nothing to ask for, and the work counts as done at
    // once. The flag must be put back by hand below, before the part that does send a request.
    HVRMailInfo* own = held({{"uid", "c-1"}, {"fromUid", "u1"}, {"type", "0"}, {"status", "1"}});
    mails()->addOneDialogToMail(own, message({{"uid", "mine"}, {"type", "0"}}), false);
    mails()->initTranslateMails();
    EXPECT_TRUE(mails()->translateInitDone);
    mails()->translateInitDone = false;
    conversationWith(2);
    // Only the entry for m1 carries originalLang, so it is applied and the one for m0 is not.
    server.setReply("mail.translate", {{"result", {{{"uid", "m1"}, {"translationMsg", "hola"}, {"originalLang", "es"}},
                                                   {{"uid", "m0"}, {"translationMsg", "x"}}}}});
    mails()->initTranslateMails();
    mails()->initTranslateMails();
    ASSERT_TRUE(waitFor("mail.translate", 1));
    // Two calls in a row give one request. The uids run from the newest message to the oldest, and
    // "mine" from the other conversation is left out.
    EXPECT_EQ(sentParams("mail.translate"), (std::vector<json>{{{"uids", "m1,m0"}}}));
    EXPECT_EQ(messageAt(mail("c-9"), 0)->translationMsg, "hola");
    EXPECT_EQ(messageAt(mail("c-9"), 0)->originalLang, "es");
    EXPECT_EQ(messageAt(mail("c-9"), 1)->translationMsg, "") << "a result without its language is not applied";
}

// --- report folders ---

TEST_F(MailPushesTest, FolderPushesCountTheirReportsAndDropThoseWithoutReward) {
    ASSERT_TRUE(pushAll({mailPush({{"uid", "f-18"}, {"type", "18"}, {"totalNum", "0"},
                                   {"monster", {{{"uid", "r1"}, {"createTime", "1700000000000"}}}}})}));
    auto* monsters = dynamic_cast<HVRMailMonsterCellInfo*>(mail("f-18"));
    ASSERT_NE(monsters, nullptr);
    EXPECT_EQ(monsters->totalNum, 1);
    EXPECT_EQ(monsters->unread, 1);
    EXPECT_EQ(count().sysR, 1);
    EXPECT_EQ(count().sysT, 1);
    // The uid "x" does not matter, as the reports join the folder already held for type 18. Only
    // the first push carries a report; the empty list and the plain string must leave the totals
    // at 2.
    ASSERT_TRUE(pushAll({mailPush({{"uid", "x"}, {"type", "18"}, {"monster", {{{"uid", "r2"}, {"att", {{"exp", "40"}}}}}}}),
                         mailPush({{"uid", "x"}, {"type", "18"}, {"monster", json::array()}}),
                         mailPush({{"uid", "x"}, {"type", "18"}, {"monster", "junk"}})}));
    EXPECT_EQ(monsters->reports->count(), 2u);
    EXPECT_EQ(monsters->totalNum, 2);
    EXPECT_EQ(monsters->unread, 2);
    EXPECT_EQ(monsters->firstExp, 40) << "the newest report's experience";
    // Each unread report raises sysR, while sysT counts the folder once and stays at 1 when a
    // further report arrives.
    EXPECT_EQ(count().sysR, 2);
    EXPECT_EQ(count().sysT, 1);

    data()->mails.clear();
    count() = HVRMailCountObj();
    ASSERT_TRUE(pushAll({mailPush({{"uid", "f-5"}, {"type", "5"}, {"status", "1"}, {"collect", json::array()}})}));
    ASSERT_NE(mail("f-5"), nullptr);
    EXPECT_EQ(count().sysR, 0) << "a read folder counts nothing";
    EXPECT_EQ(count().sysT, 0);
    ASSERT_TRUE(pushAll({mailPush({{"type", "5"}, {"collect", {{{"uid", "g1"}}}}})}));
    EXPECT_EQ(mail("f-5")->unread, 1) << "dropped without reward";

    // Starting from 0 makes the result clear: 2 comes from the type 7 drop alone, while taking the
    // type 1 drop as well would give 7.
    tool(200010)->setCNT(0);
    ASSERT_TRUE(pushAll({mailPush({{"type", "5"},
                                   {"collect", {{{"uid", "g2"},
                                                 {"reward", {{{"t", "3"}, {"v", "90"}}}},
                                                 {"drop", {{{"type", "7"}, {"value", {{"itemId", "200010"}, {"count", "2"}, {"uuid", "t-1"}}}},
                                                           {{"type", "1"}, {"value", {{"itemId", "200010"}, {"count", "5"}}}}}}}}}})}));
    EXPECT_EQ(tool(200010)->getCNT(), 2) << "only the type-7 drop";
    auto* gathering = dynamic_cast<HVRMailResourceCellInfo*>(mail("f-5"));
    EXPECT_EQ(gathering->unread, 2);
    EXPECT_EQ(gathering->firstRewardType, 3);
    EXPECT_EQ(gathering->firstRewardValue, 90);
}

TEST_F(MailPushesTest, RemovingReportsAndFolders) {
    ASSERT_TRUE(pushAll({mailPush({{"uid", "f-5"}, {"type", "5"}, {"totalNum", "1"},
                                   {"collect", {{{"uid", "g1"}, {"reward", {{{"t", "1"}, {"v", "5"}}}}}}}})}));
    count().sysT = 4;
    mails()->removeOneMailResource("f-5", "g1", 0);
    EXPECT_EQ(count().sysT, 3);
    EXPECT_NE(mail("f-5"), nullptr) << "the empty folder stays";
    // A report uid that is not in the folder removes nothing, so the counter must not drop, yet
    // the server is still asked.
    mails()->removeOneMailResource("f-5", "nothing", 0);
    EXPECT_EQ(count().sysT, 3) << "nothing went: the count stays";
    ASSERT_TRUE(waitFor("mail.delete", 2));
    EXPECT_EQ(sentParams("mail.delete")[1], (json{{"uids", "nothing"}, {"num", 1}})) << "the request goes anyway";

    ASSERT_TRUE(pushAll({mailPush({{"uid", "f-18"}, {"type", "18"}, {"unread", "3"}, {"totalNum", "3"},
                                   {"monster", {{{"uid", "r1"}}}}})}));
    // Set after the push so its own additions do not matter. Removing the folder takes its 3
    // unread reports off sysR, 5 to 2, and one folder off sysT, 2 to 1.
    count().sysR = 5;
    count().sysT = 2;
    server.setReply("chatMail.delete", json::object());
    mails()->removeResourceMail("f-18", 7);
    ASSERT_TRUE(waitFor("chatMail.delete", 1));
    // The request names the folder by its type, not by the uid passed to the call.
    EXPECT_EQ(sentParams("chatMail.delete")[0], (json{{"type", 18}}));
    EXPECT_EQ(count().sysR, 2);
    EXPECT_EQ(count().sysT, 1);
    EXPECT_EQ(mail("f-18"), nullptr);
}

// --- chat rooms ---

TEST_F(MailPushesTest, RoomPushesMakeRoomsAndTellJavaAboutMembers) {
    ChatServiceTarvel::enableNativeMail = true;
    const json room = {{"cmd", "push.chat.room.msg"},
                       {"params", {{"roomId", "r"}, {"name", "Pals"}, {"senderUid", "u2"}, {"senderName", "Ann"},
                                   {"body", {{"type", "4"}, {"msg", "hello"}}}}}};
    ASSERT_TRUE(pushAll({room}));
    EXPECT_EQ(mail("r"), nullptr) << "rooms are off";
    mails()->setChatRoomEnable(true);
    ASSERT_TRUE(pushAll({room}));
    HVRMailInfo* record = mail("r");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, 35);
    EXPECT_EQ(record->chatRoomId, "r");
    EXPECT_EQ(record->unread, 1);
    EXPECT_EQ(messageCount(record), 1u);
    EXPECT_EQ(count().perR, 1);
    EXPECT_EQ(count().perT, 1);
    // A single post shows that the push received while rooms were off announced nothing.
    EXPECT_EQ(posts.objectsOf(notice::kMailRoomMsgChange), std::vector<std::string>{"push"});
    takeHostCalls();

    // Names are "N" and the uid, so u3 appears as Nu3 in the sentences below.
    auto members = [](std::vector<std::string> uids) {
        json list = json::array();
        for (const std::string& uid : uids) list.push_back({{"uid", uid}, {"name", "N" + uid}});
        return list;
    };
    // Uses one string as both sender uid and sender name. Body type 1 is an invitation and type 2
    // a removal; in both, msg is the member list instead of text.
    auto roomPush = [](const char* sender, const char* type, const json& list) {
        return json{{"cmd", "push.chat.room.msg"},
                    {"params", {{"roomId", "r"}, {"senderUid", sender}, {"senderName", sender},
                                {"body", {{"type", type}, {"msg", list}}}}}};
    };
    server.setReply("chat.room.members", json::object());
    // The player u77 is among those invited, so Java is told of the player's own membership and
    // the full member list is requested from the server.
    ASSERT_TRUE(pushAll({roomPush("u2", "1", members({"u77", "u3"}))}));
    ASSERT_TRUE(waitFor("chat.room.members", 1));
    std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "postIsChatRoomMemberFlag"), std::vector<std::string>{"postIsChatRoomMemberFlag|r|true"});
    // Without the player in the list, Java gets only the invited uids, joined by underscores.
    ASSERT_TRUE(pushAll({roomPush("u2", "1", members({"u2", "u3"}))}));
    calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "updateChannelMemberArray"),
              std::vector<std::string>{"updateChannelMemberArray|3|r|u2_u3|true"});

    ASSERT_TRUE(pushAll({roomPush("u2", "2", members({"u77"}))}));
    EXPECT_EQ(messageAt(record, messageCount(record) - 1)->contents, "u2 removed you");
    // Here the player is the sender too, so the sentence is 105338 with names and not 105340, even
    // though u77 is in the list.
    ASSERT_TRUE(pushAll({roomPush("u77", "2", members({"u77", "u3"}))}));
    EXPECT_EQ(messageAt(record, messageCount(record) - 1)->contents, "You removed You、Nu3") << "the player as 105347";
    // The sender is called Nu2 to match the name the helper gives u2; that match keeps the sender
    // out of the names invited.
    ASSERT_TRUE(pushAll({roomPush("Nu2", "1", members({"u2", "u3"}))}));
    EXPECT_EQ(messageAt(record, messageCount(record) - 1)->contents, "Nu2 invited Nu3") << "the sender's name left out";
}

TEST_F(MailPushesTest, OlderRoomMessagesAreAskedBySequence) {
    mails()->setChatRoomEnable(true);
    auto load = [](int n, int oldest) {
        data()->mails.clear();
        // Feeds the messages from the highest sequence number down to the lowest, so load(5, 30)
        // gives 34 to 30.
        for (int i = n - 1; i >= 0; --i)
            mails()->parseChatRoomDic(message({{"roomId", "r"}, {"seqId", std::to_string(oldest + i)},
                                              {"body", {{"type", "4"}, {"msg", "m"}}}}),
                                      false, true, false);
    };
    load(5, 30);
    ASSERT_EQ(messageCount(mail("r")), 5u);
    mails()->getChatRoomMsgRecord(true, "r");
    ASSERT_TRUE(waitFor("chat.room.msg", 1));
    // The lowest number held is 30, and 30 - 16 = 14 is where the request starts, so it covers 14
    // to 29 and joins what is held without a gap.
    EXPECT_EQ(sentParams("chat.room.msg")[0], (json{{"id", "r"}, {"seqId", "14"}, {"count", 16}}));
    // With 21 messages held no request goes out, nor does one for a room that is not in the store.
    // The frames pumped afterwards give an unwanted request time to show up.
    load(21, 30);
    mails()->getChatRoomMsgRecord(true, "r");
    mails()->getChatRoomMsgRecord(true, "unknown");
    pumpFrames(5);
    EXPECT_EQ(framesOf("chat.room.msg").size(), 1u);
    mails()->setChatRoomEnable(false);
    EXPECT_EQ(mails()->parseChatRoomDic(message({{"roomId", "r2"}}), true, false, true), nullptr);
    EXPECT_EQ(mail("r2"), nullptr);
}

TEST_F(MailPushesTest, TheNativesCallsFromAnotherThreadRunOnTheMainThread) {
    mails()->setChatRoomEnable(true);
    for (const char* cmd : {"mread.chat", "chat.room.send", "world.search.user", "chat.room.mk", "chatMail.read"})
        server.setReply(cmd, json::object());
    std::thread java([] {
        mails()->requestMoreMail("u9", "c-9", 5);
        mails()->notyfyReadChatMail("u9", true);
        mails()->searchPlayer("Ann");
        mails()->sendChatRoomMsg("hi", "r", "t1");
        mails()->setChatRoomInfo("Pals", "Ann|Bo", "u1|u2");
        mails()->createChatRoom("first");
    });
    // Joining before any frame is pumped means all six calls have been made, but none has had its
    // turn on the main thread. The two checks that follow depend on that order.
    java.join();
    EXPECT_FALSE(mails()->getIsSearchUser()) << "nothing ran on the Java thread";
    EXPECT_TRUE(mails()->newRoomName.empty());
    // Creating the room was the last call made, so waiting for its request lets the others be
    // checked without waits of their own.
    ASSERT_TRUE(waitFor("chat.room.mk", 1));
    EXPECT_TRUE(mails()->getIsSearchUser());
    EXPECT_EQ(sentParams("mread.chat"), (std::vector<json>{{{"num", 5}, {"offset", 20}, {"fromUser", "u9"}}}));
    EXPECT_EQ(sentParams("chatMail.read"), (std::vector<json>{{{"fromUser", "u9"}, {"mod", 1}}}));
    EXPECT_EQ(sentParams("world.search.user"), (std::vector<json>{{{"name", "Ann"}, {"page", 1}}}));
    EXPECT_EQ(sentParams("chat.room.send"), (std::vector<json>{{{"id", "r"}, {"msg", "hi"}, {"sendLocalTime", "t1"}}}));
    // The name and members were kept by setChatRoomInfo, with the uids split at the bars;
    // createChatRoom adds only the first message.
    EXPECT_EQ(sentParams("chat.room.mk"),
              (std::vector<json>{{{"name", "Pals"}, {"msg", "first"}, {"members", {"u1", "u2"}}}}));

    data()->playerInfo.setAllianceId("a1");
    mails()->setChatRoomEnable(false);
    mails()->getAllianceMember();
    mails()->setChatRoomEnable(true);
    server.setReply("chat.room.invitee", json::object());
    mails()->getAllianceMember();
    ASSERT_TRUE(waitFor("chat.room.invitee", 1));
    EXPECT_EQ(sentParams("chat.room.invitee"), (std::vector<json>{{{"allianceId", "a1"}}})) << "once: rooms were off";
    data()->playerInfo.setAllianceId("");

    mails()->quitAllChatRoom();
    mails()->setCurChatRoom("r");
    // Quits the room set just before and then forgets it. Its request comes after quitAllChatRoom
    // was called, so by then a request from that call would have been recorded.
    mails()->confirmToQuitChatRoom();
    ASSERT_TRUE(waitFor("chat.room.member.quit", 1));
    EXPECT_EQ(sentParams("chat.room.member.quit"), (std::vector<json>{{{"id", "r"}}}));
    EXPECT_TRUE(mails()->getCurChatRoom().empty());
    EXPECT_TRUE(framesOf("chat.room.member.quitmult").empty()) << "no room id held";
}

// --- chat pushes ---

TEST_F(MailPushesTest, ChatPushesShowNoticesKeepBlockedSendersOutAndBan) {
    std::vector<std::string> shown;
    setLogSink([&shown](const std::string& line) {
        // The prefix is 34 characters long with its final space, so what is kept starts at the
        // notice text.
        if (line.rfind("HVRLuaController::addSystemUpdate ", 0) == 0) shown.push_back(line.substr(34));
    });
    data()->chatShield.addToList(message({{"other", "bad"}, {"uuid", "s-1"}, {"name", "Bad"}}));
    // One push for each path: a post 3 notice, a blocked sender with post 6, the same sender with
    // post 0, and a sender who is not blocked. Only the third is kept out of the list, yet all
    // four post the help notification.
    ASSERT_TRUE(pushAll({{{"cmd", "push.chat"}, {"params", {{"post", "3"}, {"msg", "Server news"}}}},
                         {{"cmd", "push.chat"}, {"params", {{"type", "0"}, {"post", "6"}, {"senderUid", "bad"}, {"msg", "a"}}}},
                         {{"cmd", "push.chat"}, {"params", {{"type", "0"}, {"post", "0"}, {"senderUid", "bad"}, {"msg", "b"}}}},
                         {{"cmd", "push.chat"}, {"params", {{"type", "0"}, {"post", "0"}, {"senderUid", "ok"}, {"msg", "c"}}}}}));
    // The sink holds a reference to the local list, so it is removed as soon as the pushes are
    // done.
    setLogSink(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    // The cast comes before the multiplication because a time in milliseconds does not fit in an
    // int. Only the start of the line is compared.
    EXPECT_EQ(shown[0].rfind("Server news (type 3, at " + std::to_string(int64_t{kNow} * 1000 + 59000), 0), 0u)
        << shown[0];
    std::vector<std::string> kept;
    for (const HVRChatInfo& record : *chat()->listOf(0)) kept.push_back(record.msg);
    EXPECT_EQ(kept, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 4);

    shown.clear();
    setLogSink([&shown](const std::string& line) {
        if (line.rfind("HVRLuaController::addSystemUpdate ", 0) == 0) shown.push_back(line.substr(34));
    });
    ASSERT_TRUE(pushAll({{{"cmd", "push.chat"},
                          {"params", {{"type", "0"}, {"post", "3"}, {"senderUid", "ok"}, {"msg", "raw"},
                                      {"translationMsg", "x"}, {"inviteAlliance", "Wolves"}}}}}));
    setLogSink(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Join Wolves (type 3", 0), 0u) << shown[0];
    EXPECT_EQ(chat()->listOf(0)->back().msg, "Join Wolves") << "the invitation's text replaces the message";
    EXPECT_EQ(chat()->listOf(0)->back().translationMsg, "");

    // An end time of zero or one that is not a number must not announce a ban.
    ASSERT_TRUE(pushAll({{{"cmd", "push.chat.ban"}, {"params", {{"uid", "bad"}, {"banTime", "0"}}}},
                         {{"cmd", "push.chat.ban"}, {"params", {{"uid", "bad"}, {"banTime", "soon"}}}}}));
    EXPECT_EQ(posts.count(notice::kChatBan), 0);
    // The push carries the end of the ban in milliseconds, one hour after kNow, while the record
    // is compared in seconds after changeTime.
    const std::string end = std::to_string((int64_t{kNow} + 3600) * 1000);
    ASSERT_TRUE(pushAll({{{"cmd", "push.chat.ban"}, {"params", {{"uid", "bad"}, {"banTime", end}, {"banGmName", "GM"}}}}}));
    EXPECT_EQ(posts.count(notice::kChatBan), 1);
    EXPECT_EQ(chat()->listOf(0)->front().banGmName, "GM");
    EXPECT_EQ(chat()->listOf(0)->front().banTime, static_cast<int>(data()->changeTime(kNow + 3600)));
    EXPECT_EQ(chat()->listOf(0)->back().banGmName, "") << "another sender";
}

TEST_F(MailPushesTest, TheNewMailListGetsEachPushedMailByIndex) {
    ASSERT_TRUE(pushAll({mailPush({{"uid", "n-7"}, {"type", "7"}, {"contentsArr", {"a", "b"}}})}));
    EXPECT_EQ(mails()->mailDataArrays.size(), 0u) << "the list is off";
    mails()->setIsNewMailListEnable(true);
    // Picks a start other than 0, so the array key, the host call and the step from 4 to 5 can be
    // told apart from defaults.
    mails()->setCurNotifyMailDataIndex(4);
    takeHostCalls();
    ASSERT_TRUE(pushAll({mailPush({{"uid", "n-8"}, {"type", "7"}, {"contentsArr", {"a", {{"x", "1"}}, "b"}}}),
                         mailPush({{"uid", "n-9"}, {"type", "1"}, {"fromUid", "u4"}})}));
    ASSERT_EQ(mails()->mailDataArrays.count(4), 1u);
    auto* record = static_cast<HVRMailInfo*>(mails()->mailDataArrays[4]->objectAtIndex(0));
    // The object between the two strings is skipped and the strings are joined with nothing
    // between them.
    EXPECT_EQ(record->contents, "ab");
    EXPECT_EQ(callsOf(takeHostCalls(), "notifyMailDataIndex"), std::vector<std::string>{"notifyMailDataIndex|4|false"});
    EXPECT_EQ(mails()->getCurNotifyMailDataIndex(), 5) << "a conversation is not listed";
    ASSERT_NE(mail("n-9"), nullptr) << "a new sender starts a conversation";
    EXPECT_EQ(messageCount(mail("n-9")), 1u);
}

// --- rewards ---

// A pushed mail's reward takes only totals that read as a number of at least 0; in exponent form
// a total is the number it is, out of range the top as a plain huge number is.
TEST_F(MailPushesTest, APushedRewardTakesOnlyReadableTotalsOfAtLeastZero) {
    // These are the values the first two cases must leave untouched, so none of them is 0, which a
    // wrongly read total could also give.
    data()->playerInfo.setGold(300, false);
    data()->resources.wood = 2500;
    data()->resources.food = 70;
    HVRToolController::getInstance()->addTool(200010, 4, "");
    struct Case {
        const char* name;
        json reward;
        int gold, wood, food, count;
    };
    // The order matters because each case starts from what the one before left. Totals replace the
    // held amount: gold 300 becomes 450, not 750. A missing field changes nothing, so food stays
    // 70 through the control, and zero comes last because it is valid and clears everything.
    const Case cases[] = {
        {"negative totals", {{"gold", "-5"}, {"wood", "-100"}, {"food", "-1e300"}, {"goods", {{{"itemId", "200010"}, {"count", "-3"}}}}},
         300, 2500, 70, 4},
        {"unreadable totals", {{"gold", "lots"}, {"wood", json::object()}, {"goods", {{{"itemId", "200010"}, {"count", "x"}}}}},
         300, 2500, 70, 4},
        {"the control", {{"gold", "450"}, {"wood", "1200"}, {"goods", {{{"itemId", "200010"}, {"count", "7"}}}}},
         450, 1200, 70, 7},
        {"exponent form", {{"gold", "1e300"}, {"wood", "1e5"}, {"food", "1.5e3"}, {"goods", {{{"itemId", "200010"}, {"count", "2e1"}}}}},
         INT_MAX, 100000, 1500, 20},
        {"zero", {{"gold", "0"}, {"wood", "0"}, {"food", "0"}, {"goods", {{{"itemId", "200010"}, {"count", "0"}}}}}, 0, 0, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new uid, so its reward arrives with a mail not yet in the store.
        const std::string uid = "rw-" + std::to_string(++n);
        ASSERT_TRUE(pushAll({mailPush({{"uid", uid}, {"type", "2"}, {"reward", c.reward}})}));
        ASSERT_NE(mail(uid), nullptr);
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
        EXPECT_EQ(data()->resources.wood, c.wood);
        EXPECT_EQ(data()->resources.food, c.food);
        EXPECT_EQ(tool(200010)->getCNT(), c.count);
    }
}

}  // namespace
