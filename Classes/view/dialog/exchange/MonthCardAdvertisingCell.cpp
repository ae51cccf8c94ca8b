#include "view/dialog/exchange/MonthCardAdvertisingCell.h"

MonthCardAdvertisingCell* MonthCardAdvertisingCell::create(HVRGoldExchangeItem* offer, bool carouselMode) {
    auto* cell = new (std::nothrow) MonthCardAdvertisingCell();
    if (!cell) return nullptr;
    cell->m_offer = offer;
    cell->m_carouselMode = carouselMode;
    const bool made = cell->init();
    if (made) cell->setContentSize(engine::Size(640, carouselMode ? 220 : 590));
    return engine::autoreleasedOrNull(cell, made);
}
