/*
 * Runs chat commands and chat controller calls against a scripted server and checks what each
 * reply leaves behind: stored messages, gold and items, dialogs and hints, posted notices, and the
 * calls handed to the Java chat. A test sets the reply for a command name, sends the command or
 * calls the controller, lets frames run until the reply is handled, and then reads the state.
 * Frames, posts and host calls pile up within a test, so a test that sends more than once either
 * clears them between steps or compares with an earlier count. Time-outs are reached by moving the
 * monotonic clock forward, not by waiting. The last test skips the network and feeds badly shaped
 * replies straight into the commands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chat/ChatFixture.h"
#include "command/ChatCommands.h"
#include "command/NetResult.h"
#include "command/PlayerCityCommands.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRLocalController.h"
#include "fuzz/JsonToDict.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRToolController.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRClock.h"
#include "model/HVRMailInfo.h"
#include "model/HVRShieldInfo.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ChatRepliesTest : public ChatFixture {
protected:
    // Sends the command with a recorder in both callback slots; the codes it heard.
    std::vector<int> runWithResults(CommandBase* command) {
        // The recorder is held by hand and must outlive the command's callback, so it is released
        // only after the command has settled.
        auto* recorder = new ResultRecorder();
        command->setCallback(recorder->callback());
        sendAndSettle(command);
        // The codes are copied out before the release, since the release may destroy the recorder
        // that owns them.
        std::vector<int> codes = recorder->codes;
        recorder->release();
        return codes;
    }
    // The descriptor the catch-up handed to the Java chat by the method, or "".
    static std::string summaryOf(const std::vector<std::string>& calls, const std::string& method) {
        // With several calls of the same method the last one counts.
        const std::vector<std::string> found = callsOf(calls, method);
        // The extra 1 skips the separator after the name: "postChannelInfo|0|12|40|41" gives
        // "0|12|40|41". A recorded call that is the bare name would make substr throw, so this
        // suits only methods recorded with arguments.
        return found.empty() ? std::string() : found.back().substr(method.size() + 1);
    }
};

TEST_F(ChatRepliesTest, TheChatBanShowsItsModeratorAndTheTimeLeft) {
    struct Case {
        int64_t secondsLeft;
        const char* shown;
    };
    // 90000 seconds is 86400 + 3600 and shows as a day and an hour, while exactly 86400 still
    // shows as 24 hours. The day part therefore starts only above one full day, and the third case
    // pins that border.
    const Case cases[] = {{3600, "Muted by Mod for 01:00:00"},
                          {90000, "Muted by Mod for 1d 01:00:00"},
                          {86400, "Muted by Mod for 24:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // The ban's end travels as an absolute time in milliseconds, written as text. The sum is
        // widened to 64 bits first, so that the multiplication by 1000 cannot overflow an int.
        server.setReply("chat.country", {{"errorCode", "105201"},
                                         {"banGmName", "Mod"},
                                         {"banTime", std::to_string((int64_t{kNow} + c.secondsLeft) * 1000)}});
        EXPECT_EQ(runWithResults(new CountryChatCommand("chat.country", "hi", 0, "", "", nullptr, "")),
                  std::vector<int>{NetResult::kServerError});
        EXPECT_EQ(shownNotice(), c.shown);
        // The notice of this case has to go, or the next case could read it instead of its own.
        HVRDialogController::getInstance()->removeAllDialog();
    }
    // Any other refusal is shown too, and the sender hears it.
    server.setReply("al.msg", {{"errorCode", "E100001"}});
    EXPECT_EQ(runWithResults(new CountryChatCommand("al.msg", "hi", 0, "", "", nullptr, "")),
              std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "Something went wrong");
}

TEST_F(ChatRepliesTest, TheSendRepliesShowTheirHintsByPostKind) {
    // Starting from 10 makes the later 120 proof that the total came from the reply: it replaces
    // the old amount and is not added to it, which would give 130.
    data()->playerInfo.setGold(10);
    server.setReply("al.msg", {{"gold", "120"}});
    sendAndSettle(new CountryChatCommand("al.msg", "join us", 3, "", "", nullptr, ""));
    EXPECT_EQ(shownHintText(), "Recruitment sent");
    EXPECT_EQ(data()->playerInfo.gold, 120);
    removeHintCards();
    // These three post kinds share one hint, which differs from the hint of post 3 above.
    for (int post : {4, 5, 11}) {
        sendAndSettle(new CountryChatCommand("al.msg", "report", post, "", "", nullptr, ""));
        EXPECT_EQ(shownHintText(), "Report shared") << post;
        // Each card is removed before the next send, so a hint left from the previous kind cannot
        // satisfy the check.
        removeHintCards();
    }
    // An ordinary message uses the same command and still gets the scripted reply, but no hint
    // appears; the cards were cleared just before, so the empty text is meaningful.
    sendAndSettle(new CountryChatCommand("al.msg", "plain", 0, "", "", nullptr, ""));
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(data()->playerInfo.gold, 120);
}

TEST_F(ChatRepliesTest, ANoticeSpendsItsItemOrPoints) {
    HVRToolInfo* horn = HVRToolController::getInstance()->getToolInfoById(HVRChatController::kNoticeItemId);
    horn->setCNT(3);
    server.setReply("chat.notice", {{"gold", ""}});
    chat()->sendNotice("hear me", HVRChatController::kNoticeItemId, false, "09:00");
    // The controller creates the command itself, so there is none to hand to sendAndSettle. The
    // test waits on the number of requests instead; that number counts up over the whole test,
    // hence 1, 2 and 3 for the three notices.
    ASSERT_TRUE(waitFor("chat.notice", 1));
    // The false passed to sendNotice arrives as usePoint 0, and the item id arrives as text.
    EXPECT_EQ(sentParams("chat.notice")[0],
              (json{{"msg", "hear me"}, {"usePoint", 0}, {"itemId", "200011"}, {"sendLocalTime", "09:00"}}));
    // One horn is spent once the server has accepted: 3 becomes 2.
    EXPECT_EQ(horn->getCNT(), 2);
    server.setReply("chat.notice", {{"gold", "77"}});
    chat()->sendNotice("again", HVRChatController::kNoticeItemId, true, "");
    ASSERT_TRUE(waitFor("chat.notice", 2));
    EXPECT_EQ(horn->getCNT(), 2) << "points pay, the item stays";
    EXPECT_EQ(data()->playerInfo.gold, 77);

    // The notice ban keeps its end and shows the time left.
    server.setReply("chat.notice",
                    {{"errorCode", "105334"}, {"noticeBanTime", std::to_string((int64_t{kNow} + 60) * 1000)}});
    chat()->sendNotice("banned", HVRChatController::kNoticeItemId, true, "");
    ASSERT_TRUE(waitFor("chat.notice", 3));
    // The reply's milliseconds are kept as seconds: (kNow + 60) * 1000 becomes kNow + 60, and the
    // remaining 60 seconds appear as 00:01:00 below.
    EXPECT_EQ(chat()->getNoticeBanTime(), kNow + 60);
    EXPECT_EQ(shownNotice(), "You may not send notices\nTime left: 00:01:00");
}

TEST_F(ChatRepliesTest, TheCatchUpHandsJavaOnlyWhatItLacks) {
    // The rooms mix good and bad entries: a room with two messages, a plain text, an id holding
    // the separator "|", a room with empty sequence ids whose "msg" is no array, and a room with
    // neither id nor messages. A bad one must not stop those after it.
    server.setReply(
        "chat.get.new",
        {{"rooms",
          {{{"type", "0"},
            {"id", "12"},
            {"firstSeqId", "40"},
            {"lastSeqId", "41"},
            {"msg", {{{"type", "0"}, {"seqId", "40"}}, {{"type", "0"}, {"seqId", "41"}}}}},
           "not a room",
           {{"type", "0"}, {"id", "a|b"}, {"firstSeqId", "1"}, {"lastSeqId", "2"}, {"msg", {{{"seqId", "99"}}}}},
           {{"type", "1"}, {"id", "al-7"}, {"firstSeqId", ""}, {"lastSeqId", ""}, {"msg", "no array"}},
           {{"type", "2"}}}}});
    // The argument is the state the Java side reports, as "room|last sequence id" entries joined
    // by commas. It is sent on unchanged, malformed entries included.
    chat()->getNewMsg("12|40,bad,al-7|x,|");
    ASSERT_TRUE(waitFor("chat.get.new", 1));
    EXPECT_EQ(sentParams("chat.get.new")[0], (json{{"params", "12|40,bad,al-7|x,|"}}));
    // The reply lists 40 before 41, while the store keeps the newest first.
    EXPECT_EQ(seqIds(chat()->kingdomMessages), (std::vector<int>{41, 40})) << "both stored, in front, reversed";
    EXPECT_EQ(chat()->newestKingdomMessage.seqId, 41);
    const std::vector<std::string> calls = takeHostCalls();
    // Each descriptor is type|id|first|last, joined by commas. Empty sequence ids turn into -1,
    // and an id such as "a|b" would add a field and shift the others, so that room is left out.
    EXPECT_EQ(summaryOf(calls, "postChannelInfo"), "0|12|40|41,1|al-7|-1|-1") << "the bad room id stays out";
    ASSERT_EQ(callsOf(calls, "notifyMessageIndex").size(), 1u);
    // The number after the method name is the key under which the array waits for Java; stoi stops
    // at the first character that is not a digit, so further fields do no harm.
    const int key =
        std::stoi(callsOf(calls, "notifyMessageIndex")[0].substr(std::string("notifyMessageIndex|").size()));
    // Java reported 40 for room 12, so of the two stored messages only 41 is handed over.
    ASSERT_EQ(chat()->sentChatArrays[key]->count(), 1u);
    EXPECT_EQ(dynamic_cast<HVRChatMailInfo*>(chat()->sentChatArrays[key]->objectAtIndex(0))->seqId, 41);

    // An entry without "|" is dropped ("bad"), a number that cannot be read counts as 0
    // ("al-7|x"), a lone "|" yields an empty id with 0, and fields after the second are ignored
    // ("9|17|3" gives 17).
    EXPECT_EQ(parseChannelState("12|40,bad,al-7|x,|,9|17|3"),
              (std::map<std::string, int>{{"12", 40}, {"al-7", 0}, {"", 0}, {"9", 17}}));
}

TEST_F(ChatRepliesTest, TheNewMailCatchUpAlsoHandsOverConversationsAndSystemMails) {
    // This switch makes the same getNewMsg call go out as "chat.get.new.mails" instead of
    // "chat.get.new".
    mails()->setIsNewMailListEnable(true);
    // The host's stored update time is what the request carries as "updatemailtime".
    hostSettings({{"chatMailUpdateTime", "1700000000000"}});
    json systemMails = json::array();
    // 45 mails split into arrays of 20, 20 and 5. Only s0 has type 5, so the reply holds two
    // groups of system mail.
    for (int i = 0; i < 45; ++i)
        systemMails.push_back({{"uid", "s" + std::to_string(i)},
                               {"type", i == 0 ? "5" : "2"},
                               {"createTime", std::to_string((1700000000 + i) * 1000LL)},
                               {"contentsArr", {"a", "b"}}});
    server.setReply(
        "chat.get.new.mails",
        {{"updatemail", "m1|2"},
         {"rooms",
          {{{"type", "3"}, {"id", "system-7"}, {"firstSeqId", "1"}, {"lastSeqId", "2"}},
           {{"type", "0"}, {"id", "k1"}, {"firstSeqId", ""}, {"lastSeqId", "12"}},
           {{"type", "2"},
            {"msg",
             {{{"uid", "c1"},
               {"type", "0"},
               {"fromUid", "u5"},
               {"fromName", "Ann"},
               {"chats",
                {{{"createTime", "1700000100000"}, {"contents", "hello"}, {"seqId", "3"}},
                 {{"createTime", "1700000050000"}, {"contents", "mod"}, {"type", "24"}, {"seqId", "4"}}}}}}}},
           {{"type", "4"}, {"msg", systemMails}}}}});
    chat()->getNewMsg("k1|3");
    ASSERT_TRUE(waitFor("chat.get.new.mails", 1));
    EXPECT_EQ(sentParams("chat.get.new.mails")[0], (json{{"params", "k1|3"}, {"updatemailtime", "1700000000000"}}));
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "postMailUpdate"), std::vector<std::string>{"postMailUpdate|m1|2"});
    // The conversation yields two descriptors, because its message of type 24 is listed under
    // "u5@mod". Times are cut from milliseconds to seconds. For the mails, 1700000001 belongs to
    // s1, the first of type 2, and 1700000000 to s0, the only one of type 5, which is listed as
    // "resource".
    EXPECT_EQ(summaryOf(calls, "handleGetNewMailMsg"),
              "3|system-7|1|2,0|k1|-1|12,2|u5|1700000100|-1|u5@mod|1700000050|-1,4|system|1700000001|-1,"
              "4|resource|1700000000|-1")
        << "a room named \"system-7\" does not hide the system mails";
    EXPECT_EQ(callsOf(calls, "notifyMailDataIndex"),
              (std::vector<std::string>{"notifyMailDataIndex|0|true", "notifyMailDataIndex|1|true",
                                        "notifyMailDataIndex|2|true"}));
    ASSERT_EQ(mails()->mailDataArrays.size(), 3u);
    EXPECT_EQ(mails()->mailDataArrays[0]->count(), 20u);
    EXPECT_EQ(mails()->mailDataArrays[1]->count(), 20u);
    EXPECT_EQ(mails()->mailDataArrays[2]->count(), 5u);
    // The parts of "contentsArr" reach Java joined into one text: "a" and "b" become "ab".
    EXPECT_EQ(HVRDictReader::getString(static_cast<Dictionary*>(mails()->mailDataArrays[0]->objectAtIndex(0)),
                                       "contents"),
              "ab");
    // Indexes 0 to 2 are used up, so the next array would get 3.
    EXPECT_EQ(mails()->getCurNotifyMailDataIndex(), 3);
    // The conversation's ordinary and moderator messages went to Java apart.
    EXPECT_EQ(callsOf(calls, "notifyMessageIndex"),
              (std::vector<std::string>{"notifyMessageIndex|0|u5|Ann|false", "notifyMessageIndex|1|u5|Ann|true"}));
    EXPECT_EQ(mails()->pendingMailMsgs.size(), 2u);
}

TEST_F(ChatRepliesTest, ChatRoomPagesTellJavaWhenThereIsNoMore) {
    mails()->setChatRoomEnable(true);
    ChatServiceTarvel::enableNativeMail = true;
    data()->mails["room-1"] = HVRMailInfo::create();
    struct Case {
        int messages;
        bool noMore;
    };
    // The request below asks for 20 messages. A page of 19 is short, so the history has ended; a
    // full page of 20 leaves open whether more follows, and Java is told nothing.
    for (const Case& c : {Case{19, true}, Case{20, false}}) {
        SCOPED_TRACE(c.messages);
        json page = json::array();
        // Each message is JSON text inside the array, not a nested object, hence the dump().
        for (int i = 0; i < c.messages; ++i) page.push_back(json{{"seqId", i + 1}, {"contents", "x"}}.dump());
        server.setReply("chat.room.msg", {{"msg", page}});
        // Posts and host calls of the previous case are dropped here, so that the counts below
        // belong to this page alone.
        forgetPosts();
        takeHostCalls();
        sendAndSettle(new GetChatRoomMsgCommand(false, 40, 20, "room-1"));
        const std::vector<std::string> calls = takeHostCalls();
        EXPECT_EQ(callsOf(calls, "postChannelNoMoreData").size(), c.noMore ? 1u : 0u);
        EXPECT_EQ(callsOf(calls, "notifyMessageIndex").size(), 1u);
        // The notice carries the number of messages added, as text.
        EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), std::vector<std::string>{std::to_string(c.messages)});
    }
    EXPECT_EQ(sentParams("chat.room.msg")[0], (json{{"id", "room-1"}, {"seqId", "40"}, {"count", 20}}));
}

// While rooms are off, or for a room that is not held, a page is not the command's: the reply goes
// on (here to nobody) and the command waits until its time-out; with the room held it is claimed.
TEST_F(ChatRepliesTest, ARoomPageIsClaimedOnlyWhileRoomsAreOnAndTheRoomIsHeld) {
    ChatServiceTarvel::enableNativeMail = true;
    struct Case {
        const char* name;
        bool roomsOn;
        bool held;
        bool claimed;
    };
    // The cases switch off one condition at a time and then meet both, so each condition is shown
    // to be needed by itself.
    const Case cases[] = {{"rooms off", false, true, false}, {"room not held", true, false, false},
                          {"room held", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mails()->setChatRoomEnable(c.roomsOn);
        // The map outlives a case, so the room is taken out first and put back only where the case
        // wants it held.
        data()->mails.erase("room-1");
        if (c.held) data()->mails["room-1"] = HVRMailInfo::create();
        server.setReply("chat.room.msg", {{"msg", json::array({json{{"seqId", 1}, {"contents", "x"}}.dump()})}});
        auto* recorder = new ResultRecorder();
        auto* command = new GetChatRoomMsgCommand(false, 40, 20, "room-1");
        command->setCallback(recorder->callback());
        forgetPosts();
        // Member requests of earlier cases are still counted, so the wait below looks for growth
        // beyond this number.
        const size_t followers = framesOf("chat.room.members").size();
        command->sendAndRelease();
        // A reply that follows: once it is handled, the page's reply was offered before it.
        server.setReply("chat.room.members", {{"members", json::array()}});
        (new GetChatRoomMemberCommand("room-1"))->sendAndRelease();
        // Up to one entry may stay in the sent queue, because an unclaimed page leaves its command
        // waiting there. Demanding an empty queue would never succeed in the first two cases.
        ASSERT_TRUE(pumpUntil([&] {
            return framesOf("chat.room.members").size() > followers && net()->getRequestQueue().empty() &&
                   net()->getSentQueue().size() <= 1;
        }));
        pumpFrames(2);
        EXPECT_EQ(idle(), c.claimed);
        EXPECT_EQ(posts.count(notice::kMailListAdd), c.claimed ? 1 : 0) << "nothing applied when unclaimed";
        if (!c.claimed) {
            // The jump passes the command's time-out without real waiting.
            HVRClock::advanceMonotonic(61);
            EXPECT_TRUE(pumpUntil([&] { return idle() && !recorder->codes.empty(); }));
            // Exactly one code is expected: the unclaimed reply must not have reached the callback
            // before the time-out did.
            EXPECT_EQ(recorder->codes, std::vector<int>{NetResult::kTimeout});
        }
        recorder->release();
    }
}

TEST_F(ChatRepliesTest, TheRoomListSkipsARoomWithoutMembersAndGoesOn) {
    mails()->setChatRoomEnable(true);
    ChatServiceTarvel::enableNativeMail = true;
    const std::string last = json{{"seqId", "5"}, {"contents", "last"}}.dump();
    // r2 has no members and r3 carries a text that is no JSON. r4 repeats the good shape after
    // them, to show that the loop goes on past both.
    server.setReply("chat.room.user.rooms",
                    {{"rooms",
                      {{{"id", "r1"}, {"members", {{{"uid", "u1"}}}}, {"msg", last}},
                       {{"id", "r2"}, {"members", json::array()}, {"msg", last}},
                       {{"id", "r3"}, {"members", {{{"uid", "u3"}}}}, {"msg", "{not json"}},
                       {{"id", "r4"}, {"members", {{{"uid", "u4"}}}}, {"msg", last}}}}});
    sendAndSettle(new GetChatRoomListCommand());
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "postIsChatRoomMemberFlag"),
              (std::vector<std::string>{"postIsChatRoomMemberFlag|r1|true", "postIsChatRoomMemberFlag|r4|true"}));
    // All four ids are listed, even those of the two rooms for which Java got no membership flag.
    EXPECT_EQ(mails()->getChatRoomIdArray()->count(), 4u);
    EXPECT_EQ(posts.count(notice::kMailListChange), 1);
}

TEST_F(ChatRepliesTest, BlockListAndBanRepliesChangeOnlyTheirEntries) {
    HVRChatShieldInfo& shield = data()->chatShield;
    shield.parse(nullptr);
    posts.observe(notice::kRefreshShieldPanel);
    // In an entry "other" is the blocked player's uid and "uuid" the id of the entry itself. The
    // text "junk" in the list has to be passed over.
    server.setReply("chat.lock", {{"chatShield", {{{"other", "u5"}, {"uuid", "b5"}, {"name", "Vic"}}, "junk"}}});
    sendAndSettle(new ChatLockCommand("u5"));
    EXPECT_TRUE(shield.isShield("u5"));
    EXPECT_EQ(shownHintText(), "Vic is blocked");
    removeHintCards();

    // "chat.unlock" finds its entry by the reply's uuid, never by a uid of that text.
    shield.addToList(message({{"other", "b5x"}, {"uuid", "b9"}, {"name", "Decoy"}}));
    // The decoy's uid equals the uuid sent here, so a lookup by uid would wrongly remove it.
    server.setReply("chat.unlock", {{"uuid", "b5x"}});
    sendAndSettle(new ChatUnLockCommand("b5x"));
    EXPECT_TRUE(shield.isShield("b5x")) << "no entry has the uuid b5x";
    // The count covers everything since observe(), and the block above came before this, so only
    // the unblocking has posted a refresh.
    EXPECT_EQ(posts.count(notice::kRefreshShieldPanel), 1) << "the panel refreshes for an unknown uuid too";
    server.setReply("chat.unlock", {{"uuid", "b5"}});
    sendAndSettle(new ChatUnLockCommand("b5"));
    EXPECT_FALSE(shield.isShield("u5"));
    EXPECT_TRUE(shield.isShield("b5x"));
    EXPECT_EQ(posts.count(notice::kRefreshShieldPanel), 2);
    EXPECT_EQ(shownHintText(), "Vic is unblocked");

    // Lifting a ban clears it on the player's kingdom and alliance records alike, only theirs.
    auto banned = [](const char* uid) {
        HVRChatInfo record;
        record.senderUid = uid;
        record.banGmName = "Mod";
        record.banTime = kNow + 100;
        return record;
    };
    chat()->kingdomMessages = {banned("u5"), banned("u6")};
    chat()->allianceMessages = {banned("u5")};
    // The reply names u6 while the command was made for u5. The checks below expect u5 to be
    // cleared and u6 to keep its ban, so the command's own uid decides, not the reply's.
    server.setReply("chat.unban", {{"uid", "u6"}, {"banGmName", "Other"}});
    sendAndSettle(new ChatUnBanCommand("u5"));
    EXPECT_EQ(chat()->kingdomMessages[0].banTime, 0);
    EXPECT_EQ(chat()->kingdomMessages[0].banGmName, "");
    EXPECT_EQ(chat()->kingdomMessages[1].banTime, kNow + 100);
    EXPECT_EQ(chat()->allianceMessages[0].banTime, 0);
    EXPECT_EQ(chat()->allianceMessages[0].banGmName, "");
}

TEST_F(ChatRepliesTest, QuestAndNoticeSettingRepliesReportTheirOutcome) {
    HVRTaskController* quests = HVRTaskController::getInstance();
    auto quest = [](const char* id) {
        Dictionary* item = Dictionary::create();
        item->setObject(String::create(id), "id");
        return item;
    };
    // q-2 is a definition only: the reply's "task" makes it active.
    HVRLocalController::shared()->DBXMLManager()->initWithText(
        "<t><Group id=\"quest\"><ItemSpec id=\"q-1\" type=\"1\"/><ItemSpec id=\"q-2\" type=\"1\"/>"
        "<ItemSpec id=\"q-3\" type=\"1\"/></Group></t>");
    // The array and its entries are autoreleased, so they are passed to initQuest before the first
    // send lets frames run.
    Array* active = Array::create();
    active->addObject(quest("q-1"));
    active->addObject(quest("q-3"));
    quests->initQuest(active);
    server.setReply("task.reward.get", {{"reward", json::array()}});
    sendAndSettle(new QuestRewardCommand("q-1"));
    EXPECT_EQ(quests->getActiveQuest("q-1"), nullptr) << "the rewarded quest leaves";
    // Two quests were active and q-1 has left, so q-3 alone remains.
    EXPECT_EQ(quests->getActiveQuests().size(), 1u) << "no \"task\", no update";
    EXPECT_FALSE(quests->isGettingReward());
    // The claim and the reply name the same quest, so the order matters: adding the reply's quest
    // first and removing the claimed one afterwards would lose it.
    server.setReply("task.reward.get", {{"task", {{"id", "q-2"}}}});
    sendAndSettle(new QuestRewardCommand("q-2"));
    EXPECT_NE(quests->getActiveQuest("q-2"), nullptr) << "the reply's quest joins";
    server.setReply("task.reward.get", {{"errorCode", "E100001"}});
    sendAndSettle(new QuestRewardCommand("q-3"));
    EXPECT_FALSE(quests->isGettingReward()) << "an error ends the claim too";
    EXPECT_NE(quests->getActiveQuest("q-3"), nullptr) << "a refused claim keeps its quest";

    server.setReply("parse.push.set", {{"errorCode", "E100001"}});
    // The same command is run for a refusal and then for an empty success, and the sender hears
    // exactly one code each time.
    EXPECT_EQ(runWithResults(new PushSettingCommand(3, 1, 0)), std::vector<int>{NetResult::kServerError});
    server.setReply("parse.push.set", json::object());
    EXPECT_EQ(runWithResults(new PushSettingCommand(3, 1, 0)), std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(sentParams("parse.push.set")[0], (json{{"type", 3}, {"status", 1}, {"audio", 0}}));
}

// Replies acted on are claimed once: an error or an empty answer is never offered to the next
// command of the name.
TEST_F(ChatRepliesTest, ErrorRepliesAreClaimedByTheirCommand) {
    struct Case {
        const char* cmd;
        // A plain function pointer works because the lambdas capture nothing. Every call builds a
        // new command, which the loop needs: it sends two per case, and sendAndRelease gives up
        // the reference.
        CommandBase* (*make)();
    };
    const Case cases[] = {
        {"chat.get.new", []() -> CommandBase* { return new GetNewMsgCommand("0|1"); }},
        {"chat.get.by.seq", []() -> CommandBase* { return new GetMsgBySeqIdCommand(0, 20, 1, "al-7"); }},
        {"chat.room.msg",
         []() -> CommandBase* {
             // A page of a held room while rooms are on: the reply is acted on.
             mails()->setChatRoomEnable(true);
             // Without the held room and the switch above, the command would not claim its page,
             // and the idle check at the end of the loop would fail.
             data()->mails["room-1"] = HVRMailInfo::create();
             return new GetChatRoomMsgCommand(false, 1, 20, "room-1");
         }},
        {"chat.room.mk", []() -> CommandBase* { return new CreateChatRoomCommand("", nullptr, "Friends", "hi"); }},
        {"chat.room.send", []() -> CommandBase* { return new SendChatRoomMsgCommand("hi", "room-1", ""); }},
        {"chat.translate.improve",
         []() -> CommandBase* { return new TranslateOptimizeCommand("addtranslate", "es", "en", "hola", "hi"); }},
        {"report.picVer", []() -> CommandBase* { return new ReportCustomHeadPicCommand("u5"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        server.setReply(c.cmd, {{"errorCode", "E100001"}});
        // Two of the same name in flight: each claims its own reply.
        const size_t before = framesOf(c.cmd).size();
        c.make()->sendAndRelease();
        c.make()->sendAndRelease();
        // The wait is for two requests more than were counted before sending, one for each
        // command.
        ASSERT_TRUE(waitFor(c.cmd, before + 2));
        // A reply that went unclaimed would leave its command waiting, so an idle queue shows that
        // neither command lacked its answer.
        EXPECT_TRUE(idle()) << "both replies were claimed";
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

// A command the server never answers ends by the time-out and changes nothing.
TEST_F(ChatRepliesTest, SilenceEndsByTheTimeOut) {
    for (const char* cmd : {"chat.get", "chat.country", "chat.get.new", "chat.notice", "get.user.info.multi"})
        server.setSilent(cmd, true);
    // One stored message is put in place so that the size check at the end can notice both a loss
    // and an addition.
    chat()->kingdomMessages.push_back(HVRChatInfo());
    ASSERT_TRUE(chat()->sendRequestChat(0));
    auto* recorder = new ResultRecorder();
    auto* send = new CountryChatCommand("chat.country", "hi", 0, "", "", nullptr, "");
    send->setCallback(recorder->callback());
    send->sendAndRelease();
    chat()->getNewMsg("0|1");
    chat()->sendNotice("hear", HVRChatController::kNoticeItemId, true, "");
    chat()->getMultiUserInfo({"u1", "u2"});
    // This is the last of the five requests. The clock must not move before it is out, or it would
    // start waiting after the jump and not expire with the rest.
    ASSERT_TRUE(server.waitForReceived("get.user.info.multi", 5000));
    pumpFrames(3);
    HVRClock::advanceMonotonic(61);
    // The failures run one a frame once the queues are cleared.
    EXPECT_TRUE(pumpUntil([&] { return idle() && !recorder->codes.empty(); }));
    // The recorder hears only its own command, so these extra frames let the failures of the
    // others run before the state is checked.
    pumpFrames(10);
    EXPECT_EQ(recorder->codes, std::vector<int>{NetResult::kTimeout});
    recorder->release();
    // The seeded message is still the only one, and kingdomHasMore stays true: silence must not be
    // taken for an empty last page.
    EXPECT_EQ(chat()->kingdomMessages.size(), 1u);
    EXPECT_TRUE(chat()->kingdomHasMore);
    EXPECT_TRUE(chat()->userInfoArrays.empty());
}

TEST_F(ChatRepliesTest, AllianceActionsFromTheChatFollowOnlyWhenTheServerAgreed) {
    // A refused invitation announces nothing; an accepted one announces the invited player.
    server.setReply("al.invite", {{"errorCode", "E100001"}});
    chat()->inviteJoinAlliance("u5", "Vic");
    ASSERT_TRUE(waitFor("al.invite", 1));
    // Nothing is expected to happen, so there is no event to wait for; a few frames give a wrong
    // announcement the chance to show up.
    pumpFrames(5);
    EXPECT_TRUE(framesOf("al.msg").empty());
    EXPECT_EQ(chat()->inviteName, "");
    HVRDialogController::getInstance()->removeAllDialog();
    server.setReply("al.invite", json::object());
    chat()->inviteJoinAlliance("u5", "Vic");
    // The wait is on the announcement, which is sent only after the invitation's reply has been
    // handled.
    ASSERT_TRUE(waitFor("al.msg", 1));
    const json line = sentParams("al.msg")[0];
    EXPECT_EQ(line["msg"], "Vic was invited  (join us)");
    EXPECT_EQ(line["post"], 2);

    // Java hears of an application from a chat invitation only when it went through.
    server.setReply("al.apply", {{"errorCode", "E100001"}});
    // Host calls made by the invitation steps are dropped, so the list read below holds only what
    // the application causes.
    takeHostCalls();
    chat()->joinAnnounceInvitation("al-9");
    ASSERT_TRUE(waitFor("al.apply", 1));
    pumpFrames(5);
    EXPECT_TRUE(callsOf(takeHostCalls(), "onJoinAnnounceInvitationSuccess").empty());
    HVRDialogController::getInstance()->removeAllDialog();
    server.setReply("al.apply", json::object());
    chat()->joinAnnounceInvitation("al-9");
    // The refused application was the first request of this name, so the accepted one is the
    // second.
    ASSERT_TRUE(waitFor("al.apply", 2));
    pumpFrames(5);
    EXPECT_EQ(callsOf(takeHostCalls(), "onJoinAnnounceInvitationSuccess").size(), 1u);

    // A player's alliance opens as its page; a player without one opens nothing.
    server.setReply("get.user.info", {{"alliance", {{"alliance", {{"uid", "al-9"}, {"name", "Iron Ford"}}}}}});
    chat()->joinAlliance("u5");
    ASSERT_TRUE(waitFor("get.user.info", 1));
    pumpFrames(5);
    HVRBaseDialog* page = HVRDialogController::getInstance()->getCurrentDialog();
    // A missing page ends the test here, before the pointer is used.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDescription(), "HVRCheckAllianceInfoDlg");
    HVRDialogController::getInstance()->removeAllDialog();
    // Here "alliance" is a text instead of a dictionary, which is how the reply for a player
    // without one looks in this case.
    server.setReply("get.user.info", {{"alliance", "none"}});
    chat()->joinAlliance("u6");
    ASSERT_TRUE(waitFor("get.user.info", 2));
    pumpFrames(5);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

// The player-info reply opens a page only for an "alliance" dictionary inside an "alliance"
// dictionary, whatever its outcome code; every other shape opens nothing.
TEST_F(ChatRepliesTest, TheJoinReplyOpensAPageOnlyForANestedAllianceDictionary) {
    const json page = {{"uid", "al-9"}, {"name", "Iron Ford"}};
    const auto success = [](const json& data) { return NetResult::createWithSuccess(jsonToValue(data)); };
    const json nested = {{"alliance", {{"alliance", page}}}};
    // Each result is made when its case runs: the frames between cases drain the autoreleased.
    struct Case {
        const char* label;
        // std::function is needed because several of these lambdas capture the helper and the
        // nested sample.
        std::function<Ref*()> result;
        bool opens;
    } cases[] = {
        {"no result", [] { return nullptr; }, false},
        {"timeout", [] { return NetResult::create(NetResult::kTimeout, nullptr); }, false},
        {"not a result", [&] { return jsonToValue(nested); }, false},
        {"no alliance", [&] { return success(json::object()); }, false},
        {"alliance a text", [&] { return success({{"alliance", "al-9"}}); }, false},
        {"inner a list", [&] { return success({{"alliance", {{"alliance", {1, 2}}}}}); }, false},
        {"nested", [&] { return success(nested); }, true},
        {"nested on an error code", [&] { return NetResult::create(NetResult::kServerError, jsonToValue(nested)); },
         true},
    };
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dialogs->removeAllDialog();
        pumpFrames(2);
        // The callback is called directly with the result, so shapes that a real reply could not
        // easily produce, such as no object at all, can be tried.
        HVRChatController::joinAllianceCallback(c.result());
        pumpFrames(2);
        HVRBaseDialog* shown = dialogs->getCurrentDialog();
        EXPECT_EQ(shown != nullptr, c.opens);
        if (shown) {
            EXPECT_EQ(shown->getDescription(), "HVRCheckAllianceInfoDlg");
        }
    }
    dialogs->removeAllDialog();
}

TEST_F(ChatRepliesTest, UserRecordsGoToJavaInArraysOfTwenty) {
    json users = json::array();
    for (int i = 0; i < 25; ++i) users.push_back({{"uid", "u" + std::to_string(i)}, {"name", "N"}, {"rank", "3"}});
    // Two odd entries follow the 25 good ones: a text, which is skipped, and a record without a
    // uid, which is still handed over.
    users.push_back("junk");
    users.push_back({{"name", "no uid"}});
    server.setReply("get.user.info.multi", {{"uids", users}});
    chat()->getMultiUserInfo({"u0", "u1"});
    ASSERT_TRUE(waitFor("get.user.info.multi", 1));
    EXPECT_EQ(sentParams("get.user.info.multi")[0], (json{{"uids", {"u0", "u1"}}}));
    EXPECT_EQ(callsOf(takeHostCalls(), "notifyUserInfo"),
              (std::vector<std::string>{"notifyUserInfo|0", "notifyUserInfo|1"}));
    ASSERT_EQ(chat()->userInfoArrays.size(), 2u);
    EXPECT_EQ(chat()->userInfoArrays[0]->count(), 20u);
    // 27 entries minus the text leave 26 records: 20 in the first array and 6 here. The cache
    // below is keyed by uid, so the record without one is missing there and the count is 25.
    EXPECT_EQ(chat()->userInfoArrays[1]->count(), 6u);
    EXPECT_EQ(chat()->userCache->count(), 25u);
    auto* record = dynamic_cast<Dictionary*>(chat()->userCache->objectForKey("u3"));
    ASSERT_NE(record, nullptr);
    // Names change on the way: "name" is stored as "userName" and "rank" as "allianceRank", with
    // the text "3" read as a number. A missing honor reads as 0, while a missing picture leaves no
    // key at all.
    EXPECT_EQ(HVRDictReader::getString(record, "userName"), "N");
    EXPECT_EQ(HVRDictReader::getInt(record, "allianceRank"), 3);
    EXPECT_EQ(HVRDictReader::getInt(record, "honor"), 0);
    EXPECT_FALSE(HVRDictReader::has(record, "headPic"));
}

// Replies of the wrong shape change nothing and throw nothing.
TEST_F(ChatRepliesTest, BadRepliesAreSkipped) {
    // The switches and the held room are set so that the mail and room commands act on their
    // replies instead of passing them on, and the bad shapes reach their parsing.
    mails()->setIsNewMailListEnable(true);
    mails()->setChatRoomEnable(true);
    ChatServiceTarvel::enableNativeMail = true;
    data()->mails["room-1"] = HVRMailInfo::create();
    // The shapes go deeper step by step: texts where lists belong, lists with elements of the
    // wrong kind, dictionaries with unreadable fields, and finally message texts with 70000
    // opening braces or 200 unclosed brackets, which must fail without exhausting the parser.
    const json badParams[] = {
        {{"rooms", "x"}, {"msg", "x"}, {"uids", "x"}, {"members", "x"}, {"chatShield", "x"}},
        {{"rooms", {1, "two", json::array()}}, {"msg", {1, json::array()}}, {"uids", {1, "u"}}},
        {{"rooms", {{{"type", "zero"}, {"id", "k"}, {"msg", {{{"seqId", "nine"}}}}},
                    {{"type", "3"}, {"id", "room-1"}, {"members", {1, {{"uid", 5}}}}, {"msg", {"{", "[]"}}},
                    {{"type", "2"}, {"msg", {{{"chats", "x"}}, {{"fromUid", "a,b"}}}}},
                    {{"type", "4"}, {"msg", {{{"contentsArr", {1, {{"x", 1}}}}}}}}}},
         {"updatemail", {1}}},
        {{"msg", {std::string(70000, '{'), "{\"seqId\":" + std::string(200, '[') + "}"}}},
    };
    CommandBase* (*const makers[])() = {
        []() -> CommandBase* { return new GetChatCommand(0, 0, 14); },
        []() -> CommandBase* { return new GetNewMsgCommand("x"); },
        []() -> CommandBase* { return new GetNewMailMsgCommand("x", ""); },
        []() -> CommandBase* { return new GetMsgBySeqIdCommand(0, 20, 3, "room-1"); },
        []() -> CommandBase* { return new GetMultiUserInfoCommand({"u1"}); },
        []() -> CommandBase* { return new GetChatRoomListCommand(); },
        []() -> CommandBase* { return new GetChatRoomMemberCommand("room-1"); },
        []() -> CommandBase* { return new GetChatRoomMsgCommand(false, 1, 20, "room-1"); },
        []() -> CommandBase* { return new ChatLockCommand("u5"); },
        []() -> CommandBase* { return new GetInviteeCommand(); },
    };
    for (const json& params : badParams) {
        for (auto make : makers) {
            CommandBase* command = make();
            // The cut to 80 characters keeps the huge text of the last shape out of the failure
            // output.
            SCOPED_TRACE(command->getCommand() + " " + params.dump().substr(0, 80));
            // True means the command claimed the reply: a bad shape is still its own answer and
            // must not be offered to another command.
            EXPECT_TRUE(command->handleRecieve(message({{"cmd", command->getCommand()}, {"params", params}})));
            // These commands are never sent, so the reference from new is given back by hand.
            command->release();
        }
    }
    // Only the room of type "zero" with the sequence id "nine" yields a record. The unreadable
    // type counts as the kingdom's 0 and the id as 0, and the two catch-up commands store it once
    // each, which makes 2.
    EXPECT_EQ(chat()->kingdomMessages.size(), 2u) << "each catch-up stores its one record, sequence id 0";
    EXPECT_EQ(chat()->kingdomMessages.front().seqId, 0);
    EXPECT_TRUE(chat()->userInfoArrays.empty());
    EXPECT_EQ(data()->chatShield.getList()->count(), 0u);
}

}  // namespace
