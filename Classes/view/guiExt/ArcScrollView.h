#pragma once

#include "view/guiExt/HVRSnapPickerView.h"

class HVRBuildScrollTableView;

// The build list's picker: a bent row of icon cells (ArcScrollCell) on an HVRBuildScrollTableView.
// Type 1 is a static row (no scrolling, every cell pops in and is tappable); any other type
// scrolls. Common sheet 4 stays loaded while the picker lives.
class ArcScrollView : public HVRSnapPickerView {
public:
    static constexpr int kCellWidth = 126;
    static constexpr float kCellY = 145;

    // An array of ArcInfo (other objects are skipped); the start index is an item index, clamped.
    static ArcScrollView* create(engine::Array* array, int type, int startIndex);

    void updateInfo() override;
    std::string getDescription() const override { return "ArcScrollView"; }

protected:
    ArcScrollView() = default;
    HVRSnapScrollTableView* makeTable(const engine::Size& viewSize, int cellWidth, int count) override;
};
