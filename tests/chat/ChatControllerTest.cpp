/*
 * Feeds the chat controller pushes, history pages and typed texts, then compares what comes out:
 * its channel lists, the calls the Java host recorded, the notices posted and the frames the
 * development server received. Records go to Java in arrays: the controller keeps an array under a
 * running index and tells Java that index, so map, index and recorded call are checked together.
 * takeHostCalls() empties the record as it returns it, so an expectation sees just the calls since
 * the last take. The numbers given to waitFor() are running totals within a test, and a reply is
 * set on the server before the request that needs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatFixture.h"
#include "controller/HVRLuaController.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRChatShieldInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ChatControllerTest : public ChatFixture {};

TEST_F(ChatControllerTest, APushIsStoredInItsChannelAndHandedToJava) {
    chat()->receiveChat(message({{"type", "0"}, {"seqId", "5"}, {"senderName", "Ann"}, {"msg", "hi"}}));
    ASSERT_EQ(chat()->kingdomMessages.size(), 1u);
    EXPECT_EQ(chat()->newestKingdomMessage.seqId, 5);
    // The recorded call reads as name, array index, channel id, channel name and flag, joined by
    // bars; the kingdom has the id "0" and an empty name.
    EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex"),
              std::vector<std::string>{"notifyMessageIndex|0|0||false"});
    // The map key is the index Java was just told, so this is the array Java would fetch for that
    // call.
    ASSERT_EQ(chat()->sentChatArrays.count(0), 1u);
    auto* wrapped = dynamic_cast<HVRChatMailInfo*>(chat()->sentChatArrays[0]->objectAtIndex(0));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->isMail, 1) << "a push is new";
    EXPECT_EQ(wrapped->channel, 0);
    EXPECT_EQ(posts.count(notice::kChatUpdate), 1);

    // The same sequence id again: stored, the newest copy stays the first.
    chat()->receiveChat(message({{"type", "0"}, {"seqId", "5"}, {"senderName", "Bob"}}));
    // Ids are not made unique in the list, and an equal id does not replace the newest copy: with
    // 5 held and 5 arriving, Ann's record remains.
    EXPECT_EQ(chat()->kingdomMessages.size(), 2u);
    EXPECT_EQ(chat()->newestKingdomMessage.senderName, "Ann");
    // Another channel's message is handed over but not stored.
    chat()->receiveChat(message({{"type", "3"}, {"seqId", "9"}}));
    EXPECT_EQ(chat()->kingdomMessages.size(), 2u);
    EXPECT_TRUE(chat()->allianceMessages.empty());
    EXPECT_TRUE(chat()->boardMessages.empty());
    EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex"),
              (std::vector<std::string>{"notifyMessageIndex|1|0||false", "notifyMessageIndex|2|0||false"}));
    // The counter holds the next free index: three pushes used 0, 1 and 2. The channel 3 message
    // took one as well, although no list kept it.
    EXPECT_EQ(ChatServiceTarvel::m_curSendChatIndex, 3);
    EXPECT_EQ(posts.count(notice::kChatUpdate), 3);

    // A notice reaches the Lua notice banner from the kingdom only (queued while the Java chat shows).
    chat()->setIsNoticeOpen(true);
    ChatServiceTarvel::isChatShowing = true;
    // The queue belongs to a shared controller and may already hold entries, so the checks below
    // compare with this starting size and not with zero.
    const size_t queued = HVRLuaController::getInstance()->getNoticeQueueSize();
    data()->playerInfo.setAllianceId("al-7");  // alliance lines are the player's own alliance's only
    chat()->receiveChat(message({{"type", "2"}, {"seqId", "1"}, {"post", "6"}}));
    EXPECT_EQ(HVRLuaController::getInstance()->getNoticeQueueSize(), queued);
    EXPECT_EQ(chat()->allianceMessages.size(), 1u);
    chat()->receiveChat(message({{"type", "0"}, {"seqId", "6"}, {"post", "6"}}));
    EXPECT_EQ(HVRLuaController::getInstance()->getNoticeQueueSize(), queued + 1);
}

// Pushes past the cap drop records from the front: 505 arrive, ids 1 to 5 go, and 6 to 505 remain,
// which is 500.
TEST_F(ChatControllerTest, AChannelHoldsAtMostFiveHundredRecords) {
    for (int seq = 1; seq <= 505; ++seq)
        chat()->receiveChat(message({{"type", "0"}, {"seqId", std::to_string(seq)}}));
    ASSERT_EQ(chat()->kingdomMessages.size(), HVRChatController::kMaxChannelMessages);
    EXPECT_EQ(chat()->kingdomMessages.front().seqId, 6) << "the oldest went";
    EXPECT_EQ(chat()->kingdomMessages.back().seqId, 505);
    // History stops at the cap: nothing is asked, a page inserts nothing.
    EXPECT_FALSE(chat()->sendRequestChat(0));
    // The page is handed over directly, since the refused request brings no reply. Had it been
    // inserted, its oldest record, id 1, would stand in front instead of 6.
    chat()->retRequestChat(message(json{{"msg", page(1, 15)}}), 0);
    EXPECT_EQ(chat()->kingdomMessages.size(), HVRChatController::kMaxChannelMessages);
    EXPECT_EQ(chat()->kingdomMessages.front().seqId, 6);
}

TEST_F(ChatControllerTest, HandOversSplitIntoArraysOfTwenty) {
    struct Case {
        int records;
        std::vector<size_t> arrays;
    };
    // The middle row shows the remainder in an array of its own, the last row that an exact
    // multiple leaves no empty array behind: 40 records make two arrays, not three.
    const Case cases[] = {{20, {20}}, {21, {20, 1}}, {40, {20, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        // Arrays stay in the map under their index, so both the map and the counter start over for
        // each row; otherwise the sizes of earlier rows would be counted again.
        chat()->sentChatArrays.clear();
        ChatServiceTarvel::m_curSendChatIndex = 0;
        Array* records = Array::create();
        for (int i = 0; i < c.records; ++i) {
            HVRChatInfo record;
            record.seqId = i + 1;
            records->addObject(HVRChatMailInfo::create(record, false));
        }
        takeHostCalls();
        chat()->notifyMsgToAndroid(records, 0, "0", "", false);
        std::vector<size_t> sizes;
        for (const auto& entry : chat()->sentChatArrays) sizes.push_back(entry.second->count());
        EXPECT_EQ(sizes, c.arrays);
        EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex").size(), c.arrays.size());
        // The index moves by one per array, not per record: 21 records leave it at 2.
        EXPECT_EQ(ChatServiceTarvel::m_curSendChatIndex, static_cast<int>(c.arrays.size()));
    }
    // Chat-room arrays go through the mail controller's hand-over, and the mail list hears of them.
    forgetPosts();
    Array* room = Array::create();
    for (int i = 0; i < 3; ++i) room->addObject(HVRChatMailInfo::create(HVRChatInfo(), false));
    chat()->notifyMsgToAndroid(room, 3, "room-1", "Friends", false);
    EXPECT_EQ(mails()->pendingMailMsgs.size(), 1u);
    // The index is 0 although the last row left the chat counter at 2: chat-room arrays are
    // numbered apart from the kingdom's.
    EXPECT_EQ(callsOf(takeHostCalls(), "notifyMessageIndex"),
              std::vector<std::string>{"notifyMessageIndex|0|room-1|Friends|false"});
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), std::vector<std::string>{"3"});
    EXPECT_EQ(posts.count(notice::kMailListChange), 1);
}

// With the flag off the bridge calls return neutral values, an empty text or false, and the
// controller still accepts messages without reaching Java.
TEST_F(ChatControllerTest, WithTheJavaChatOffOnlyTheMailDataAnnouncementReachesJava) {
    ChatServiceTarvel::enableNativeChat = false;
    chat()->receiveChat(message({{"type", "0"}, {"seqId", "1"}}));
    chat()->notifyMsgToAndroid(Array::create(), 3, "room-1", "", false);
    chat()->retRequestChat(message(json{{"msg", json::array()}}), 0);
    ChatServiceTarvel::showChatActivityFromTarvel();
    EXPECT_EQ(ChatServiceTarvel::getChannelInfo(), "");
    EXPECT_FALSE(ChatServiceTarvel::isStickMsg("x"));
    // A negative index is dropped before Java is called; the next line differs just in the index
    // and does get through.
    ChatServiceTarvel::notifyMailDataIndex(-1, true);
    ChatServiceTarvel::notifyMailDataIndex(3, true);
    // The full record is compared, not a filtered one, so a call from any of the lines above would
    // show up here.
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"notifyMailDataIndex|3|true"});
    EXPECT_FALSE(ChatServiceTarvel::isChatShowing);
}

TEST_F(ChatControllerTest, HistoryPagesComeFifteenAtATimeAndLandReversedInFront) {
    // The records go straight into the list, past receiveChat(), so the newest copy keeps its
    // initial id 0 and the check further down can tell whether history touched it.
    for (int seq = 100; seq < 107; ++seq)
        chat()->kingdomMessages.push_back(HVRChatInfo(message({{"seqId", std::to_string(seq)}})));
    server.setReply("chat.get", {{"msg", page(1, 15)}});
    EXPECT_TRUE(chat()->sendRequestChat(0));
    ASSERT_TRUE(waitFor("chat.get", 1));
    json sent = sentParams("chat.get")[0];
    // The language is left out of the comparison; the remaining fields must match exactly.
    sent.erase("lang");
    // The range follows from the records already held: 7 are there, so the request starts at 7 and
    // ends at 7 + 15 - 1 = 21, both ends included.
    EXPECT_EQ(sent, (json{{"type", 0}, {"start", 7}, {"end", 21}}));
    EXPECT_TRUE(chat()->kingdomHasMore) << "a full page";
    EXPECT_FALSE(chat()->kingdomHistoryPending);
    ASSERT_EQ(chat()->kingdomMessages.size(), 22u);
    EXPECT_EQ(chat()->kingdomMessages.front().seqId, 1) << "the page, newest first, lands reversed in front";
    // The 15 history records fill places 0 to 14, and the first record held before moves from
    // place 0 to 15.
    EXPECT_EQ(chat()->kingdomMessages[14].seqId, 15);
    EXPECT_EQ(chat()->kingdomMessages[15].seqId, 100);
    EXPECT_EQ(chat()->newestKingdomMessage.seqId, 0) << "history never makes the newest copy";

    // 14 records: no more history; the Java chat hears it and nothing more is asked.
    server.setReply("chat.get", {{"msg", page(20, 14)}});
    takeHostCalls();
    EXPECT_TRUE(chat()->sendRequestChat(0));
    ASSERT_TRUE(waitFor("chat.get", 2));
    // A page shorter than 15 marks the end of the history: 14 records came, so the next request is
    // refused without asking the server.
    EXPECT_FALSE(chat()->kingdomHasMore);
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "postChannelNoMoreData"), std::vector<std::string>{"postChannelNoMoreData|0|true"});
    // The two calls are distinct: a short page that still brought records reports the end of the
    // data, but not an empty answer.
    EXPECT_TRUE(callsOf(calls, "postNoMoreMessage").empty());
    EXPECT_FALSE(chat()->sendRequestChat(0));
    // The frames give a wrongly sent request time to arrive before the total is checked.
    pumpFrames(10);
    EXPECT_EQ(framesOf("chat.get").size(), 2u);

    // An empty page or an error reply: Java hears that the channel has nothing older.
    server.setReply("chat.get", {{"errorCode", "E100001"}});
    // The end of history is kept per channel: the kingdom has none left, yet the alliance channel
    // may still ask. Channel 3 is refused below.
    EXPECT_TRUE(chat()->sendRequestChatFromAndroid(2));
    ASSERT_TRUE(waitFor("chat.get", 3));
    EXPECT_EQ(callsOf(takeHostCalls(), "postNoMoreMessage"), std::vector<std::string>{"postNoMoreMessage|2"});
    EXPECT_FALSE(chat()->sendRequestChatFromAndroid(3));
}

TEST_F(ChatControllerTest, AnAlliancePageCarriesTheSetAnnouncementOnceAtItsEnd) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    alliance.uid = "al-7";
    alliance.abbr = "NRW";
    alliance.leaderName = "Boss";
    alliance.leaderUid = "u1";
    alliance.announce = "";
    // Without an announcement the page alone lands.
    chat()->retRequestChat(message(json{{"msg", page(1, 15, 2)}}), 2);
    EXPECT_EQ(chat()->allianceMessages.size(), 15u);
    alliance.announce = "Gather at noon";
    // The same page lands twice. The second round would leave two announcements if the one already
    // in the list were not taken into account.
    for (int round = 0; round < 2; ++round) {
        chat()->retRequestChat(message(json{{"msg", page(20, 15, 2)}}), 2);
        const HVRChatInfo& last = chat()->allianceMessages.back();
        // The text is the announcement followed by table text 101207 in brackets; the sender and
        // the tag come from the alliance's leader and abbreviation.
        EXPECT_EQ(last.msg, "Gather at noon (Announcement)");
        EXPECT_EQ(last.senderName, "Boss");
        EXPECT_EQ(last.asn, "NRW");
        int announcements = 0;
        // The comparison adds 1 or 0. Page records are named "P20" and so on, so "Boss" can match
        // announcements alone.
        for (const HVRChatInfo& record : chat()->allianceMessages) announcements += record.senderName == "Boss";
        EXPECT_EQ(announcements, 1) << round;
    }
}

TEST_F(ChatControllerTest, SendingRefusesBlankTextsAndSendsTheRestAsTyped) {
    EXPECT_FALSE(chat()->sendCountryChat("   ", 0));
    // The cast gives the null a definite pointer type; a null text is refused like one of nothing
    // but spaces.
    EXPECT_FALSE(chat()->sendCountryChat(static_cast<const char*>(nullptr), 2));
    EXPECT_EQ(shownHintText(), "Type a message first");
    // Blankness is judged on the whole text, but the text itself is not trimmed: the spaces around
    // "hi" reach the server.
    EXPECT_TRUE(chat()->sendCountryChat(" hi ", 0));
    EXPECT_TRUE(chat()->sendCountryChat("to the alliance", 2, 0, "12:00"));
    EXPECT_TRUE(chat()->sendCountryChat("board", 3)) << "channel 3 sends nothing and is no refusal";
    // The alliance line was sent after the kingdom line, so once it has arrived the kingdom frame
    // is there to be counted.
    ASSERT_TRUE(waitFor("al.msg", 1));
    ASSERT_EQ(framesOf("chat.country").size(), 1u);
    const json kingdom = sentParams("chat.country")[0];
    EXPECT_EQ(kingdom["msg"], " hi ");
    EXPECT_EQ(kingdom["post"], 0);
    // Optional values that were not given are left out of the command altogether and not sent
    // empty.
    EXPECT_FALSE(kingdom.contains("thanksUid"));
    EXPECT_FALSE(kingdom.contains("dialog"));
    EXPECT_EQ(sentParams("al.msg")[0]["sendLocalTime"], "12:00");
    pumpFrames(5);
    EXPECT_TRUE(chat()->kingdomMessages.empty()) << "a sent message comes back as a push";
}

TEST_F(ChatControllerTest, ModerationCommandsCarryTheirValues) {
    // Indexes outside the table, on either side, give 0 and do not read past it; index 3 gives
    // 86400 seconds, one day.
    EXPECT_EQ(chat()->getBanTime(4), 0);
    EXPECT_EQ(chat()->getBanTime(-1), 0);
    EXPECT_EQ(chat()->getBanTime(3), 86400);
    // Index 4 has no duration of its own, so the ban falls back to 3600 seconds. The empty uid on
    // the next line must send nothing.
    chat()->banPlayer("u-5", 4);
    chat()->banPlayer("", 1);
    ASSERT_TRUE(waitFor("chat.ban", 1));
    EXPECT_EQ(sentParams("chat.ban"), std::vector<json>{json({{"uid", "u-5"}, {"time", 3600}})});

    // Lifting a block goes by the entry's uuid; a player not on the list sends nothing.
    data()->chatShield.parse(nullptr);
    // "other" is the blocked player's uid and "uuid" names the entry: unblocking looks up u-9 and
    // sends b-9.
    data()->chatShield.addToList(message({{"other", "u-9"}, {"uuid", "b-9"}, {"name", "Vic"}}));
    chat()->unShieldPlayer("u-8", "Nobody");
    chat()->unShieldPlayer("u-9", "Vic");
    ASSERT_TRUE(waitFor("chat.unlock", 1));
    EXPECT_EQ(sentParams("chat.unlock"), std::vector<json>{json({{"uuid", "b-9"}})});
}

}  // namespace
