#pragma once

#include "Engine.h"

// The table delegate of a plain single-column list: every notice is empty, so a screen overrides
// only what it uses.
class HVRTableViewDelegate : public engine::TableViewDelegate {
public:
    ~HVRTableViewDelegate() override = default;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
};

// A vertical list filled top-down, the size of the holder, added to it at its origin; null when
// the table cannot be made (or without a holder).
inline engine::TableView* createVerticalListIn(engine::Node* holder, engine::TableViewDataSource* source,
                                               engine::TableViewDelegate* delegate, int touchPriority) {
    if (!holder) return nullptr;
    engine::TableView* table = engine::TableView::create(source, holder->getContentSize());
    if (!table) return nullptr;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setDelegate(delegate);
    table->setTouchPriority(touchPriority);
    holder->addChild(table);
    return table;
}
