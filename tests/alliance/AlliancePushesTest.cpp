/*
 * Feeds alliance pushes straight into the push dispatcher and checks what they change. A test
 * builds a command name and its parameters as JSON, these become an engine dictionary, and the
 * handler runs within the call, so results can be read on the next line without waiting. The
 * handlers write to the shared player record, the queues, the buildings, the tool records and the
 * manager's event map, and tell the rest of the game through posted notices, hint cards and host
 * calls. Much of the input is deliberately unreadable or meant for someone else, and must leave
 * the stored values as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCityNotifications.h"
#include "alliance/AllianceFixture.h"
#include "command/PushBase.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRToolController.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "view/guiExt/FlyHintNew.h"

using namespace engine;
using nlohmann::json;

namespace {

// The alliance pushes through the push routes of a logged-in session.
class AlliancePushesTest : public AllianceTest {
protected:
    // The base setup comes first because it prepares the player record and the observed notices.
    // The finished login is then marked, and the time check notice is added to those counted.
    void SetUp() override {
        AllianceTest::SetUp();
        data()->initFinished = true;
        posts.observe(notice::kCheckTime);
    }
    void push(const std::string& cmd, const json& params) {
        PushBase::handleResponse(dict({{"cmd", cmd}, {"params", params}}));
    }
    // Takes the newest card. An empty text stands both for no card and for a card without text, so
    // a case that expects no hint compares with "".
    static std::string helperCardText() {
        std::vector<FlyHintNew*> cards = shownHintCards<FlyHintNew>();
        return cards.empty() || !cards.back()->getContentText() ? "" : cards.back()->getContentText()->getString();
    }
};

TEST_F(AlliancePushesTest, TheCounterPushesStoreNumbersOnlyAndNeverBelowZero) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    struct Case {
        const char* cmd;
        const char* key;
        // Points into the live player record, so one loop can read and preset six different
        // counters.
        int* field;
        const char* posted;
    };
    // "push.al.contribution.cur" is listed twice because it can carry two counters, each with a
    // notice of its own.
    const Case cases[] = {
        {"push.al.sign", "allianceWageNum", &alliance.allianceWageNum, notice::kActivityDailyProgressRefresh},
        {"push.al.active", "allianceActiveRewardNum", &alliance.allianceActiveRewardNum, notice::kAllianceHelpNumChange},
        {"push.al.active.mission", "allianceActiveGroupMissionNum", &alliance.allianceActiveGroupMissionNum,
         notice::kActivityDailyProgressRefresh},
        {"push.al.contribution.num", "allianceContributionNum", &alliance.allianceContributionNum,
         notice::kActivityDailyProgressRefresh},
        {"push.al.contribution.cur", "allianceCurrentContribution", &alliance.allianceCurrentContribution,
         notice::kActivityDailyProgressRefresh},
        {"push.al.contribution.cur", "allianceContributionRewardNum", &alliance.allianceContributionRewardNum,
         notice::kAllianceHelpNumChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + c.key);
        posts.names.clear();
        // The number arrives as text and is stored as 7. The posts were cleared just before, so
        // exactly one belongs to this push.
        push(c.cmd, {{c.key, "7"}});
        EXPECT_EQ(*c.field, 7);
        EXPECT_EQ(posts.count(c.posted), 1);
        // Follows the stored 7 directly: a parser that turns an unreadable text into 0 would show
        // here.
        push(c.cmd, {{c.key, "seven"}});
        EXPECT_EQ(*c.field, 7) << "not a number";
        // A negative number is readable, so it is applied, but raised to 0.
        push(c.cmd, {{c.key, "-3"}});
        EXPECT_EQ(*c.field, 0);
        *c.field = 5;
        // Once the parameters are missing altogether and once they are a text instead of a
        // dictionary. The preset 5 differs from both 7 and 0, so any write would be seen.
        PushBase::handleResponse(dict({{"cmd", c.cmd}}));
        PushBase::handleResponse(dict({{"cmd", c.cmd}, {"params", "text"}}));
        EXPECT_EQ(*c.field, 5) << "no params";
    }
}

TEST_F(AlliancePushesTest, ANewHelpRequestCountsOnlyAnotherMembersInAnAlliance) {
    struct Case {
        bool inAlliance;
        const char* sender;
        int count;
    };
    // The count starts at 2. A request by "u2" makes it 3, the player's own leaves it at 2, and so
    // does one that arrives outside an alliance.
    const Case cases[] = {{true, "u2", 3}, {true, "u1", 2}, {false, "u2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sender) + (c.inAlliance ? " in" : " out"));
        data()->playerInfo.setAllianceId(c.inAlliance ? "a1" : "");
        data()->playerInfo.allianceHelpCount = 2;
        posts.names.clear();
        push("push.al.help.new", {{"senderId", c.sender}});
        EXPECT_EQ(data()->playerInfo.allianceHelpCount, c.count);
        // The change notice goes with a real change of the count, while the notice of a new
        // request is posted in all three cases.
        EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), c.count == 3 ? 1 : 0);
        EXPECT_EQ(posts.count(notice::kAllianceNewHelp), 1);
    }
}

TEST_F(AlliancePushesTest, HelpOnTheOwnRequestMovesTheQueueAndItsBuilding) {
    HVRFunBuildInfo& farm = putBuilding(423000, 6, 1, "b-farm");
    HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-77"}});
    // The queue names its building by the building's key as text. Through this link the push
    // reaches the farm as well.
    queue.key = std::to_string(farm.key);
    // A second queue with another uuid, there to show that the finish time moves for "q-77" alone.
    putQueue({{"qid", "2"}, {"type", "0"}, {"uuid", "q-78"}});
    // The stored time is on the game's clock, so the expected value passes through the same
    // conversion as the server's time.
    const double finish = static_cast<double>(data()->changeTime(kNow + 600));
    // The time is sent in milliseconds with 999 added: dividing by 1000 without rounding gives
    // kNow + 600 again, while rounding up would give one second more. The product is made in 64
    // bits. "reduceSec" 60 is not subtracted from the finish time, which is taken as sent.
    push("push.al.help.update", {{"queueId", "q-77"}, {"senderId", "u1"}, {"helpName", "Ann"}, {"type", "3"},
                                 {"updateTime", std::to_string((kNow + 600) * int64_t{1000} + 999)},
                                 {"random", "1"}, {"reduceSec", "60"}});
    EXPECT_EQ(helperCardText(), "Ann helped your research");
    EXPECT_DOUBLE_EQ(data()->queues.at(queue.qid).updateTime, finish);
    EXPECT_DOUBLE_EQ(data()->queues.at(1102).updateTime, 0) << "another queue";
    EXPECT_DOUBLE_EQ(data()->buildings.at(farm.key).updateTime, finish);
    // The notice carries the building's key, so that its listeners know which building to look at.
    EXPECT_EQ(posts.objectsOf(notice::kCheckTime), std::vector<std::string>({std::to_string(farm.key)}));
    EXPECT_EQ(posts.count(notice::kAllianceHelpOneNum), 1);
    EXPECT_EQ(posts.count(notice::kAllianceHelpNumChange), 1);

    // A finish time that is no number moves nothing; the notices still go.
    posts.names.clear();
    // The objects are recorded apart from the names, so both are cleared.
    posts.objects.clear();
    push("push.al.help.update", {{"queueId", "q-77"}, {"senderId", "u1"}, {"type", "3"}, {"updateTime", "soon"}});
    // An unreadable time must not become 0, which would end the queue at once. It keeps the finish
    // time of the first push.
    EXPECT_DOUBLE_EQ(data()->queues.at(queue.qid).updateTime, finish);
    EXPECT_EQ(posts.count(notice::kCheckTime), 0);
    EXPECT_EQ(posts.count(notice::kAllianceHelpOneNum), 1);
}

TEST_F(AlliancePushesTest, HelpersHintTextsFollowTheRequestType) {
    struct Case {
        const char* type;
        const char* text;
    };
    // Type 3 needs just the helper's name, type 0 also the building and level, and 6 and 11 share
    // one text. "Farm" comes from the item: row 423000 gives the name "n423000", which the texts
    // translate. Type 5 shows no card.
    const Case cases[] = {{"3", "Ann helped your research"},
                          {"0", "Ann helped build Farm to level 4"},
                          {"6", "Ann helped with Farm"},
                          {"11", "Ann helped with Farm"},
                          {"5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A card from the pass before would otherwise be read again, and the last case, which
        // expects none, would fail.
        for (FlyHintNew* card : shownHintCards<FlyHintNew>()) card->removeFromParent();
        push("push.al.help.update",
             {{"senderId", "u1"}, {"helpName", "Ann"}, {"type", c.type}, {"level", "4"}, {"itemId", "423000"}});
        EXPECT_EQ(helperCardText(), c.text);
    }
}

TEST_F(AlliancePushesTest, HelpingAnotherMembersFullRequestLowersTheCountNotBelowZero) {
    struct Case {
        int before;
        const char* now;
        const char* max;
        int after;
    };
    // A request is full when nowCount reaches or passes maxCount, so 5/5 and 6/5 lower the count
    // from 2 to 1 and 4/5 does not. A count of 0 stays 0, and an unreadable "x" does not count as
    // full.
    const Case cases[] = {{2, "5", "5", 1}, {0, "5", "5", 0}, {2, "4", "5", 2}, {2, "6", "5", 1}, {2, "x", "5", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " " + c.now + "/" + c.max);
        data()->playerInfo.allianceHelpCount = c.before;
        push("push.al.help.update", {{"senderId", "u2"}, {"nowCount", c.now}, {"maxCount", c.max}});
        EXPECT_EQ(data()->playerInfo.allianceHelpCount, c.after);
    }
}

TEST_F(AlliancePushesTest, JoiningTakesTheAllianceAndTellsTheChat) {
    // The base fixture puts the player in "a1", so both the id and the record are emptied to make
    // the join visible.
    data()->playerInfo.setAllianceId("");
    data()->playerInfo.allianceInfo.reset();
    // The key is there but holds a text. The join must then be dropped as a whole, without a
    // notice.
    push("push.al.join", {{"alliance", "not a dictionary"}});
    EXPECT_FALSE(data()->playerInfo.isInAlliance()) << "nothing unreadable applies";
    EXPECT_TRUE(notices.asked.empty());

    // The alliance and the player's sign-in data come in two separate dictionaries of one push,
    // and both are applied.
    push("push.al.join", {{"alliance", {{"uid", "a7"}, {"alliancename", "Wolves"}, {"abbr", "WLF"}, {"rank", "2"}}},
                          {"userforal", {{"thismonthsigndays", "1,2"}, {"currentday", "3"}, {"alsignrewardlog", "r"}}}});
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "a7");
    EXPECT_EQ(data()->playerInfo.allianceInfo.name, "Wolves");
    EXPECT_EQ(askedNotices(), std::vector<std::string>({"showAllianceConfirm Welcome to Wolves"}));
    EXPECT_EQ(notices.asked[0].okTitle, "OK");
    EXPECT_EQ(data()->playerInfo.thismonthsigndays, "1,2");
    EXPECT_EQ(data()->playerInfo.currentday, 3);
    EXPECT_EQ(data()->playerInfo.alsignrewardlog, "r");
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_TRUE(callsOf(calls, "facebookPostMethod").empty()) << "not logged in to the social network: no post";
    const std::vector<std::string> told = callsOf(calls, "setPlayerAllianceInfo");
    ASSERT_FALSE(told.empty());
    // Compares the beginning of the call, up to the rank. What follows the rank is left open.
    EXPECT_EQ(told.back().rfind("setPlayerAllianceInfo|WLF|a7|2|", 0), 0u) << told.back();
}

// Leaving and dismissal both reset the alliance without an analytics event, then tell the player.
TEST_F(AlliancePushesTest, LeavingAndDismissalResetTheAllianceThenShowTheirNotice) {
    struct Case {
        const char* cmd;
        const char* text;
    };
    const Case cases[] = {{"push.al.leave", "You left the alliance"}, {"push.al.dismiss", "The alliance was dissolved"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        // The asked notices add up over the passes, so they are cleared for the exact comparison
        // at the end.
        notices.asked.clear();
        data()->playerInfo.setAllianceId("a1");
        data()->playerInfo.allianceInfo.uid = "a1";
        HVRAllianceManager::getInstance()->putEvent(dict({{"ct", "1700000000"}, {"t", 1}}));
        UserDefault::getInstance()->setStringForKey("alliance_member_btn_status", "1,1");
        // The manager counts the leaves over its lifetime, so the growth by one is checked: each
        // push must run the leave exactly once.
        const int leavesBefore = manager()->getLeaveCount();
        push(c.cmd, json::object());
        EXPECT_EQ(manager()->getLeaveCount(), leavesBefore + 1);
        EXPECT_FALSE(data()->playerInfo.isInAlliance());
        EXPECT_TRUE(data()->playerInfo.allianceInfo.uid.empty());
        EXPECT_TRUE(manager()->getEvents().empty());
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("alliance_member_btn_status", "x"), "");
        EXPECT_EQ(askedNotices(), std::vector<std::string>({std::string("showConfirmCloseAllView ") + c.text}));
    }
}

TEST_F(AlliancePushesTest, LeadershipAndRankPushesSetTheAllianceRecordsRank) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    // A transfer to "u2" stores the new leader and leaves the player's rank at 3, while one to
    // "u1" in the next push raises it to 5 without a rank in the message.
    push("push.al.leader.trans", {{"alliance", {{"learderName", "Bob"}, {"learderUid", "u2"}, {"curMember", "12"}}}});
    EXPECT_EQ(alliance.leaderName, "Bob");
    EXPECT_EQ(alliance.leaderUid, "u2");
    EXPECT_EQ(alliance.curMember, 12);
    EXPECT_EQ(alliance.rank, 3) << "another leader";
    // Carries no name, so Bob's stays, and an unreadable picture version does not stop the
    // leader's uid from being applied.
    push("push.al.leader.trans", {{"alliance", {{"learderUid", "u1"}, {"learderPicVer", "x"}}}});
    EXPECT_EQ(alliance.rank, 5);
    EXPECT_EQ(alliance.leaderName, "Bob") << "absent keys stay";

    struct Case {
        json rank;
        int after;
    };
    // The cases run in order on one record: the rank goes from 5 to 4, the next four are refused
    // and leave 4, and "1" is taken at last. A dictionary in place of a number is refused like the
    // unreadable text.
    const Case cases[] = {{"4", 4}, {"nine", 4}, {"9", 4}, {"0", 4}, {json::object(), 4}, {"1", 1}};
    for (const Case& c : cases) {
        push("player.rank", {{"rank", c.rank}});
        EXPECT_EQ(alliance.rank, c.after) << c.rank.dump();
    }
}

TEST_F(AlliancePushesTest, TheShopPushChangesOnlyTheOwnAlliancesKnownGoods) {
    HVRToolController* tools = HVRToolController::getInstance();
    // Asked for before the pushes, so that 200001 is known goods. The database has no row for
    // 200099.
    tools->getToolInfoById(200001);
    struct Case {
        const char* alliance;
        const char* goods;
        int stock;
        int points;
    };
    // The accepted push comes last because nothing resets stock and points between passes. For
    // unknown goods the points stay 0 as well: the push is refused whole and not just its stock.
    const Case cases[] = {{"a9", "200001", 0, 0}, {"a1", "200099", 0, 0}, {"a1", "200001", 4, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alliance) + " " + c.goods);
        push("al.shop.update", {{"allianceId", c.alliance}, {"goodsId", c.goods}, {"num", "4"}, {"alliancePoint", "30"}});
        EXPECT_EQ(tools->getToolInfoById(200001)->counter1, c.stock) << "the shop's stock";
        EXPECT_EQ(data()->playerInfo.alliancePoint, c.points);
    }
    // Asks whether the record exists instead of fetching it, so that the question itself cannot
    // create one.
    EXPECT_FALSE(tools->hasToolInfo(200099)) << "no empty record";
    // The value replaces the old one: 30 becomes 45, not 75.
    push("al.point.push", {{"alliancePoint", "45"}});
    EXPECT_EQ(data()->playerInfo.alliancePoint, 45);
    push("al.point.push", {{"alliancePoint", "lots"}});
    EXPECT_EQ(data()->playerInfo.alliancePoint, 45);
}

TEST_F(AlliancePushesTest, OneEventPushedTwiceKeepsOneRecord) {
    // Events such as the announcement may already be in the map, so the growth is compared.
    const size_t before = manager()->getEvents().size();
    push("push.al.event", {{"ct", "1700000123"}, {"t", "2"}, {"p", json::array({"Ann"})}});
    HVRAllianceEventInfo* first = manager()->getEvents().at("1700000123").get();
    push("push.al.event", {{"ct", "1700000123"}, {"t", "3"}, {"p", json::array({"Ann"})}});
    EXPECT_EQ(manager()->getEvents().size(), before + 1);
    // The second push fills the same object with type 3 in place of 2, so a view that holds the
    // event keeps a valid pointer.
    EXPECT_EQ(manager()->getEvents().at("1700000123").get(), first);
    EXPECT_EQ(first->type, 3) << "parsed again";
    // Repeated events are posted too, since their content may have changed.
    EXPECT_EQ(posts.count(notice::kAddAllianceEvent), 2);
    push("push.al.event", {{"t", "3"}});
    EXPECT_EQ(manager()->getEvents().size(), before + 1) << "no key, no event";
}

}  // namespace
