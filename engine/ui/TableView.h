#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"

namespace engine {

class TableView;

// Answers what a table shows. Not owned by the table; it must outlive it.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of the cell at an index; cellSizeForTable unless overridden.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx);
    // The size of every cell; zero unless overridden.
    virtual Size cellSizeForTable(TableView* table);
    // The cell for an index, usually a dequeued one refilled; null leaves the place empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    // Negative answers count as 0.
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

// Hears a table's scrolling and taps on its cells. Not owned by the table.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A finished tap on a cell (it began and ended on the cell without a drag).
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    // The cell leaves the view and goes to the table's free cells.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

// A scroll view whose container holds one cell per index of its data source, along the scroll
// direction (horizontal: left to right; otherwise vertical, in the vertical fill order). Only the
// cells that meet the view are in the container; a cell that scrolls out goes to the free cells,
// from which the data source takes it back with dequeueCell(), oldest first.
//
// The table is its own scroll-view delegate: every offset change lays the cells out and then tells
// the table delegate (scrollViewDidScroll, tableCellWillRecycle). Main thread only; the data source
// may dequeue and the delegate may reload or scroll from their calls.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder {
        TOP_DOWN,   ///< index 0 at the top
        BOTTOM_UP,  ///< index 0 at the bottom
    };

    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    ~TableView() override;

    bool initWithViewSize(const Size& size, Node* container) override;

    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    void setDelegate(TableViewDelegate* delegate) { _tableViewDelegate = delegate; }
    TableViewDelegate* getDelegate() const { return _tableViewDelegate; }

    // Lays the cells out again when changed.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

    // Sends every shown cell to the free cells, asks the data source again, sizes the container
    // and shows the cells that meet the view. A cell dequeued again for the index it showed stays
    // in the container (no onExit / onEnter, its actions and schedules go on) and only moves to
    // the end of its siblings, as a re-added one would; any other recycled cell leaves the
    // container, before its refill when it is dequeued for another index.
    void reloadData();
    // Asks the data source for the cell at the index again (when it is shown).
    void updateCellAtIndex(ssize_t idx);
    // The oldest free cell (autoreleased, no longer free); null when there is none. While a reload
    // asks for a row: the cell that showed that row before it, else the oldest one no longer in
    // the container, else the oldest one no later row of the reload takes back.
    TableViewCell* dequeueCell();
    // The shown cell with that index; null when it is not shown.
    TableViewCell* cellAtIndex(ssize_t idx) const;

    // Where the cell of an index lies in the container; the index of the cell at a container point
    // (clamped to the cells; INVALID_INDEX without cells).
    Vec2 offsetFromIndex(ssize_t idx) const;
    ssize_t indexFromOffset(const Vec2& offset) const;

    size_t getShownCellCount() const { return _cellsUsed.size(); }
    size_t getFreeCellCount() const { return _cellsFreed.size(); }
    // The cell count of the last layout.
    ssize_t getCellCount() const { return _cellCount; }

    // The scroll-view side of the table: lays the cells out, then tells the table delegate.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView*) override {}

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDescription() const override { return "TableView"; }

protected:
    TableView() = default;

private:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    ssize_t askCount();
    void updateCellPositions();
    void updateContentSize();
    // The along-the-list distance of a container point from the list's start.
    float listDistance(const Vec2& point) const;
    ssize_t indexAtDistance(float distance) const;
    // keep: the cell stays in the container for the running reload.
    void recycle(TableViewCell* cell, bool keep = false);
    void placeCell(TableViewCell* cell, ssize_t idx);
    void releaseTouchedCell();
    // The shown index a cell recycled by the running reload had; INVALID_INDEX when it is none.
    ssize_t keptIndex(const TableViewCell* cell) const;
    void forgetKept(const TableViewCell* cell);
    std::vector<TableViewCell*>::iterator freeCellFor(ssize_t idx);
    void detachCell(TableViewCell* cell, bool cleanup);

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableViewDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::BOTTOM_UP;
    ssize_t _cellCount = 0;
    std::vector<float> _positions;            ///< start of each cell along the list, and the end
    std::vector<TableViewCell*> _cellsUsed;   ///< retained, by index
    std::vector<TableViewCell*> _cellsFreed;  ///< retained, oldest first
    std::set<ssize_t> _indices;               ///< indexes of the shown cells
    /// Cells a reload recycled but left in the container, with the index each showed.
    std::vector<std::pair<TableViewCell*, ssize_t>> _kept;
    ssize_t _fillingIndex = TableViewCell::INVALID_INDEX;  ///< the index asked of the data source
    ssize_t _fillLast = TableViewCell::INVALID_INDEX;      ///< the last index the running layout fills
    TableViewCell* _touchedCell = nullptr;    ///< retained while a tap may land on it
    bool _laidOutOnce = false;
    Direction _laidOutDirection = Direction::BOTH;
    bool _inLayout = false;
};

}  // namespace engine
