#include "view/dialog/mail/DetectRewardPreviewCell.h"

#include <new>

DetectRewardPreviewCell* DetectRewardPreviewCell::create(int type, int value, int count, bool divider) {
    auto* cell = new (std::nothrow) DetectRewardPreviewCell();
    if (!cell) return nullptr;
    cell->m_type = type;
    cell->m_value = value;
    cell->m_count = count;
    cell->m_divider = divider;
    return engine::autoreleasedOrNull(cell, cell->init());
}
