// The honour ranks list: fourteen rows from the database, highest first, and the player's own
// rank at the top.

#include "rank/RankViewsFixture.h"

#include "view/dialog/rank/HVRHonorDig.h"
#include "view/dialog/rank/HonorListCell.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"

using namespace engine;

namespace rankviews {
namespace {

class HonorListTest : public RankViewsFixture {
protected:
    // Returns null when create() fails, and then nothing is added to the view, so callers assert
    // the pointer before using it. Two frames run before anything is read from the dialog.
    HVRHonorDig* open() {
        HVRHonorDig* dig = HVRHonorDig::create(1);
        if (dig) dialogs()->addDialogInView(dig, true, false, false);
        pumpFrames(2);
        return dig;
    }
};

TEST_F(HonorListTest, RowsRunFromTheHighestRankToTheLowest) {
    HVRHonorDig* dig = open();
    ASSERT_NE(dig, nullptr);
    TableView* table = dig->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(dig->numberOfCellsInTableView(table), 14);
    // Index 13 is the last row and 14 is one past it: there the table gets a zero size and no
    // cell.
    EXPECT_EQ(dig->tableCellSizeForIndex(table, 13), Size(625, 80));
    EXPECT_EQ(dig->tableCellSizeForIndex(table, 14), Size::ZERO);
    EXPECT_EQ(dig->tableCellAtIndex(table, 14), nullptr);
    EXPECT_EQ(textOf(dig->getHeading()), "Honour ranks");

    // Row 0 is the top rank, so the thresholds fall as the index rises: 1300 at 0, 1200 at 1, 100
    // at 12. Row 13 has no threshold of its own and shows the one above it as "<100".
    struct Case {
        int index;
        const char* name;   ///< the first key of the rank item's "name"
        const char* badge;
        const char* need;   ///< the threshold as shown
    } cases[] = {
        {0, "Emperor", "honor_10014.png", "1300"},   // items 31000124 ("31000214;x") and 3100013
        {1, "Overlord", "", "1200"},
        {12, "Private", "", "100"},
        {13, "Recruit", "honor_10001.png", "<100"},  // items 31000111 and 3100000 ("0")
    };
    for (const Case& c : cases) {
        HonorListCell* cell = HonorListCell::create(c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->getRankLabel()), c.name) << c.index;
        EXPECT_EQ(textOf(cell->getNeedLabel()), c.need) << c.index;
        // An empty badge in the table leaves the badge unchecked; it does not claim that the row
        // has none.
        if (*c.badge) {
            EXPECT_EQ(frameOf(cell->getBadge()), c.badge) << c.index;
        }
    }
    // A recycled row is filled again.
    HonorListCell* cell = HonorListCell::create(0);
    cell->setData(13);
    EXPECT_EQ(textOf(cell->getRankLabel()), "Recruit");
    EXPECT_EQ(textOf(cell->getNeedLabel()), "<100");
}

TEST_F(HonorListTest, CaptionShowsTheOwnRank) {
    struct Case {
        int honour;
        std::vector<int> thresholds;  ///< empty: the database's
        const char* name;
    } cases[] = {
        {0, {}, "Recruit"},
        {150, {}, "Private"},
        {99999, {}, "Emperor"},
        // Below the first threshold is rank 0: item 31000110.
        {50, {100, 200, 300}, "Nobody"},
    };
    for (const Case& c : cases) {
        // Honour and thresholds are set before the dialog is made, and each case opens a new one.
        // 150 has reached Private's 100 and reads as Private; 99999 is far beyond 1300 and stays
        // at Emperor.
        data()->playerInfo.honor = c.honour;
        data()->honorRange = c.thresholds;
        HVRHonorDig* dig = open();
        ASSERT_NE(dig, nullptr);
        EXPECT_EQ(textOf(dig->getHonorLabel()), c.name) << c.honour;
        EXPECT_EQ(textOf(dig->getCaption()), "Your rank:");
        ASSERT_EQ(dig->getBadgeNode()->getChildrenCount(), 1u);
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(HonorListTest, RankNameReadsTheFirstKeyOrNothing) {
    EXPECT_EQ(HonorListCell::rankName(31000124), "Emperor");
    EXPECT_EQ(HonorListCell::rankName(31000111), "Recruit");
    // No such item: no caption rather than a key.
    EXPECT_EQ(HonorListCell::rankName(31000125), "");
}

TEST_F(HonorListTest, HelpOpensTheHonourTip) {
    HVRHonorDig* dig = open();
    ASSERT_NE(dig, nullptr);
    // The handler is called directly with a null sender, so it must work without reading the
    // sender.
    dig->onHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* tip = current<HVRTipsNewDlg>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(textOf(tip->getTitleLabel()), "Honour");
}

}  // namespace
}  // namespace rankviews
