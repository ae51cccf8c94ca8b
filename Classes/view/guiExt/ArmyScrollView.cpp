/*
 * Sets up the army picker's geometry, fills its row with ArmyScrollCell cells and reports the
 * centred one. create picks the cell width from the building key and hands over to initPicker;
 * updateInfo rebuilds the row from the items, and selectCentred updates the selection.
 */
#include "view/guiExt/ArmyScrollView.h"

#include "model/Army.h"
#include "view/guiExt/ArmyScrollCell.h"
#include "view/guiExt/HVRArmyScrollTableView.h"

using namespace engine;

ArmyScrollView* ArmyScrollView::create(Array* array, int type, int startIndex, int buildingKey) {
    auto* view = new (std::nothrow) ArmyScrollView();
    if (!view) return nullptr;
    // Stored before initPicker because updateInfo passes the key to each cell, which chooses its
    // layout by it.
    view->m_buildingKey = buildingKey;
    Shape shape;
    shape.cellWidth = ArmyScrollCell::isTroopBuilding(buildingKey) ? kTroopCellWidth : kCellWidth;
    shape.tableY = -80;
    shape.stripPosition = Vec2(0, 20);
    shape.singleItemCentred = false;
    return autoreleasedOrNull(view, view->initPicker(array, type, startIndex, shape));
}

HVRSnapScrollTableView* ArmyScrollView::makeTable(const Size& viewSize, int cellWidth, int count) {
    return HVRArmyScrollTableView::create(viewSize, cellWidth, count);
}

void ArmyScrollView::updateInfo() {
    clearCells();
    const float y = m_type == 1 ? kStaticCellY : kCellY;
    for (int i = 0; i < m_count; ++i) {
        auto* info = dynamic_cast<Army*>(m_items->objectAtIndex(static_cast<size_t>(i)));
        ArmyScrollCell* cell =
            info ? ArmyScrollCell::create(info, m_centreStrip.get(), Vec2(kCentreX, kCentreY), m_type, m_buildingKey)
                 : nullptr;
        // A skipped item keeps its slot, since x comes from the item index: at width 126, items 0
        // and 2 stand at 0 and 252 even if item 1 has no cell.
        if (!cell) continue;
        addCell(cell, i == m_showPos ? 100 : 0, Vec2(static_cast<float>(m_cellWidth * i), y));
        if (m_type == 1) {
            cell->setScale(0);
            cell->runAction(EaseElasticIn::create(ScaleTo::create(0.2f, 1)));
        }
    }
    placeRow();
}

// The first pass settles m_selectedIndex before any setSelect or callback runs. If two cells count
// as centred, the later one sets the index and the callback runs for both.
void ArmyScrollView::selectCentred() {
    const std::vector<HVRSnapPickerCell*> cells = getCells();
    for (HVRSnapPickerCell* cell : cells)
        if (cell->checkValide()) m_selectedIndex = cell->getSnapIndex();
    for (HVRSnapPickerCell* cell : cells) {
        if (cell->checkValide()) {
            cell->setSelect();
            callback();
        } else {
            cell->onTouchDown();
        }
    }
}
