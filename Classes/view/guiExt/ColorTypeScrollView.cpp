/*
 * Lays out the castle-colour row and previews the chosen colour on the castle in the city.
 * updateInfo turns the items into cells, the base class finds the centred one, and selectCentred
 * passes a changed selection on to the city.
 */
#include "view/guiExt/ColorTypeScrollView.h"

#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "model/ColorInfo.h"
#include "view/guiExt/ColorTypeScrollCell.h"
#include "view/guiExt/HVRColorScrollTableView.h"

using namespace engine;

ColorTypeScrollView* ColorTypeScrollView::create(Array* array, int type, int startIndex) {
    auto* view = new (std::nothrow) ColorTypeScrollView();
    if (!view) return nullptr;
    Shape shape;
    shape.cellWidth = kCellWidth;
    shape.strip = Size(640, 140);
    shape.viewSheet = -1;
    return autoreleasedOrNull(view, view->initPicker(array, type, startIndex, shape));
}

HVRSnapScrollTableView* ColorTypeScrollView::makeTable(const Size& viewSize, int cellWidth, int count) {
    return HVRColorScrollTableView::create(viewSize, cellWidth, count);
}

void ColorTypeScrollView::updateInfo() {
    clearCells();
    for (int i = 0; i < m_count; ++i) {
        auto* info = dynamic_cast<ColorInfo*>(m_items->objectAtIndex(static_cast<size_t>(i)));
        ColorTypeScrollCell* cell =
            info ? ColorTypeScrollCell::create(info, m_centreStrip.get(), Vec2(kCentreX, kCentreY), m_type) : nullptr;
        if (!cell) continue;
        // The x position follows the item index, so an item without a cell leaves a gap of 140
        // instead of moving later cells up.
        addCell(cell, i == m_showPos ? 100 : 0, Vec2(static_cast<float>(kCellWidth * i), kCellY));
    }
    placeRow();
}

void ColorTypeScrollView::selectCentred() {
    // The index is remembered before the base class updates it, so the castle is recoloured only
    // when the selection really changes, not on each call.
    const int before = m_selectedIndex;
    HVRSnapPickerView::selectCentred();
    if (m_selectedIndex == before) return;
    HVRCitySeam* city = HVRCitySeam::current();
    if (!city) return;
    city->closeBuildingButton();
    // The city counts colours in the reverse order of the row: with five items, index 0 sends 4
    // and index 4 sends 0.
    city->updateBuildingColorById(HVRBuildingController::getBuildKey(kCastleType, 0), m_count - m_selectedIndex - 1);
}
