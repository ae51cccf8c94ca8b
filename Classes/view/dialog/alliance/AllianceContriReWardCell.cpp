#include "view/dialog/alliance/AllianceContriReWardCell.h"

AllianceContriReWardCell* AllianceContriReWardCell::create() {
    auto* cell = new (std::nothrow) AllianceContriReWardCell();
    if (!cell) return nullptr;
    return engine::autoreleasedOrNull(cell, cell->init());
}
