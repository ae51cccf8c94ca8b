#pragma once

#include "view/guiExt/HVRSnapPickerView.h"

// The castle-colour picker: ColorTypeScrollCell cells 140 apart on an HVRColorScrollTableView.
// While the row moves, each new selection tints the castle in the city (when the city is up).
class ColorTypeScrollView : public HVRSnapPickerView {
public:
    static constexpr int kCellWidth = 140;
    static constexpr float kCellY = 145;
    static constexpr int kCastleType = 400000;

    // An array of ColorInfo (other objects are skipped); the start index is an item index, clamped.
    static ColorTypeScrollView* create(engine::Array* array, int type, int startIndex);

    void updateInfo() override;
    std::string getDescription() const override { return "ColorTypeScrollView"; }

protected:
    ColorTypeScrollView() = default;
    HVRSnapScrollTableView* makeTable(const engine::Size& viewSize, int cellWidth, int count) override;
    void selectCentred() override;
};
