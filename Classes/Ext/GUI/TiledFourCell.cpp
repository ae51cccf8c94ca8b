/*
 * Makes cells with four closed corners, which openCorner then opens one by one.
 */
#include "Ext/GUI/TiledFourCell.h"

#include <new>

TiledFourCell* TiledFourCell::create() {
    auto* cell = new (std::nothrow) TiledFourCell();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool TiledFourCell::init() {
    if (!Node::init()) return false;
    m_leftTop = m_leftBottom = m_rightTop = m_rightBottom = 0;
    return true;
}

// The bit is stored, not added, so opening 1, 8 and 8 again still sums to 9.
void TiledFourCell::openCorner(int bit) {
    switch (bit) {
        case kRightTop: m_rightTop = bit; break;
        case kLeftTop: m_leftTop = bit; break;
        case kRightBottom: m_rightBottom = bit; break;
        case kLeftBottom: m_leftBottom = bit; break;
        default: break;
    }
}
