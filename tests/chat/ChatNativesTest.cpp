/*
 * Exercises the natives that the Java chat calls, from a thread that is not the game's main one.
 * Reading natives answer at once from copies the main thread published or handed over under a
 * running key, while acting natives queue their work for the main thread. That is why so many
 * checks come in pairs: the state right after javaCall, then the state after pumpFrames, step or
 * waitFor has let the main thread run. Answers come back as text, with items separated by ';' and
 * fields by '|', where "(null)" is no array, "" an empty one and "(none)" an element that could
 * not be converted.
 */
#include <gtest/gtest.h>

#include <jni.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "chat/ChatFixture.h"
#include "chat/GameHostCalls.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "Ext/ChatService/ChatHandOver.h"
#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "model/HVRMailInfo.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"

extern "C" {
// Declared here so that the mail test can build dictionaries and arrays as Java does. The returned
// jlong is the object's address, which the test casts back to look at the object itself.
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCDictionary(JNIEnv* env, jclass);
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCArray(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCDictionary(JNIEnv* env, jclass, jlong dictionary,
                                                                              jstring key, jstring value);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCDictionary(JNIEnv* env, jclass,
                                                                                jlong dictionary, jstring key,
                                                                                jlong object);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeReleaseReply(JNIEnv* env, jclass, jlong dictionary);
}

using namespace engine;
using json = nlohmann::json;

namespace {

// The Java chat's natives, called from a thread of the Java host's own (GameHostTest) as the Java
// chat does, against the development server.
class ChatNativesTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        clearSnapshot();
    }
    static std::string javaCall(const std::string& name, const std::vector<std::string>& args = {}) {
        return gameHostCall(name, args);
    }
    // Tells whether a native queued work or did nothing: it is read before any frame runs, since a
    // frame empties the queue.
    static size_t queuedForMain() { return Director::getInstance()->getScheduler()->mainThreadQueueSize(); }

    // A kingdom (0) or alliance (2) message as the chat controller wraps it for Java.
    static HVRChatMailInfo* wrapped(int type, const std::string& uid, int post, int seq) {
        HVRChatInfo record;
        record.type = type;
        record.senderUid = uid;
        record.senderName = "N" + std::to_string(seq);
        record.msg = "m" + std::to_string(seq);
        record.post = post;
        record.seqId = seq;
        // The number comes back as the attachment field of an equipment message, which sets it
        // apart from posts that carry none.
        record.equipId = post == CHAT_POST_EQUIPMENT ? 1234 : 0;
        return HVRChatMailInfo::create(record, false);
    }
    static Array* arrayOf(std::initializer_list<Ref*> elements) {
        Array* array = Array::create();
        for (Ref* element : elements) array->addObject(element);
        return array;
    }
    // getline yields no part after a final separator and none for an empty text, so "a|b|" gives
    // two parts and "" gives none. Indexing the result relies on the text having enough fields.
    static std::vector<std::string> split(const std::string& text, char separator) {
        std::vector<std::string> parts;
        std::stringstream in(text);
        for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
        return parts;
    }
};

TEST_F(ChatNativesTest, AChatArrayIsHandedOnceAndLeavesItsDictionary) {
    // The first array is stored under key 4 and the second under 5, as each hand-over uses the
    // running index and then advances it.
    ChatServiceTarvel::m_curSendChatIndex = 4;
    chat()->notifyChatMsgToAndroid(arrayOf({wrapped(0, "u9", 0, 1)}));
    chat()->notifyChatMsgToAndroid(arrayOf({wrapped(0, "u9", CHAT_POST_EQUIPMENT, 2), wrapped(2, "u77", CHAT_POST_NOTICE, 3)}));
    ASSERT_EQ(chat()->sentChatArrays.count(5), 1u);
    // uid|name|msg|post|channel|self|new|attachment|seq|...
    const std::vector<std::string> items = split(javaCall("getChatInfoArray", {"5", "0"}), ';');
    ASSERT_EQ(items.size(), 2u);
    // Reads as uid u9, name N2, text m2, post 7, channel 0, not the player's own, not new,
    // attachment 1234, seq 2. Only this prefix is compared because more fields follow.
    const std::string equipment = "u9|N2|m2|7|0|false|false|1234|2";
    EXPECT_EQ(items[0].substr(0, equipment.size()), equipment);
    EXPECT_EQ(split(items[1], '|')[4], "1") << "an alliance message is Java's channel 1";
    EXPECT_EQ(split(items[1], '|')[5], "true") << "the player's own";
    EXPECT_EQ(split(items[1], '|')[7], "(null)") << "a notice has no attachment";
    // The dictionary entry goes on the main thread; the first array stays.
    pumpFrames(1);
    EXPECT_EQ(chat()->sentChatArrays.count(5), 0u);
    EXPECT_EQ(chat()->sentChatArrays.count(4), 1u);
    // A second read of the same key finds nothing: the array was handed to Java once and is gone
    // for good.
    EXPECT_EQ(javaCall("getChatInfoArray", {"5", "0"}), "(null)");
    // Other sources read the conversation hand-over; bad arguments read nothing.
    for (const auto& args : std::vector<std::vector<std::string>>{{"4", "1"}, {"-1", "0"}, {"4", ""}, {"4", "(null)"}})
        EXPECT_EQ(javaCall("getChatInfoArray", args), "(null)") << args[0] << "," << args[1];
    // Sources 1 and 2 both read the conversation hand-over, so each round stores a new array and
    // takes it through one of them.
    for (const char* source : {"1", "2"}) {
        mails()->notifyMailMsgToAndroid(arrayOf({wrapped(0, "u9", 0, 9)}), "u9", "");
        // The index already points at the next free key, so the array just stored sits one below
        // it.
        const int key = ChatServiceTarvel::m_curSendMailIndex - 1;
        EXPECT_EQ(split(javaCall("getChatInfoArray", {std::to_string(key), source}), '|')[0], "u9") << source;
    }
    pumpFrames(1);
    EXPECT_TRUE(mails()->pendingMailMsgs.empty());
}

TEST_F(ChatNativesTest, TheLanguageItemsFollowTheFixedKeyList) {
    const std::vector<std::string> lines = split(javaCall("getChatLangArray"), '\n');
    ASSERT_EQ(lines.size(), 263u);
    // A key without a text still gets its line, ending at the '=', so the number of lines does not
    // depend on the loaded texts.
    EXPECT_EQ(lines.front(), "E100068=");
    EXPECT_EQ(lines[3], "105209=The player is muted");
    EXPECT_EQ(lines.back(), "77000062=");
    int twice = 0;
    // The comparison adds 1 for a match. The key list names 105591 twice and both entries must
    // survive, as removing duplicates would shift the lines after them.
    for (const std::string& line : lines) twice += line == "105591=";
    EXPECT_EQ(twice, 2);
    // The placeholders from {0} on.
    EXPECT_EQ(javaCall("getLang2ByKey", {"105201", "Mod", "1h"}), "Muted by 1h for {2}");
}

TEST_F(ChatNativesTest, UserRecordsKeepJavaDefaultsForMissingKeys) {
    // One full record, one with just a uid and a name, and one element that is no dictionary. The
    // second shows the defaults: -1 for rank and crossServer, 0 for the other numbers, empty texts
    // for the alliance. The third keeps its place as "(none)".
    Array* users = arrayOf({message({{"uid", "u9"}, {"userName", "Nia"}, {"allianceRank", "4"}, {"allianceId", "a1"},
                                     {"asn", "ABC"}, {"honor", "70"}, {"vipLevel", "3"}}),
                            message({{"uid", "u8"}, {"userName", "Bo"}}), String::create("not a record")});
    ChatServiceSnapshot::shared().publish(ChatServiceSnapshot::Store::kUsers, 7, users);
    // uid|name|rank|allianceId|asn|honor|vip|vipEnd|crossServer
    EXPECT_EQ(javaCall("getUserInfoArray", {"7"}), "u9|Nia|4|a1|ABC|70|3|0|-1;u8|Bo|-1|||0|0|0|-1;(none)");
    // Unlike chat arrays, which leave with the first read, user records can be read again under
    // the same key.
    EXPECT_EQ(javaCall("getUserInfoArray", {"7"}), "u9|Nia|4|a1|ABC|70|3|0|-1;u8|Bo|-1|||0|0|0|-1;(none)")
        << "user records stay";
    EXPECT_EQ(javaCall("getUserInfoArray", {"8"}), "(null)");
}

// A hand-over cleared (a new login, the chat reset) takes its copies for Java along, and its
// dropped keys: Java finds nothing under them, and the copies cannot pile up beyond the bound.
TEST_F(ChatNativesTest, AClearedHandOverLeavesJavaNothingOfIt) {
    // handOver and next are references, so clearing or assigning through a const row changes the
    // real hand-over and the real running index.
    struct Case {
        const char* name;
        ChatHandOver& handOver;
        std::function<void(Array*)> notify;
        int& next;           ///< the running key
        const char* source;  ///< getChatInfoArray's source of the hand-over
    } cases[] = {
        {"chat", chat()->sentChatArrays, [](Array* list) { chat()->notifyChatMsgToAndroid(list); },
         ChatServiceTarvel::m_curSendChatIndex, "0"},
        {"conversation", mails()->pendingMailMsgs,
         [](Array* list) { mails()->notifyMailMsgToAndroid(list, "u9", ""); }, ChatServiceTarvel::m_curSendMailIndex,
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.next = 0;
        // One more than the bound: keys 0 to kMaxHandOvers are stored, and the last of them pushes
        // key 0 out.
        const int stored = static_cast<int>(ChatHandOver::kMaxHandOvers) + 1;
        for (int i = 0; i < stored; ++i) c.notify(arrayOf({wrapped(0, "u9", 0, i + 1)}));
        ASSERT_EQ(c.handOver.count(0), 0u) << "key 0 was dropped";
        c.handOver.clear();
        // Covers a dropped key, the oldest one kept and the newest. Before the clear, key 0 would
        // have answered an empty array; afterwards all three answer null.
        for (int key : {0, 1, stored - 1})
            EXPECT_EQ(javaCall("getChatInfoArray", {std::to_string(key), c.source}), "(null)") << key;
        // Clearing does not turn the running index back, so this array gets key stored and cannot
        // be mistaken for an earlier one that Java may still ask for.
        c.notify(arrayOf({wrapped(0, "u9", 0, 99)}));
        EXPECT_EQ(split(javaCall("getChatInfoArray", {std::to_string(stored), c.source}), '|')[0], "u9")
                << "a later array is handed as ever";
        // Lets the main thread finish removing the array just taken before the next row begins.
        pumpFrames(1);
    }
}

TEST_F(ChatNativesTest, DroppedKeysAreToldApartAndForgottenOldestFirst) {
    using Snapshot = ChatServiceSnapshot;
    Snapshot& snapshot = Snapshot::shared();
    const Snapshot::Store store = Snapshot::Store::kMails;
    auto publishAndDrop = [&](int key) {
        snapshot.publish(store, key, arrayOf({message({{"uid", "m" + std::to_string(key)}})}));
        snapshot.drop(store, key);
    };
    // Taking changes the store: items leave with it and a dropped key is reported once. The order
    // of the calls below is therefore part of the check.
    auto taken = [&](int key) {
        Snapshot::Items<Snapshot::Mail> out;
        std::uintptr_t source = 0;
        return snapshot.takeMails(key, out, source);
    };
    // Keys 1024 apart share their low bits; one of them published again is no longer dropped.
    for (int key : {5, 1029, 2053}) publishAndDrop(key);
    snapshot.publish(store, 1029, arrayOf({message({{"uid", "again"}})}));
    struct Case {
        int key;
        Snapshot::Taken taken;
    };
    // 5, 1029 and 2053 all leave 5 when divided by 1024, so a look-up by low bits alone would
    // confuse them. Key 5 answers kDropped and then kNone, while 1029, published again, gives its
    // items. Key 7 was never published.
    const Case cases[] = {{1029, Snapshot::Taken::kItems}, {5, Snapshot::Taken::kDropped},
                          {5, Snapshot::Taken::kNone},     {2053, Snapshot::Taken::kDropped},
                          {2053, Snapshot::Taken::kNone},  {7, Snapshot::Taken::kNone}};
    for (const Case& c : cases) EXPECT_EQ(taken(c.key), c.taken) << c.key;

    // Beyond the bound the oldest dropped key is forgotten, here all of one low-bits group.
    snapshot.clear(store);
    const int kept = static_cast<int>(Snapshot::kMaxDroppedKeys);
    // The loop includes kept itself, so one key more than the bound is dropped and the first, key
    // 0, has to go.
    for (int i = 0; i <= kept; ++i) publishAndDrop(i * 1024);
    EXPECT_EQ(taken(0), Snapshot::Taken::kNone) << "the oldest was forgotten";
    EXPECT_EQ(taken(1024), Snapshot::Taken::kDropped);
    EXPECT_EQ(taken(kept * 1024), Snapshot::Taken::kDropped);
    // Empties the store so that key 3 is the sole dropped key when the next clear is tested.
    snapshot.clear(store);
    publishAndDrop(3);
    snapshot.clear(store);
    EXPECT_EQ(taken(3), Snapshot::Taken::kNone) << "a cleared store remembers no dropped key";
}

TEST_F(ChatNativesTest, ActingNativesRunOnTheMainThread) {
    struct Case {
        const char* channel;
        const char* command;  // sent, or "" for nothing
    };
    // Java's channel 0 is the kingdom and 1 the alliance, each with its own command. Channel 5 is
    // neither: the call is still queued, but the main thread then sends nothing.
    const Case cases[] = {{"0", "chat.country"}, {"1", "al.msg"}, {"5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const size_t sentBefore = server.received().size();
        EXPECT_EQ(javaCall("sendChatMessage", {"hi", c.channel, "0", "1700"}), "");
        EXPECT_EQ(queuedForMain(), 1u) << "the send waits for the main thread";
        EXPECT_EQ(server.received().size(), sentBefore);
        if (*c.command) {
            ASSERT_TRUE(waitFor(c.command, 1));
            EXPECT_EQ(lastSent(c.command).value("msg", ""), "hi");
            EXPECT_EQ(lastSent(c.command).value("sendLocalTime", ""), "1700");
        } else {
            // Gives a message sent by mistake time to reach the server; without the wait the
            // unchanged count would prove nothing.
            settleReplies();
            EXPECT_EQ(server.received().size(), sentBefore);
        }
    }
    // The channel: m_curChatType follows only the kingdom and alliance values.
    ChatServiceTarvel::m_curChatType = 0;
    javaCall("postCurChannel", {"1"});
    EXPECT_EQ(ChatServiceTarvel::m_channelType, -1) << "set on the main thread";
    pumpFrames(1);
    EXPECT_EQ(ChatServiceTarvel::m_channelType, 1);
    EXPECT_EQ(ChatServiceTarvel::m_curChatType, 0);
    // Only the kingdom and alliance channels have history to ask for.
    javaCall("requestChatMsg", {"1"});
    // Channel 1 passed no further than the native: with an empty queue there is nothing the main
    // thread could send later.
    EXPECT_EQ(queuedForMain(), 0u);
    javaCall("translateMsgByLua", {"hola", "es"});
    EXPECT_EQ(queuedForMain(), 0u);
    // Blocking is the controller's "chat.lock"; unblocking needs a uid and a name.
    javaCall("shieldPlayer", {"u-spam"});
    ASSERT_TRUE(waitFor("chat.lock", 1));
    javaCall("unShieldPlayer", {"u-spam", ""});
    EXPECT_EQ(queuedForMain(), 0u);
}

TEST_F(ChatNativesTest, TheUserLookUpWaitsATenthOfASecondWhileTheChatIsHidden) {
    // Hidden chat: the look-up of the "|"-joined uids follows a tenth of a second later.
    javaCall("getMultiUserInfo", {"u1|u2"});
    // Runs the queued work without advancing the game time, so the uids are stored but the delay
    // has not yet passed.
    step(0);
    EXPECT_EQ(ChatServiceTarvel::uidStr, "u1|u2");
    ASSERT_TRUE(waitFor("get.user.info.multi", 1));
    EXPECT_EQ(lastSent("get.user.info.multi")["uids"], (json{"u1", "u2"}));
    EXPECT_TRUE(ChatServiceTarvel::uidStr.empty());
    // Shown chat: at once, on the main thread.
    ChatServiceTarvel::isChatShowing = true;
    javaCall("getMultiUserInfo", {"u3"});
    // Nothing has run on the main thread yet, so the one request counted is that of the hidden
    // chat.
    EXPECT_TRUE(framesOf("get.user.info.multi").size() == 1u && ChatServiceTarvel::uidStr.empty());
    step(0);
    // The shown chat sends directly and leaves uidStr alone, whereas the hidden one parks the uids
    // there until the delay is over.
    EXPECT_TRUE(ChatServiceTarvel::uidStr.empty());
    ASSERT_TRUE(waitFor("get.user.info.multi", 2));
    EXPECT_EQ(lastSent("get.user.info.multi")["uids"], (json{"u3"}));
}

TEST_F(ChatNativesTest, ValueNativesAnswerFromWhatTheMainThreadPublished) {
    chat()->setNoticePrice(250);
    HVRToolInfo* horn = HVRToolController::getInstance()->getToolInfoById(HVRChatController::kNoticeItemId);
    ASSERT_NE(horn, nullptr);
    // With no horn in the bag isHornEnough answers the price, 250, and with at least one it
    // answers 0. The gold of 100 plays no part in it; that is isCornEnough's question, where an
    // equal amount is enough.
    horn->setCNT(0);
    data()->playerInfo.setGold(100);
    // Java reads the values published by a frame, so each change of the game's data needs a frame
    // before the native can answer with it.
    pumpFrames(1);
    EXPECT_EQ(javaCall("isHornEnough"), "250");
    EXPECT_EQ(javaCall("isCornEnough", {"100"}), "true");
    EXPECT_EQ(javaCall("isCornEnough", {"101"}), "false");
    horn->setCNT(1);
    pumpFrames(1);
    EXPECT_EQ(javaCall("isHornEnough"), "0") << "one horn, whatever the price";

    // A notice ban in the past: 0 and no notice; one still running: its seconds and the notice.
    chat()->setNoticeBanTime(kNow - 10);
    pumpFrames(1);
    EXPECT_EQ(javaCall("getHornBanedTime"), "0");
    // The read itself ran outside the main thread, so a notice it had asked for would appear with
    // this further frame.
    pumpFrames(1);
    EXPECT_EQ(shownNotice(), "");
    chat()->setNoticeBanTime(kNow + 90);
    pumpFrames(1);
    const int left = std::stoi(javaCall("getHornBanedTime"));
    // The remaining time is counted against a running clock, so a slow run may see a few seconds
    // less than 90.
    EXPECT_GT(left, 80);
    EXPECT_LE(left, 90);
    pumpFrames(1);
    EXPECT_EQ(shownNotice().substr(0, 24), "You may not send notices");
}

TEST_F(ChatNativesTest, AHandedMailIsTakenOnlyFromALiveBuilderHandle) {
    JNIEnv* env = JniHelper::getEnv();
    auto put = [env](jlong dictionary, const char* key, const char* value) {
        jstring k = env->NewStringUTF(key);
        jstring v = env->NewStringUTF(value);
        Java_org_fernwick_hvr_Net_nativeAddStringToCCDictionary(env, nullptr, dictionary, k, v);
        // These references are made from native code that does not return to Java in between, so
        // they would pile up if they were not deleted by hand.
        env->DeleteLocalRef(k);
        env->DeleteLocalRef(v);
    };
    struct Case {
        const char* reply;
        const char* flags;  // reply, share, like, donate
    };
    // The reply number is a set of four flags: 9 is 8 + 1 and sets reply and donate, 6 is 4 + 2
    // and sets share and like.
    const Case cases[] = {{"9", "1001"}, {"6", "0110"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const jlong wrapper = Java_org_fernwick_hvr_Net_nativeCCDictionary(env, nullptr);
        const jlong mail = Java_org_fernwick_hvr_Net_nativeCCDictionary(env, nullptr);
        put(mail, "uid", (std::string("m-") + c.reply).c_str());
        put(mail, "type", "2");
        put(mail, "createTime", "12");
        put(mail, "reply", c.reply);
        jstring key = env->NewStringUTF("mailInfo");
        Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCDictionary(env, nullptr, wrapper, key, mail);
        env->DeleteLocalRef(key);
        auto* kept = reinterpret_cast<Dictionary*>(static_cast<intptr_t>(wrapper));
        // The native gives up the reference the builder made. This second one keeps the dictionary
        // alive, so its count and contents can be checked afterwards: two references before the
        // hand-over, one after it.
        kept->retain();
        javaCall("transportMailInfo", {std::to_string(wrapper)});
        pumpFrames(1);
        EXPECT_EQ(kept->getReferenceCount(), 1u) << "released once";
        auto* info = HVRDictReader::findDict(kept, "mailInfo");
        ASSERT_NE(info, nullptr);
        // Java gives seconds and the game keeps milliseconds, so 12 becomes 12000.
        EXPECT_EQ(HVRDictReader::getString(info, "createTime"), "12000");
        const std::string flags = HVRDictReader::getString(info, "reply") + HVRDictReader::getString(info, "share") +
                                  HVRDictReader::getString(info, "like") + HVRDictReader::getString(info, "donate");
        EXPECT_EQ(flags, c.flags);
        EXPECT_NE(data()->mails.find(std::string("m-") + c.reply), data()->mails.end());
        // The same handle again, 0 and an address no builder made: nothing.
        for (const std::string& handle : {std::to_string(wrapper), std::string("0"), std::string("4096")})
            javaCall("transportMailInfo", {handle});
        pumpFrames(1);
        // A second release would have taken the last reference and destroyed the dictionary under
        // the test.
        EXPECT_EQ(kept->getReferenceCount(), 1u);
        kept->release();
    }
    // An array handle is no mail; Java still owns it.
    const jlong array = Java_org_fernwick_hvr_Net_nativeCCArray(env, nullptr);
    javaCall("transportMailInfo", {std::to_string(array)});
    pumpFrames(1);
    // The refused array keeps its single reference, which the test then releases in Java's place.
    EXPECT_EQ(reinterpret_cast<Ref*>(static_cast<intptr_t>(array))->getReferenceCount(), 1u);
    reinterpret_cast<Ref*>(static_cast<intptr_t>(array))->release();
}

TEST_F(ChatNativesTest, TheMailListHandOverConvertsAndLeaves) {
    // The mail push's element is the record it parsed.
    HVRMailInfo* record = HVRMailInfo::create();
    record->parse(message({{"uid", "m3"}, {"fromUid", "u7"}, {"type", "7"}, {"createTime", "5000"}, {"reply", "1"}}));
    // Times go to Java in whole seconds, rounded down: 999 becomes 0, 12345 becomes 12 and 5000
    // becomes 5. A missing mbLevel reads as -1, and the text "x" keeps its place as "(none)".
    Array* list = arrayOf({message({{"uid", "m1"}, {"fromUser", "u9"}, {"type", "2"}, {"createTime", "999"}, {"reply", "3"}}),
                           message({{"uid", "m2"}, {"createTime", "12345"}, {"mbLevel", "7"}}), String::create("x"), record});
    const int key = mails()->getCurNotifyMailDataIndex();
    mails()->mailDataArrays[key] = list;
    // The array is stored in both places: the snapshot answers Java, and mailDataArrays is the
    // main thread's own entry, which a later frame removes once Java has taken the copy.
    ChatServiceSnapshot::shared().publish(ChatServiceSnapshot::Store::kMails, key, list);
    // uid|from|type|createTime|reply|mbLevel
    EXPECT_EQ(javaCall("getMailDataArray", {std::to_string(key)}), "m1|u9|2|0|3|-1;m2||0|12|0|7;(none);m3|u7|7|5|1|-1");
    pumpFrames(1);
    EXPECT_EQ(mails()->mailDataArrays.count(key), 0u);
    EXPECT_EQ(javaCall("getMailDataArray", {std::to_string(key)}), "(null)");
    EXPECT_EQ(javaCall("getMailDataArray", {"-1"}), "(null)");
    // Required texts and numbers: nothing is asked of the main thread without them.
    javaCall("deleteMutiMail", {"", ""});
    javaCall("getChatRoomMsgRecord", {"room", "5", "0"});
    javaCall("createChatRoom", {"", "u1|u2", "", "hi"});
    EXPECT_EQ(queuedForMain(), 0u);
}

}  // namespace
