/*
 * Drives the explore mission dialog, its rows and its reward list with the fixture's missions and
 * checks what they show and which commands end up in the queue. The tests fill the task controller
 * first, because crew, tasks, price and countdown come from it. They then build a row by itself or
 * open the whole dialog, and call the button handlers directly. Start, claim and renewal share one
 * command name and differ in their parameters. Queued commands outlive a loop pass, so the loops
 * that count them drop the network controller first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "rescue/RescueFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/rescue/ExploreCell.h"
#include "view/dialog/rescue/ExploreQuestDetailCell.h"
#include "view/dialog/rescue/ExploreQuestDetailView.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;
using nlohmann::json;

namespace {

class ExploreQuestDlgTest : public RescueTest {
protected:
    // The task list of the controller: one task a mission id, with its state.
    static void putTasks(const std::vector<std::pair<std::string, int>>& list) {
        json tasksJson = json::array();
        // The tasks keep the order of the list, and ids are not merged: m-crew in state 0 and
        // again in state 1 stay two tasks and make two rows.
        for (const auto& task : list) tasksJson.push_back({{"taskId", task.first}, {"state", std::to_string(task.second)}});
        tasks()->setTaskItems(array(tasksJson));
    }
    // Returns null when creation fails, so a test asserts on the result before using it. The step
    // lets the engine run with the dialog in place before its table is asked for cells.
    HVRExploreQuestDlg* openDialog() {
        HVRExploreQuestDlg* dialog = HVRExploreQuestDlg::create();
        if (dialog) dialogs()->addDialogInView(dialog, true, false, false);
        step();
        return dialog;
    }
    static Dictionary* missions() { return HVRRescuePictures::group("rescue_mission"); }
    static float rowHeight(HVRExploreQuestDlg* dialog, ssize_t index) {
        return dialog->tableCellSizeForIndex(dialog->getTable(), index).height;
    }
    // A tap on the row at the index, as the table reports it.
    static void touchRow(HVRExploreQuestDlg* dialog, ssize_t index) {
        // A bare cell that carries nothing but the index: the dialog has to find the row by its
        // position and must not expect an ExploreCell here.
        TableViewCell* cell = TableViewCell::create();
        cell->setIdx(index);
        dialog->tableCellTouched(dialog->getTable(), cell);
    }
};

// The crew is compared person by person, not by number. m-crew needs 3 and 7: with 3 and 5 rescued
// the counts agree but 7 is lacking, so the start is refused; with 3, 5 and 7 the extra person
// does no harm.
TEST_F(ExploreQuestDlgTest, AMissionStartsOnlyWithEveryCrewMemberRescued) {
    struct Case {
        const char* rescued;
        const char* mission;
        bool canStart;
    };
    const Case cases[] = {
        {"7,3", "m-crew", true},   // the crew in another order
        {"3", "m-crew", false},    // fewer rescued than the crew
        {"3,5", "m-crew", false},  // as many, one of them another
        {"3,5,7", "m-crew", true},
        {"", "m-none", true},      // an empty crew
        {"", "m-missing", true},   // no definition: no crew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mission) + " with " + c.rescued);
        tasks()->setSavedHeros(c.rescued);
        // Hints and queued commands last beyond a pass: the hint of a refused case would still be
        // there when the next case expects none, and an older command would spoil the count of
        // one.
        removeHintCards();
        HVRNetController::purgeShared();
        ExploreCell* row = ExploreCell::create(dict({{"taskId", c.mission}, {"state", "0"}}), missions(), 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->canStart(), c.canStart);
        // The handler runs whatever canStart says, so the refusal has to come from the handler
        // itself: it shows the hint and queues nothing.
        row->onQuestBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        if (c.canStart) {
            EXPECT_EQ(shownHintText(), "");
            ASSERT_EQ(queued().size(), 1u);
            EXPECT_EQ(queued()[0], (json{{"cmd", "get.airplaneSearch"}, {"params", {{"taskId", c.mission}}}}));
        } else {
            EXPECT_EQ(shownHintText(), "Your crew is not ready");
            EXPECT_TRUE(queued().empty()) << "nothing is sent";
        }
    }
}

// The state picks the button: 0 shows the start button with the time, 1 the claim button without
// it. The other values come from the database, such as 3600 seconds shown as 01:00:00.
TEST_F(ExploreQuestDlgTest, ARowShowsItsMissionAndItsCrew) {
    tasks()->setSavedHeros("3,7");
    struct Case {
        const char* mission;
        const char* state;
        int quality;
        // The text of the mission's des: 77004018 reads Start, so for m-crew the name and the
        // button happen to have the same word.
        const char* name;
        std::vector<float> crewX;
        const char* button;  ///< the caption; "<layout>" for the layout's own
        bool startShown, claimShown;
        const char* time;
    };
    const Case cases[] = {
        {"m-crew", "0", 3, "Start", {0, 78.4f}, "Start", true, false, "01:00:00"},
        {"m-solo", "1", 1, "Claim", {0}, "Claim", false, true, "<hidden>"},
        // Another state leaves the buttons as the layout has them.
        {"m-solo", "2", 1, "Claim", {0}, "", true, true, ""},
        // No definition: no quality, no description, no crew, no duration.
        {"m-missing", "0", 0, "", {}, "Start", true, false, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mission) + " in state " + c.state);
        ExploreCell* row = ExploreCell::create(dict({{"taskId", c.mission}, {"state", c.state}}), missions(), 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getQuestID(), c.mission);
        EXPECT_EQ(row->getQuality(), c.quality);
        EXPECT_EQ(label(row->getNameLabel()), c.name);
        std::vector<float> crewX;
        for (Node* frame : row->getHeroNode()->getChildren()) {
            crewX.push_back(frame->getPositionX());
            EXPECT_FLOAT_EQ(frame->getScale(), 0.6f);
        }
        EXPECT_EQ(crewX, c.crewX);
        EXPECT_EQ(label(row->getBtnLabel()), c.button);
        EXPECT_EQ(row->getQuestBtn()->isVisible(), c.startShown);
        EXPECT_EQ(row->getRewardBtn()->isVisible(), c.claimShown);
        if (std::string(c.time) == "<hidden>")
            EXPECT_FALSE(row->getTimeLabel()->isVisible());
        else
            EXPECT_EQ(label(row->getTimeLabel()), c.time);
        EXPECT_FALSE(row->isExpanded()) << "a new row is drawn folded";
    }
    EXPECT_EQ(ExploreCell::getDotQuality(4), "purple_dot.png");
    EXPECT_EQ(ExploreCell::getLineQuality(5), "orangedot_line.png");
    EXPECT_EQ(ExploreCell::getDotQuality(6), "");
    EXPECT_EQ(ExploreCell::getLineQuality(0), "");
}

// Resources are fields with an amount, goods one text of id,count pieces parted by |. In
// 200001,2||200002,3|200001,5 the empty piece is skipped and the second 200001 overwrites the 2
// with 5 but keeps the first place: the keys are 200001, 200002 and the amounts 5, 3.
TEST_F(ExploreQuestDlgTest, TheRewardListReadsTheResourcesAndTheGoods) {
    struct Case {
        const char* what;
        json rewards;
        std::vector<std::string> keys;
        std::vector<int> amounts;
    };
    // JSON objects keep their keys sorted, here food, gold, wood, so the expected order wood,
    // food, gold has to come from the list itself and not from the order of the input.
    const Case cases[] = {
        {"resources in the fixed order", {{"gold", "5"}, {"food", "500"}, {"wood", "200"}}, {"wood", "food", "gold"},
         {200, 500, 5}},
        {"an item twice: one line, the later count", {{"goods", "200001,2||200002,3|200001,5"}},
         {"200001", "200002"}, {5, 3}},
        {"empty goods", {{"goods", ""}}, {}, {}},
        {"one-part pieces add nothing", {{"goods", "200001|,|200002,|200001,4"}}, {"200001"}, {4}},
        {"a list of separators", {{"goods", "||,,|"}}, {}, {}},
    };
    Node* container = Node::create();
    container->setContentSize(Size(580, 200));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExploreQuestDetailView* list = ExploreQuestDetailView::create(dict(c.rewards), container);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getKeys(), c.keys);
        std::vector<int> amounts;
        for (const std::string& key : list->getKeys()) amounts.push_back(list->amountOf(key));
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), static_cast<ssize_t>(c.keys.size()));
        // The index just past the last key gives null instead of a cell; for empty goods that is
        // index 0.
        EXPECT_EQ(list->tableCellAtIndex(list->getTable(), static_cast<ssize_t>(c.keys.size())), nullptr);
    }
    ExploreQuestDetailCell* line = ExploreQuestDetailCell::create("200001", 5);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(label(line->getNameLabel()), "Brick");
    EXPECT_EQ(label(line->getAmountLabel()), "5");
    line->setQuestDetailCell("food", 500);
    EXPECT_EQ(label(line->getNameLabel()), "Food");
    EXPECT_EQ(ExploreQuestDetailCell::getRewardIcon("exp"), "item786.png");
    EXPECT_EQ(ExploreQuestDetailCell::getRewardIcon("200002"), "item200002.png");
}

TEST_F(ExploreQuestDlgTest, ATouchedRowUnfoldsAndFoldsTheOthersForEveryMission) {
    // Six missions: the last one has a place of its own like the first five.
    putTasks({{"m-crew", 0}, {"m-solo", 0}, {"m-none", 0}, {"m-crew", 1}, {"m-solo", 1}, {"m-none", 0}});
    HVRExploreQuestDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 6);
    // The row of the pass before is still unfolded, so a touch after the first must unfold one row
    // and fold another: after touching 1 the heights are 175, 380, 175, 175, 175, 175.
    for (ssize_t touched = 0; touched < 6; ++touched) {
        SCOPED_TRACE(touched);
        touchRow(dialog, touched);
        for (ssize_t row = 0; row < 6; ++row)
            EXPECT_EQ(rowHeight(dialog, row), row == touched ? 380 : 175) << row;
    }
    touchRow(dialog, 5);
    for (ssize_t row = 0; row < 6; ++row) EXPECT_EQ(rowHeight(dialog, row), 175) << "folded again: " << row;
    EXPECT_EQ(dialog->getRowStates(), std::vector<int>(6, 0));
    EXPECT_EQ(rowHeight(dialog, 6), 175) << "past the list";

    // A row the table hands back at an unfolded position is unfolded with its rewards.
    touchRow(dialog, 0);
    auto* first = dynamic_cast<ExploreCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isExpanded());
    EXPECT_EQ(first->getRewardListNode()->getChildrenCount(), 1u);
    auto* second = dynamic_cast<ExploreCell*>(dialog->getTable()->cellAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isExpanded());

    // A shorter list keeps the states of the positions that remain.
    putTasks({{"m-crew", 0}, {"m-solo", 0}});
    dialog->onRefresh();
    EXPECT_EQ(dialog->getRowStates(), (std::vector<int>{1, 0}));
}

// A frame stands at 32 + 78.4 * k: 32, 110.4, 188.8. Person 9 has no icon in the database and
// still takes a place.
TEST_F(ExploreQuestDlgTest, TheCrewAtTheTopAndTheCountdownToTheFreeRenewal) {
    tasks()->setSavedHeros("3,7,9");
    tasks()->setRefreshTimeRemained(0);
    tasks()->setRefreshInterval(3600);
    HVRExploreQuestDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<Vec2> frames;
    for (Node* frame : dialog->getCrewPicNode()->getChildren()) frames.push_back(frame->getPosition());
    EXPECT_EQ(frames, (std::vector<Vec2>{Vec2(32, 40), Vec2(110.4f, 40), Vec2(188.8f, 40)}));

    // A countdown of 0 at opening: the first tick renews and restarts from the interval at once.
    EXPECT_TRUE(queued().empty());
    // A little over a second, so one tick has passed: it renews and sets 3600. The two ticks of
    // the next run make 3598, shown as 00:59:58.
    run(1.05f);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0], (json{{"cmd", "get.airplaneSearch"}, {"params", {{"refresh_now", 1}}}}));
    EXPECT_EQ(dialog->getCountDown(), 3600);
    run(2);
    EXPECT_EQ(queued().size(), 1u) << "no second renewal while the reply is out";
    EXPECT_EQ(dialog->getCountDown(), 3598);
    EXPECT_EQ(label(dialog->getCountDownLabel()), "00:59:58");
}

TEST_F(ExploreQuestDlgTest, ThePaidRenewalNeedsTheGold) {
    tasks()->setRefreshPrice(20);
    // Far from 0, so the free renewal does not queue a command among the ones checked here.
    tasks()->setRefreshTimeRemained(600);
    HVRExploreQuestDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    for (int gold : {20, 19}) {
        SCOPED_TRACE(gold);
        HVRNetController::purgeShared();
        data()->playerInfo.gold = gold;
        dialog->startRefreshRequest();
        if (gold >= 20)
            EXPECT_EQ(queued(), (std::vector<json>{{{"cmd", "get.airplaneSearch"}, {"params", {{"refresh_now", 1}}}}}));
        else  // the gold store it opens may ask for its offers; no renewal leaves
            for (const json& sent : queued()) EXPECT_NE(sent.value("cmd", ""), "get.airplaneSearch");
    }
    // The button asks first; its OK renews.
    HVRNetController::purgeShared();
    data()->playerInfo.gold = 500;
    dialog->onRefreshBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirmation = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(queued().empty());
    run(0.5f);
    confirmation->keyPressedBtnOk();
    EXPECT_EQ(queued(), (std::vector<json>{{{"cmd", "get.airplaneSearch"}, {"params", {{"refresh_now", 1}}}}}));
}

// A claim takes two steps: the click queues the command, and the callback after the reply removes
// the task, hands out the reward and reloads the table.
TEST_F(ExploreQuestDlgTest, AClaimRemovesTheTaskFliesTheRewardAndReloads) {
    putTasks({{"m-crew", 1}, {"m-solo", 0}});
    HVRExploreQuestDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* row = dynamic_cast<ExploreCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    row->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0], (json{{"cmd", "get.airplaneSearch"}, {"params", {{"taskId", "m-crew"}, {"reward", 1}}}}));

    // The reply stored its reward list; the callback takes it from there.
    tasks()->setRewardList(array({{{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "2"}}}}}));
    row->showTaskReward(nullptr);
    ASSERT_EQ(tasks()->getTaskItems()->count(), 1u);
    EXPECT_EQ(HVRDictReader::getString(static_cast<Dictionary*>(tasks()->getTaskItems()->objectAtIndex(0)), "taskId"),
              "m-solo");
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->getCNT(), 2) << "the reward's item";
    ASSERT_NE(tasks()->getRewardList(), nullptr);
    // The list is emptied, not set to null, so a later callback finds nothing left to hand out
    // twice.
    EXPECT_EQ(tasks()->getRewardList()->count(), 0u) << "the list handed on is used up";
    EXPECT_EQ(dialog->getTable()->getCellCount(), 1) << "the table was reloaded";

    // A row whose dialog is gone calls nobody.
    row->retain();
    dialogs()->removeAllDialog();
    run(1);
    row->showTaskReward(nullptr);
    row->release();
}

}  // namespace
