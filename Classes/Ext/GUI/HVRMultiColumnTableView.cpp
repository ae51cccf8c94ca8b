/*
 * Lays out a table whose rows each hold several grids. The view is its own data source and
 * delegate: the table's questions are answered from the multi-column data source, and a touched
 * row is resolved to the grids under the finger. Grids of a reused row go into a queue, from which
 * dequeueGrid hands them out again while rows are filled.
 */
#include "Ext/GUI/HVRMultiColumnTableView.h"

#include <vector>

#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRMultiColumnTableView* HVRMultiColumnTableView::create(HVRMultiColumnTableViewDataSource* dataSource,
                                                         const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) HVRMultiColumnTableView();
    if (!view) return nullptr;
    if (!autoreleasedOrNull(view, view->initWithViewSize(viewSize, container))) return nullptr;
    // Set before the view becomes its own data source, because the methods the table then calls
    // read it and answer zero or null without it.
    view->setMultiTableViewDataSource(dataSource);
    view->setDataSource(view);
    view->setDelegate(view);
    return view;
}

HVRMultiColumnTableView* HVRMultiColumnTableView::createListIn(Node* holder, HVRMultiColumnTableViewDataSource* dataSource,
                                                               HVRMultiColumnTableViewDelegate* delegate, int touchPriority) {
    if (!holder) return nullptr;
    HVRMultiColumnTableView* view = create(dataSource, holder->getContentSize());
    if (!view) return nullptr;
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    view->setMultiColTableViewDelegate(delegate);
    // A negative priority keeps the view's own.
    if (touchPriority >= 0) view->setTouchPriority(touchPriority);
    holder->addChild(view);
    return view;
}

HVRMultiColumnTableView::~HVRMultiColumnTableView() = default;

TableViewCell* HVRMultiColumnTableView::dequeueGrid() {
    if (m_freeGrids.empty()) return nullptr;
    TableViewCell* grid = m_freeGrids.front().get();
    // Popping drops the queue's reference; the retain and autorelease keep the grid alive for the
    // caller.
    grid->retain();
    grid->autorelease();
    m_freeGrids.pop_front();
    return grid;
}

Size HVRMultiColumnTableView::cellSizeForTable(TableView*) {
    if (!m_multiDataSource) return Size::ZERO;
    const Size grid = m_multiDataSource->gridSizeForTable(this);
    // With 100 by 50 grids and n = 3, a vertical table gets cells of 300 by 50 and a horizontal
    // one of 100 by 150; a negative n counts as 0.
    const auto n = static_cast<float>(std::max<ssize_t>(0, m_multiDataSource->numberOfGridsInCell(this)));
    if (getDirection() == Direction::HORIZONTAL) return Size(grid.width, grid.height * n);
    return Size(grid.width * n, grid.height);
}

ssize_t HVRMultiColumnTableView::numberOfCellsInTableView(TableView*) {
    return m_multiDataSource ? m_multiDataSource->numberOfCellsInTableView(this) : 0;
}

TableViewCell* HVRMultiColumnTableView::tableCellAtIndex(TableView*, ssize_t row) {
    if (!m_multiDataSource) return nullptr;
    const ssize_t rows = m_multiDataSource->numberOfCellsInTableView(this);
    const ssize_t n = std::max<ssize_t>(0, m_multiDataSource->numberOfGridsInCell(this));

    TableViewCell* cell = dequeueCell();
    if (cell) {
        // The row's grids wait in the queue, in child order, for the grids of the new row.
        std::vector<Node*> children = cell->getChildren();
        // Queued before the removal below, since the queue's reference keeps the grids alive once
        // the cell lets go.
        for (Node* child : children)
            if (auto* grid = dynamic_cast<TableViewCell*>(child)) m_freeGrids.emplace_back(grid);
        cell->removeAllChildrenWithCleanup(true);
    } else {
        cell = TableViewCell::create();
        if (!cell) return nullptr;
    }

    const Size grid = m_multiDataSource->gridSizeForTable(this);
    cell->setContentSize(cellSizeForTable(this));
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    const bool bottomUp = getVerticalFillOrder() == VerticalFillOrder::BOTTOM_UP;
    // With 3 grids a row and 4 rows, row 0 starts at grid 0 in left-right order and at 3 * (4 - 0
    // - 1) = 9 otherwise.
    const ssize_t first = m_fillOrder == kHVRTableViewFillLeftRight ? n * row : n * (rows - row - 1);
    for (ssize_t k = 0; k < n; ++k) {
        // Turns the order round for top-down columns: y grows upwards, so with n = 3 and height
        // 50, k = 0 lies at 100 and k = 2 at 0.
        const ssize_t countdown = n - 1 - k;
        TableViewCell* place = m_multiDataSource->gridAtIndex(this, first + k);
        // A null grid leaves its place empty; the others keep theirs.
        if (!place) continue;
        place->setIdx(first + k);
        place->setAnchorPoint(Vec2::ZERO);
        if (!horizontal)
            place->setPosition(static_cast<float>(k) * grid.width, 0);
        else if (bottomUp)
            place->setPosition(0, static_cast<float>(k) * grid.height);
        else
            place->setPosition(0, static_cast<float>(countdown) * grid.height);
        if (place->getParent() == cell) continue;
        if (place->getParent()) place->removeFromParentAndCleanup(false);
        cell->addChild(place);
    }
    return cell;
}

void HVRMultiColumnTableView::onTouchEnded(Touch* touch, Event* event) {
    // tableCellTouched can use the touch during the base call; outside it the null makes that
    // method do nothing.
    m_lastTouch = touch;
    TableView::onTouchEnded(touch, event);
    m_lastTouch = nullptr;
}

void HVRMultiColumnTableView::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!m_multiDelegate || !cell || !m_lastTouch) return;
    // Retained copies, because gridTouched may change the cell's children during the loop.
    std::vector<HVRSafeObject<Node>> children(cell->getChildren().begin(), cell->getChildren().end());
    for (const HVRSafeObject<Node>& child : children) {
        auto* grid = dynamic_cast<TableViewCell*>(child.get());
        if (grid && isTouchInside(grid, m_lastTouch)) m_multiDelegate->gridTouched(this, grid);
    }
}

void HVRMultiColumnTableView::scrollViewDidScroll(ScrollView* view) {
    // With the view still as delegate, a scroll report from the base would come back into this
    // method, so the outer delegate takes its place for this call.
    setDelegate(m_multiDelegate);
    TableView::scrollViewDidScroll(view);
    setDelegate(this);
}

void HVRMultiColumnTableView::scrollViewDidZoom(ScrollView*) { setDelegate(this); }
