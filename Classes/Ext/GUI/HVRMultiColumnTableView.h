#pragma once

#include <deque>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRMultiColumnTableView;

// The order of the grids across the table's rows.
enum HVRTableViewHorizontalFillOrder {
    kHVRTableViewFillLeftRight = 0,  ///< grid 0 in the first row (column strip)
    kHVRTableViewFillRightLeft = 1,  ///< grid 0 in the last row; any value but 0 means this
};

// What a grid table shows. Not owned by the table; it must outlive it.
class HVRMultiColumnTableViewDataSource {
public:
    virtual ~HVRMultiColumnTableViewDataSource() = default;
    // The grid for an index (dequeue first with dequeueGrid); null leaves the place empty.
    virtual engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) = 0;
    // The number of rows.
    virtual ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) = 0;
    // Grids per row.
    virtual ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) = 0;
    virtual engine::Size gridSizeForTable(HVRMultiColumnTableView* table) = 0;
};

// Hears which grid was tapped, and the table's scrolling. Not owned by the table.
class HVRMultiColumnTableViewDelegate : public engine::TableViewDelegate {
public:
    ~HVRMultiColumnTableViewDelegate() override = default;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}
    // Every grid under a finished tap, in the row's child order.
    virtual void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) = 0;
};

// A table whose rows (column strips when it scrolls sideways) each hold several grids laid side by
// side. The view is its own engine data source and delegate; it builds the rows from the multi data
// source, keeps the grids of recycled rows in a free queue (oldest first) for dequeueGrid, and
// reports taps per grid. Main thread only.
class HVRMultiColumnTableView : public engine::TableView,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    static HVRMultiColumnTableView* create(HVRMultiColumnTableViewDataSource* dataSource, const engine::Size& viewSize,
                                           engine::Node* container = nullptr);
    // A vertical list filled from the top over the whole holder, added to it, with the source as
    // its data source and the delegate; a touch priority below 0 leaves the default.
    static HVRMultiColumnTableView* createListIn(engine::Node* holder, HVRMultiColumnTableViewDataSource* dataSource,
                                                 HVRMultiColumnTableViewDelegate* delegate, int touchPriority = -1);
    ~HVRMultiColumnTableView() override;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    virtual HVRMultiColumnTableViewDataSource* getMultiTableViewDataSource() const { return m_multiDataSource; }
    virtual void setMultiTableViewDataSource(HVRMultiColumnTableViewDataSource* source) { m_multiDataSource = source; }
    virtual HVRMultiColumnTableViewDelegate* getMultiColTableViewDelegate() const { return m_multiDelegate; }
    virtual void setMultiColTableViewDelegate(HVRMultiColumnTableViewDelegate* delegate) { m_multiDelegate = delegate; }
    virtual HVRTableViewHorizontalFillOrder getHorizontalFillOrder() const { return m_fillOrder; }
    virtual void setHorizontalFillOrder(HVRTableViewHorizontalFillOrder order) { m_fillOrder = order; }

    // The oldest free grid (autoreleased, leaving the queue); null when the queue is empty.
    engine::TableViewCell* dequeueGrid();
    size_t getFreeGridCount() const { return m_freeGrids.size(); }
    // The touch whose end is being handled (during gridTouched); null otherwise.
    engine::Touch* getLastTouch() const { return m_lastTouch; }

    std::string getDescription() const override { return "HVRMultiColumnTableView"; }

protected:
    HVRMultiColumnTableView() = default;

private:
    engine::Touch* m_lastTouch = nullptr;  ///< not owned; only read during its own tap's end
    std::deque<HVRSafeObject<engine::TableViewCell>> m_freeGrids;
    HVRMultiColumnTableViewDataSource* m_multiDataSource = nullptr;
    HVRMultiColumnTableViewDelegate* m_multiDelegate = nullptr;
    HVRTableViewHorizontalFillOrder m_fillOrder = kHVRTableViewFillLeftRight;
};
