#include "view/dialog/exchange/HVRRechargeActCell.h"

HVRRechargeActCell* HVRRechargeActCell::create(int kind) {
    auto* cell = new HVRRechargeActCell();
    cell->m_kind = kind;
    return engine::autoreleasedOrNull(cell, cell->init());
}
