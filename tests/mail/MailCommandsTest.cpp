/*
 * Drives the mail commands against a scripted server and checks the parameters that leave, the
 * changes to held mails, items and counters, and the callbacks, notices and posts that follow. A
 * test usually holds some mails, sets the reply under the command's wire name, sends, and reads
 * the state back through the fixture. Sent parameters and posts accumulate within a test, so later
 * steps count on top of earlier ones, while dialogs and hint cards are removed before a new text
 * is checked. The road tests near the end send one table of commands through silence and through
 * delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "command/MailCommands.h"
#include "command/MailSendCommands.h"
#include "command/NetResult.h"
#include "mail/MailFixture.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class MailCommandsTest : public MailFixture {
protected:
    // Gives null for a missing conversation, a missing list and an empty one, because the index
    // count - 1 has no element to point at when the count is 0. Tests check messageCount before
    // they dereference the result.
    static HVRMailDialogInfo* lastMessage(const HVRMailInfo* conversation) {
        if (!conversation || !conversation->dialogs || conversation->dialogs->count() == 0) return nullptr;
        return static_cast<HVRMailDialogInfo*>(conversation->dialogs->objectAtIndex(conversation->dialogs->count() - 1));
    }
    // A missing conversation and an empty one both count as 0, so a 0 here does not prove that the
    // mail is held. Tests that care about the difference look the mail up first.
    static size_t messageCount(const HVRMailInfo* conversation) {
        return conversation && conversation->dialogs ? conversation->dialogs->count() : 0;
    }
    // Hands out the controller's own record rather than a copy: a count set through it is the
    // stock that a later gift command lowers, and the same call reads the lowered count back.
    static HVRToolInfo* tool(int id) { return HVRToolController::getInstance()->getToolInfoById(id); }
};

// The first call lacks both the name and the contents, yet the name's notice is the one shown,
// which fixes the order of the two checks. The second call has a name and reaches the contents
// check.
TEST_F(MailCommandsTest, SendingChecksTheNameThenTheContentsAndSendsTheModeratorType) {
    EXPECT_FALSE(mails()->sendMail("", "t", "", "", "", false, 1, "", true));
    EXPECT_EQ(shownNotice(), "Name the receiver") << "only the first refusal";
    // The refused call leaves its dialog open. Without this removal the next shownNotice could
    // still read the name's notice instead of the one for the empty contents.
    HVRDialogController::getInstance()->removeAllDialog();
    EXPECT_FALSE(mails()->sendMail("Ann", "t", "", "", "", false, 1, "", true));
    EXPECT_EQ(shownNotice(), "Write something");
    HVRDialogController::getInstance()->removeAllDialog();

    server.setReply("mail.send", json::object());
    // Type 23 leaves as 24 together with getUnread 1, while type 1 in the next call adds neither
    // key. An empty title or allianceId is still sent as an empty string, but thanksUid, targetUid
    // and sendLocalTime appear just in the requests whose calls supply them.
    EXPECT_TRUE(mails()->sendMail("Mod", "", "help", "al-1", "", true, 23, "", false));
    EXPECT_TRUE(mails()->sendMail("Ann", "Hi", "hello", "", "", false, 1, "th-1", false));
    EXPECT_TRUE(mails()->sendMailToServer("Bo", "", "yo", "09:30", "", "", false, 0, "u5", "", false));
    // Five calls were made and three are awaited. The entry at index 0 being the one for "Mod"
    // also shows that the two refused calls sent nothing.
    ASSERT_TRUE(waitFor("mail.send", 3));
    const std::vector<json> sent = sentParams("mail.send");
    EXPECT_EQ(sent[0], (json{{"name", "Mod"}, {"title", ""}, {"contents", "help"}, {"allianceId", "al-1"},
                             {"getUnread", 1}, {"type", 24}}));
    EXPECT_EQ(sent[1], (json{{"name", "Ann"}, {"title", "Hi"}, {"contents", "hello"}, {"allianceId", ""},
                             {"thanksUid", "th-1"}}));
    EXPECT_EQ(sent[2], (json{{"name", "Bo"}, {"title", ""}, {"contents", "yo"}, {"allianceId", ""},
                             {"targetUid", "u5"}, {"sendLocalTime", "09:30"}}));
}

TEST_F(MailCommandsTest, ASentMailJoinsItsConversationUnderTheServersUid) {
    // A conversation started on this device is held under the partner's uid.
    held({{"uid", "u9"}, {"fromUid", "u9"}, {"type", "0"}, {"status", "1"}, {"fromName", "Nia"}});
    // The two ids play different parts: toUid names the partner whose conversation is looked for,
    // and uid becomes the key that the conversation is held under from then on.
    server.setReply("mail.send", {{"uid", "m-77"}, {"toUid", "u9"}});
    ASSERT_TRUE(mails()->sendMail("Nia", "", "hello there", "", "", false, 0, "", true));
    ASSERT_TRUE(waitFor("mail.send", 1));
    // The record moves from key "u9" to "m-77" rather than being copied, so the old key must find
    // nothing. Its own uid field has to follow the key, or a later lookup by the record's uid
    // would miss it.
    EXPECT_EQ(mail("u9"), nullptr);
    HVRMailInfo* conversation = mail("m-77");
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->uid, "m-77");
    ASSERT_EQ(messageCount(conversation), 1u);
    EXPECT_EQ(lastMessage(conversation)->contents, "hello there");
    EXPECT_EQ(lastMessage(conversation)->status, 1);
    // The message the player wrote carries the partner's uid in fromUid, and status 1 goes with
    // it. The sender therefore cannot be told from fromUid alone.
    EXPECT_EQ(lastMessage(conversation)->fromUid, "u9");
    EXPECT_EQ(posts.count(notice::kMailSendSuccess), 1);
    EXPECT_EQ(shownHintText(), "Your mail to Nia is on its way");

    // A moderator reply joins the moderator conversation with the same player, not the ordinary one.
    held({{"uid", "mod-1"}, {"fromUid", "u9"}, {"type", "23"}, {"status", "1"}});
    // Both conversations belong to u9, so the partner's uid is not enough to choose between them;
    // the mail type 23 decides. Unlike the first conversation, this one stays under its own key
    // "mod-1" although the reply names "m-78".
    server.setReply("mail.send", {{"uid", "m-78"}, {"toUid", "u9"}});
    ASSERT_TRUE(mails()->sendMail("Nia", "", "for the moderator", "", "mod-1", false, 23, "", false));
    ASSERT_TRUE(waitFor("mail.send", 2));
    EXPECT_EQ(messageCount(mail("m-77")), 1u);
    ASSERT_EQ(messageCount(mail("mod-1")), 1u);
    EXPECT_EQ(lastMessage(mail("mod-1"))->type, 23);

    // A reply without "toUid" places the message nowhere; an error changes nothing.
    const std::vector<std::string> before = heldUids();
    server.setReply("mail.send", {{"uid", "m-79"}});
    ASSERT_TRUE(mails()->sendMail("Nia", "", "lost", "", "", false, 0, "", false));
    ASSERT_TRUE(waitFor("mail.send", 3));
    EXPECT_EQ(heldUids(), before);
    EXPECT_EQ(messageCount(mail("m-77")), 1u);
    // The earlier successful sends may have left hint cards, and the check below must read the
    // text that the error puts up.
    removeHintCards();
    server.setReply("mail.send", {{"errorCode", "E100001"}, {"toUid", "u9"}});
    EXPECT_EQ(runWithResults(new MailSendCommand("Nia", "", "no", "", "", false, 0, "", true, "", "")),
              std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownHintText(), "Something went wrong");
    EXPECT_EQ(messageCount(mail("m-77")), 1u);
    // The three posts belong to the replies m-77, m-78 and m-79. The last had no toUid and placed
    // no message, but it still counts as a success; the error reply adds no fourth post.
    EXPECT_EQ(posts.count(notice::kMailSendSuccess), 3);
}

// The two items follow different rules. The consumed item 200010 goes down by one whatever the
// gift count, 2 to 1, and the gift item 200100 goes down by the number given, 5 - 3 = 2, as long
// as the reply names no remainder.
TEST_F(MailCommandsTest, AGiftSpendsItsItemsAndTheOwnMessageRaisesNoUnreadCount) {
    tool(200010)->setCNT(2);
    tool(200100)->setCNT(5);
    held({{"uid", "c-1"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}, {"unread", "0"}});
    server.setReply("mail.gift.send", {{"uid", "g-1"}, {"toUid", "u9"}});
    sendAndSettle(new MailGiftSendCommand("Nia", 200010, 200100, "for you", "", 3));
    EXPECT_EQ(sentParams("mail.gift.send")[0],
              (json{{"name", "Nia"}, {"contents", "for you"}, {"consum_item", "200010"}, {"gift_item", "200100"},
                    {"gift_count", 3}}));
    EXPECT_EQ(tool(200010)->getCNT(), 1);
    EXPECT_EQ(tool(200100)->getCNT(), 2) << "lowered by the gift count";
    // The posted object tells success from failure: "1" for a gift that went through and "0" for a
    // refused one. Listeners get a post in both cases, so they have to look at the object.
    EXPECT_EQ(posts.objectsOf(notice::kMailSendGiftSuccess), (std::vector<std::string>{"1"}));
    EXPECT_EQ(shownHintText(), "Gift sent");
    ASSERT_EQ(messageCount(mail("c-1")), 1u) << "the player's own conversation with the partner";
    EXPECT_EQ(lastMessage(mail("c-1"))->contents, "for you");
    EXPECT_EQ(mail("c-1")->unread, 0);
    EXPECT_EQ(data()->mailCount.perR, 0);
    EXPECT_EQ(posts.count(notice::kMailListChange), 2) << "the conversation's, then the reply's";

    // A remainCount in the reply replaces the local arithmetic: the stock was 2, the gift count is
    // 0, and the result is 7 as the server says.
    server.setReply("mail.gift.send", {{"uid", "g-2"}, {"toUid", "u9"}, {"remainCount", "7"}});
    sendAndSettle(new MailGiftSendCommand("Nia", MailGiftSendCommand::kNoMessageItem, 200100, "again", "u9", 0));
    EXPECT_EQ(tool(200100)->getCNT(), 7);
    EXPECT_EQ(messageCount(mail("c-1")), 1u) << "item 200014 adds no message";

    removeHintCards();
    server.setReply("mail.gift.send", {{"errorCode", "E100001"}});
    // A refused gift must spend nothing, so the stocks stay at the 1 and 7 left by the two
    // successes.
    EXPECT_EQ(runWithResults(new MailGiftSendCommand("Nia", 200010, 200100, "no", "", 1)),
              std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(tool(200010)->getCNT(), 1);
    EXPECT_EQ(tool(200100)->getCNT(), 7);
    EXPECT_EQ(posts.objectsOf(notice::kMailSendGiftSuccess), (std::vector<std::string>{"1", "1", "0"}));
    EXPECT_EQ(shownHintText(), "Something went wrong");
}

// The reply is walked in order and its odd entries are treated differently. The uid "gone" is not
// held and is passed over, since s2 behind it is still read, but the plain string "bad" ends the
// walk before s3. Whatever was applied before that point stays applied, and the command still
// reports success.
TEST_F(MailCommandsTest, ReadingADetailMarksItsMailAndPostsOnce) {
    held({{"uid", "h21"}, {"type", "21"}});
    held({{"uid", "s2"}, {"type", "2"}});
    held({{"uid", "s3"}, {"type", "2"}});
    server.setReply("mail.read", {{"result", {{{"u", "h21"}, {"contents", "x"}}, {{"u", "gone"}},
                                              {{"u", "s2"}, {"contents", "read me"}, {"like", "1"}}, "bad",
                                              {{"u", "s3"}, {"contents", "after the bad entry"}}}}});
    EXPECT_EQ(runWithResults(new MailReadCommand("h21", "21")), std::vector<int>{NetResult::kSuccess});
    // The type is sent as the string "21" here, whereas the reward command sends its type as a
    // number. The comparison is of JSON values, so "21" and 21 would not match.
    EXPECT_EQ(sentParams("mail.read")[0], (json{{"uid", "h21"}, {"type", "21"}}));
    EXPECT_TRUE(mail("h21")->isDetailLoaded);
    EXPECT_EQ(mails()->handedContents.count("h21"), 0u) << "type 21: the flag only";
    EXPECT_EQ(mails()->handedContents["s2"].contents, "read me");
    EXPECT_EQ(mail("s2")->like, 1);
    EXPECT_FALSE(mail("s3")->isDetailLoaded) << "the list stops at the entry that is no detail";
    EXPECT_EQ(posts.objectsOf(notice::kMailContentRead), (std::vector<std::string>{"h21"}));
    EXPECT_EQ(posts.count(notice::kMailListChange), 1);

    // From the chat the params go to the callback, and no record changes.
    held({{"uid", "r4"}, {"type", "4"}});
    auto* fromChat = new MailReadCommand("r4", "4");
    // The flag has to be set before the command is sent, because it changes what is done with the
    // reply. The kMailContentRead count below stays at the 1 from the previous read.
    fromChat->setFromChat();
    server.setReply("mail.read", {{"result", {{{"u", "r4"}}}}});
    EXPECT_EQ(runWithResults(fromChat), std::vector<int>{NetResult::kSuccess});
    EXPECT_FALSE(mail("r4")->isDetailLoaded);
    EXPECT_EQ(posts.count(notice::kMailContentRead), 1);

    // An error shows its text, reaches the fail callback and marks nothing.
    server.setReply("mail.read", {{"errorCode", "E100001"}, {"result", {{{"u", "r4"}}}}});
    EXPECT_EQ(runWithResults(new MailReadCommand("r4", "4")), std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "Something went wrong");
    EXPECT_FALSE(mail("r4")->isDetailLoaded);
}

// The three commands no screen sends claim their replies; an error shows its text and calls
// nobody back, a success does nothing at all.
TEST_F(MailCommandsTest, TheUnsentCommandsClaimTheirRepliesShowTheErrorAndDoNothingElse) {
    // A function that makes the command is stored instead of a command, because each row is run
    // twice, once against an error and once against a success, and each run needs a new object.
    struct Case {
        const char* cmd;
        CommandBase* (*make)();
    };
    const Case cases[] = {{"mail.save.batch", []() -> CommandBase* { return new MailBatchSaveCommand(); }},
                          {"mail.read.status.betch", []() -> CommandBase* { return new MailReadStatusBatchCommand(); }},
                          {"mail.save", []() -> CommandBase* { return new MailBlockCommand(); }}};
    // The success reply names this held mail and carries save 1, so a command that did apply its
    // reply would turn the mail's save field from 0 to 1 and be noticed.
    held({{"uid", "s1"}, {"type", "2"}, {"status", "0"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        server.setReply(c.cmd, {{"errorCode", "E100001"}});
        EXPECT_EQ(runWithResults(c.make()), std::vector<int>{}) << "nobody is called back";
        EXPECT_EQ(shownNotice(), "Something went wrong");
        // Both the dialog and the recorded posts are cleared between the two halves. Otherwise the
        // empty notice and the zero post count expected after the success would still see what the
        // error left.
        HVRDialogController::getInstance()->removeAllDialog();
        forgetPosts();
        server.setReply(c.cmd, {{"uid", "s1"}, {"save", "1"}});
        EXPECT_EQ(runWithResults(c.make()), std::vector<int>{});
        EXPECT_EQ(shownNotice(), "");
        EXPECT_EQ(posts.count(), 0);
        EXPECT_EQ(mail("s1")->save, 0);
    }
}

// The iOS twin of the hand-over to the Java interface does nothing.
TEST_F(MailCommandsTest, TheIOSHandOverDoesNothing) {
    const int index = ChatServiceTarvel::m_curSendMailIndex;
    // The list holds one entry, so an implementation that did queue or number messages would have
    // something to work on, and the two checks below would see it.
    Array* list = Array::create();
    list->addObject(Dictionary::create());
    mails()->notifyMailMsgToIOS(list, 2, "u9");
    EXPECT_TRUE(mails()->pendingMailMsgs.empty());
    EXPECT_EQ(ChatServiceTarvel::m_curSendMailIndex, index);
}

// A monster report of type 18 is absorbed by the held folder f18 and is no mail of its own, while
// a report of type 5 is stored under its own uid. The page is processed up to the first entry that
// is no object.
TEST_F(MailCommandsTest, APageFillsItsFolderAndAddsTheRest) {
    held({{"uid", "f18"}, {"type", "18"}, {"monster", json::array()}});
    server.setReply("mread.batch",
                    {{"result", {{{"uid", "r1"}, {"type", "18"}, {"att", {{"exp", "5"}}}},
                                 {{"uid", "g1"}, {"type", "5"}, {"collect", json::array()}},
                                 "stop here",
                                 {{"uid", "late"}, {"type", "2"}}}}});
    sendAndSettle(new MailReadBatchCommand(7, 37, 20));
    // The constructor takes type, num and offset in that order: (7, 37, 20) becomes type 7, num
    // 37, offset 20. The three are plain numbers, so a swapped pair would still compile.
    EXPECT_EQ(sentParams("mread.batch")[0], (json{{"num", 37}, {"offset", 20}, {"type", 7}}));
    auto* folder = dynamic_cast<HVRMailMonsterCellInfo*>(mail("f18"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->reports->count(), 1u) << "the monster report joins the folder";
    ASSERT_NE(dynamic_cast<HVRMailResourceCellInfo*>(mail("g1")), nullptr) << "the gathering report is a mail";
    EXPECT_TRUE(mail("g1")->isDetailLoaded);
    EXPECT_EQ(mail("late"), nullptr) << "the page stops at the entry that is no mail";
    // The object counts the entries of the page and not the mails stored from it. Here it is "4"
    // although just r1 and g1 were used, and the later pages give "2" and "0" for two entries and
    // none.
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), (std::vector<std::string>{"4"}));

    // An entry that replaces the folder in the mail map leaves the folder looked up for the page
    // alive for the page's later reports.
    HVRSafeObject<HVRMailMonsterCellInfo> keptFolder(folder);
    server.setReply("mread.batch", {{"result", {{{"uid", "f18"}, {"type", "2"}}, {{"uid", "r2"}, {"type", "18"}}}}});
    sendAndSettle(new MailReadBatchCommand(7, 0, 20));
    EXPECT_EQ(keptFolder->reports->count(), 2u);
    EXPECT_EQ(dynamic_cast<HVRMailMonsterCellInfo*>(mail("f18")), nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), (std::vector<std::string>{"4", "2"}));

    server.setReply("mread.batch", {{"result", json::array()}});
    sendAndSettle(new MailReadBatchCommand(1000, 0, 20));
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), (std::vector<std::string>{"4", "2", "0"}));
    // The error reply also carries a well-formed result. The error has to win: e1 is not stored,
    // and no fourth kMailListAdd is posted.
    server.setReply("mread.batch", {{"errorCode", "E100001"}, {"result", {{{"uid", "e1"}, {"type", "2"}}}}});
    EXPECT_EQ(runWithResults(new MailReadBatchCommand(1000, 0, 20)), std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(mail("e1"), nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd).size(), 3u);
}

TEST_F(MailCommandsTest, OlderMessagesTellJavaWhenThereAreNoMore) {
    held({{"uid", "c-1"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
    // Builds a page of n messages with uids d0 to d(n-1). The pages reuse the same uids, so the
    // growing count in the loop also shows that messages are not merged by uid.
    auto page = [](int n) {
        json list = json::array();
        for (int i = 0; i < n; ++i) list.push_back({{"uid", "d" + std::to_string(i)}, {"contents", std::to_string(i)}});
        return list;
    };
    struct Case {
        int count;
        size_t noMoreData;
        size_t noMoreMessage;
    };
    // The command asks for 20 messages. A page of 19 is short and signals the end of the data, a
    // full page of 20 signals nothing, and an empty page gives both signals.
    const Case cases[] = {{19, 1, 0}, {20, 0, 0}, {0, 1, 1}};
    size_t heldCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Taking the calls also empties the record, so the counts in each round cover that round
        // alone. A leftover from the 19-message page would spoil the zeros expected for the full
        // one.
        takeHostCalls();
        server.setReply("mread.chat", {{"result", page(c.count)}});
        sendAndSettle(new MailDialogReadBatchCommand("u9", "c-1", 0, 20));
        EXPECT_TRUE(idle()) << "the reply is claimed";
        const std::vector<std::string> calls = takeHostCalls();
        EXPECT_EQ(callsOf(calls, "postChannelNoMoreData").size(), c.noMoreData);
        EXPECT_EQ(callsOf(calls, "postNoMoreMessage").size(), c.noMoreMessage);
        // The running total goes 19, 39, 39, because the last page is empty and must not remove
        // what is already held.
        heldCount += static_cast<size_t>(c.count);
        EXPECT_EQ(messageCount(mail("c-1")), heldCount);
    }
    // The 20-entry page ends with d19, and that entry is now first of all. Each message is thus
    // put in front of the one before it, which turns the page's order round.
    EXPECT_EQ(static_cast<HVRMailDialogInfo*>(mail("c-1")->dialogs->objectAtIndex(0))->uid, "d19")
        << "older pages go in front";
    EXPECT_EQ(sentParams("mread.chat")[0], (json{{"num", 0}, {"offset", 20}, {"fromUser", "u9"}}));
    server.setReply("mread.chat", json::object());
    sendAndSettle(new MailDialogReadBatchCommand("u9", "c-1", 39, 20));
    EXPECT_TRUE(idle()) << "a reply without a page is claimed too";
    EXPECT_EQ(callsOf(takeHostCalls(), "postNoMoreMessage").size(), 1u);
}

TEST_F(MailCommandsTest, ACollectedRewardIsGrantedAndTheAlreadyCollectedOneMarked) {
    held({{"uid", "r1"}, {"type", "2"}, {"rewardId", "x"}});
    // With this code the reward counts as already taken: the callback hears an error, but the mail
    // is still marked with rewardStatus 1 and the refresh is posted, just as after a success.
    server.setReply("mail.reward", {{"errorCode", "E105016"}});
    EXPECT_EQ(runWithResults(new MailGetRewardCommand("r1", 2)), std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(mail("r1")->rewardStatus, 1);
    EXPECT_EQ(posts.objectsOf(notice::kMailGetRewardRefresh), (std::vector<std::string>{"r1"}));
    HVRDialogController::getInstance()->removeAllDialog();

    held({{"uid", "r2"}, {"type", "2"}, {"rewardId", "x"}});
    // The equipment list ends in a string that is no record. The two entries in front of it are
    // kept, so e1 and e2 are what the equipment controller lists afterwards.
    server.setReply("mail.reward", {{"goods", {{{"itemId", "200010"}, {"count", "2"}}}},
                                    {"hero_equip", {{{"uuid", "e1"}}, {{"uuid", "e2"}}, "bad"}},
                                    {"honor", "70"},
                                    {"alliancepoint", "30"}});
    // Takes a baseline because the check is about the increase. Rewards that already fly would
    // otherwise be counted as those of this reply.
    size_t flying = flyingRewards();
    sendAndSettle(new MailGetRewardCommand("r2", 2));
    EXPECT_EQ(sentParams("mail.reward")[1], (json{{"uid", "r2"}, {"type", 2}}));
    EXPECT_EQ(mail("r2")->rewardStatus, 1);
    EXPECT_EQ(flyingRewards(), flying + 1) << "the goods fly; the reply names no resource to fly";
    EXPECT_EQ(HVREQUMController::getInstance()->getAllEquipmentsUUID(), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(data()->playerInfo.allianceInfo.accPoint, 70);
    EXPECT_EQ(data()->playerInfo.allianceInfo.alliancepoint, 30);
    EXPECT_EQ(posts.objectsOf(notice::kMailGetRewardRefresh), (std::vector<std::string>{"r1", "r2"}));

    // A mail no longer held takes only the points.
    server.setReply("mail.reward", {{"goods", {{{"itemId", "200010"}}}}, {"honor", "71"}});
    flying = flyingRewards();
    sendAndSettle(new MailGetRewardCommand("gone", 2));
    EXPECT_EQ(flyingRewards(), flying) << "nothing flies for a mail no longer held";
    EXPECT_EQ(data()->playerInfo.allianceInfo.accPoint, 71);
    // The count stays at the two posts for r1 and r2. For the uid "gone" the honor of 71 is
    // stored, but no refresh is posted, as there is no mail to redraw.
    EXPECT_EQ(posts.count(notice::kMailGetRewardRefresh), 2);
}

// The same steps run twice, with the flag off and then on. Deletion and rewards must work in both
// rounds; what differs is whether the host calls appear. With the flag on, d1 and w1 are reported,
// and p1 of type 1 is not.
TEST_F(MailCommandsTest, TheJavaMailListHearsDeletesAndRewardsOnlyWhenItShowsTheMails) {
    for (bool javaList : {false, true}) {
        SCOPED_TRACE(javaList);
        mails()->setIsNewMailListEnable(javaList);
        held({{"uid", "d1"}, {"type", "2"}, {"rewardId", "x"}});
        held({{"uid", "p1"}, {"type", "1"}});
        takeHostCalls();
        server.setReply("mail.delete", json::object());
        mails()->removeMail("d1,p1", "", -1);
        ASSERT_TRUE(pumpUntil([] { return mail("d1") == nullptr; }));
        server.setReply("mail.reward", json::object());
        held({{"uid", "w1"}, {"type", "2"}, {"rewardId", "x"}});
        sendAndSettle(new MailGetRewardCommand("w1", 2));
        const std::vector<std::string> calls = takeHostCalls();
        EXPECT_EQ(callsOf(calls, "deleteMail"), javaList ? std::vector<std::string>{"deleteMail|d1|4|2"}
                                                         : std::vector<std::string>{})
            << "the personal mail is not Java's";
        EXPECT_EQ(callsOf(calls, "setMailRewardStatus"),
                  javaList ? std::vector<std::string>{"setMailRewardStatus|w1"} : std::vector<std::string>{});
        // Clears the mails left from this round, so that the second one holds its own set under
        // the same uids and starts from the same state.
        data()->mails.clear();
    }
}

TEST_F(MailCommandsTest, TheClaimOnlyCommandsShowTheirErrors) {
    struct Case {
        CommandBase* (*make)();
        const char* name;
        std::vector<int> onSuccess;  // what the callbacks hear of a success
    };
    // An empty list means that a success reaches no callback. It says nothing about errors, which
    // reach the fail callback in each of these rows.
    const std::vector<int> nobody;
    const std::vector<int> params{NetResult::kSuccess};
    const Case cases[] = {
        {[]() -> CommandBase* { return new MailReadStatusCommand("a", 2); }, "mail.read.status", nobody},
        {[]() -> CommandBase* { return new MailDeleteAllCommand(); }, "mail.delete.all", nobody},
        {[]() -> CommandBase* { return new MailSaveCommand("a", 2); }, "mail.save", params},
        {[]() -> CommandBase* { return new MailCancelSaveCommand("a", 2); }, "mail.cancel.save", params},
        {[]() -> CommandBase* { return new MailDialogSaveCommand("u9", 1, -1, "", 0); }, "chatMail.save", nobody},
        {[]() -> CommandBase* { return new MailDialogDeleteCommand("", 18, ""); }, "chatMail.delete", nobody},
        {[]() -> CommandBase* { return new MailDialogReadCommand("u9", -1, "", true); }, "chatMail.read", nobody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(c.name, json::object());
        EXPECT_EQ(runWithResults(c.make()), c.onSuccess);
        server.setReply(c.name, {{"errorCode", "E100001"}});
        EXPECT_EQ(runWithResults(c.make()), std::vector<int>{NetResult::kServerError});
        EXPECT_EQ(shownNotice(), "Something went wrong");
        HVRDialogController::getInstance()->removeAllDialog();
    }
    // Placeholders are left out of the request: the -1 type and the empty uid passed above do not
    // appear. The delete command, given just a type, likewise sends type 18 and no fromUser, and
    // the read command's last argument true becomes mod 1.
    EXPECT_EQ(sentParams("chatMail.save")[0], (json{{"fromUser", "u9"}, {"flag", 1}}));
    EXPECT_EQ(sentParams("chatMail.delete")[0], (json{{"type", 18}}));
    EXPECT_EQ(sentParams("chatMail.read")[0], (json{{"fromUser", "u9"}, {"mod", 1}}));
    // The translation's error is not shown.
    server.setReply("mail.translate", {{"errorCode", "E100001"}});
    EXPECT_EQ(runWithResults(new MailDialogTranslateCommand("d1,d2", "c-1")), std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "");
    server.setReply("mail.translate", {{"result", {{{"uid", "d1"}}}}});
    sendAndSettle(new MailDialogTranslateCommand("d1,d2", "c-1"));
    // The result is kept by the mail controller and not by the command, so it can be read after
    // the command has settled. Two uids were asked for and one came back, hence the count of 1.
    ASSERT_NE(mails()->translatedResults, nullptr);
    EXPECT_EQ(mails()->translatedResults->count(), 1u);
}

// Every command of both families, made fresh for each road.
struct MailCommandRow {
    // Has to equal the name the command sends under, since the server's replies, silences and
    // delays are set by this text. With a wrong name the road tests would wait for a request that
    // does not come.
    const char* name;
    CommandBase* (*make)();
};

// The road tests append one recorder per row and later name the row by the recorder's index, so
// the table's order links the two. The arguments match what holdMails sets up: mail s1,
// conversation c-1, partner u9 and the two gift items.
const MailCommandRow kEveryMailCommand[] = {
    {"mail.read", []() -> CommandBase* { return new MailReadCommand("s1", "2"); }},
    {"mread.batch", []() -> CommandBase* { return new MailReadBatchCommand(6, 0, 20); }},
    {"mail.read.status", []() -> CommandBase* { return new MailReadStatusCommand("s1", 2); }},
    {"mail.save", []() -> CommandBase* { return new MailSaveCommand("s1", 2); }},
    {"mail.cancel.save", []() -> CommandBase* { return new MailCancelSaveCommand("s1", 2); }},
    {"mail.delete",
     []() -> CommandBase* {
         auto* command = new MailDeleteCommand("s1", 1);
         // Without this call the row would not ask for the local removal. The delay test relies on
         // it when it expects s1 to be gone after the reply.
         command->removeOnSuccess(0);
         return command;
     }},
    {"mail.delete.all", []() -> CommandBase* { return new MailDeleteAllCommand(); }},
    {"mail.delete.batch", []() -> CommandBase* { return new MailBatchDelCommand("s1", ""); }},
    {"mail.reward", []() -> CommandBase* { return new MailGetRewardCommand("s1", 2); }},
    {"mail.reward.batch", []() -> CommandBase* { return new MailBatchRewardCommand("s1", ""); }},
    {"mail.translate", []() -> CommandBase* { return new MailDialogTranslateCommand("d1", "c-1"); }},
    {"chatMail.read", []() -> CommandBase* { return new MailDialogReadCommand("u9", -1, "c-1", false); }},
    {"chatMail.delete", []() -> CommandBase* { return new MailDialogDeleteCommand("u9", -1, "c-1"); }},
    {"chatMail.save", []() -> CommandBase* { return new MailDialogSaveCommand("u9", 1, -1, "c-1", 0); }},
    {"mread.chat", []() -> CommandBase* { return new MailDialogReadBatchCommand("u9", "c-1", 0, 20); }},
    {"fight.report", []() -> CommandBase* { return new MailFightReportCommand("rep-1"); }},
    {"mail.save.batch", []() -> CommandBase* { return new MailBatchSaveCommand(); }},
    {"mail.read.status.betch", []() -> CommandBase* { return new MailReadStatusBatchCommand(); }},
    {"mail.send",
     []() -> CommandBase* { return new MailSendCommand("Nia", "", "hi", "", "c-1", false, 0, "", true, "", ""); }},
    {"mail.gift.send", []() -> CommandBase* { return new MailGiftSendCommand("Nia", 200010, 200100, "gift", "", 1); }},
};

class MailRoadsTest : public MailCommandsTest {
protected:
    // The mails the commands act on, and what a reply would change.
    void holdMails() {
        // The values leave room for a change to show: a reward not yet collected, an empty
        // conversation, one selected mail and two of each item, so that one gift would lower both
        // stocks to 1.
        held({{"uid", "s1"}, {"type", "2"}, {"status", "0"}, {"rewardId", "r1"}});
        held({{"uid", "c-1"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
        mails()->addToOpMails("s1", 2);
        tool(200010)->setCNT(2);
        tool(200100)->setCNT(2);
    }
    struct Snapshot {
        std::vector<std::string> uids;
        int sysR, sysT, rewardStatus, conversationMessages, consumed, gifts;
        size_t selected;
        // The comparison is written out by hand. A field added to the struct without a term here
        // would be recorded but never compared.
        bool operator==(const Snapshot& o) const {
            return uids == o.uids && sysR == o.sysR && sysT == o.sysT && rewardStatus == o.rewardStatus &&
                   conversationMessages == o.conversationMessages && consumed == o.consumed && gifts == o.gifts &&
                   selected == o.selected;
        }
    };
    Snapshot snapshot() const {
        const HVRMailCountObj& c = data()->mailCount;
        // The values are matched to the fields by position, and most of them are int, so a swapped
        // pair compiles unnoticed. The -1 stands for a mail that is not held and keeps that case
        // apart from an uncollected reward with status 0.
        return {heldUids(),
                c.sysR,
                c.sysT,
                mail("s1") ? mail("s1")->rewardStatus : -1,
                static_cast<int>(messageCount(mail("c-1"))),
                tool(200010)->getCNT(),
                tool(200100)->getCNT(),
                mails()->opMails.size()};
    }
};

// A server that never answers: every command ends by the time-out in its fail callback, and no
// mail, counter, selection or item changes.
TEST_F(MailRoadsTest, SilenceEndsEveryCommandByTheTimeOutAndChangesNothing) {
    holdMails();
    const Snapshot before = snapshot();
    std::vector<ResultRecorder*> recorders;
    for (const MailCommandRow& row : kEveryMailCommand) {
        server.setSilent(row.name, true);
        auto* recorder = new ResultRecorder();
        CommandBase* command = row.make();
        // The callback is set before the command is sent, and the command pointer is not used
        // afterwards. The recorder belongs to the test, which releases it once its codes are
        // checked.
        command->setCallback(recorder->callback());
        command->sendAndRelease();
        recorders.push_back(recorder);
    }
    // Time is moved forward after the server has received each request. Otherwise a command might
    // not have left yet when the clock jumps.
    for (const MailCommandRow& row : kEveryMailCommand) ASSERT_TRUE(server.waitForReceived(row.name, 5000)) << row.name;
    auto allHeard = [&recorders] {
        for (ResultRecorder* recorder : recorders)
            if (recorder->codes.empty()) return false;
        return true;
    };
    // Stops as soon as each recorder has heard something, and gives up after five rounds, which
    // advance the clock by 5 * 61 = 305 at most. The bound keeps a command that never times out
    // from hanging the test.
    for (int round = 0; round < 5 && !allHeard(); ++round) {
        HVRClock::advanceMonotonic(61);
        pumpUntil([&] { return idle() && allHeard(); });
    }
    // Further frames run so that a second callback has a chance to arrive; the exact comparison
    // with a single kTimeout would then fail.
    pumpFrames(5);
    for (size_t i = 0; i < recorders.size(); ++i) {
        EXPECT_EQ(recorders[i]->codes, std::vector<int>{NetResult::kTimeout}) << kEveryMailCommand[i].name;
        recorders[i]->release();
    }
    EXPECT_TRUE(snapshot() == before);
    for (const char* notice : {notice::kMailListChange, notice::kMailListDelete, notice::kMailListAdd,
                               notice::kMailSendSuccess, notice::kMailSendGiftSuccess, notice::kMailGetRewardRefresh})
        EXPECT_EQ(posts.count(notice), 0) << notice;
}

// Late answers are still their commands': each is claimed once and applied when it comes.
TEST_F(MailRoadsTest, DelayedRepliesAreClaimedAndApplied) {
    holdMails();
    for (const MailCommandRow& row : kEveryMailCommand) {
        server.setReply(row.name, json::object());
        server.setDelay(row.name, 400);
    }
    // These two replies must be set after the loop, which gives each name an empty object. With
    // that empty reply there would be no toUid, and neither message would find its conversation.
    server.setReply("mail.send", {{"uid", "c-1"}, {"toUid", "u9"}});
    server.setReply("mail.gift.send", {{"uid", "c-1"}, {"toUid", "u9"}});
    std::vector<ResultRecorder*> recorders;
    for (const MailCommandRow& row : kEveryMailCommand) {
        auto* recorder = new ResultRecorder();
        CommandBase* command = row.make();
        command->setCallback(recorder->callback());
        command->sendAndRelease();
        recorders.push_back(recorder);
    }
    pumpFrames(2);
    EXPECT_NE(mail("s1"), nullptr) << "nothing is deleted before the answer";
    for (const MailCommandRow& row : kEveryMailCommand) ASSERT_TRUE(waitFor(row.name, 1)) << row.name;
    ASSERT_TRUE(pumpUntil(idle)) << "every late reply was claimed";
    pumpFrames(5);
    for (size_t i = 0; i < recorders.size(); ++i) {
        EXPECT_EQ(std::count(recorders[i]->codes.begin(), recorders[i]->codes.end(), NetResult::kTimeout), 0)
            << kEveryMailCommand[i].name;
        // Zero codes are allowed because some commands call nobody on success, as the claim-only
        // test shows. More than one would mean that a reply was handled twice.
        EXPECT_LE(recorders[i]->codes.size(), 1u) << kEveryMailCommand[i].name;
        recorders[i]->release();
    }
    EXPECT_EQ(mail("s1"), nullptr) << "the late \"mail.delete\" success removed it";
    EXPECT_EQ(messageCount(mail("c-1")), 2u) << "the sent mail and the gift joined the conversation";
    EXPECT_EQ(tool(200010)->getCNT(), 1);
    EXPECT_EQ(posts.count(notice::kMailSendSuccess), 1);
    EXPECT_EQ(posts.objectsOf(notice::kMailSendGiftSuccess), (std::vector<std::string>{"1"}));
}

}  // namespace

namespace {

class MailEveryTypeTest : public MailCommandsTest {};

// The development server's page holds a mail of every kind.
TEST_F(MailEveryTypeTest, APageOfEveryKindStoresEachAsItsRecord) {
    sendAndSettle(new MailReadBatchCommand(1000, 0, 20));
    const std::vector<std::string> objects = posts.objectsOf(notice::kMailListAdd);
    ASSERT_EQ(objects.size(), 1u);
    // The posted number is the page's entry count, so its equality with the number of held mails
    // shows that no entry was dropped, merged into a folder or stored under another's uid.
    EXPECT_EQ(std::to_string(data()->mails.size()), objects[0]);
    for (const auto& [uid, record] : data()->mails) {
        SCOPED_TRACE(uid);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(uid, "page-" + std::to_string(record->type));
        EXPECT_TRUE(record->isDetailLoaded);
    }
    EXPECT_NE(dynamic_cast<HVRMailResourceCellInfo*>(mail("page-5")), nullptr);
    EXPECT_NE(dynamic_cast<HVRMailMonsterCellInfo*>(mail("page-18")), nullptr);
    EXPECT_EQ(dynamic_cast<HVRMailAllianceMonsterInfo*>(mail("page-36"))->leaderName, "Nia");
    EXPECT_EQ(messageCount(mail("page-1")), 1u);
    const HVRMailCountObj& c = data()->mailCount;
    // The counters are added up because zero is expected of each one. The mails arrive with
    // isDetailLoaded set and so do not raise the unread numbers.
    EXPECT_EQ(c.sysR + c.fightR + c.saveR + c.studioR + c.perR + c.modR + c.upR, 0) << "pages come with their detail";
    EXPECT_EQ(mails()->handedContents["page-2"].contents, "Detail of 2");
    EXPECT_EQ(mails()->handedContents.count("page-1"), 0u) << "the personal channel is left alone";
}

}  // namespace
