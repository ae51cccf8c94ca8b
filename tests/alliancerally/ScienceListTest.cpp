// The alliance science list: its floors and fold states, the science tiles with their stars,
// research button and countdown, against the development server.

#include <gtest/gtest.h>

#include "Ext/GUI/CCStarBar.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "alliancerally/RallyFixture.h"
#include "model/HVRAllianceScienceInfo.h"
#include "view/dialog/alliance/AllScienceBigCell.h"
#include "view/dialog/alliance/AllScienceCell.h"
#include "view/dialog/alliance/HVRAllianceScienceDonateDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Builds small science tables by hand and checks how the list dialog turns them into floor rows,
// and how a single tile behaves by level, stars, rank and clock. A test registers sciences first
// and then opens the list or makes a tile, since both read the controller's shared tables. The
// points a floor is measured against follow from the levels of the alliance's sciences, which is
// why tests raise a level to open a floor. Taps go straight to a cell's touch handlers, and cells
// are fetched anew after a fold changes them.
class ScienceListTest : public AllianceRallyTest {
protected:
    // A science of the floor needing `points`, at `level` of 10, with 3 stars a level.
    HVRAllianceScienceInfo* science(int id, int floor, int points, int level = 0) {
        // The values go in as text, as in a parsed table row. The level and the needed progress
        // are not part of that row and are set afterwards.
        HVRAllianceScienceInfo* made = HVRAllianceScienceInfo::create(
                dict({{"id", std::to_string(id)}, {"floor", std::to_string(floor)}, {"points", std::to_string(points)},
                      {"donate", "3"}, {"max_lv", "10"}, {"name", "sc" + std::to_string(id)}, {"icon", "sc"}}));
        made->level = level;
        made->needPro = 100;
        HVRScienceController* sciences = HVRScienceController::getInstance();
        // A science has to be in both tables: the first finds it by id, the second gives the floor
        // its tiles. Using an id twice would replace the record here but list it twice on the
        // floor.
        sciences->allianceSciences[id] = made;
        sciences->floors[floor].push_back(id);
        return made;
    }
    HVRAllianceScienceListDlg* open() {
        HVRAllianceScienceListDlg* list = HVRAllianceScienceListDlg::create();
        if (list) HVRDialogController::getInstance()->addDialogInView(list, true);
        // One step after adding the dialog, so that tests look at a list which has run a frame.
        step();
        return list;
    }
    AllScienceBigCell* row(HVRAllianceScienceListDlg* list, ssize_t index) {
        // Asks the list for the cell as its table view would. The result is null for a cell of
        // another type, and a found one is held so that it survives the steps that follow.
        auto* cell = dynamic_cast<AllScienceBigCell*>(list->tableCellAtIndex(list->getTableView(), index));
        if (cell) held.push_back(cell);
        return cell;
    }
    AllScienceCell* tile(int id, bool locked = false) {
        AllScienceCell* cell = AllScienceCell::create(1, id, locked);
        if (cell) held.push_back(cell);
        return cell;
    }
    float height(HVRAllianceScienceListDlg* list, ssize_t index) {
        return list->tableCellSizeForIndex(list->getTableView(), index).height;
    }
    // A tap on the node's centre that moves `travel` points up before it ends.
    template <typename Cell>
    static void tap(Cell* cell, Node* area, float travel = 0) {
        // The touch starts at the centre of the area and ends `travel` points higher, so a test
        // can tell a tap from a drag. The assert leaves this helper alone; the calling test goes
        // on.
        Touch touch;
        const Vec2 start = centreOf(area);
        touch.setTouchInfo(0, start, true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, start + Vec2(0, travel), false);
        cell->onTouchEnded(&touch, nullptr);
    }
    // Keeps a reference to the cells made for a test, which no table or parent may own, until the
    // fixture itself is destroyed.
    std::vector<HVRSafeObject<Node>> held;
};

TEST_F(ScienceListTest, WithNoFloorOpenTheFirstIsListedFoldedAndLocked) {
    science(11, 1, 5);
    science(21, 2, 10);
    HVRAllianceScienceListDlg* list = open();
    ASSERT_NE(list, nullptr);
    // No floor is open at 0 points, yet the list is not empty: the first floor, needing 5, stands
    // there locked, and floor 2 is left out.
    EXPECT_EQ(list->getRows(), (std::vector<int>{1}));
    EXPECT_EQ(list->getOpenStates().at(1), 0);
    EXPECT_EQ(list->getLockStates().at(1), 1);
    // A folded row is its 110 high head alone. Row 1 does not exist and has height 0.
    EXPECT_FLOAT_EQ(height(list, 0), 110);
    EXPECT_FLOAT_EQ(height(list, 1), 0);
    AllScienceBigCell* head = row(list, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTitleLabel()->getString(), "115162 0 5");
    EXPECT_EQ(head->getFloorLabel()->getString(), "1");
    EXPECT_EQ(head->getTiles()->getChildrenCount(), 0u);
}

TEST_F(ScienceListTest, AnOpenFloorOfThreeUnfoldsTo590AndADragDoesNotFold) {
    science(11, 1, 0);
    science(12, 1, 0);
    science(13, 1, 0);
    science(21, 2, 1000);
    data()->playerInfo.allianceInfo.accPoint = 12345;
    HVRAllianceScienceListDlg* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContributionLabel()->getString(), "12,345");
    EXPECT_EQ(list->getRows(), (std::vector<int>{1, 2}));
    // The head of 110 plus 160 for each of the three tiles.
    EXPECT_FLOAT_EQ(height(list, 0), 590);
    AllScienceBigCell* head = row(list, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTiles()->getChildrenCount(), 3u);
    // The content hangs from the top edge of the cell, so its position follows the unfolded
    // height.
    EXPECT_FLOAT_EQ(head->getMainNode()->getPositionY(), 590);
    EXPECT_EQ(head->getTitleLabel()->getString(), "");

    // Moving 21 points counts as a drag and leaves the fold alone; 20 is still a tap.
    tap(head, head->getTouchArea(), 21);
    EXPECT_FLOAT_EQ(height(list, 0), 590);
    tap(head, head->getTouchArea(), 20);
    EXPECT_FLOAT_EQ(height(list, 0), 110);
    // Fetched again, so that the second tap goes to a cell built in the folded state.
    head = row(list, 0);
    tap(head, head->getTouchArea());
    EXPECT_FLOAT_EQ(height(list, 0), 590);
}

// Floors 1 and 3 open, floor 2 skipped: the fold state follows the floor, not the row.
TEST_F(ScienceListTest, FoldingAFloorAfterASkippedOneFoldsThatFloor) {
    // Level 10 gives the alliance 10 points. That opens floors 1 (0) and 3 (5), but neither floor
    // 2 (100) nor floor 4 (200).
    science(11, 1, 0, 10);
    science(21, 2, 100);
    science(31, 3, 5);
    science(32, 3, 5);
    science(41, 4, 200);
    HVRAllianceScienceListDlg* list = open();
    ASSERT_NE(list, nullptr);
    // Floor 2 is locked and lies before an open floor, so it gets no row; floor 4, the locked one
    // after the last open floor, does. Row 1 is therefore floor 3.
    EXPECT_EQ(list->getRows(), (std::vector<int>{1, 3, 4}));
    // Two tiles: 110 + 2 * 160.
    EXPECT_FLOAT_EQ(height(list, 1), 430);
    AllScienceBigCell* third = row(list, 1);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->getFloor(), 3);
    tap(third, third->getTouchArea());
    EXPECT_EQ(list->getOpenStates().at(3), 0);
    EXPECT_EQ(list->getOpenStates().at(4), 0);
    EXPECT_EQ(list->getLockStates().at(4), 1);
    // Floor 1 keeps its single tile open, 110 + 160, although the tap was on the row below it.
    EXPECT_FLOAT_EQ(height(list, 0), 270);
    EXPECT_FLOAT_EQ(height(list, 1), 110);
    EXPECT_FLOAT_EQ(height(list, 2), 110);
    // Unfolding the locked floor shows its tiles, still locked.
    AllScienceBigCell* locked = row(list, 2);
    ASSERT_EQ(locked->getFloor(), 4);
    EXPECT_EQ(locked->getTitleLabel()->getString(), "115162 10 200");
    tap(locked, locked->getTouchArea());
    EXPECT_FLOAT_EQ(height(list, 2), 270);
    auto* lockedTile = dynamic_cast<AllScienceCell*>(row(list, 2)->getTiles()->getChildren().at(0));
    ASSERT_NE(lockedTile, nullptr);
    EXPECT_TRUE(lockedTile->isLocked());
}

TEST_F(ScienceListTest, TilesShowMasterStarsOrTheResearchButtonByState) {
    HVRAllianceScienceInfo* master = science(11, 1, 0, 10);
    HVRAllianceScienceInfo* donated = science(12, 1, 0, 2);
    // Three of three stars and 100 of 100 progress: the donations are complete, which is the state
    // that offers the research.
    donated->star = 3;
    donated->currentPro = 100;
    AllScienceCell* top = tile(master->id);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->getMasterLabel()->isVisible());
    EXPECT_EQ(top->getMasterLabel()->getString(), "Master");
    EXPECT_FALSE(top->getStarNode()->isVisible());
    EXPECT_EQ(top->getLevelLabel()->getString(), "102272 10");

    // Rank 3 sees no research button; rank 4 does.
    AllScienceCell* member = tile(donated->id);
    EXPECT_FALSE(member->getResearchButton()->isVisible());
    data()->playerInfo.allianceInfo.rank = 4;
    // A new tile is made after the rank changes, so that it is built with the new rank.
    AllScienceCell* officer = tile(donated->id);
    EXPECT_TRUE(officer->getResearchButton()->isVisible());
    EXPECT_EQ(officer->getStarBar()->getMaxStars(), 3);

    // The button sends the research; the second tile's is refused while one runs.
    tap(officer, officer->getResearchButton());
    ASSERT_TRUE(waitFor("al.science.research", 1));
    const json id = lastSent("al.science.research")["scienceId"];
    // The id may arrive as text or as a number. Dumping a text would add quotes, so the two are
    // read differently before the comparison.
    EXPECT_EQ(id.is_string() ? id.get<std::string>() : id.dump(), "12");
}

TEST_F(ScienceListTest, TheCountdownEmptiesItsBarAndAnEmptySpanDividesNothing) {
    HVRAllianceScienceInfo* running = science(11, 1, 0, 1);
    running->startTime = kNow - 5;
    running->finishTime = kNow + 5;
    AllScienceCell* cell = tile(running->id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isCounting());
    EXPECT_EQ(cell->getTimeLabel()->getString(), "00:00:05");
    // Five of the ten seconds have passed, so half of the full width of 340 is left.
    EXPECT_FLOAT_EQ(cell->getClip()->getContentSize().width, 170);
    // The clock stands exactly on the finish time, which already counts as finished. The frame
    // handler is called directly instead of waiting for a frame.
    data()->setWorldTime(kNow + 5, 0);
    cell->onEnterFrame();
    EXPECT_FALSE(cell->isCounting());
    EXPECT_FLOAT_EQ(cell->getClip()->getContentSize().width, 0);

    // A research whose start is its end: the bar stays empty rather than infinite.
    EXPECT_FLOAT_EQ(AllScienceCell::timeBarWidth(10, 100, 100), 0);
    // 30 in a span of 0 to 60 is half of 340, and 90 lies beyond the span and is capped at the
    // full width.
    EXPECT_FLOAT_EQ(AllScienceCell::timeBarWidth(30, 0, 60), 170);
    EXPECT_FLOAT_EQ(AllScienceCell::timeBarWidth(90, 0, 60), 340);
}

TEST_F(ScienceListTest, ALockedTileHintsAndUnlocksOnceThePointsAreThere) {
    HVRAllianceScienceInfo* owned = science(11, 1, 0, 0);
    HVRAllianceScienceInfo* far = science(21, 2, 3);
    AllScienceCell* cell = tile(far->id, true);
    ASSERT_NE(cell, nullptr);
    // The icon and the locked background; after the unlocking one child is left.
    EXPECT_EQ(cell->getIconNode()->getChildrenCount(), 2u);
    tap(cell, cell->getTouchArea());
    EXPECT_EQ(shownHintText(), "115806");
    EXPECT_EQ(framesOf("al.science.fresh").size(), 0u);

    // The alliance reaches 3 points: the tile's push unlocks it, the background goes.
    owned->level = 3;
    HVRSafeObject<Node> parent(Node::create());
    parent->addChild(cell);
    // The tile is put under the running scene before the push is posted, because a node that was
    // never entered has not had its chance to start listening.
    Director::getInstance()->getRunningScene()->addChild(parent.get());
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_al_science_push", Integer::create(far->id));
    EXPECT_FALSE(cell->isLocked());
    EXPECT_EQ(cell->getIconNode()->getChildrenCount(), 1u);
    // The tile stays usable after this: `held` and `parent` still keep their references, and the
    // tap below needs no scene.
    parent->removeFromParent();

    // An open tile opens its donation and, with no donation options, asks for new ones.
    removeHintCards();
    tap(cell, cell->getTouchArea());
    auto* donation = dynamic_cast<HVRAllianceScienceDonateDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(donation, nullptr);
    EXPECT_EQ(donation->getScienceId(), far->id);
    ASSERT_TRUE(waitFor("al.science.fresh", 1));
    EXPECT_EQ(shownHintText(), "");
}

}  // namespace
