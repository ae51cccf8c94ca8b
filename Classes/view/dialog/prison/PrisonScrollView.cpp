/*
 * Builds a row of portrait cells on a scrolling table and turns the table's movement into a
 * selected record index. init prepares the records, the table and the two invisible areas; the
 * cells follow in updateInfo, which onEnter runs while there are none. From then on
 * scrollViewDidScroll asks each cell whether it is the middle one, stores its index and calls the
 * owner, who reads getSelectedIndex. Positions in the row and record indices run in opposite
 * directions, so the two must not be mixed.
 */
#include "view/dialog/prison/PrisonScrollView.h"

#include <algorithm>

#include "Ext/HVRLoadSprite.h"
#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/guiExt/HVRPrisonScrollTableView.h"

using namespace engine;

namespace {
const Vec2 kMiddle(320, 256);
}

PrisonScrollView* PrisonScrollView::create(Array* records) {
    auto* view = new (std::nothrow) PrisonScrollView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(records));
}

PrisonScrollView::~PrisonScrollView() { m_cells.clear(); }

bool PrisonScrollView::init(Array* records) {
    if (!CCIFTouchNode::init()) return false;
    setSwallowsTouches(false);
    setContentSize(Size(kWidth, kHeight));
    // The picker's own copy, reversed: the last captive first from the left.
    m_records = Array::create();
    if (records) {
        // Other objects are dropped before the count is taken, so m_count and the row positions
        // cover PrisonInfo records only.
        std::vector<PrisonInfo*> row;
        for (Ref* record : *records)
            if (auto* info = dynamic_cast<PrisonInfo*>(record)) row.push_back(info);
        for (auto it = row.rbegin(); it != row.rend(); ++it) m_records->addObject(*it);
    }
    m_count = static_cast<int>(m_records->count());

    m_touchCatcher = HVRLoadSprite::createScale9Sprite("touch999999.png");
    if (!m_touchCatcher) return false;
    m_touchCatcher->setPreferredSize(Size(kWidth, kHeight));
    m_touchCatcher->setPosition(0, 50);
    m_touchCatcher->setOpacity(0);
    addChild(m_touchCatcher.get(), -1000);

    // The view is never narrower than the picker: 3 records need 378 and get 640, while 6 records
    // get 756.
    const Size viewSize(std::max(static_cast<float>(m_count * kCellWidth), kWidth), kHeight);
    m_table = HVRPrisonScrollTableView::create(viewSize, kCellWidth, m_count);
    if (!m_table) return false;
    m_table->setDelegate(this);
    m_table->setTouchPriority(1);
    m_table->setTouchAreaNode(m_touchCatcher.get());
    const float half = kCellWidth * 0.5f;
    // The multiplier is odd in both cases, so the table starts on an odd multiple of 63: 3 records
    // give -189 and 4 records give -315.
    m_table->setPosition(-half * static_cast<float>(m_count % 2 == 1 ? m_count : m_count + 1), kTableY);
    m_table->setTouchEnabled(true);
    addChild(m_table.get());

    m_band = HVRLoadSprite::createScale9Sprite("rect999999.png");
    if (!m_band) return false;
    m_band->setPreferredSize(Size(kWidth, 120));
    m_band->setPosition(0, -20);
    m_band->setOpacity(0);
    addChild(m_band.get());
    m_table->setCentreStripNode(m_band.get());

    // The first captive, which the reversal put at the end.
    m_showPos = std::max(m_count - 1, 0);
    // Armed last: scroll reports during the setup are ignored, and a failed init leaves the picker
    // unarmed.
    m_armed = true;
    return true;
}

void PrisonScrollView::updateInfo() {
    m_cells.clear();
    if (!m_table) return;
    // Running callbacks and actions are stopped before the children go, so that an earlier
    // movement does not carry on with the new cells.
    m_table->unscheduleAllCallbacks();
    Node* container = m_table->getContainer();
    if (!container) return;
    container->stopAllActions();
    container->removeAllChildren();
    for (int i = 0; i < m_count; ++i) {
        auto* info = dynamic_cast<PrisonInfo*>(m_records->objectAtIndex(static_cast<size_t>(i)));
        PrisonCatchCell* cell = info ? PrisonCatchCell::create(info, m_band.get(), kMiddle) : nullptr;
        if (!cell) continue;
        cell->setAnchorPoint(Vec2(0.5f, 0.5f));
        cell->setPosition(static_cast<float>(kCellWidth * i), kCellY);
        container->addChild(cell, i == m_showPos ? 100 : 0);
        m_cells.emplace_back(cell);
    }
    m_table->setCentrePoint(kMiddle);
    // The cells are already in m_cells here, so a scroll reported by this call finds them and can
    // select the start cell.
    m_table->setContentOffset(Vec2(static_cast<float>(m_table->contentXForPosition(m_showPos)), 0));
}

void PrisonScrollView::callback() {
    if (m_target && m_selector) m_selector();
}

void PrisonScrollView::setShowPos(int position) {
    // Takes a place in the row, not a record index. With 3 records 7 becomes 2 and -1 becomes 0;
    // with none the result is 0. updateInfo reads the stored value when it builds the cells.
    m_showPos = std::min(std::max(position, 0), std::max(m_count - 1, 0));
    if (!m_table) return;
    m_table->unscheduleAllCallbacks();
    if (Node* container = m_table->getContainer()) container->stopAllActions();
}

void PrisonScrollView::scrollViewDidScroll(ScrollView*) {
    if (!m_armed) return;
    // A callback may rebuild the owner's picker: the cells stay while they are asked.
    const std::vector<HVRSafeObject<PrisonCatchCell>> cells = m_cells;
    for (const HVRSafeObject<PrisonCatchCell>& cell : cells) {
        if (cell->checkValide()) {
            // Stored before the callback, because the owner reads the index from inside it. The
            // callback runs on every scroll report that finds a middle cell, even an unchanged
            // one; between two cells the last selection stays.
            m_selectedIndex = cell->getSnapIndex();
            cell->setSelect();
            callback();
        } else {
            cell->onTouchDown();
        }
    }
}

void PrisonScrollView::onEnter() {
    CCIFTouchNode::onEnter();
    // Cells that already exist are kept when the picker enters again, and with them the table's
    // offset.
    if (m_cells.empty()) updateInfo();
}

void PrisonScrollView::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}
