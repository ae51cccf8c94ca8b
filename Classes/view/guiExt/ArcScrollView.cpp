/*
 * Fills the snap-scrolling picker with one arc cell per item of its array, laid out in a row by
 * index. The base class gets the table from makeTable and the cells from updateInfo.
 */
#include "view/guiExt/ArcScrollView.h"

#include "model/ArcInfo.h"
#include "view/guiExt/ArcScrollCell.h"
#include "view/guiExt/HVRBuildScrollTableView.h"

using namespace engine;

ArcScrollView* ArcScrollView::create(Array* array, int type, int startIndex) {
    auto* view = new (std::nothrow) ArcScrollView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initPicker(array, type, startIndex, Shape()));
}

HVRSnapScrollTableView* ArcScrollView::makeTable(const Size& viewSize, int cellWidth, int count) {
    return HVRBuildScrollTableView::create(viewSize, cellWidth, count);
}

void ArcScrollView::updateInfo() {
    clearCells();
    for (int i = 0; i < m_count; ++i) {
        auto* info = dynamic_cast<ArcInfo*>(m_items->objectAtIndex(static_cast<size_t>(i)));
        // An entry that is no ArcInfo, or whose cell cannot be created, is skipped; its slot stays
        // empty because positions follow the index.
        ArcScrollCell* cell = info ? ArcScrollCell::create(info, m_centreStrip.get(), Vec2(kCentreX, kCentreY), m_type)
                                   : nullptr;
        if (!cell) continue;
        addCell(cell, i == m_showPos ? 100 : 0, Vec2(static_cast<float>(kCellWidth * i), kCellY));
        if (m_type == 1) {
            // Type 1 cells pop in from nothing over 0.2 seconds.
            cell->setScale(0);
            cell->runAction(EaseElasticIn::create(ScaleTo::create(0.2f, 1)));
        }
    }
    placeRow();
}
