/*
 * Shows a long list with cells for the visible stretch alone. The data source supplies count,
 * sizes and cells, and _positions turns the sizes into distances along the list. The table is its
 * own ScrollView delegate, so drags, glides and set offsets all arrive in scrollViewDidScroll(),
 * which works out the visible index range, recycles the cells outside it and asks for the missing
 * ones. _cellsUsed is sorted by index and mirrored by _indices; a cell there or in _cellsFreed
 * carries one reference of the table. During a reload, cells stay attached and noted in _kept, so
 * one that returns to its index need not leave the container.
 */
#include "ui/TableView.h"

#include <algorithm>

#include "event/Touch.h"

namespace engine {

// By default every index has the table-wide size, so a source with equal cells overrides
// cellSizeForTable() alone.
Size TableViewDataSource::tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }

Size TableViewDataSource::cellSizeForTable(TableView*) { return Size::ZERO; }

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
    auto* table = new TableView();
    table->_dataSource = dataSource;
    return autoreleasedOrNull(table, table->initWithViewSize(size, container));
}

// _kept needs no release of its own, as it only notes cells whose reference sits in one of these
// lists. The touched cell has an extra reference from onTouchBegan().
TableView::~TableView() {
    for (TableViewCell* cell : _cellsUsed) cell->release();
    for (TableViewCell* cell : _cellsFreed) cell->release();
    if (_touchedCell) _touchedCell->release();
}

bool TableView::initWithViewSize(const Size& size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    // Installed after the base initialisation, so the offset set there does not yet reach
    // scrollViewDidScroll().
    ScrollView::setDelegate(this);
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == _fillOrder) return;
    _fillOrder = order;
    // Shown cells were placed for the old order, so they have to be laid out again.
    if (!_cellsUsed.empty()) reloadData();
}

ssize_t TableView::askCount() {
    if (!_dataSource) return 0;
    return std::max<ssize_t>(0, _dataSource->numberOfCellsInTableView(this));
}

// Running starts with one extra entry for the total length: sizes 40, 60 and 50 give 0, 40, 100,
// 150. Negative sizes count as 0, which keeps the list ascending for the binary searches.
void TableView::updateCellPositions() {
    _positions.assign(static_cast<size_t>(_cellCount) + 1, 0);
    float along = 0;
    for (ssize_t i = 0; i < _cellCount; ++i) {
        _positions[static_cast<size_t>(i)] = along;
        Size size = _dataSource ? _dataSource->tableCellSizeForIndex(this, i) : Size::ZERO;
        along += std::max(0.0f, isHorizontal() ? size.width : size.height);
    }
    _positions[static_cast<size_t>(_cellCount)] = along;
}

void TableView::updateContentSize() {
    Node* container = getContainer();
    if (!container) return;
    const Size& view = getViewSize();
    const float total = _positions.empty() ? 0 : _positions.back();
    container->setContentSize(isHorizontal() ? Size(total, view.height) : Size(view.width, total));
    Vec2 offset = getContentOffset();
    if (!_laidOutOnce || _laidOutDirection != getDirection()) {
        // A new direction starts at the list's first screen: the left end, or the top.
        offset = isHorizontal() ? Vec2::ZERO : Vec2(0, minContainerOffset().y);
        // Recorded by hand, because the position below is set without setContentOffset().
        setRestOffset(offset);
        _laidOutOnce = true;
        _laidOutDirection = getDirection();
    }
    // Set directly, so no delegate call happens while the cells are still missing; reloadData()
    // calls scrollViewDidScroll() itself afterwards. A later reload in the same direction keeps
    // the present offset, clamped to the new length.
    container->setPosition(clampedOffset(offset));
}

void TableView::reloadData() {
    // A copy, because recycle() erases from _cellsUsed during the loop.
    std::vector<TableViewCell*> shown = _cellsUsed;
    for (TableViewCell* cell : shown) recycle(cell, true);
    _cellsUsed.clear();
    _indices.clear();
    // The order matters: the positions need the count, the content size needs the positions, and
    // filling needs all three.
    _cellCount = askCount();
    updateCellPositions();
    updateContentSize();
    scrollViewDidScroll(this);
    // The kept cells not shown again leave the container.
    std::vector<std::pair<TableViewCell*, ssize_t>> kept;
    // With _kept empty, dequeueCell() goes back to taking the front of the pool. The cells
    // detached below stay in _cellsFreed for later use.
    kept.swap(_kept);
    for (const auto& entry : kept)
        if (std::find(_cellsUsed.begin(), _cellsUsed.end(), entry.first) == _cellsUsed.end())
            detachCell(entry.first, true);
}

ssize_t TableView::keptIndex(const TableViewCell* cell) const {
    for (const auto& entry : _kept)
        if (entry.first == cell) return entry.second;
    return TableViewCell::INVALID_INDEX;
}

void TableView::forgetKept(const TableViewCell* cell) {
    _kept.erase(std::remove_if(_kept.begin(), _kept.end(), [cell](const auto& entry) { return entry.first == cell; }),
                _kept.end());
}

// Picks the free cell that costs least during a reload: first the one that showed idx, then one
// not kept, then a kept one whose old index is not still to be filled. When filling 4 with
// _fillLast 5, a cell kept from 3 or 6 is taken before the one from 5. The pool must not be empty.
std::vector<TableViewCell*>::iterator TableView::freeCellFor(ssize_t idx) {
    auto first = [this](auto test) { return std::find_if(_cellsFreed.begin(), _cellsFreed.end(), test); };
    auto it = first([this, idx](const TableViewCell* cell) { return keptIndex(cell) == idx; });
    if (it == _cellsFreed.end())
        it = first([this](const TableViewCell* cell) { return keptIndex(cell) == TableViewCell::INVALID_INDEX; });
    if (it == _cellsFreed.end())
        it = first([this, idx](const TableViewCell* cell) {
            const ssize_t shown = keptIndex(cell);
            return shown < idx || shown > _fillLast;
        });
    return it == _cellsFreed.end() ? _cellsFreed.begin() : it;
}

void TableView::detachCell(TableViewCell* cell, bool cleanup) {
    Node* container = getContainer();
    if (container && cell->getParent() == container) container->removeChild(cell, cleanup);
}

float TableView::listDistance(const Vec2& point) const {
    if (isHorizontal()) return point.x;
    if (_fillOrder == VerticalFillOrder::BOTTOM_UP) return point.y;
    Node* container = getContainer();
    // Top-down lists count from the top while y runs upwards: in a container 500 high, y = 480 is
    // distance 20.
    return (container ? container->getContentSize().height : 0) - point.y;
}

ssize_t TableView::indexAtDistance(float distance) const {
    if (_cellCount <= 0) return TableViewCell::INVALID_INDEX;
    // Finds the last cell starting at or before the distance. With starts 0, 40, 100 and total
    // 150, distance 40 gives index 1; -5 and 170 are brought to the first and last index, 0 and 2.
    auto it = std::upper_bound(_positions.begin(), _positions.end(), distance);
    ssize_t idx = static_cast<ssize_t>(it - _positions.begin()) - 1;
    return std::min(std::max<ssize_t>(idx, 0), _cellCount - 1);
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || idx >= _cellCount) return Vec2::ZERO;
    const float start = _positions[static_cast<size_t>(idx)];
    if (isHorizontal()) return Vec2(start, 0);
    if (_fillOrder == VerticalFillOrder::BOTTOM_UP) return Vec2(0, start);
    Node* container = getContainer();
    const float height = container ? container->getContentSize().height : 0;
    // The lower-left corner of a top-down cell lies where the next cell starts: with height 150
    // and a first cell of 40, that is y = 110.
    return Vec2(0, height - _positions[static_cast<size_t>(idx) + 1]);
}

ssize_t TableView::indexFromOffset(const Vec2& offset) const { return indexAtDistance(listDistance(offset)); }

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    if (!_indices.count(idx)) return nullptr;
    for (TableViewCell* cell : _cellsUsed)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

void TableView::recycle(TableViewCell* cell, bool keep) {
    auto it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (it == _cellsUsed.end()) return;
    if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
    it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);  // the delegate may have reloaded
    if (it == _cellsUsed.end()) return;
    // Taken before cell->reset(), as both _indices and _kept need the index the cell was shown at.
    const ssize_t idx = cell->getIdx();
    _cellsUsed.erase(it);
    _indices.erase(idx);
    _cellsFreed.push_back(cell);  // the reference moves with it
    cell->reset();
    // A cell is kept only while it is really a child of the container; otherwise it is detached
    // like any recycled cell.
    if (keep && getContainer() && cell->getParent() == getContainer())
        _kept.emplace_back(cell, idx);
    else
        detachCell(cell, true);
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) return nullptr;
    // Outside a reload's filling the cell that was freed first is reused first.
    auto pick = _kept.empty() || _fillingIndex == TableViewCell::INVALID_INDEX ? _cellsFreed.begin()
                                                                              : freeCellFor(_fillingIndex);
    TableViewCell* cell = *pick;
    _cellsFreed.erase(pick);
    // A kept cell taken for another index leaves before its refill, as without the reload's keeping.
    const ssize_t shown = keptIndex(cell);
    // A cell kept for the very index being filled stays in _kept, which is how placeCell() later
    // recognises it.
    if (shown != TableViewCell::INVALID_INDEX && shown != _fillingIndex) {
        forgetKept(cell);
        detachCell(cell, true);
    }
    // Hands the table's reference to the autorelease pool, so the cell outlives this call;
    // placeCell() retains it again when the data source returns it.
    cell->autorelease();
    return cell;
}

void TableView::placeCell(TableViewCell* cell, ssize_t idx) {
    // A data source may hand back a cell that is shown or free without dequeuing it.
    auto used = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (used != _cellsUsed.end()) {
        // Uses the cell's old index, so it has to come before setIdx() below.
        _indices.erase(cell->getIdx());
        _cellsUsed.erase(used);
    } else {
        // A cell still in the pool brings its reference along, while a new or dequeued one is
        // retained, so each placed cell ends up with one reference.
        auto freed = std::find(_cellsFreed.begin(), _cellsFreed.end(), cell);
        if (freed != _cellsFreed.end())
            _cellsFreed.erase(freed);
        else
            cell->retain();
    }
    // Read before the note is erased, since the choice below between staying and entering again
    // depends on it.
    const ssize_t shown = keptIndex(cell);
    if (shown != TableViewCell::INVALID_INDEX) forgetKept(cell);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    Node* container = getContainer();
    if (cell->getParent() == container && shown == idx) {
        container->reorderChild(cell, cell->getLocalZOrder());  // last, as if added again
    } else if (cell->getParent() == container && shown != TableViewCell::INVALID_INDEX) {
        // Handed back for another index without dequeuing: it leaves and enters again.
        container->removeChild(cell, false);
        container->addChild(cell);
    } else if (cell->getParent() != container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container->addChild(cell);
    }
    // Inserting by index keeps the order when cells are added at the front on scrolling back.
    auto at = std::lower_bound(_cellsUsed.begin(), _cellsUsed.end(), idx,
                               [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
    _cellsUsed.insert(at, cell);
    _indices.insert(idx);
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= _cellCount || !_dataSource || !getContainer()) return;
    // Recycled before the data source is asked, so that it can dequeue this same cell and refill
    // it.
    if (TableViewCell* shown = cellAtIndex(idx)) recycle(shown);
    // Saved and put back rather than cleared, because the data source may update another index
    // from inside its answer.
    const ssize_t asking = _fillingIndex;
    _fillingIndex = idx;
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    _fillingIndex = asking;
    // The index stays out of _indices, so the next scroll asks for it again.
    if (!cell) return;
    placeCell(cell, idx);
}

void TableView::scrollViewDidScroll(ScrollView*) {
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
    Node* container = getContainer();
    // While cells are being filled, an offset change made by the data source still reaches the
    // table's delegate but starts no second layout.
    if (_cellCount <= 0 || !container || _inLayout) return;
    _inLayout = true;

    const Size& view = getViewSize();
    // The negated offset is the container point at the view's lower-left corner, before scaling.
    const Vec2 offset = getContentOffset() * -1;
    float from;
    float to;
    if (isHorizontal()) {
        // Positions are unscaled, so the window is divided by the scale: offset -200 at scale 2
        // starts at 100, and a view of 300 covers 150. A scale of 0 is read as 1 to avoid dividing
        // by zero.
        const float scale = container->getScaleX() != 0 ? container->getScaleX() : 1;
        from = offset.x / scale;
        to = from + view.width / scale;
    } else {
        const float scale = container->getScaleY() != 0 ? container->getScaleY() : 1;
        float low = offset.y / scale;
        float high = low + view.height / scale;
        if (_fillOrder == VerticalFillOrder::BOTTOM_UP) {
            from = low;
            to = high;
        } else {
            const float height = container->getContentSize().height;
            // Turns the window over for a list counted from the top: height 500, view 200 and
            // offset -300 give low 300 and high 500, so distances 0 to 200.
            from = height - high;
            to = height - low;
        }
    }
    const ssize_t first = indexAtDistance(from);
    // The cell that starts exactly where the view ends is not shown.
    auto end = std::lower_bound(_positions.begin(), _positions.end(), to);
    // With starts 0, 40, 100 and an end at 100, the search stops at entry 2 and last becomes 1.
    ssize_t last = static_cast<ssize_t>(end - _positions.begin()) - 1;
    // Pulled past the near end, the search can give -1; raising it to first keeps at least one
    // cell.
    last = std::min(std::max(last, first), _cellCount - 1);

    std::vector<TableViewCell*> shown = _cellsUsed;
    // Recycling comes before filling, so the cells just freed can serve the new indices.
    for (TableViewCell* cell : shown)
        if (cell->getIdx() < first || cell->getIdx() > last) recycle(cell);
    _fillLast = last;
    for (ssize_t i = first; i <= last; ++i)
        if (!_indices.count(i)) updateCellAtIndex(i);
    _fillLast = TableViewCell::INVALID_INDEX;
    _inLayout = false;
}

void TableView::releaseTouchedCell() {
    if (!_touchedCell) return;
    _touchedCell->release();
    _touchedCell = nullptr;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    if (getTouchCount() == 1) {
        releaseTouchedCell();
        Vec2 point = getContainer()->convertTouchToNodeSpace(touch);
        TableViewCell* cell = cellAtIndex(indexFromOffset(point));
        // indexFromOffset() answers the nearest cell even for a point beyond the list, so the box
        // test rejects touches on empty space.
        if (cell && cell->getBoundingBox().containsPoint(point)) {
            _touchedCell = cell;
            // The cell may be recycled while the finger is down, hence a reference of its own.
            _touchedCell->retain();
            if (_tableViewDelegate) _tableViewDelegate->tableCellHighlight(this, cell);
        }
    } else if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        releaseTouchedCell();
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Checked after the base call, which decides whether the drag threshold is passed; from then
    // on the release is no longer a tap.
    if (_touchedCell && isTouchMoved()) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        releaseTouchedCell();
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (_touchedCell && touch && isVisibleWithParents()) {
        TableViewCell* cell = _touchedCell;
        // Holds the cell through the delegate calls, which may reload the table or start another
        // touch.
        cell->retain();
        releaseTouchedCell();
        Vec2 point = getContainer()->convertTouchToNodeSpace(touch);
        // A cell recycled and detached since the touch began has another parent or none, so it
        // reports no tap.
        if (cell->getParent() == getContainer() && cell->getBoundingBox().containsPoint(point) && _tableViewDelegate) {
            _tableViewDelegate->tableCellUnhighlight(this, cell);
            _tableViewDelegate->tableCellTouched(this, cell);
        }
        cell->release();
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    if (_touchedCell) {
        // A cancelled touch takes the highlight away without reporting a tap.
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        releaseTouchedCell();
    }
}

}  // namespace engine
