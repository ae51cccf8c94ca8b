/*
 * Runs a row of cells on a snap table and tells the owner which one is selected. initPicker has to
 * succeed first; onEnter then has the subclass build the row through updateInfo, for which
 * clearCells, addCell and placeRow are the tools. A selection comes from a scroll report through
 * selectCentred or from a cell's notification through onArcCellClick, and both store
 * m_selectedIndex before callback runs, so the owner can read it there. The touch handlers keep
 * m_isReleased, which holds back selection during a drag.
 */
#include "view/guiExt/HVRSnapPickerView.h"

#include <algorithm>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRArcCellClick.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRPickerNotifications.h"

using namespace engine;

HVRSnapPickerView::~HVRSnapPickerView() {
    m_cells.clear();
    if (m_centreStrip) m_centreStrip->removeFromParentAndCleanup(true);
    if (m_touchArea) m_touchArea->removeFromParentAndCleanup(true);
    if (m_heldSheet != -1) HVRLoadSprite::doResourceByCommonIndex(m_heldSheet, false);
}

bool HVRSnapPickerView::initPicker(Array* items, int type, int startIndex, const Shape& shape) {
    if (!CCIFTouchNode::init()) return false;
    // The cells below take their own taps and the table its drags.
    setSwallowsTouches(false);
    m_shape = shape;
    m_type = type;
    setContentSize(Size(kViewWidth, kViewHeight));
    if (shape.viewSheet != -1) {
        HVRLoadSprite::doResourceByCommonIndex(shape.viewSheet, true);
        m_heldSheet = shape.viewSheet;
    }
    m_cellWidth = shape.cellWidth;

    m_touchArea = HVRLoadSprite::createScale9Sprite(kTouchFrame);
    if (!m_touchArea) return false;
    m_touchArea->setPreferredSize(Size(kViewWidth, kViewHeight));
    m_touchArea->setPosition(0, 280);
    m_touchArea->setOpacity(0);
    addChild(m_touchArea.get(), -1000);

    // The picker keeps its own copy of the list, in row order.
    m_items = Array::create();
    if (items) {
        for (Ref* item : *items) m_items->addObject(item);
        if (shape.reversed) {
            std::vector<Ref*> row(m_items->begin(), m_items->end());
            // These references keep the items alive: clearing m_items drops the array's own, and
            // an item held by nothing else would be gone before it is added back.
            std::vector<HVRSafeObject<Ref>> keep(row.begin(), row.end());
            m_items->removeAllObjects();
            for (auto it = row.rbegin(); it != row.rend(); ++it) m_items->addObject(*it);
        }
    }
    m_count = static_cast<int>(m_items->count());

    // A short row still gets a table as wide as the view: 3 cells of 126 make 378, so 640 is used,
    // while 6 make 756.
    const Size viewSize(std::max(static_cast<float>(m_count * m_cellWidth), kViewWidth), kViewHeight);
    m_table = makeTable(viewSize, m_cellWidth, m_count);
    if (!m_table) return false;
    m_table->setDelegate(this);
    m_table->setTouchPriority(kTableTouchPriority);
    m_table->setTouchAreaNode(m_touchArea.get());
    // An even count is placed like the next odd one: with cells of 126, half is 63, and both 4 and
    // 5 cells put the table at x -315.
    const int half = m_cellWidth / 2;
    if (m_count == 1 && shape.singleItemCentred)
        m_table->setPosition(-320, -120);
    else
        m_table->setPosition(static_cast<float>(-half * (m_count % 2 == 1 ? m_count : m_count + 1)), shape.tableY);
    // Type 1 and rows of at most one item stand still only if the shape sets staticWhenSingle.
    const bool scrolls = !shape.staticWhenSingle || (m_type != 1 && m_count > 1);
    m_table->setTouchEnabled(scrolls);
    addChild(m_table.get());

    if (m_type != 1 || shape.stripAlways) {
        m_centreStrip = HVRLoadSprite::createScale9Sprite(kStripFrame);
        if (!m_centreStrip) return false;
        m_centreStrip->setPreferredSize(shape.strip);
        m_centreStrip->setPosition(shape.stripPosition);
        m_centreStrip->setOpacity(0);
        addChild(m_centreStrip.get());
        m_table->setCentreStripNode(m_centreStrip.get());
    }

    // An empty row gives last = 0, so the clamp keeps a valid range. Of 5 reversed items, start
    // index 1 becomes position 3, and index 9 gives -5, which is held at 0.
    const int last = std::max(m_count - 1, 0);
    m_showPos = std::min(std::max(shape.reversed ? m_count - startIndex - 1 : startIndex, 0), last);
    m_isReleased = true;
    return true;
}

void HVRSnapPickerView::callback() {
    if (m_target && m_selector) m_selector();
}

std::vector<HVRSnapPickerCell*> HVRSnapPickerView::getCells() const {
    std::vector<HVRSnapPickerCell*> cells;
    for (const HVRSafeObject<HVRSnapPickerCell>& cell : m_cells) cells.push_back(cell.get());
    return cells;
}

HVRSnapPickerCell* HVRSnapPickerView::cellAt(int position) const {
    if (position < 0 || position >= static_cast<int>(m_cells.size())) return nullptr;
    return m_cells[static_cast<size_t>(position)].get();
}

void HVRSnapPickerView::clearCells() {
    m_cells.clear();
    if (!m_table) return;
    // Timers and running actions stop before the children go, so a scroll left over from the old
    // row does not move the new one.
    m_table->unscheduleAllCallbacks();
    if (Node* container = m_table->getContainer()) {
        container->stopAllActions();
        container->removeAllChildren();
    }
}

void HVRSnapPickerView::addCell(HVRSnapPickerCell* cell, int z, const Vec2& where) {
    if (!cell || !m_table || !m_table->getContainer()) return;
    cell->setPicker(this);
    cell->setAnchorPoint(Vec2(0.5f, 0.5f));
    cell->setPosition(where);
    m_table->getContainer()->addChild(cell, z);
    // Order of adding is row order, which cellAt relies on, so a subclass has to add its cells
    // from left to right.
    m_cells.emplace_back(cell);
}

void HVRSnapPickerView::placeRow() {
    if (!m_table) return;
    float x;
    if (m_count == 1 && m_shape.singleItemCentred)
        x = 320;
    else
        x = static_cast<float>(m_table->contentXForPosition(m_showPos));
    m_table->setContentOffset(Vec2(x, 0));
    m_table->setCentrePoint(Vec2(kCentreX, kCentreY));
}

void HVRSnapPickerView::selectCentred() {
    for (HVRSnapPickerCell* cell : getCells()) {
        // The index is stored before setSelect and the callback, so both can read the new value.
        // If no cell is centred, all of them shrink and the old index stays.
        if (cell->checkValide()) {
            m_selectedIndex = cell->getSnapIndex();
            cell->setSelect();
            callback();
        } else {
            cell->onTouchDown();
        }
    }
}

void HVRSnapPickerView::scrollViewDidScroll(ScrollView*) {
    if (!m_isReleased) return;
    m_isScrollHandled = true;
    selectCentred();
}

void HVRSnapPickerView::onTouchInsideArea() {
    m_isScrollHandled = false;
    // Turns the item index into a position in a reversed row: of 5 items, index 1 is at position
    // 3.
    if (HVRSnapPickerCell* cell = cellAt(m_count - m_selectedIndex - 1)) cell->onTouchDown();
}

bool HVRSnapPickerView::onTouchBegan(Touch* touch, Event*) {
    if (m_touchArea && isTouchInside(m_touchArea.get(), touch)) {
        m_isTouching = true;
        onTouchInsideArea();
    } else {
        m_isTouching = false;
    }
    m_isReleased = false;
    // Touches outside the area are claimed too, so their end or cancellation still arrives here
    // and sets m_isReleased again.
    return true;
}

void HVRSnapPickerView::onTouchMoved(Touch*, Event*) { m_isReleased = false; }

void HVRSnapPickerView::onTouchEnded(Touch* touch, Event*) {
    m_isReleased = true;
    // Brings back the look that onTouchInsideArea took from the selected cell; the index does not
    // change here, so callback is not run.
    if (m_touchArea && isTouchInside(m_touchArea.get(), touch))
        if (HVRSnapPickerCell* cell = cellAt(m_count - m_selectedIndex - 1)) cell->setSelect();
}

void HVRSnapPickerView::onTouchCancelled(Touch*, Event*) { m_isReleased = true; }

void HVRSnapPickerView::onEnter() {
    CCIFTouchNode::onEnter();
    // Cells kept from an earlier time on stage are used again, so coming back does not rebuild the
    // row.
    if (m_cells.empty()) updateInfo();
    m_isTouching = false;
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRSnapPickerView::onArcCellClick, notice::kArcCellClick);
    if (m_shape.observesTouchArcView) centre->addObserver(this, &HVRSnapPickerView::onTouchArcView, notice::kTouchArcView);
}

void HVRSnapPickerView::onExit() {
    m_isTouching = false;
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kArcCellClick);
    centre->removeObserver(this, notice::kTouchArcView);
    CCIFTouchNode::onExit();
}

void HVRSnapPickerView::onArcCellClick(Ref* object) {
    auto* click = dynamic_cast<HVRArcCellClick*>(object);
    // Only this picker's cells: another picker's tap, or a bare index, changes nothing here.
    if (!click || click->getPicker() != this) return;
    m_selectedIndex = click->getValue();
    callback();
}

void HVRSnapPickerView::onTouchArcView(Ref* object) {
    // An object that is not a Bool leaves the flag as it was.
    if (auto* flag = dynamic_cast<Bool*>(object)) m_isTouching = flag->getValue();
}
