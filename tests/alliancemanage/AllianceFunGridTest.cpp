// The management grid: its buttons by rank and right, the leave and dissolve questions with
// "al.leave" and "al.dismiss" against the development server, and what a tap is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliancemanage/AllianceManageFixture.h"
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"
#include "view/dialog/alliance/HVRAllianceFunDlg.h"

using namespace engine;

namespace {

// Opens the grid for the rank set beforehand and finds buttons by their kind. Most tests call a
// button's action directly; only the one about distances goes through the touch handlers.
class AllianceFunGridTest : public AllianceManageFixture {
protected:
    HVRAllianceFunDlg* openGrid() {
        HVRAllianceFunDlg* grid = HVRAllianceFunDlg::create();
        EXPECT_NE(grid, nullptr);
        if (!grid) return nullptr;
        dialogs()->addDialogInView(grid, true, false, false);
        step();
        return grid;
    }
    // Returns null when the grid has no button of that kind, which depends on the rank it was
    // opened with.
    static AllianceFunBtnCell* buttonOf(HVRAllianceFunDlg* grid, int kind) {
        for (AllianceFunBtnCell* cell : nodesOf<AllianceFunBtnCell>(grid->getGrid()))
            if (cell->getKind() == kind) return cell;
        return nullptr;
    }
    // A touch that starts on the button's tap area and ends dy points above it.
    static void tap(AllianceFunBtnCell* cell, float dy) {
        Node* area = cell->getTapArea();
        // Half the width across and 40 points up in the area's own coordinates, turned into world
        // coordinates because the touch is given in those.
        const Vec2 start = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, 40));
        Touch touch;
        touch.setTouchInfo(0, start, true);
        // In a helper this ends only the helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, start + Vec2(0, dy), false);
        cell->onTouchEnded(&touch, nullptr);
    }
};

// Ranks 1 and 3 get five buttons; 4 and 5 get kinds 0 and 6 as well. The kinds are compared in
// order, both in the dialog's list and in the cells found in the grid.
TEST_F(AllianceFunGridTest, TheButtonsFollowTheRankAndTheLanguageRight) {
    struct Case {
        int rank;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4, 8}},
        {3, {1, 2, 3, 4, 8}},
        {4, {0, 1, 2, 3, 4, 6, 8}},
        {5, {0, 1, 2, 3, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The rank must be set before the grid is opened, because the list of buttons is made for
        // it.
        alliance().rank = c.rank;
        HVRAllianceFunDlg* grid = openGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getButtonKinds(), c.kinds);
        // Five and seven buttons both take two rows, which fits four to a row.
        EXPECT_EQ(grid->numberOfCellsInTableView(grid->getGrid()), 2);
        std::vector<int> shown;
        for (AllianceFunBtnCell* cell : nodesOf<AllianceFunBtnCell>(grid->getGrid())) shown.push_back(cell->getKind());
        EXPECT_EQ(shown, c.kinds);
        // The index just past the last button gives no cell, even though the second row still has
        // empty places: index 5 for five buttons, 7 for seven.
        EXPECT_EQ(grid->gridAtIndex(grid->getGrid(), static_cast<ssize_t>(c.kinds.size())), nullptr);
        dialogs()->removeAllDialog();
        step();
    }
}

// With one member left, the leave button turns into dissolving: it has another text, asks another
// question and sends "al.dismiss" in place of "al.leave".
TEST_F(AllianceFunGridTest, TheLeaderOfAnAllianceOfOneDissolvesIt) {
    alliance().rank = 5;
    alliance().curMember = 1;
    HVRAllianceFunDlg* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    AllianceFunBtnCell* leave = buttonOf(grid, 8);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->getShownTextKey(), "115037");
    EXPECT_EQ(leave->getNameText()->getString(), "115037");
    EXPECT_EQ(buttonOf(grid, 1)->getShownTextKey(), "115256");

    leave->act();
    ASSERT_EQ(noticeText(), "115040");
    notice()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("al.dismiss", 1));
    // The request going out is not enough; the player's state changes only once the answer has
    // been handled.
    ASSERT_TRUE(pumpUntil([] { return !data()->playerInfo.isInAlliance(); }));
    EXPECT_TRUE(framesOf("al.leave").empty());
    // A dissolved alliance counts as a leave in the manager as well.
    EXPECT_EQ(HVRAllianceManager::getInstance()->getLeaveCount(), 1);
}

// With two members the leader can neither leave nor dissolve: the button shows a hint and opens no
// question, so there is nothing to confirm.
TEST_F(AllianceFunGridTest, ALeaderWithMembersOnlyGetsTheHint) {
    alliance().rank = 5;
    alliance().curMember = 2;
    HVRAllianceFunDlg* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    AllianceFunBtnCell* leave = buttonOf(grid, 8);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->getShownTextKey(), "115039");
    leave->act();
    EXPECT_EQ(shownHintText(), "115249");
    EXPECT_EQ(notice(), nullptr);
    // A confirmed leave is sent with a delay, so some frames have to pass before the absence of a
    // request means anything.
    pumpFrames(40);
    EXPECT_TRUE(framesOf("al.dismiss").empty());
    EXPECT_TRUE(framesOf("al.leave").empty());
    EXPECT_TRUE(data()->playerInfo.isInAlliance());
}

TEST_F(AllianceFunGridTest, AMemberLeavesAFifthOfASecondAfterConfirming) {
    alliance().rank = 2;
    HVRAllianceFunDlg* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    AllianceFunBtnCell* leave = buttonOf(grid, 8);
    ASSERT_NE(leave, nullptr);
    leave->act();
    ASSERT_EQ(noticeText(), "115042");
    notice()->keyPressedBtnOk();
    step(0.25f);
    EXPECT_TRUE(leave->isLeaveScheduled());
    // After the first 0.25 seconds the leave is only scheduled and nothing is queued; the next 0.1
    // sends it.
    EXPECT_TRUE(net()->getRequestQueue().empty());
    step(0.1f);
    EXPECT_FALSE(leave->isLeaveScheduled());
    ASSERT_TRUE(waitFor("al.leave", 1));
    EXPECT_TRUE(pumpUntil([] { return !data()->playerInfo.isInAlliance(); }));
}

TEST_F(AllianceFunGridTest, AGridClosedBeforeTheLeaveSendsNothing) {
    alliance().rank = 2;
    HVRAllianceFunDlg* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    AllianceFunBtnCell* leave = buttonOf(grid, 8);
    ASSERT_NE(leave, nullptr);
    // Keeps the button alive after the grid has gone, so that it can still be asked whether its
    // leave is scheduled.
    leave->retain();
    leave->act();
    HVRYesNoDlg* question = notice();
    ASSERT_NE(question, nullptr);
    // Retained as well, because the question is used while it and all other dialogs are being
    // closed.
    question->retain();
    // Confirmed, then the grid goes at once.
    question->keyPressedBtnOk();
    dialogs()->removeAllDialog();
    step();
    pumpFrames(60);
    // Closing the grid has to cancel the scheduled leave; otherwise the player would leave an
    // alliance with no dialog open.
    EXPECT_FALSE(leave->isLeaveScheduled());
    EXPECT_TRUE(framesOf("al.leave").empty());
    EXPECT_TRUE(data()->playerInfo.isInAlliance());
    // Pairs with the two retains above; without these the objects would never be freed.
    question->release();
    leave->release();
}

TEST_F(AllianceFunGridTest, AReleaseMoreThanThirtyPointsAwayIsNoTap) {
    struct Case {
        float dy;
        bool asked;
    };
    // The limit itself still counts as a tap: 30 asks, 31 doesn't, and the direction makes no
    // difference.
    const Case cases[] = {{31, false}, {-31, false}, {30, true}, {-12, true}};
    alliance().rank = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        HVRAllianceFunDlg* grid = openGrid();
        ASSERT_NE(grid, nullptr);
        AllianceFunBtnCell* leave = buttonOf(grid, 8);
        ASSERT_NE(leave, nullptr);
        tap(leave, c.dy);
        // Compares in both directions: the question must appear for a tap and must be absent for a
        // longer movement.
        EXPECT_EQ(noticeText() == "115042", c.asked);
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(AllianceFunGridTest, TheFlagButtonOpensThePickerAndTheShieldButtonNeedsRankFour) {
    alliance().rank = 4;
    HVRAllianceFunDlg* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    buttonOf(grid, 1)->act();
    step();
    EXPECT_NE(dynamic_cast<HVRAllianceCheckDlg*>(dialogs()->getCurrentDialog()), nullptr);
    dialogs()->removeAllDialog();
    step();

    // A rank that changed while the grid was open: the blocked list stays shut.
    grid = openGrid();
    ASSERT_NE(grid, nullptr);
    AllianceFunBtnCell* shield = buttonOf(grid, 6);
    ASSERT_NE(shield, nullptr);
    // Lowered after the button was found, so the button exists for rank 4 while the player has
    // rank 3. The action must check the rank again at the press and not rely on the button being
    // shown.
    alliance().rank = 3;
    const size_t open = dialogs()->getOpenDialogs().size();
    shield->act();
    step();
    // Neither a dialog nor a request for the list may result, so the refusal comes before the
    // blocked list is created.
    EXPECT_EQ(dialogs()->getOpenDialogs().size(), open);
    EXPECT_TRUE(framesOf("al.comment.shield.list").empty());
}

}  // namespace
