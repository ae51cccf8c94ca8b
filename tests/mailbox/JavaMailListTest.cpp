#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRGCMRdController.h"
#include "mailbox/MailBoxFixture.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class JavaMailListTest : public MailBoxFixture {
protected:
    static std::map<std::string, std::string> pairsOf(const Dictionary* pairs) {
        std::map<std::string, std::string> out;
        if (!pairs) return out;
        for (const std::string& key : pairs->allKeys()) out[key] = HVRDictReader::getString(pairs, key);
        return out;
    }
};

// The "trap" text of an explore report: the pairs between the outer braces, each of exactly two
// parts with a key; anything else gives no pair.
TEST_F(JavaMailListTest, TrapTextsGiveOnlyWellFormedPairs) {
    using Pairs = std::map<std::string, std::string>;
    struct Case {
        const char* trap;
        Pairs pairs;
    };
    for (const Case& c : {Case{"{a|1,b|2,c}", {{"a", "1"}, {"b", "2"}}}, Case{"a|1,b|2", {}},
                          Case{"{a|1|x,b}", {}}, Case{"{|1,b|2}", {{"b", "2"}}}, Case{"}a|1{", {}},
                          Case{"{x{a|1}}", {{"x{a", "1}"}}}, Case{"", {}}, Case{"{,,}", {}}}) {
        SCOPED_TRACE(c.trap);
        EXPECT_EQ(pairsOf(HVRMailController::parseTrapText(c.trap)), c.pairs);
    }
    // Handed over with its detail, the explore report holds the pairs of the trap text sent beside
    // the detail as its trap; the detail's own "trap" is replaced, also when it has none.
    struct Handed {
        const char* uid;
        json trap;        ///< the handed-over dictionary's "trap"; null: none
        json detailTrap;  ///< the detail's own "trap"; null: none
        Pairs pairs;
    };
    for (const Handed& h : {Handed{"e14", "{a|1,b|2,c}", nullptr, {{"a", "1"}, {"b", "2"}}},
                            Handed{"e14-beside", "x{p|7,q,w|9}y", "{a|1}", {{"p", "7"}, {"w", "9"}}},
                            Handed{"e14-none", nullptr, "{a|1}", {}}}) {
        SCOPED_TRACE(h.uid);
        json explore = mailOf(h.uid, 14, 1);
        if (!h.trap.is_null()) explore["trap"] = h.trap;
        explore["detail"] = {{"point", "42"}};
        if (!h.detailTrap.is_null()) explore["detail"]["trap"] = h.detailTrap;
        mails()->addMailFromAndroidToList(message(explore), true);
        ASSERT_NE(mail(h.uid), nullptr);
        EXPECT_TRUE(mail(h.uid)->isDetailLoaded);
        EXPECT_EQ(pairsOf(mail(h.uid)->trap.get()), h.pairs);
    }
}

// A handed-over mail is held without counters or posts; a knight's battle report is dropped; an
// announcement's version is its sender's uid; a battle report's contents come from "attualContent".
TEST_F(JavaMailListTest, HandedOverMailsAreHeldAsTheirKindWithoutCounters) {
    json knight = mailOf("k4", 4, 0);
    knight["battleType"] = "6";
    knight["knight"] = {{"lv", "1"}};
    json announcement = mailOf("n16", 16, 0);
    announcement["fromUid"] = "v-7";
    json battle = mailOf("b4", 4, 0);
    battle["attualContent"] = {{"atkName", "Nia"}};
    forgetPosts();
    for (const json& handed : {knight, announcement, battle}) mails()->addMailFromAndroidToList(message(handed), false);
    EXPECT_EQ(mail("k4"), nullptr);
    ASSERT_NE(mail("n16"), nullptr);
    EXPECT_EQ(mail("n16")->version, "v-7");
    EXPECT_FALSE(mail("n16")->isDetailLoaded);
    ASSERT_NE(mail("b4"), nullptr);
    EXPECT_EQ(counts().saveR, 0);
    EXPECT_EQ(counts().fightR, 0);
    EXPECT_EQ(posts.count(notice::kMailListChange), 0);
    // Bad values: no dictionary, no uid.
    mails()->addMailFromAndroidToList(nullptr, true);
    mails()->addMailFromAndroidToList(message(json{{"type", "11"}}), true);
    EXPECT_EQ(data()->mails.size(), 2u);
}

// A deletion in the Java list: conversations and folders by "chatMail.delete", the others by
// "mail.delete"; the resource-help report alone under the new layout. The mail leaves the map.
TEST_F(JavaMailListTest, DeletionsGoByTheirKindAndLeaveTheMap) {
    struct Case {
        int isSystem;
        int type;
        const char* uid;
        const char* fromUid;
        bool newUI;
        const char* cmd;
        json params;
    };
    const std::vector<Case> cases = {
        {1, 21, "r", "", false, "chatMail.delete", {{"type", 21}}},
        {1, 21, "r", "", true, "mail.delete", {{"uids", "r"}, {"num", 1}}},
        {0, 1, "m", "u7", false, "chatMail.delete", {{"fromUser", "u7"}}},
        {0, 35, "room", "", false, "mail.delete", {{"uids", "room"}, {"num", 1}}},
        {1, 5, "g", "", true, "chatMail.delete", {{"type", 5}}},
        {1, 11, "s", "", false, "mail.delete", {{"uids", "s"}, {"num", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " type " + std::to_string(c.type));
        held(mailOf(c.uid, c.type, 1));
        counts().sysT = 4;
        mails()->setIsNewMailUIEnable(c.newUI);
        const size_t before = framesOf(c.cmd).size();
        mails()->deleteMailFromAndroid(c.isSystem, c.type, c.uid, c.fromUid);
        EXPECT_EQ(mail(c.uid), nullptr);
        EXPECT_EQ(counts().sysT, 4) << "counters kept";
        ASSERT_TRUE(waitFor(c.cmd, before + 1));
        EXPECT_EQ(lastSent(c.cmd), c.params);
    }
}

// The selection of the Java list: deleted by "mail.delete.batch" and gone; collected by
// "mail.reward.batch" and marked read and collected.
TEST_F(JavaMailListTest, SelectionsAreSentAsTheyStand) {
    for (const char* uid : {"a", "b", "c"}) held(mailOf(uid, 11, 0));
    mails()->deleteMailBySelectFromAndroid("a,b,x", "11,11,11");
    EXPECT_EQ(mail("a"), nullptr);
    EXPECT_EQ(mail("b"), nullptr);
    ASSERT_TRUE(waitFor("mail.delete.batch", 1));
    EXPECT_EQ(lastSent("mail.delete.batch"), (json{{"uids", "a,b,x"}, {"types", "11,11,11"}}));
    mails()->setIsNewMailListEnable(true);
    mails()->getMailRewardBySelectFromAndroid("c,x", "11,11");
    EXPECT_EQ(mail("c")->rewardStatus, 1);
    EXPECT_EQ(mail("c")->status, 1);
    ASSERT_TRUE(waitFor("mail.reward.batch", 1));
    EXPECT_EQ(lastSent("mail.reward.batch"), (json{{"uids", "c,x"}, {"types", "11,11"}}));
}

// A conversation row with the Java chat switched on hands its messages over in batches of 20
// under consecutive indexes.
TEST_F(JavaMailListTest, AConversationRowHandsItsMessagesToJavaInBatches) {
    data()->nativeMailSwitch = 1;
    HVRMailInfo* conversation = held(conversationOf("c1", 0, 45, 0));
    ASSERT_NE(conversation, nullptr);
    ASSERT_EQ(conversation->dialogs->count(), 45u);
    takeHostCalls();
    ChatServiceTarvel::m_curSendMailIndex = 7;
    HVRMailCell::create(conversation, nullptr)->showReadPopUp();
    std::vector<size_t> sizes;
    std::vector<int> keys;
    for (const auto& [key, list] : mails()->pendingMailMsgs) {
        keys.push_back(key);
        sizes.push_back(list->count());
    }
    EXPECT_EQ(keys, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 5}));
    const std::vector<std::string> calls = callsOf(takeHostCalls(), "notifyMessageIndex");
    ASSERT_EQ(calls.size(), 3u);
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].rfind("notifyMessageIndex|" + std::to_string(7 + i) + "|", 0), 0u) << calls[i];
    EXPECT_EQ(ChatServiceTarvel::m_curSendMailIndex, 10);
    EXPECT_EQ(mails()->getOldOpenMailInfo(), conversation);
}

// Back from the Java list: the kept conversation leaves and the lists redraw, unless the Java list
// shows the mails; pending rewards fly once and are emptied.
TEST_F(JavaMailListTest, TheReturnFromJavaClosesTheKeptConversationAndFliesPendingRewards) {
    HVRMailInfo* conversation = held(conversationOf("c1", 0, 2));
    mails()->setOldOpenMailInfo(conversation);
    mails()->setIsNewMailListEnable(true);
    forgetPosts();
    mails()->updateMailList();
    EXPECT_EQ(mails()->getOldOpenMailInfo(), conversation);
    EXPECT_EQ(posts.count(notice::kMailListChange), 0);
    mails()->setIsNewMailListEnable(false);
    mails()->updateMailList();
    EXPECT_EQ(mails()->getOldOpenMailInfo(), nullptr);
    EXPECT_EQ(posts.count(notice::kMailListChange), 1);
    EXPECT_EQ(posts.count(notice::kMailPersonChatChange), 1);

    mails()->pendingToolRewards->addObject(message(json{{"itemId", "200010"}, {"count", "2"}}));
    mails()->pendingResourceRewards->addObject(message(json{{"gold", "10"}}));
    const size_t flying = flyingRewards();
    mails()->flyMutiMailReward();
    EXPECT_EQ(flyingRewards(), flying + 2) << "the goods and the gold fly";
    EXPECT_EQ(data()->playerInfo.gold, 10) << "the resource reply was applied";
    EXPECT_EQ(mails()->pendingToolRewards->count(), 0u);
    EXPECT_EQ(mails()->pendingResourceRewards->count(), 0u);
    mails()->flyMutiMailReward();
    EXPECT_EQ(flyingRewards(), flying + 2) << "flown once";
}

}  // namespace
