/*
 * Checks scrolling, drags, glides and the reuse of table cells by sending touches through the view
 * and letting time pass with step(). An offset is the container's position in its view; it runs
 * from view size minus container size up to 0 when the container is the larger. The table tests
 * use one object as data source and delegate, which hands out cells and records what the table
 * asks and reports. The reload tests add cells that count how often they enter and leave the
 * scene, to tell a refill in place from a removal.
 */
#include <map>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts the scroll reports of a view.
struct ScrollLog : ScrollViewDelegate {
    // Keeps the offset as it stood at the time of the report, so the last element is the last
    // offset told.
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(ScrollView*) override {}
    std::vector<Vec2> offsets;
};

class ScrollViewTest : public EngineTest {
protected:
    // A 200 x 200 view at (100, 100) of the scene onto a 600 x 200 container, scrolling sideways.
    ScrollView* addView(bool bounceable) {
        ScrollView* scroll = ScrollView::create(Size(200, 200));
        scroll->setDirection(ScrollView::Direction::HORIZONTAL);
        scroll->setContainerSize(Size(600, 200));
        scroll->setBounceable(bounceable);
        scroll->setPosition(100, 100);
        scroll->setDelegate(&log);
        scene()->addChild(scroll);
        return scroll;
    }
    ScrollLog log;
};

TEST_F(ScrollViewTest, OffsetsStayInsideTheBoundsUnlessTheViewBouncesAndAnimatedOnesTellEveryFrame) {
    ScrollView* hard = addView(false);
    EXPECT_EQ(hard->minContainerOffset(), Vec2(-400, 0));
    // View 200 minus container 600 gives the lower bound -400, where x is cut. The y of 50 falls
    // to 0 because both heights are 200.
    hard->setContentOffset(Vec2(-1000, 50));
    EXPECT_EQ(hard->getContentOffset(), Vec2(-400, 0));
    hard->setContentOffset(Vec2(30, 0));
    EXPECT_EQ(hard->getContentOffset(), Vec2(0, 0));

    ScrollView* soft = addView(true);
    // A bouncing view takes an offset 50 points past the end as it is; relocateContainer brings it
    // back to the bound.
    soft->setContentOffset(Vec2(-450, 0));
    EXPECT_EQ(soft->getContentOffset(), Vec2(-450, 0));
    soft->relocateContainer(false);
    EXPECT_EQ(soft->getContentOffset(), Vec2(-400, 0));

    log.offsets.clear();
    // The animated call itself moves nothing. The container moves and reports during the steps
    // that follow, and their 0.25 s are enough to finish.
    soft->setContentOffset(Vec2(-100, 0), true);
    EXPECT_TRUE(soft->isAnimatingOffset());
    EXPECT_EQ(soft->getContentOffset(), Vec2(-400, 0));
    step(0.05f, 5);
    EXPECT_FALSE(soft->isAnimatingOffset());
    EXPECT_EQ(soft->getContentOffset(), Vec2(-100, 0));
    ASSERT_GE(log.offsets.size(), 3u);
    EXPECT_EQ(log.offsets.back(), Vec2(-100, 0));
    const size_t told = log.offsets.size();
    step(0.05f, 3);
    EXPECT_EQ(log.offsets.size(), told) << "the animation's reports end with it";
}

TEST_F(ScrollViewTest, ADragStartsPastTheThresholdAndASecondFingerStopsIt) {
    ScrollView* scroll = addView(false);
    scroll->setContentOffset(Vec2(-200, 0));
    view()->touchBegan(1, Vec2(200, 200));
    EXPECT_TRUE(scroll->isDragging());
    view()->touchMoved(1, Vec2(195, 200));  // under the threshold
    EXPECT_FALSE(scroll->isTouchMoved());
    // The move that crosses the threshold is used up by starting the drag, so the offset stays at
    // -200. The next one scrolls by its own 150 - 180 = -30, and its 30 points upward are dropped.
    view()->touchMoved(1, Vec2(180, 200));  // past it: the drag starts here
    EXPECT_TRUE(scroll->isTouchMoved());
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-200, 0));
    view()->touchMoved(1, Vec2(150, 230));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-230, 0)) << "sideways only";
    EXPECT_EQ(scroll->getScrollDistance(), Vec2(-30, 0));

    // A second finger: no more dragging; a third is not taken.
    view()->touchBegan(2, Vec2(250, 150));
    EXPECT_EQ(scroll->getTouchCount(), 1u) << "the first finger moved: the view takes no other";
    view()->touchEnded(2, Vec2(250, 150));
    view()->touchEnded(1, Vec2(150, 230));
    step(1, 1);
    EXPECT_EQ(scroll->getTouchCount(), 0u);
    EXPECT_FALSE(scroll->isDragging());

    // With no movement yet a second finger is taken, and that ends the dragging; a third is
    // refused. Finger 5 is therefore never counted, and its end below must not upset the count.
    view()->touchBegan(3, Vec2(200, 200));
    view()->touchBegan(4, Vec2(220, 220));
    EXPECT_EQ(scroll->getTouchCount(), 2u);
    EXPECT_FALSE(scroll->isDragging());
    view()->touchMoved(3, Vec2(150, 200));
    EXPECT_FALSE(scroll->isTouchMoved()) << "two fingers do not drag";
    view()->touchBegan(5, Vec2(230, 230));
    EXPECT_EQ(scroll->getTouchCount(), 2u);
    for (int id : {3, 4, 5}) view()->touchEnded(id, Vec2(200, 200));
    EXPECT_EQ(scroll->getTouchCount(), 0u);
}

TEST_F(ScrollViewTest, AReleaseGlidesOnSlowingDownAndABouncingViewSpringsBackInside) {
    ScrollView* scroll = addView(true);
    scroll->setContentOffset(Vec2(-300, 0));
    view()->touchBegan(1, Vec2(250, 200));
    // Ten points are enough to start the drag. The last move of -20 then scrolls and also sets the
    // speed of the glide: the first frame adds -20 and gives -340, then the speed drops to 0.95 of
    // itself and the next adds -19.
    view()->touchMoved(1, Vec2(240, 200));
    view()->touchMoved(1, Vec2(220, 200));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-320, 0));
    view()->touchEnded(1, Vec2(220, 200));
    EXPECT_TRUE(scroll->isDecelerating());
    step(1.0f / 60);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -340);
    step(1.0f / 60);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -359);  // 20 x 0.95
    // Two seconds cover both phases: the glide carries the container past -400, and the spring
    // brings it back to the bound.
    step(1.0f / 60, 120);
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_FALSE(scroll->isAnimatingOffset());
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-400, 0)) << "past the end it springs back to the bound";

    // A finger that comes down stops a glide at once.
    scroll->setContentOffset(Vec2(-100, 0));
    view()->touchBegan(2, Vec2(250, 200));
    view()->touchMoved(2, Vec2(260, 200));
    view()->touchMoved(2, Vec2(270, 200));
    view()->touchEnded(2, Vec2(270, 200));
    step(1.0f / 60);
    // Where one frame of gliding has led; the new finger must hold the container there for the
    // five frames below.
    const float gliding = scroll->getContentOffset().x;
    view()->touchBegan(3, Vec2(250, 200));
    EXPECT_FALSE(scroll->isDecelerating());
    step(1.0f / 60, 5);
    EXPECT_EQ(scroll->getContentOffset().x, gliding);
    view()->touchEnded(3, Vec2(250, 200));
}

// A container shorter than its view rests at the view's top when its owner's offset put it there,
// else at the lower edge as always: a resize, a relocation and a drag's spring-back keep that edge.
TEST_F(ScrollViewTest, AContainerShorterThanTheViewKeepsTheOffsetItsOwnerSet) {
    // Offset 0 puts the 50-point container at the view's lower edge; 200 - 50 = 150 puts its top
    // at the view's top.
    ScrollView* scroll = ScrollView::create(Size(200, 200));
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setContainerSize(Size(200, 50));
    scroll->setPosition(100, 100);
    scene()->addChild(scroll);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0)) << "never placed: the lower edge";
    scroll->setViewSize(Size(200, 200));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));

    // The owner puts the top of the container at the view's top.
    scroll->setContentOffset(Vec2(0, 150));
    scroll->setViewSize(Size(200, 200));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 150));
    scroll->setContainerSize(Size(200, 50));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 150));
    scroll->relocateContainer(false);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 150));

    // A drag moves it and the release springs back to where the owner put it.
    view()->touchBegan(1, Vec2(200, 200));
    // This move only starts the drag; the next one shifts by 160 - 190 = -30, so 150 becomes 120.
    view()->touchMoved(1, Vec2(200, 190));
    view()->touchMoved(1, Vec2(200, 160));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 120));
    view()->touchEnded(1, Vec2(200, 160));
    step(1.0f / 60, 120);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 150));

    // An offset its owner sets while a finger is down (a pull effect) is not where it rests.
    view()->touchBegan(2, Vec2(200, 200));
    scroll->setContentOffset(Vec2(0, 100));
    view()->touchEnded(2, Vec2(200, 200));
    scroll->relocateContainer(false);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 150));

    // Any other offset (a pull's overshoot beyond the top, a shift meant for a longer list) rests
    // at the lower edge, as before.
    scroll->setBounceable(false);
    // Too high an offset is not cut back to 150 but falls to 0; only one that about equals the top
    // counts as placed there.
    scroll->setContentOffset(Vec2(0, 400));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    scroll->setContentOffset(Vec2(0, 150.25f));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 150)) << "the top, within half a point";
    scroll->setContentOffset(Vec2(0, -30));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    scroll->setContentOffset(Vec2(0, 60));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    // A smaller view keeps the top at its top.
    scroll->setContentOffset(Vec2(0, 150));
    // What is kept is the alignment, not the number: in a view of 100 the same place is 100 - 50 =
    // 50.
    scroll->setViewSize(Size(200, 100));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 50));

    // Longer than the view, the usual bounds hold again.
    scroll->setContainerSize(Size(200, 500));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(scroll->minContainerOffset(), Vec2(0, -400));
}

// Rows of a fixed size; counts the cells it makes and remembers each index asked for.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    // Asks the table for a free cell before making one, so made tells how many cells the table
    // needed in all. An index listed in empty gets no cell.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        asked.push_back(idx);
        if (empty.count(idx)) return nullptr;
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        cell->setContentSize(size);
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return size; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { recycled.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override {}

    ssize_t count = 0;
    Size size{200, 100};
    // Only the presence of a key counts; the value is not looked at.
    std::map<ssize_t, bool> empty;
    int made = 0;
    int scrolls = 0;
    std::vector<ssize_t> asked, touched, recycled;
};

// A 200 x 400 table at (100, 100) of the scene, of the rows and telling them.
TableView* addRowsTable(Scene* scene, Rows* rows, TableView::VerticalFillOrder order) {
    // The table gets a plain pointer to rows twice, as data source and as delegate, so rows must
    // live as long as the table uses it.
    TableView* table = TableView::create(rows, Size(200, 400));
    table->setDelegate(rows);
    table->setVerticalFillOrder(order);
    table->setPosition(100, 100);
    scene->addChild(table);
    return table;
}

class TableViewTest : public EngineTest {
protected:
    // A 200 x 400 table at (100, 100), rows of 100.
    TableView* addTable(TableView::VerticalFillOrder order = TableView::VerticalFillOrder::TOP_DOWN) {
        return addRowsTable(scene(), &rows, order);
    }
    std::vector<ssize_t> shown(TableView* table) const {
        std::vector<ssize_t> indexes;
        // Goes up to the current count, so cells of rows beyond a lowered count would not be seen
        // here.
        for (ssize_t i = 0; i < rows.count; ++i)
            if (table->cellAtIndex(i)) indexes.push_back(i);
        return indexes;
    }
    Rows rows;
};

TEST_F(TableViewTest, AReloadShowsTheRowsThatMeetTheViewInTheFillOrder) {
    rows.count = 10;
    TableView* table = addTable();
    table->reloadData();
    // Ten rows of 100 make 1000, and 400 - 1000 = -600 is the offset that shows the top. Filled
    // top down, row i lies at 900 - 100 i, so rows 0 to 3 cover the visible 600 to 1000.
    EXPECT_EQ(table->getContainerSize(), Size(200, 1000));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -600)) << "the top of the list first";
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 900));
    EXPECT_EQ(table->cellAtIndex(3)->getPosition(), Vec2(0, 600));
    EXPECT_EQ(table->indexFromOffset(Vec2(10, 950)), 0);

    // A change of order places the rows anew without a call to reloadData. Row i now lies at 100
    // i, so the visible 600 to 1000 holds rows 6 to 9.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(table->cellAtIndex(6)->getPosition(), Vec2(0, 600));
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{6, 7, 8, 9}));

    // At 300 the container is lower than the view of 400, so it rests at the lower edge with
    // offset 0.
    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->getContainerSize(), Size(200, 300));
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 1, 2}));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
}

TEST_F(TableViewTest, ScrollingThroughRecyclesCellsOldestFirstAndMakesNoMoreThanTheViewHolds) {
    rows.count = 1000;
    TableView* table = addTable();
    table->reloadData();
    EXPECT_EQ(rows.made, 4);
    float y = table->getContentOffset().y;
    while (y < 0) {
        // Steps of 37 mostly end between row boundaries, where the view cuts two rows and needs a
        // fifth cell. The minimum makes the last step end exactly at 0.
        y = std::min(0.0f, y + 37);
        table->setContentOffset(Vec2(0, y));
        EXPECT_LE(table->getShownCellCount(), 5u);
    }
    EXPECT_EQ(rows.made, 5) << "four rows in view, five while one is half out";
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{996, 997, 998, 999}));
    EXPECT_EQ(rows.recycled.front(), 0);
    // Shown and free cells together still make up the five, so none was lost on the way through
    // 1000 rows.
    EXPECT_EQ(table->getShownCellCount() + table->getFreeCellCount(), 5u);
}

TEST_F(TableViewTest, ATapOnARowReportsItOnceADragOrAGapReportsNothing) {
    rows.count = 2;  // a container lower than the view: row 0 at world y 200 ... 300, row 1 below it
    TableView* table = addTable();
    table->reloadData();
    ASSERT_EQ(shown(table), (std::vector<ssize_t>{0, 1}));
    view()->touchBegan(1, Vec2(150, 250));
    view()->touchEnded(1, Vec2(150, 250));
    EXPECT_EQ(rows.touched, (std::vector<ssize_t>{0}));

    view()->touchBegan(1, Vec2(150, 250));
    // This move starts the drag and the next one scrolls, so the touch is no tap, though it began
    // on row 0.
    view()->touchMoved(1, Vec2(150, 230));
    view()->touchMoved(1, Vec2(150, 200));
    view()->touchEnded(1, Vec2(150, 200));
    step(1.0f / 60, 30);
    view()->touchBegan(2, Vec2(150, 400));  // above the rows
    view()->touchEnded(2, Vec2(150, 400));
    EXPECT_EQ(rows.touched, (std::vector<ssize_t>{0}));
}

TEST_F(TableViewTest, NoRowsNullRowsAndNoDataSourceDoNothing) {
    TableView* table = addTable();
    table->reloadData();
    EXPECT_EQ(table->getShownCellCount(), 0u);
    EXPECT_EQ(table->indexFromOffset(Vec2(10, 10)), TableViewCell::INVALID_INDEX);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    // Updating a row that does not exist, setting an offset and dragging an empty table must all
    // pass without a cell being made.
    table->updateCellAtIndex(0);
    table->setContentOffset(Vec2(0, 300));
    view()->touchBegan(1, Vec2(150, 300));
    view()->touchMoved(1, Vec2(150, 250));
    view()->touchMoved(1, Vec2(150, 200));
    view()->touchEnded(1, Vec2(150, 200));
    step(1.0f / 60, 60);
    EXPECT_TRUE(rows.touched.empty());
    EXPECT_EQ(rows.made, 0);

    // A negative count is taken as no rows.
    rows.count = -5;
    table->reloadData();
    EXPECT_EQ(table->getCellCount(), 0);

    rows.count = 3;
    // A null from the data source leaves a gap; the row after it is still shown.
    rows.empty[1] = true;
    table->reloadData();
    EXPECT_EQ(shown(table), (std::vector<ssize_t>{0, 2}));

    table->setDataSource(nullptr);
    table->reloadData();
    EXPECT_EQ(table->getShownCellCount(), 0u);
    EXPECT_NE(table->dequeueCell(), nullptr) << "the shown cells went to the free cells";
}

// A row that counts its scene entries and exits.
class SceneCountingCell : public TableViewCell {
public:
    static SceneCountingCell* create() {
        auto* cell = new SceneCountingCell();
        return autoreleasedOrNull(cell, cell->init());
    }
    void onEnter() override {
        TableViewCell::onEnter();
        ++enters;
    }
    void onExit() override {
        ++exits;
        TableViewCell::onExit();
    }
    // Equal counts before and after a reload mean that the cell stayed in the scene all along.
    int enters = 0;
    int exits = 0;
};

// Rows of SceneCountingCell; remembers for each refill whether the cell was still in the table.
class SceneCountingRows : public Rows {
public:
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        asked.push_back(idx);
        TableViewCell* cell = table->dequeueCell();
        // Read before the cell goes back to the table, with one entry for each request in order.
        // False stands both for a cell that is out of the table and for no free cell at all.
        inTableAtRefill.push_back(cell && cell->getParent() != nullptr);
        if (!cell) cell = SceneCountingCell::create();
        cell->setContentSize(size);
        return cell;
    }
    std::vector<bool> inTableAtRefill;
};

// The indexes of the container's cells in child order.
std::vector<ssize_t> childOrder(TableView* table) {
    std::vector<ssize_t> order;
    for (Node* child : table->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<TableViewCell*>(child)) order.push_back(cell->getIdx());
    return order;
}

class TableReloadTest : public EngineTest {
protected:
    TableView* addTable() { return addRowsTable(scene(), &rows, TableView::VerticalFillOrder::TOP_DOWN); }
    static SceneCountingCell* at(TableView* table, ssize_t idx) {
        // The cast holds because SceneCountingRows makes no other kind of cell. A row that is not
        // shown gives null, so callers ask for shown rows.
        return static_cast<SceneCountingCell*>(table->cellAtIndex(idx));
    }
    SceneCountingRows rows;
};

TEST_F(TableReloadTest, AReloadRefillsTheCellsOfRowsStillShownInPlaceAndTheOthersLeave) {
    rows.count = 10;
    TableView* table = addTable();
    table->reloadData();
    SceneCountingCell* before[4];
    for (ssize_t i = 0; i < 4; ++i) before[i] = at(table, i);
    // Far longer than the test, so the action must still be running on the cell after the reload.
    before[0]->runAction(DelayTime::create(10));

    rows.recycled.clear();
    rows.inTableAtRefill.clear();
    table->reloadData();
    EXPECT_EQ(rows.recycled, (std::vector<ssize_t>{0, 1, 2, 3})) << "the delegate still hears every shown row go";
    EXPECT_EQ(rows.inTableAtRefill, (std::vector<bool>(4, true)));
    for (ssize_t i = 0; i < 4; ++i) {
        ASSERT_EQ(at(table, i), before[i]);
        EXPECT_EQ(before[i]->enters, 1);
        EXPECT_EQ(before[i]->exits, 0);
    }
    EXPECT_EQ(before[0]->getNumberOfRunningActions(), 1u) << "a row that stays shown keeps running";
    EXPECT_EQ(at(table, 3)->getPosition(), Vec2(0, 600));

    // A row and a half down and back: the top row's cell comes back last among the children and
    // a fifth cell is free; a reload puts the children in row order, as cells added again would be.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 150));
    table->setContentOffset(table->getContentOffset() - Vec2(0, 150));
    ASSERT_EQ(childOrder(table), (std::vector<ssize_t>{1, 2, 3, 0}));
    ASSERT_EQ(table->getFreeCellCount(), 1u);
    // Row 0 may sit in another cell than before[0] by now, so it is looked up again.
    SceneCountingCell* top = at(table, 0);
    const int topEnters = top->enters;
    table->reloadData();
    EXPECT_EQ(childOrder(table), (std::vector<ssize_t>{0, 1, 2, 3}));
    EXPECT_EQ(at(table, 0), top) << "the cell of a shown row before the older free one";
    EXPECT_EQ(top->enters, topEnters);

    // Rows 2 and 3 no longer exist, so their cells leave the scene and lose their parent. The cell
    // before[1] was in view through the whole test and never left.
    rows.count = 2;
    table->reloadData();
    EXPECT_EQ(childOrder(table), (std::vector<ssize_t>{0, 1}));
    EXPECT_EQ(before[2]->exits, 1);
    EXPECT_EQ(before[2]->getParent(), nullptr);
    EXPECT_EQ(before[3]->exits, 1);
    EXPECT_EQ(before[1]->exits, 0);
}

TEST_F(TableReloadTest, ACellTakenForAnotherRowLeavesBeforeItsRefill) {
    rows.count = 10;
    TableView* table = addTable();
    table->reloadData();
    // A jump by whole rows: the four cells just change rows and no fifth is needed.
    table->setContentOffset(Vec2(0, 0));  // the last four rows, 6 to 9
    ASSERT_EQ(table->getFreeCellCount(), 0u);
    SceneCountingCell* row6 = at(table, 6);
    SceneCountingCell* row8 = at(table, 8);
    SceneCountingCell* row9 = at(table, 9);
    // The cells may have left and entered already during the jump, so only the change from here on
    // is compared.
    const int row8Enters = row8->enters;
    const int row6Exits = row6->exits;

    // Rows 6 and 7 remain and keep their cells. Rows 4 and 5 are new to the view and take the
    // cells of 8 and 9, which leave the table first; hence two refills outside it and then two
    // inside, in row order.
    rows.count = 8;  // rows 4 to 7 now fill the view
    rows.inTableAtRefill.clear();
    table->reloadData();
    EXPECT_EQ(rows.inTableAtRefill, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(at(table, 4), row8) << "the cells of the rows gone refill the new ones";
    EXPECT_EQ(at(table, 5), row9);
    EXPECT_EQ(at(table, 6), row6);
    EXPECT_EQ(row8->enters, row8Enters + 1);
    EXPECT_EQ(row6->exits, row6Exits);
    EXPECT_EQ(table->getShownCellCount() + table->getFreeCellCount(), 4u);
}

}  // namespace
