/*
 * Puts quest lists into the quest controller, opens the quest dialog on them and checks what the
 * dialog, its rows and the detail view show and which commands reach the test server. A test first
 * calls serverQuests, then openDialog, because the rows are built from the controller's list. Taps
 * are made by calling the touch and button handlers directly, so a handler runs even when its
 * button is disabled. The index of the expanded row is static in HVRTaskDlg and outlives a dialog,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRQuestInfo.h"
#include "quests/QuestsFixture.h"
#include "support/QuestFill.h"
#include "view/dialog/task/AchievementDetailRewardCell.h"
#include "view/dialog/task/HVRTaskCell.h"
#include "view/dialog/task/HVRTaskDetailDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/dialog/task/HVRTaskNode.h"

using json = nlohmann::json;
using namespace engine;

namespace {

// One key=value pair per line. The quest entries below name their texts by these keys: "qn" gives
// "Side quest" and "tg" gives "Build two farms". A key changed here must change in the database as
// well.
const char* const kDialogTexts =
    "107500=Quests\n107516=Claim\n2000214=Go\n107528=Main quest\n107529=Side quests\n107530=No quests left\n"
    "102139=Rewards\n133109=Liked\nE100001=Something went wrong\nqn=Side quest\nmn=Main quest one\n"
    "tg=Build two farms\ngn1=Speed-up\n";

// Side quests q1..q5 (list orders 1..5, target 10), main quests m1 (order 1, a build quest of kind
// 5 at position 2 with a gold reward) and m2 (order 2), the praise quests and one item.
const char* const kDialogDatabase =
    "<Database><Group name=\"quest\">"
    "<ItemSpec id=\"q1\" type=\"2\" order2=\"1\" para2=\"10\" name=\"qn\" target=\"tg\"/>"
    "<ItemSpec id=\"q2\" type=\"2\" order2=\"2\" para2=\"10\" name=\"qn\"/>"
    "<ItemSpec id=\"q3\" type=\"2\" order2=\"3\" para2=\"10\" name=\"qn\"/>"
    "<ItemSpec id=\"q4\" type=\"2\" order2=\"4\" para2=\"10\" name=\"qn\"/>"
    "<ItemSpec id=\"q5\" type=\"2\" order2=\"5\" para2=\"10\" name=\"qn\"/>"
    "<ItemSpec id=\"m1\" type=\"1\" Order=\"1\" para2=\"10\" name=\"mn\" gotype=\"1\" go=\"2005\" gold=\"500\"/>"
    "<ItemSpec id=\"m2\" type=\"1\" Order=\"2\" para2=\"10\" name=\"mn\" wood=\"300\"/>"
    "<ItemSpec id=\"2900101\" type=\"2\" order2=\"6\" para2=\"1\"/>"
    "<ItemSpec id=\"2900102\" type=\"2\" order2=\"7\" para2=\"1\"/>"
    "</Group><Group name=\"goods\"><ItemSpec id=\"200001\" name=\"gn1\" icon=\"item200\"/></Group></Database>";

// Adds this file's tables and the dialog helpers to the quest fixture. The helpers are static
// because the dialogs and quests they reach are held by singletons.
class QuestDialogTest : public QuestsFixture {
protected:
    // The tables are loaded after the base set-up, which starts from the tables given to the
    // fixture's constructor. The order of the main quests differs between the two: m1 has order 2
    // there and 1 here, and the cases below expect m1 to be recommended before m2.
    void SetUp() override {
        QuestsFixture::SetUp();
        loadLocalTables(kDialogTexts, kDialogDatabase);
        HVRTaskDlg::resetClickIndex();
    }
    // The dialogs go first and get two frames to leave, while the controllers they read are still
    // there. The base tear-down then purges the task controller.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        HVRTaskDlg::resetClickIndex();
        QuestsFixture::TearDown();
    }

    // The server's quest list: ids with their states (and progress).
    static void serverQuests(const json& list) { quests()->initQuest(records(list)); }
    // Returns null after recording a failure, so callers assert on the result. The checks are
    // EXPECT because a function that returns a value cannot use ASSERT. The two frames pass before
    // the caller reads any row.
    static HVRTaskDlg* openDialog() {
        HVRTaskDlg* dialog = HVRTaskDlg::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        EXPECT_GE(HVRDialogController::getInstance()->addDialogInView(dialog, true), 0);
        pumpFrames(2);
        return dialog;
    }
    // Null when the table has no cell at the index. Fetch the row again after a redraw or a
    // reopening instead of keeping the pointer, since its cell may have been replaced.
    static HVRTaskNode* row(HVRTaskDlg* dialog, ssize_t index) {
        HVRTaskCell* cell = dialog->getCell(index);
        return cell ? cell->getNode() : nullptr;
    }
    // Reads the ids from the dialog's own list and not from the cells, so a test can compare the
    // two.
    static std::vector<std::string> rowIds(HVRTaskDlg* dialog) {
        std::vector<std::string> out;
        for (HVRQuestInfo* quest : dialog->getRowQuests()) out.push_back(quest->itemId);
        return out;
    }
    // A missing button gives an empty title, so the comparison fails instead of the test crashing.
    static std::string title(ControlButton* button) { return button ? button->getTitleForState(Control::State::NORMAL) : ""; }
    // A touch that begins in the node's centre and ends `dy` points higher.
    template <class T>
    static void tapOn(T* owner, Node* area, float dy) {
        // The centre is computed in the node's own space and converted, because touches carry
        // world positions. The tests pass dy 30 for the longest move that still counts as a tap
        // and 31 for the shortest drag.
        const Size size = area->getContentSize();
        const Vec2 at = area->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        Touch touch;
        touch.setTouchInfo(0, at, true);
        const bool taken = owner->onTouchBegan(&touch, nullptr);
        // ASSERT leaves this helper only; the calling test goes on and fails at its own checks.
        ASSERT_TRUE(taken);
        touch.setTouchInfo(0, at + Vec2(0, dy), false);
        owner->onTouchEnded(&touch, nullptr);
    }
    // Closes the notice on top, leaving the quest dialog open.
    static void closeNoticeOnly() {
        // Removes the top dialog only if it is an HVRYesNoDlg; otherwise the cast gives null and
        // nothing is closed. The fixture's closeNotices would take the quest dialog away too.
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        if (auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog())) dialogs->removeDialog(notice);
        pumpFrames(2);
    }
};

// A lone completed side quest goes to the front: with q5 done the rows are q5, q1, q2. With both
// q2 and q4 done the list order stays, so the rows are q1, q2, q3 and the completed q4 is not
// shown. Main quests never become rows; the lowest order among them is recommended.
TEST_F(QuestDialogTest, RowsAreTheFirstThreeSideQuestsAndNeverTheRecommendedQuest) {
    struct Case {
        const char* name;
        json quests;
        std::vector<std::string> rows;
        const char* recommended;  // null: none
    } cases[] = {
        {"only the fifth completed moves to the front",
         json::array({{{"id", "q1"}, {"state", "0"}}, {{"id", "q2"}, {"state", "0"}}, {{"id", "q3"}, {"state", "0"}},
                      {{"id", "q4"}, {"state", "0"}}, {{"id", "q5"}, {"state", "1"}}, {{"id", "m1"}, {"state", "1"}}}),
         {"q5", "q1", "q2"}, "m1"},
        {"the second and fourth completed keep the order",
         json::array({{{"id", "q1"}, {"state", "0"}}, {{"id", "q2"}, {"state", "1"}}, {{"id", "q3"}, {"state", "0"}},
                      {{"id", "q4"}, {"state", "1"}}, {{"id", "q5"}, {"state", "0"}}}),
         {"q1", "q2", "q3"}, nullptr},
        {"main quests only", json::array({{{"id", "m1"}, {"state", "0"}}, {{"id", "m2"}, {"state", "0"}}}), {}, "m1"},
        {"no quests", json::array(), {}, nullptr},
    };
    // The cases share one controller, so each replaces the quest list before opening and closes
    // its dialog at the end. The next case then builds its rows from nothing but its own list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serverQuests(c.quests);
        HVRTaskDlg* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(rowIds(dialog), c.rows);
        // The table's count, the dialog's list and the quests held by the cells are checked
        // separately, as a stale table could disagree with a correct list.
        EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), static_cast<ssize_t>(c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            HVRTaskNode* node = row(dialog, static_cast<ssize_t>(i));
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getQuest()->itemId, c.rows[i]);
        }
        // With no recommended quest both sides become an empty id, so the comparison never reads
        // through a null pointer.
        EXPECT_EQ(dialog->getRecommendQuest() ? dialog->getRecommendQuest()->itemId : "", c.recommended ? c.recommended : "");
        // The text depends on the rows alone: with main quests only, m1 is recommended and the
        // text is still visible.
        EXPECT_EQ(dialog->getNoQuestText()->isVisible(), c.rows.empty());
        if (c.rows.empty()) {
            EXPECT_EQ(dialog->getNoQuestText()->getString(), "No quests left");
        }
        // The tutorial's claim target is the button of a completed recommended quest only.
        const bool completed = dialog->getRecommendQuest() && dialog->getRecommendQuest()->state == 1;
        // In the first case m1 has state 1 and the button is returned; in the third m1 has state 0
        // and the result is null although a quest is recommended.
        EXPECT_EQ(dialog->getGuideNode("AC_reward"), completed ? dialog->getRewardBtn() : nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(QuestDialogTest, RecommendedPanelFollowsTheQuestsProgressAndFirstReward) {
    // No reward list is sent here, so the reward shown has to come from the quest's database
    // entry.
    serverQuests(json::array({{{"id", "m1"}, {"state", "0"}, {"num", "4"}}}));
    HVRTaskDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDescTxt()->getString(), "Main quest one");
    // The 4 is the server's num and the 10 is para2 of m1; the bar's horizontal scale is the same
    // ratio, 4 / 10 = 0.4.
    EXPECT_EQ(dialog->getProgressTxt()->getString(), "4/10");
    EXPECT_FLOAT_EQ(dialog->getProgress()->getScaleX(), 0.4f);
    EXPECT_EQ(title(dialog->getRewardBtn()), "Go");
    EXPECT_EQ(dialog->getRewardNum()->getString(), "+500") << "the definition's gold";
    EXPECT_EQ(dialog->getRewardIcon()->getChildrenCount(), 2u) << "the frame and the gold";

    // The same quest reaching its target redraws the panel: a claim, not a go.
    quests()->updateTask(records({{{"id", "m1"}, {"state", "1"}, {"num", "12"}}}));
    // The server's 12 is above the target of 10. Text and bar are both capped, giving 10/10 and a
    // scale of 1.0 instead of 12/10 and 1.2.
    EXPECT_EQ(dialog->getProgressTxt()->getString(), "10/10");
    EXPECT_FLOAT_EQ(dialog->getProgress()->getScaleX(), 1.0f);
    EXPECT_EQ(title(dialog->getRewardBtn()), "Claim");

    // The detail opens by a tap on the panel (a drag does not) and is rebuilt on a redraw.
    tapOn(dialog, dialog->getRecommendBG(), 31);
    // 31 and the 30 below are the two sides of the limit, so a change of the tolerance by one
    // point fails here.
    EXPECT_FALSE(dialog->isDetailOpen()) << "a drag is no tap";
    tapOn(dialog, dialog->getRecommendBG(), 30);
    ASSERT_TRUE(dialog->isDetailOpen());
    ASSERT_EQ(dialog->getDetailHolder()->getChildrenCount(), 1u);
    // Kept for comparing addresses only. The redraw may release this node, so it must not be
    // dereferenced afterwards.
    Node* first = dialog->getDetailHolder()->getChildren().front();
    quests()->updateTask(records({{{"id", "m1"}, {"state", "1"}, {"num", "13"}}}));
    // The count stays 1 after the update: the old detail is taken out before the new one goes in,
    // so redraws do not stack details on each other.
    ASSERT_EQ(dialog->getDetailHolder()->getChildrenCount(), 1u);
    EXPECT_NE(dialog->getDetailHolder()->getChildren().front(), first);
    // With the detail open this button closes it, and the holder is emptied and not merely hidden.
    dialog->onGoInfoBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(dialog->isDetailOpen());
    EXPECT_EQ(dialog->getDetailHolder()->getChildrenCount(), 0u);
}

TEST_F(QuestDialogTest, ASecondTapSendsNothingAndARefusedClaimGivesTheButtonBack) {
    // q5 is the lone completed side quest, so it takes row 0 ahead of q1, while m1 is the
    // completed recommended quest. That gives two claimable quests on screen at once.
    serverQuests(json::array({{{"id", "q1"}, {"state", "0"}}, {{"id", "q5"}, {"state", "1"}, {"num", "10"}},
                              {{"id", "m1"}, {"state", "1"}, {"num", "10"}}}));
    HVRTaskDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    HVRTaskNode* first = row(dialog, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getQuest()->itemId, "q5");
    EXPECT_EQ(first->getGuideNode(), first->getRewardBtn()) << "the completed row's claim";

    // A refused row claim: one request for two taps, the text shown, the row drawn again.
    server.setReply("task.reward.get", {{"errorCode", "E100001"}});
    first->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    first->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Three taps were made: two on q5's row and one on the panel's m1. Only q5 is queued, so a
    // claim under way holds back claims of other quests as well as its own repeat.
    EXPECT_EQ(queuedQuestClaims(), std::vector<std::string>{"q5"});
    EXPECT_NE(first->getWaitView(), nullptr);
    ASSERT_TRUE(waitFor("task.reward.get", 1));
    // The extra frames give a wrongly sent second request time to arrive; without them the count
    // below could be right merely because it was read early.
    pumpFrames(10);
    EXPECT_EQ(framesOf("task.reward.get").size(), 1u);
    EXPECT_EQ(shownNotice(), "Something went wrong");
    closeNoticeOnly();
    // The refusal must clear this flag, or the claim of m1 further down would be dropped like the
    // third tap above.
    EXPECT_FALSE(quests()->isGettingReward());
    // The refusal draws the rows again, so the row is fetched anew before its state is read.
    first = row(dialog, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isClaimInFlight());
    EXPECT_FALSE(first->isClaimAnimationPending()) << "a refused claim plays no claim";
    EXPECT_EQ(first->getWaitView(), nullptr);

    // The recommended quest's claim: the spinner and the disabled button until the refusal.
    dialog->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Read right after the click with no frame in between: the button is disabled by the tap
    // itself, not by the reply.
    EXPECT_FALSE(dialog->getRewardBtn()->isEnabled());
    EXPECT_NE(dialog->getWaitView(), nullptr);
    // The direct call gets past the disabled button, so this checks the handler's own guard
    // against a repeated claim.
    dialog->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The E100001 reply set for the row is still in force, so this claim is refused too. The 2
    // counts all claims of the test: q5's and this one.
    ASSERT_TRUE(waitFor("task.reward.get", 2));
    pumpFrames(10);
    EXPECT_EQ(framesOf("task.reward.get").size(), 2u) << "the second tap sent nothing";
    EXPECT_EQ(lastSent("task.reward.get"), json({{"id", "m1"}}));
    closeNoticeOnly();
    EXPECT_TRUE(dialog->getRewardBtn()->isEnabled()) << "a refusal gives the button back";
    EXPECT_EQ(dialog->getWaitView(), nullptr);

    // Granted: the quest leaves, the next one of the reply becomes the recommended quest.
    server.setReply("task.reward.get", {{"reward", json::array()}, {"task", {{"id", "m2"}, {"state", "0"}}}});
    dialog->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("task.reward.get", 3));
    pumpFrames(10);
    // m2 was not in the list sent at the start. It enters the controller through the "task" part
    // of the claim's reply, and the open dialog takes it over without being reopened.
    ASSERT_NE(dialog->getRecommendQuest(), nullptr);
    EXPECT_EQ(dialog->getRecommendQuest()->itemId, "m2");
    EXPECT_TRUE(dialog->getRewardBtn()->isEnabled());
    EXPECT_EQ(dialog->getWaitView(), nullptr);
}

// The expanded row is kept as an index and not as a quest id: getClickIndex gives 1 for the
// expanded row and 0 for the others.
TEST_F(QuestDialogTest, TheExpandedRowStaysExpandedWhenTheDialogReopens) {
    serverQuests(json::array({{{"id", "q1"}, {"state", "0"}}, {{"id", "q2"}, {"state", "0"}}, {{"id", "q3"}, {"state", "0"}}}));
    HVRTaskDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    HVRTaskNode* second = row(dialog, 1);
    ASSERT_NE(second, nullptr);
    tapOn(second, second->getCellBG(), 31);
    EXPECT_EQ(HVRTaskDlg::getClickIndex(1), 0) << "a drag expands nothing";
    tapOn(second, second->getCellBG(), 0);
    EXPECT_EQ(HVRTaskDlg::getClickIndex(1), 1);
    // The table has to reserve the larger height for the expanded row alone, or the detail would
    // overlap the next row or leave gaps at folded ones.
    EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 1).height, HVRTaskDlg::kExpandedRowHeight);
    EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 0).height, HVRTaskDlg::kRowHeight);

    // Closing does not reset the index. This is what the test relies on, and why the fixture has
    // to reset it between tests.
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The earlier pointer belonged to the closed dialog; this is the new dialog's cell for the
    // same index.
    second = row(dialog, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isExpanded());
    EXPECT_TRUE(second->getCellInnerBg()->isVisible());
    EXPECT_FLOAT_EQ(second->getCellBG()->getPositionY(), HVRTaskNode::kDibanGrowth);
    // No tap was made in the new dialog, so the row built its detail from the remembered index
    // while being created.
    ASSERT_EQ(second->getCellListNode()->getChildrenCount(), 1u);
    auto* detail = dynamic_cast<HVRTaskDetailDlg*>(second->getCellListNode()->getChildren().front());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getQuest()->itemId, "q2");
    ASSERT_NE(row(dialog, 0), nullptr);
    EXPECT_FALSE(row(dialog, 0)->isExpanded());

    // Another row's arrow expands that row and folds this one.
    row(dialog, 0)->onGoToBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // At most one row is expanded here: setting row 0 clears row 1 without a tap on it.
    EXPECT_EQ(HVRTaskDlg::getClickIndex(0), 1);
    EXPECT_EQ(HVRTaskDlg::getClickIndex(1), 0);
    EXPECT_TRUE(row(dialog, 0)->isExpanded());
    EXPECT_FALSE(row(dialog, 1)->isExpanded());
    // Folding removes the detail from the row instead of hiding it.
    EXPECT_EQ(row(dialog, 1)->getCellListNode()->getChildrenCount(), 0u);
}

// The button that claims a completed quest leads to the target of an unfinished one, so state 0
// takes the other branch of the same handler.
TEST_F(QuestDialogTest, AnUnfinishedRecommendedQuestClosesTheDialogsAndGoes) {
    serverQuests(json::array({{{"id", "m1"}, {"state", "0"}, {"num", "3"}}}));
    HVRTaskDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The click closes the dialog, so the pointer is not used from here on; the checks go through
    // the dialog and quest controllers.
    pumpFrames(3);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    EXPECT_EQ(quests()->lastTargetQuest(), "m1");
    // Both the queue and the frames received are looked at, as a claim still waiting to be sent
    // would not show among the frames.
    EXPECT_TRUE(queuedQuestClaims().empty());
    EXPECT_TRUE(framesOf("task.reward.get").empty());
}

TEST_F(QuestDialogTest, PraiseRowsSendTheirPlatformInsteadOfAClaim) {
    server.setReply("praise.receive", json::object());
    const struct {
        const char* id;
        int platform;
    } cases[] = {{"2900102", 2}, {"2900101", 1}};
    // Frames add up over both cases, so the expected count does too: the first case waits for
    // frame 1, the second for frame 2.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        serverQuests(json::array({{{"id", c.id}, {"state", "0"}}}));
        HVRTaskDlg* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        HVRTaskNode* praise = row(dialog, 0);
        ASSERT_NE(praise, nullptr);
        EXPECT_EQ(title(praise->getRewardBtn()), "Go");
        // A praise row offers its reward button even in state 0, in place of the arrow that leads
        // to a quest's target.
        EXPECT_TRUE(praise->getRewardBtn()->isVisible());
        EXPECT_FALSE(praise->getGoToBtn()->isVisible());
        praise->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_TRUE(waitFor("praise.receive", ++sent));
        // The parameter's key has to match letter for letter as it is written here. The platform
        // follows from the quest's id: 2900102 sends 2 and 2900101 sends 1.
        EXPECT_EQ(lastSent("praise.receive"), json({{"platforom", c.platform}}));
        // The empty reply is enough to turn the row to its claim state; no quest update is sent by
        // the server. The getting-reward flag stays clear, as no claim was started.
        EXPECT_EQ(title(praise->getRewardBtn()), "Claim");
        EXPECT_FALSE(quests()->isGettingReward());
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
    EXPECT_TRUE(framesOf("task.reward.get").empty());
}

TEST_F(QuestDialogTest, DetailShowsTheServersRewardsAndOnlyTheClaimState) {
    // The four rewards of q1 are an item found in the goods table, a plain amount, and two entries
    // for which no name, number or picture can be shown: one gives an itemId in place of an id,
    // the other has the id 0.
    serverQuests(json::array(
        {{{"id", "q1"},
          {"state", "1"},
          {"num", "4"},
          {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}},
                                  {{"type", "0"}, {"value", "5000"}},
                                  {{"type", "14"}, {"value", {{"itemId", "1000101"}}}},
                                  {{"type", "7"}, {"value", {{"id", "0"}, {"num", "2"}}}}})}},
         {{"id", "q2"}, {"state", "0"}},
         {{"id", "2900102"}, {"state", "1"}}}));
    HVRTaskDetailDlg* detail = HVRTaskDetailDlg::create(quests()->getActiveQuest("q1"));
    ASSERT_NE(detail, nullptr);
    scene()->addChild(detail);
    EXPECT_EQ(detail->getTitleTxt()->getString(), "Side quests");
    EXPECT_EQ(detail->getDescTxt()->getString(), "Build two farms");
    // The state decides and not the count: q1 is claimable with state 1 although its progress is 4
    // of 10.
    EXPECT_EQ(detail->getProgressTxt()->getString(), "4/10");
    EXPECT_EQ(detail->getRewardTitle()->getString(), "Claim:");
    EXPECT_EQ(title(detail->getRewardBtn()), "Claim");
    EXPECT_FALSE(detail->getRewardBtn()->isEnabled()) << "the view shows the state; the dialog claims";
    // What each reward cell is to show, in the order of the server's reward list.
    const struct {
        const char* name;
        const char* number;
        bool picture;
    } cells[] = {{"Speed-up", "3", true}, {"", "5000", true}, {"", "", false}, {"", "", false}};
    // Entries that show nothing still take up a cell, so the count is that of the list and the
    // cell indexes match it.
    ASSERT_EQ(detail->numberOfCellsInTableView(detail->getRewardTable()), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        AchievementDetailRewardCell* cell = AchievementDetailRewardCell::create(quests()->getActiveQuest("q1"), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNumText()->getString(), cells[i].number);
        // The name of entry 1 is left unchecked; its empty name in the table above is no
        // expectation.
        if (i != 1) {
            EXPECT_EQ(cell->getNameText()->getString(), cells[i].name);
        }
        EXPECT_EQ(cell->getPicNode()->getChildrenCount() > 0, cells[i].picture);
        // A reused cell shows its new entry only.
        cell->setData(quests()->getActiveQuest("q1"), (i + 2) % 4);
        // The shift by two swaps filled and empty entries both ways: 0 to 2, 1 to 3, 2 to 0 and 3
        // to 1. A text left over from the previous entry would show up in the first two.
        EXPECT_EQ(cell->getNumText()->getString(), cells[(i + 2) % 4].number);
    }
    detail->removeFromParent();

    HVRTaskDetailDlg* bare = HVRTaskDetailDlg::create(quests()->getActiveQuest("q2"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->numberOfCellsInTableView(bare->getRewardTable()), 0) << "no reward list, no rows";
    HVRTaskDetailDlg* liked = HVRTaskDetailDlg::create(quests()->getActiveQuest("2900102"));
    ASSERT_NE(liked, nullptr);
    // In state 1 a praise quest reads "Liked", where an ordinary quest reads "Claim".
    EXPECT_EQ(title(liked->getRewardBtn()), "Liked");
    EXPECT_FALSE(liked->getRewardBtn()->isEnabled());

    // The view keeps its quest when the quest list is rebuilt under it.
    HVRSafeObject<HVRTaskDetailDlg> kept(bare);
    serverQuests(json::array());
    // The controller's list is empty by now, so the refresh works from the view's own hold on q2;
    // a bare pointer into the old list would dangle here.
    kept->refreshView();
    EXPECT_EQ(kept->getQuest()->itemId, "q2");
}

TEST_F(QuestDialogTest, TheSheetTakenOnEnteringGoesBackOnLeaving) {
    // A minimal sheet description is written where the loader can find it, so that opening the
    // dialog has a sheet to take.
    FileUtils::getInstance()->createDirectory(writableDir + "Common");
    FileUtils::getInstance()->writeStringToFile(
        "{\"texture\": \"Common_101.png\", \"size\": [4, 4], \"frames\": {\"s101.png\": {\"rect\": [0, 0, 4, 4]}}}",
        writableDir + "Common/Common_101.plist");
    serverQuests(json::array());
    // Compared with the count before opening and not with 0, as other holders may exist already.
    const int before = HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 101);
    // A second opening shows a hold that is left behind or given back twice, as either would shift
    // the count again.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(openDialog(), nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        // More frames than elsewhere, so that a release coming some frames after the closing is
        // still counted.
        pumpFrames(30);
        EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 101), before) << "opening " << i + 1;
    }
}

}  // namespace
