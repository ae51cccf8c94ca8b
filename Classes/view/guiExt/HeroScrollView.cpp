/*
 * Fills a snap picker with hero cells. create describes a flat, uncentred row to initPicker,
 * makeTable supplies the table, and updateInfo rebuilds the cells from the list and then has the
 * base place the row.
 */
#include "view/guiExt/HeroScrollView.h"

#include "model/HVRHeroInfo.h"
#include "view/guiExt/HVRHeroScrollTableView.h"
#include "view/guiExt/HeroScrollCell.h"

using namespace engine;

HeroScrollView* HeroScrollView::create(Array* array, int startIndex) {
    auto* view = new (std::nothrow) HeroScrollView();
    if (!view) return nullptr;
    Shape shape;
    shape.cellWidth = kCellWidth;
    shape.strip = Size(640, 220);
    shape.stripPosition = Vec2(0, 0);
    shape.stripAlways = true;
    shape.singleItemCentred = false;
    shape.staticWhenSingle = false;
    shape.reversed = false;
    shape.viewSheet = -1;
    shape.observesTouchArcView = false;
    return autoreleasedOrNull(view, view->initPicker(array, 0, startIndex, shape));
}

HVRSnapScrollTableView* HeroScrollView::makeTable(const Size& viewSize, int cellWidth, int count) {
    return HVRHeroScrollTableView::create(viewSize, cellWidth, count);
}

void HeroScrollView::updateInfo() {
    // The old cells go first, so a repeated call replaces the row instead of doubling it.
    clearCells();
    for (int i = 0; i < m_count; ++i) {
        auto* hero = dynamic_cast<HVRHeroInfo*>(m_items->objectAtIndex(static_cast<size_t>(i)));
        // With 5 heroes the cell at row position 0 gets index 4 and the one at position 4 gets
        // index 0.
        HeroScrollCell* cell =
            hero ? HeroScrollCell::create(hero, m_count - i - 1, m_centreStrip.get(), Vec2(kCentreX, kCentreY)) : nullptr;
        // A skipped entry leaves a gap, since x comes from i: without a cell at 1, the next still
        // stands at 440.
        if (!cell) continue;
        addCell(cell, 0, Vec2(static_cast<float>(kCellWidth * i), kCellY));
    }
    placeRow();
}
