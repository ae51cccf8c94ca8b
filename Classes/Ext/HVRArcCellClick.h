#pragma once

#include "Engine.h"

// The object of "msg_arc_cell_click": the item index (as an Integer, for observers that read only
// the index) and the picker whose cell was tapped, so each picker takes only its own cells' taps.
class HVRArcCellClick : public engine::Integer {
public:
    // Autoreleased; the picker is not retained.
    static HVRArcCellClick* create(const engine::Ref* picker, int index) {
        auto* click = new HVRArcCellClick(picker, index);
        click->autorelease();
        return click;
    }
    const engine::Ref* getPicker() const { return m_picker; }

private:
    HVRArcCellClick(const engine::Ref* picker, int index) : engine::Integer(index), m_picker(picker) {}

    const engine::Ref* m_picker;
};
