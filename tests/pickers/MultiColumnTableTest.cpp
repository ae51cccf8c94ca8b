/*
 * Drives HVRMultiColumnTableView with one object, Grids, as both its data source and its delegate.
 * The table asks it for grids by running index and packs them into rows, or into columns when it
 * scrolls sideways. Grids notes what it handed out, what came back from the free queue and what
 * the table reported. Each test sets the counts and sizes in Grids first, because the table reads
 * them on reloadData, and then compares positions, indexes or taps with those notes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Grids of 50 x 60 (unless changed), `items` of them, `perRow` to a row; null past the items.
// Remembers which grid each index got and whether it came from the free queue.
class Grids : public HVRMultiColumnTableViewDataSource, public HVRMultiColumnTableViewDelegate {
public:
    TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override {
        // Checked before dequeueGrid, so a place without an item takes nothing from the free
        // queue. With 10 items at 4 a row, the third row asks for 8 to 11 and gets null for 10 and
        // 11.
        if (index >= items) return nullptr;
        TableViewCell* grid = table->dequeueGrid();
        if (grid) {
            reused.push_back(grid);
        } else {
            grid = TableViewCell::create();
            ++made;
        }
        grid->setContentSize(size);
        given[index] = grid;
        return grid;
    }
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override { return rows; }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return perRow; }
    Size gridSizeForTable(HVRMultiColumnTableView*) override { return size; }
    void gridTouched(HVRMultiColumnTableView*, TableViewCell* grid) override { touched.push_back(grid->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycles; }

    ssize_t items = 10;
    ssize_t perRow = 4;
    ssize_t rows = 3;
    Size size{50, 60};
    int made = 0;
    int scrolls = 0;
    int recycles = 0;
    // Plain pointers that hold no reference; an index asked for again is overwritten with its
    // newest grid.
    std::map<ssize_t, TableViewCell*> given;
    std::vector<TableViewCell*> reused;
    std::vector<ssize_t> touched;
};

class MultiColumnTableTest : public EngineTest {
protected:
    // A table of 200 x 180 at (100, 100): three rows of 60 in view, index 0 at the top.
    HVRMultiColumnTableView* addTable(bool withDelegate = true) {
        HVRMultiColumnTableView* table = HVRMultiColumnTableView::create(&grids, Size(200, 180));
        if (withDelegate) table->setMultiColTableViewDelegate(&grids);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->setPosition(100, 100);
        scene()->addChild(table);
        table->reloadData();
        return table;
    }
    // The grid indexes of a row, in child order.
    static std::vector<ssize_t> gridsOf(TableViewCell* row) {
        std::vector<ssize_t> indexes;
        if (!row) return indexes;
        for (Node* child : row->getChildren())
            if (auto* grid = dynamic_cast<TableViewCell*>(child)) indexes.push_back(grid->getIdx());
        return indexes;
    }
    void tap(const Vec2& point) {
        view()->touchBegan(1, point);
        view()->touchEnded(1, point);
    }
    Grids grids;
};

TEST_F(MultiColumnTableTest, TenItemsAtFourARowLeaveTwoGridsInTheFirstPlacesOfTheThirdRow) {
    HVRMultiColumnTableView* table = addTable();
    // Four grids of 50 make a row 200 wide, and a view 180 high shows three rows of 60.
    EXPECT_EQ(table->cellSizeForTable(table), Size(200, 60));
    ASSERT_EQ(table->getShownCellCount(), 3u);
    EXPECT_EQ(gridsOf(table->cellAtIndex(0)), (std::vector<ssize_t>{0, 1, 2, 3}));
    TableViewCell* third = table->cellAtIndex(2);
    EXPECT_EQ(gridsOf(third), (std::vector<ssize_t>{8, 9}));
    EXPECT_EQ(grids.given[8]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(grids.given[9]->getPosition(), Vec2(50, 0));
    EXPECT_EQ(third->getContentSize(), Size(200, 60));

    // Reversed: row 0 shows the last grids.
    table->setHorizontalFillOrder(kHVRTableViewFillRightLeft);
    table->reloadData();
    // Only the order of the rows turns round: row 0 starts at index (3 - 1 - 0) * 4 = 8 and row 2
    // at 0. Inside a row the indexes still ascend.
    EXPECT_EQ(gridsOf(table->cellAtIndex(0)), (std::vector<ssize_t>{8, 9}));
    EXPECT_EQ(gridsOf(table->cellAtIndex(2)), (std::vector<ssize_t>{0, 1, 2, 3}));
}

TEST_F(MultiColumnTableTest, AHorizontalTablePlacesItsColumnTopDownOrBottomUp) {
    grids.perRow = 3;
    // When the table scrolls sideways a cell is a column: one grid of 40 wide and 3 * 50 = 150
    // high, which is the view's height.
    grids.size = Size(40, 50);
    HVRMultiColumnTableView* table = HVRMultiColumnTableView::create(&grids, Size(200, 150));
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    scene()->addChild(table);
    table->reloadData();
    EXPECT_EQ(table->cellSizeForTable(table), Size(40, 150));
    // Top-down, grid i stands at y = 150 - 50 * (i + 1): 100, 50, 0. Bottom-up, it stands at 50 *
    // i.
    EXPECT_EQ(grids.given[0]->getPosition(), Vec2(0, 100));
    EXPECT_EQ(grids.given[1]->getPosition(), Vec2(0, 50));
    EXPECT_EQ(grids.given[2]->getPosition(), Vec2(0, 0));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    // No reloadData came before this: the change of order must place the grids by itself.
    EXPECT_EQ(grids.given[0]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(grids.given[2]->getPosition(), Vec2(0, 100));
}

TEST_F(MultiColumnTableTest, ARecycledRowsGridsGoToTheRowThatReplacesItInTheirOldOrder) {
    // Ten full rows of four, so the row that scrolls in has a grid in each place.
    grids.items = 40;
    grids.rows = 10;
    HVRMultiColumnTableView* table = addTable();
    EXPECT_EQ(table->dequeueGrid(), nullptr) << "nothing is free yet";
    const std::vector<TableViewCell*> firstRow = {grids.given[0], grids.given[1], grids.given[2], grids.given[3]};
    // Row 0 leaves at the top as row 3 comes in below.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 60));
    ASSERT_EQ(table->cellAtIndex(0), nullptr);
    ASSERT_NE(table->cellAtIndex(3), nullptr);
    // The free queue gives grids back in the order they went in, so grid 12 gets the node of grid
    // 0, 13 that of 1, and so on.
    EXPECT_EQ(grids.reused, firstRow);
    EXPECT_EQ((std::vector<TableViewCell*>{grids.given[12], grids.given[13], grids.given[14], grids.given[15]}),
              firstRow);
    // Three visible rows of four were created; the fourth row was filled from the queue alone.
    EXPECT_EQ(grids.made, 12);
    EXPECT_GE(grids.recycles, 1) << "the multi delegate hears the recycling";
    EXPECT_GE(grids.scrolls, 1);
    EXPECT_EQ(table->getFreeGridCount(), 0u);
}

TEST_F(MultiColumnTableTest, ATapReportsTheGridUnderItAndAGapReportsNothing) {
    grids.size = Size(40, 60);  // four grids of 40 in a row of 200: 40 points of gap at the right
    addTable();
    // Row 0 is the top row: world y 220 ... 280; grid 1 at x 140 ... 180.
    tap(Vec2(160, 250));
    EXPECT_EQ(grids.touched, (std::vector<ssize_t>{1}));
    // x 290 is 190 points into the table, past the 4 * 40 = 160 that the grids cover.
    tap(Vec2(290, 250));
    EXPECT_EQ(grids.touched, (std::vector<ssize_t>{1})) << "the gap right of the grids";
    tap(Vec2(130, 130));  // third row: grid 8
    EXPECT_EQ(grids.touched, (std::vector<ssize_t>{1, 8}));
    // 130 points in falls in the fourth place, index 2 * 4 + 3 = 11, which has no item.
    tap(Vec2(230, 130));  // third row, where grid 11 would be
    EXPECT_EQ(grids.touched, (std::vector<ssize_t>{1, 8}));
}

TEST_F(MultiColumnTableTest, WithoutADelegateOrWithoutRowsNothingIsReported) {
    HVRMultiColumnTableView* table = addTable(false);
    // This point lies on grid 0, so silence here comes from the absent delegate and not from a
    // miss.
    tap(Vec2(120, 250));
    table->setContentOffset(table->getContentOffset() + Vec2(0, 30));
    EXPECT_TRUE(grids.touched.empty());
    EXPECT_EQ(grids.scrolls, 0);

    // Now the delegate is set but there are no rows, so the same tap finds nothing to report.
    grids.rows = 0;
    table->setMultiColTableViewDelegate(&grids);
    table->reloadData();
    EXPECT_EQ(table->getShownCellCount(), 0u);
    tap(Vec2(120, 250));
    EXPECT_TRUE(grids.touched.empty());

    grids.rows = 2;
    grids.perRow = -3;
    table->reloadData();
    // A negative count of grids gives a width of 0, while the height still comes from the grid
    // size.
    EXPECT_EQ(table->cellSizeForTable(table), Size(0, 60));
    table->setMultiTableViewDataSource(nullptr);
    table->reloadData();
    EXPECT_EQ(table->getShownCellCount(), 0u);
}

}  // namespace
