/*
 * Checks how the quest controller turns server records into active quests, listed rows, a badge
 * and a recommended quest, and how a claim runs from request to answer. The tests fill the
 * controller with initQuest, which starts afresh, or updateTask, which changes what is there and
 * posts a notice. Claims go through the scripted server, while time-outs come from moving the
 * monotonic clock, so no test waits for real minutes.
 */
#include <gtest/gtest.h>

#include "controller/HVRNetController.h"
#include "controller/HVRRewardController.h"
#include "quests/QuestsFixture.h"

using json = nlohmann::json;

namespace {

class QuestControllerTest : public QuestsFixture {};

// Five listed quests of list orders 1..5 in the states given.
json listedQuests(const std::vector<int>& states) {
    // States go in as text, and the position gives the id: the second state belongs to q2.
    json list = json::array();
    for (size_t i = 0; i < states.size(); ++i)
        list.push_back({{"id", "q" + std::to_string(i + 1)}, {"state", std::to_string(states[i])}});
    return list;
}

// Five quests give three rows, and the badge counts the completed ones among those rows plus a
// completed main quest. With q2 and q4 completed the rows are q1, q2 and q3, so q4 falls outside
// and the badge is 1. The same case shows that a completed quest does not simply move to the top,
// as q1 still leads.
TEST_F(QuestControllerTest, ListedQuestsAndTheBadgeFollowTheNeighbourExchange) {
    struct Case {
        const char* name;
        std::vector<int> states;
        const char* mainState;  // null: no main quest
        std::vector<std::string> rows;
        int badge;
    } cases[] = {
        {"only the fifth completed", {0, 0, 0, 0, 1}, nullptr, {"q5", "q1", "q2"}, 1},
        {"second and fourth completed", {0, 1, 0, 1, 0}, nullptr, {"q1", "q2", "q3"}, 1},
        {"a completed main quest adds one", {0, 0, 0, 0, 1}, "1", {"q5", "q1", "q2"}, 2},
        {"a main quest in progress adds none", {0, 0, 0, 0, 1}, "0", {"q5", "q1", "q2"}, 1},
        {"no quests", {}, nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json list = listedQuests(c.states);
        if (c.mainState) list.push_back({{"id", "m1"}, {"state", c.mainState}});
        // Each case starts from scratch here, so quests of the case before cannot fill the rows.
        quests()->initQuest(records(list));
        EXPECT_EQ(ids(quests()->getListQuests()), c.rows);
        EXPECT_EQ(quests()->getCompleteQuestNum(), c.badge);
        for (HVRQuestInfo* row : quests()->getListQuests()) EXPECT_NE(row->type, 1) << "the main quest is no row";
    }
}

TEST_F(QuestControllerTest, RecommendedQuestTakesTheLowestOrderThenTheSmallerIdAndCompletedOnlyWhenAsked) {
    // m3 comes before m2 in the list, so picking m2 cannot be a matter of arrival.
    quests()->initQuest(records({{{"id", "m1"}, {"state", "0"}}, {{"id", "m3"}, {"state", "0"}},
                                 {{"id", "m2"}, {"state", "0"}}, {{"id", "unknown"}, {"state", "0"}}}));
    ASSERT_NE(quests()->getRecommendQuest(false), nullptr);
    EXPECT_EQ(quests()->getRecommendQuest(false)->itemId, "m2") << "equal orders: the smaller id text";
    EXPECT_EQ(quests()->getActiveQuests().size(), 3u) << "an unknown id is skipped";

    // With m2 and m3 completed, false leaves just m1 to choose from, while true brings the lower
    // order of m2 back into play.
    quests()->updateTask(records({{{"id", "m2"}, {"state", "1"}}, {{"id", "m3"}, {"state", "1"}}}));
    EXPECT_EQ(quests()->getRecommendQuest(false)->itemId, "m1");
    EXPECT_EQ(quests()->getRecommendQuest(true)->itemId, "m2");

    // A second initQuest rebuilds from scratch.
    quests()->initQuest(records({{{"id", "q1"}, {"state", "0"}}}));
    // Null although completed quests were allowed: q1 is not a main quest, and the earlier main
    // quests are gone.
    EXPECT_EQ(quests()->getRecommendQuest(true), nullptr);
    EXPECT_EQ(quests()->getActiveQuests().size(), 1u);
    quests()->initQuest(nullptr);
    EXPECT_TRUE(quests()->getActiveQuests().empty());
}

TEST_F(QuestControllerTest, UpdatesStopAtANullAndPostTheirChange) {
    // Observed before initQuest, so the count of 1 further down also shows that initQuest(nullptr)
    // posts nothing.
    posts.observe(notice::kQuestStateUpdate);
    quests()->initQuest(nullptr);
    engine::Array* list = records({{{"id", "q1"}, {"state", "1"}}});
    list->addObject(engine::String::create("junk"));
    list->addObject(record({{"id", "q2"}, {"state", "0"}}));
    quests()->updateTask(list);
    EXPECT_NE(quests()->getActiveQuest("q1"), nullptr);
    EXPECT_EQ(quests()->getActiveQuest("q2"), nullptr) << "the list ends at its first non-record";
    EXPECT_EQ(posts.count(notice::kQuestStateUpdate), 1);
    quests()->updateTask(nullptr);
    EXPECT_EQ(posts.count(notice::kQuestStateUpdate), 1) << "no list, no post";
}

TEST_F(QuestControllerTest, ClaimSendsTheIdAndItsFlagEndsOnTheReplyTheErrorOrTheTimeOut) {
    quests()->initQuest(records({{{"id", "q1"}, {"state", "1"}}, {{"id", "q2"}, {"state", "1"}}}));
    posts.observe(notice::kQuestStateUpdate);

    server.setReply("task.reward.get", {{"reward", json::array()}, {"task", {{"id", "q3"}, {"state", "0"}}}});
    // The flag is up from the call until the answer is handled, which bars a second claim in
    // between. On success the claimed quest leaves, and the record under "task" takes its place
    // among the active ones.
    quests()->getReward("q1");
    EXPECT_TRUE(quests()->isGettingReward());
    ASSERT_TRUE(waitFor("task.reward.get", 1));
    EXPECT_EQ(sentParams("task.reward.get").back(), json({{"id", "q1"}}));
    EXPECT_FALSE(quests()->isGettingReward());
    EXPECT_EQ(quests()->getActiveQuest("q1"), nullptr);
    EXPECT_NE(quests()->getActiveQuest("q3"), nullptr) << "the next quest joins";

    // A reply without "task" updates nothing.
    server.setReply("task.reward.get", {{"reward", json::array()}});
    // q2 and q3 are active here, so exactly one quest must be left.
    const size_t before = quests()->getActiveQuests().size();
    quests()->getReward("q2");
    ASSERT_TRUE(waitFor("task.reward.get", 2));
    EXPECT_EQ(quests()->getActiveQuests().size(), before - 1);

    server.setReply("task.reward.get", {{"errorCode", "E100001"}});
    // A refused claim lowers the flag but keeps the quest, so it can be claimed again.
    quests()->getReward("q3");
    ASSERT_TRUE(waitFor("task.reward.get", 3));
    EXPECT_FALSE(quests()->isGettingReward());
    EXPECT_EQ(shownNotice(), "Something went wrong");
    EXPECT_NE(quests()->getActiveQuest("q3"), nullptr);
    closeNotices();

    // Silence: the claim stays in progress past 5 s and ends at the command's time-out.
    server.setSilent("task.reward.get", true);
    quests()->getReward("q3");
    // This waits for the server to receive the claim, not for an answer, since a silent server
    // gives none.
    ASSERT_TRUE(server.waitForReceived("task.reward.get", 5000));
    pumpFrames(3);
    HVRClock::advanceMonotonic(6);
    pumpFrames(3);
    EXPECT_TRUE(quests()->isGettingReward()) << "no second claim after 5 s";
    // Together with the 6 seconds before, 67 have passed since the claim. Settling and pumping
    // afterwards let the command notice its time-out and lower the flag.
    HVRClock::advanceMonotonic(61);
    settleReplies();
    pumpFrames(3);
    EXPECT_FALSE(quests()->isGettingReward());
    // The silence belongs to the server, so it is lifted again for whatever uses this command
    // next.
    server.setSilent("task.reward.get", false);
}

TEST_F(QuestControllerTest, GoActionLeavesTheWorldAndOnlyBuildAndUpgradeLeadAnywhere) {
    quests()->initQuest(records({{{"id", "q1"}, {"state", "0"}}}));
    HVRQuestInfo* quest = quests()->getActiveQuest("q1");
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quests()->goToQuestTarget(nullptr));
    // The held quest is changed in place, which tries several go types without a database entry
    // for each.
    quest->gotype = 3;
    EXPECT_FALSE(quests()->goToQuestTarget(quest)) << "other go types lead nowhere";
    quest->gotype = 1;
    quest->go = 2005;
    EXPECT_FALSE(quests()->goToQuestTarget(quest)) << "no city shown";
    // The target is remembered even though the call returned false, so a false result does not
    // mean that nothing changed.
    EXPECT_EQ(quests()->lastTargetQuest(), "q1");
}

TEST_F(QuestControllerTest, CategoryNamesAndIcons) {
    const std::pair<int, const char*> names[] = {{0, "107501"}, {1, "107517"}, {2, "107504"}, {3, "107502"},
                                                 {4, "107506"}, {5, "107505"}, {6, "107503"}, {7, ""}, {-1, ""}};
    // 0 to 6 have a name; numbers on either side give an empty key and not a neighbour's name.
    for (const auto& [type, key] : names) EXPECT_EQ(HVRTaskController::getTypeName(type), key) << type;
    EXPECT_EQ(HVRTaskController::getTypeIcon(4), "quest_icon_4.png");
}

TEST_F(QuestControllerTest, PraiseQuestsCountOnlyWhileInProgress) {
    // The tables must be in place before initQuest, which skips ids it cannot find. All three
    // quests have type 2, so the different result for 2100101, in progress like 2900101, comes
    // from its id.
    loadLocalTables(nullptr,
                    "<Database><Group name=\"quest\"><ItemSpec id=\"2900101\" type=\"2\"/>"
                    "<ItemSpec id=\"2900102\" type=\"2\"/><ItemSpec id=\"2100101\" type=\"2\"/></Group></Database>");
    quests()->initQuest(records({{{"id", "2900101"}, {"state", "0"}}, {{"id", "2900102"}, {"state", "1"}},
                                 {{"id", "2100101"}, {"state", "0"}}}));
    EXPECT_TRUE(quests()->onCheckSpeTask("2900101"));
    EXPECT_FALSE(quests()->onCheckSpeTask("2900102"));
    EXPECT_FALSE(quests()->onCheckSpeTask("2100101"));
}

}  // namespace
