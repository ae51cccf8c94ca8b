// The monster siege pop-up and its rewards through the real Java client, loopback TCP and the
// development server: the view chosen, the countdowns, the kill rows, the start, the phase
// rebuilds, the spinner on every outcome and the reward tables.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "alliancerally/SiegeFixture.h"
#include "command/NetResult.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRAllianceActInfo.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/alliance/HVRAllianceAcRdDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using nlohmann::json;
using View = HVRAllianceAcDlg::View;

namespace {

// Opens the siege pop-up and the reward dialog against a development server with prepared replies
// and compares what they show with times set around kNow. In the pop-up tests a reply fills the
// activity record in the shared controller, the record and the world clock decide the view, and
// scheduleHandle() moves the dialog on when the test shifts the clock. The reward tests fill the
// controller's three tables by a reply or directly and read the rows of each tab. Request counts
// are taken before an action, so a repeated or surplus request shows up.
class SiegeDialogTest : public SiegeRoadTest {
protected:
    // Opens the pop-up as the activity list does and waits for its info reply.
    HVRAllianceAcDlg* open(const json& reply) {
        // The reply has to be in place before the dialog is added, since the dialog asks for its
        // info on opening. Requests already sent are counted first, so that a second opening in
        // the same test waits for its own answer.
        server.setReply("monster.siege.activity.info", reply);
        const size_t before = framesOf("monster.siege.activity.info").size();
        HVRAllianceAcDlg* siege = HVRAllianceAcDlg::create(HVRActivityEventObj::create());
        if (!siege) return nullptr;
        HVRDialogController::getInstance()->addDialog(siege, false, true);
        if (!waitFor("monster.siege.activity.info", before + 1)) {
            // Records the failure without ending the test; the null result then stops the caller
            // at its own assert.
            ADD_FAILURE() << "no info request answered";
            return nullptr;
        }
        return siege;
    }
    static std::string label(HVRAllianceAcDlg* siege, const char* name) {
        HVRLabel* shown = siege->getLabel(name);
        return shown ? shown->getString() : "<none>";
    }
    static std::vector<std::string> killRows(HVRAllianceAcDlg* siege) {
        std::vector<std::string> texts;
        // Collects the direct children that are labels, in the order they were added, and passes
        // over other nodes.
        for (Node* child : siege->getKillRows()->getChildren())
            if (auto* row = dynamic_cast<HVRLabel*>(child)) texts.push_back(row->getString());
        return texts;
    }
    // The record lives in the controller, so a reference taken before purgeData() must not be used
    // after it.
    static HVRAllianceActInfo& record() { return HVRActivityController::getInstance()->getAllianceActInfo(); }
};

TEST_F(SiegeDialogTest, ViewAndTextsFollowTheRecord) {
    struct Case {
        const char* name;
        json reply;
        View view;
        const char* member;
        std::string text;
    };
    // One case for each way the times can lie around the clock. 3,700 s are 1 h 1 min 40 s, hence
    // 01:01:40. In the fourth case the activity still runs, but its siege is over, so the reward
    // countdown in the Ready view takes the place of the start button. The last text is two keys
    // joined: 133037 without a value, then 133038 with the 30 s to the next round.
    const Case cases[] = {
        {"no activity known", json::object(), View::Ready, "m_readyTime", "105800"},
        {"ten seconds before the start", {{"activityST", msFromNow(10)}, {"activityET", msFromNow(5000)}},
         View::Ready, "m_readyTime", "105804 00:00:10"},
        {"running, no siege, 3,700 s left", {{"activityST", msFromNow(-100)}, {"activityET", msFromNow(3700)}},
         View::Start, "m_startTxt", "105805 01:01:40"},
        {"siege over, rewards in 5 s",
         {{"activityST", msFromNow(-900)}, {"activityET", msFromNow(900)}, {"siegeST", msFromNow(-600)},
          {"siegeET", msFromNow(-10)}, {"rewardTime", msFromNow(5)}, {"userState", "2"}},
         View::Ready, "m_readyTime", "133082 00:00:05"},
        {"siege running",
         {{"activityST", msFromNow(-900)}, {"activityET", msFromNow(900)}, {"siegeST", msFromNow(-60)},
          {"siegeET", msFromNow(600)}, {"nextRoundTime", msFromNow(30)}, {"round", "2"}},
         View::Detail, "m_bTxt4", "133037133038 00:00:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases leave out the fields they do not need. Without the purge, the siege times of
        // one case could stay in the record and choose the view of the next.
        HVRActivityController::purgeData();
        HVRAllianceAcDlg* siege = open(c.reply);
        ASSERT_NE(siege, nullptr);
        EXPECT_EQ(siege->getShownView(), c.view);
        EXPECT_EQ(label(siege, c.member), c.text);
        EXPECT_EQ(siege->getLoadingView(), nullptr) << "the reply ends the spinner";
        HVRDialogController::getInstance()->removeAllDialog();
        // Lets a frame pass after the removal, so the next case starts without the old dialog.
        step();
    }
}

TEST_F(SiegeDialogTest, KillsOfOneMonsterAddUpInOneRow) {
    HVRAllianceAcDlg* siege = open({{"activityST", msFromNow(-900)}, {"activityET", msFromNow(900)},
                                    {"siegeST", msFromNow(-60)}, {"siegeET", msFromNow(600)},
                                    {"x", "12"}, {"y", "34"},
                                    {"monsterInfo", json::array({{{"monsterId", "m1"}, {"count", "3"}},
                                                                 {{"count", "9"}},
                                                                 {{"monsterId", "m1"}, {"count", "4"}}})}});
    ASSERT_NE(siege, nullptr);
    ASSERT_EQ(siege->getShownView(), View::Detail);
    ASSERT_EQ(siege->getKillCountByName().size(), 1u) << "the entry without a monster id is dropped";
    // The two entries of m1 are added, 3 + 4, and the 9 without an id belongs to nobody.
    EXPECT_EQ(siege->getKillCountByName().begin()->second, 7);
    const std::vector<std::string> rows = killRows(siege);
    // One monster makes two labels here, and the second carries the sum.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "X 7");
    EXPECT_EQ(label(siege, "m_bTxt3"), "10000031 12 34");
}

TEST_F(SiegeDialogTest, StartNeedsRankFourAndAnAlliance) {
    // Running for 100 s with no siege begun: the record that shows the Start view and its battle
    // button.
    const json running = {{"activityST", msFromNow(-100)}, {"activityET", msFromNow(3700)}};
    HVRDialogController* dialogs = HVRDialogController::getInstance();

    // The rank is set before the dialog opens, and the click must end in a tip without any request
    // leaving.
    data()->playerInfo.allianceInfo.rank = 3;
    HVRAllianceAcDlg* siege = open(running);
    ASSERT_NE(siege, nullptr);
    siege->onBattleClick();
    auto* tip = dynamic_cast<HVRTipsDlg*>(dialogs->getCurrentDialog());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getMessageLabel()->getString(), "133031");
    EXPECT_TRUE(framesOf("monster.siege.start").empty());
    dialogs->removeAllDialog();
    step();

    data()->playerInfo.allianceInfo.rank = 4;
    // An empty object is a successful reply that names no place on the map, so the dialog has
    // nowhere to go and stays.
    server.setReply("monster.siege.start", json::object());
    siege = open(running);
    ASSERT_NE(siege, nullptr);
    siege->onBattleClick();
    ASSERT_TRUE(waitFor("monster.siege.start", 1));
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr) << "the reply removes the spinner";
    EXPECT_EQ(dialogs->getCurrentDialog(), siege) << "a reply without pointId leaves the dialog";
    dialogs->removeAllDialog();
    step();

    // The rank is still 4, so the missing alliance alone decides: the button changes its title,
    // and the click leads to the join dialog.
    data()->playerInfo.setAllianceId("");
    siege = open(running);
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->getButton("m_btnBattle")->getTitleForState(Control::State::NORMAL), "133006");
    siege->onBattleClick();
    EXPECT_NE(dynamic_cast<HVRJoinAllianceDlg*>(dialogs->getCurrentDialog()), nullptr);
}

TEST_F(SiegeDialogTest, EachPhaseRebuildsTheViewOnce) {
    HVRAllianceAcDlg* siege = open({{"activityST", msFromNow(5)}, {"activityET", msFromNow(20)}});
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->getShownView(), View::Ready);
    // Taken after the info reply, whose own rebuild must not be counted.
    const int builds = siege->getViewBuilds();

    // The activity starts: one rebuild, whatever the ticks after it.
    for (int second = 6; second <= 12; ++second) {
        setNow(second);
        siege->scheduleHandle(1);
        pumpFrames(30);
    }
    EXPECT_EQ(siege->getPhaseMark(), 1);
    EXPECT_EQ(siege->getViewBuilds(), builds + 1);
    EXPECT_EQ(siege->getShownView(), View::Start);

    // The activity ends: one more.
    for (int second = 21; second <= 27; ++second) {
        // Jumps from second 12 to 21 and so skips the end at 20 itself: the change of phase must
        // be noticed from a later time as well.
        setNow(second);
        siege->scheduleHandle(1);
        pumpFrames(30);
    }
    EXPECT_EQ(siege->getPhaseMark(), 5);
    EXPECT_EQ(siege->getViewBuilds(), builds + 2);
    EXPECT_EQ(siege->getShownView(), View::Ready);
}

TEST_F(SiegeDialogTest, PassedRewardTimeAsksOnceEvenWhenItsSecondIsSkipped) {
    HVRAllianceAcDlg* siege = open({{"activityST", msFromNow(-900)}, {"activityET", msFromNow(900)},
                                    {"siegeST", msFromNow(-600)}, {"siegeET", msFromNow(-10)},
                                    {"rewardTime", msFromNow(2)}});
    ASSERT_NE(siege, nullptr);
    // The opening request is already in this number, so the expected one is exactly one more.
    const size_t asked = framesOf("monster.siege.activity.info").size();
    // The tick after 1 s left comes late: the reward second itself is never seen.
    setNow(1);
    siege->scheduleHandle(1);
    // From 1 s before the reward time to 1 s after it. A check for exactly 0 s left would miss the
    // moment, and a check for any passed time would ask on each of the four ticks.
    setNow(3);
    for (int tick = 0; tick < 4; ++tick) {
        siege->scheduleHandle(1);
        pumpFrames(30);
    }
    ASSERT_TRUE(waitFor("monster.siege.activity.info", asked + 1));
    // Reaching the count is not enough. More frames and one more tick give a surplus request time
    // to go out before the exact comparison.
    pumpFrames(60);
    siege->scheduleHandle(1);
    pumpFrames(60);
    EXPECT_EQ(framesOf("monster.siege.activity.info").size(), asked + 1);
}

TEST_F(SiegeDialogTest, ErrorReplyEndsTheSpinnerAndKeepsTheRecord) {
    // Written straight into the record, which open() does not purge. The times are those of a
    // running activity.
    record().activityST = kNow - 100;
    record().activityET = kNow + 3700;
    HVRAllianceAcDlg* siege = open({{"errorCode", "E100"}});
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->getLoadingView(), nullptr);
    // A record cleared by the error would show the Ready view, as with no activity known.
    EXPECT_EQ(siege->getShownView(), View::Start) << "the view comes from the record as it was";
}

TEST_F(SiegeDialogTest, AutomaticRequestsDuringTheSiegeStopAtFive) {
    HVRAllianceAcDlg* siege = open({{"activityST", msFromNow(-900)}, {"activityET", msFromNow(900)},
                                    {"siegeST", msFromNow(-60)}, {"siegeET", msFromNow(600)},
                                    {"nextRoundTime", msFromNow(-1)}});
    ASSERT_NE(siege, nullptr);
    // Counts the request of the opening, which does not use up one of the automatic ones.
    const size_t first = framesOf("monster.siege.activity.info").size();
    // Fifteen ticks, two seconds apart, are more than the limit allows. Waiting until the traffic
    // is idle has one request answered before the next tick, so none is held back merely because
    // another is pending.
    for (int second = 2; second <= 30; second += 2) {
        setNow(second);
        siege->scheduleHandle(1);
        ASSERT_TRUE(pumpUntil(idle));
    }
    pumpFrames(3);
    EXPECT_EQ(framesOf("monster.siege.activity.info").size(), first + HVRAllianceAcDlg::kAutoRefreshes);
    EXPECT_EQ(siege->getRefreshLeft(), 0);
}

// The reward tables are kept in the controller and survive a closed dialog, so these tests can
// fill them by a reply, by a direct call or by an earlier opening.
class SiegeRewardsTest : public SiegeRoadTest {
protected:
    // Both numbers go in as text. Entries with type 7 carry a dictionary as their value and are
    // written out by hand.
    static json reward(int type, int value) { return {{"type", std::to_string(type)}, {"value", std::to_string(value)}}; }
    static json msReward() {
        // The three tables hold two, three and one entries, so a mix-up shows in the counts. Some
        // entries are incomplete on purpose: a goal with an empty reward list, a ranking without
        // the reward key and a type 7 reward whose value is plain text. The key "gole" is the
        // spelling the code reads.
        return {{"msReward",
                 {{"gole", json::array({{{"rank", "3"}, {"memberKill", "600"}, {"allianceKill", "10"},
                                         {"reward", json::array({reward(0, 1200), reward(1, 5)})}},
                                        {{"rank", "30"}, {"memberKill", "1"}, {"allianceKill", "1"},
                                         {"reward", json::array()}}})},
                  {"allianceKill", json::array({{{"rank", "0"}, {"reward", json::array({reward(0, 9)})}},
                                                {{"rank", "1"}, {"reward", json::array({reward(0, 8)})}},
                                                {{"rank", "2"}}})},
                  {"memberKill", json::array({{{"rank", "0"},
                                               {"reward", json::array({{{"type", "7"}, {"value", "5"}},
                                                                       reward(2, 1)})}}})}}}};
    }
    static std::vector<std::string> texts(Node* parent) {
        std::vector<std::string> shown;
        for (Node* child : parent->getChildren())
            if (auto* line = dynamic_cast<HVRLabel*>(child)) shown.push_back(line->getString());
        return shown;
    }
    static size_t rows(Node* parent) {
        size_t count = 0;
        // Counts the reward cells alone; the headings and texts in the same node are labels and
        // are read by texts().
        for (Node* child : parent->getChildren()) count += dynamic_cast<AllianceActivityRewardCell*>(child) ? 1 : 0;
        return count;
    }
    // Does not wait for a reply, because with stored tables no request is sent.
    HVRAllianceAcRdDlg* open() {
        HVRAllianceAcRdDlg* rewards = HVRAllianceAcRdDlg::create();
        if (rewards) HVRDialogController::getInstance()->addDialog(rewards, false, true);
        return rewards;
    }
};

TEST_F(SiegeRewardsTest, TablesComeOnceAndRepliesReplaceThem) {
    server.setReply("monster.siege.reward.info", msReward());
    HVRActivityController* activities = HVRActivityController::getInstance();
    HVRAllianceAcRdDlg* rewards = open();
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(waitFor("monster.siege.reward.info", 1));
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_EQ(activities->siegeGoalRewards.get()->count(), 2u);
    EXPECT_EQ(rewards->getShownTab(), 1);

    // A second reply replaces the tables.
    auto* again = NetResult::createWithSuccess(siegeDict(msReward()));
    // callBack() takes the whole reply with its outer "msReward" key, while setSiegeRewards() in
    // the next test takes the inner object.
    rewards->callBack(again);
    // Appending instead of replacing would give four goals.
    EXPECT_EQ(activities->siegeGoalRewards.get()->count(), 2u);
    EXPECT_EQ(activities->siegeAllianceRankRewards.get()->count(), 3u);
    EXPECT_EQ(activities->siegeMemberRankRewards.get()->count(), 1u);
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    // Opened again: the stored tables, no request.
    ASSERT_NE(open(), nullptr);
    pumpFrames(5);
    EXPECT_EQ(framesOf("monster.siege.reward.info").size(), 1u);

    // A new session starts with no tables.
    HVRActivityController::purgeData();
    // The new controller has an empty table, not a null one, so the count can be read at once.
    EXPECT_EQ(HVRActivityController::getInstance()->siegeGoalRewards.get()->count(), 0u);
}

TEST_F(SiegeRewardsTest, GoalsRankingsAndRows) {
    HVRActivityController* activities = HVRActivityController::getInstance();
    // Filled before the dialog opens, so that it finds its tables and sends nothing.
    activities->setSiegeRewards(siegeDict(msReward()["msReward"]));
    activities->getAllianceActInfo().userKill = 500;
    activities->getAllianceActInfo().allKill = 1234;
    HVRAllianceAcRdDlg* rewards = open();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(framesOf("monster.siege.reward.info").empty());

    const std::vector<std::string> goals = texts(rewards->getRewardNode());
    // The goal number is the rank plus one: rank 3 becomes 4 and is shown as IV. Rank 30 becomes
    // 31, which is past the Roman numerals and appears in digits.
    EXPECT_NE(std::find(goals.begin(), goals.end(), "133019 IV"), goals.end());
    EXPECT_NE(std::find(goals.begin(), goals.end(), "133019 31"), goals.end());
    EXPECT_NE(std::find(goals.begin(), goals.end(), "133088"), goals.end()) << "500 of 600 kills";
    // Both rows come from the first goal, which has two rewards.
    EXPECT_EQ(rows(rewards->getRewardNode()), 2u) << "the goal without rewards adds none";
    EXPECT_EQ(rewards->getTip(3)->getString().find("1,234") != std::string::npos, true);

    rewards->showRewardByTab(2);
    // The second ranking entry has a reward too, but the tab lists the rewards of the first alone.
    EXPECT_EQ(rows(rewards->getRewardNode()), 1u) << "only the first ranking entry";
    EXPECT_EQ(rewards->getTip(3)->getString(), "100+") << "rank 0 after the start";
    // Switching the tab refills the reward node; the buttons must still be attached afterwards.
    EXPECT_NE(rewards->getButtonNode()->getParent(), nullptr);

    // Tab 3: the goods reward without a "value" dictionary is no row.
    rewards->showRewardByTab(3);
    // The entry has two rewards. The type 7 one with the plain value 5 is left out, and the other
    // one makes the row.
    EXPECT_EQ(rows(rewards->getRewardNode()), 1u);
    EXPECT_EQ(rewards->getTip(3)->getString(), "5000+");
}

TEST_F(SiegeRewardsTest, GoodsRowReadsItsValueDictionary) {
    // The amount of goods is the num inside the value, 1,500, and not the value itself.
    Dictionary* goods = siegeDict({{"type", "7"}, {"value", {{"id", "200"}, {"num", "1500"}}}});
    AllianceActivityRewardCell* row = AllianceActivityRewardCell::create(goods);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNumText()->getString(), "X1,500");
    // With a plain value there is nothing to read the goods from, so create() gives null and
    // callers must check for it.
    EXPECT_EQ(AllianceActivityRewardCell::create(siegeDict({{"type", "7"}, {"value", "5"}})), nullptr);
    EXPECT_EQ(HVRAllianceAcRdDlg::goalNumber(4), "IV");
    // 30 is the last number written in Roman numerals; from 31 on it is digits.
    EXPECT_EQ(HVRAllianceAcRdDlg::goalNumber(30), "XXX");
    EXPECT_EQ(HVRAllianceAcRdDlg::goalNumber(31), "31");
    // Ten and nine are put together: X and IX.
    EXPECT_EQ(HVRAllianceAcRdDlg::goalNumber(19), "XIX");
}

}  // namespace
