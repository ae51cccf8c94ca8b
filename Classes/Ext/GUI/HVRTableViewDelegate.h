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
