/*
 * Keeps its own copy of the last-line flag for isLast() and leaves the text to HVRTextCell, on
 * creation and on later updates.
 */
#include "view/dialog/allianceExplore/HVRTextCell2.h"

#include <new>

HVRTextCell2* HVRTextCell2::create(const std::string& text, bool last) {
    auto* cell = new (std::nothrow) HVRTextCell2();
    if (!cell) return nullptr;
    cell->m_last = last;
    return engine::autoreleasedOrNull(cell, cell->init(text, last));
}

void HVRTextCell2::setData(const std::string& text, bool last) {
    m_last = last;
    HVRTextCell::setData(text, last);
}
