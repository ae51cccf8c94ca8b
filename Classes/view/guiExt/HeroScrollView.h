#pragma once

#include "view/guiExt/HVRSnapPickerView.h"

// The hero picker of the hero screen: HeroScrollCell cells 220 apart in a flat row on an
// HVRHeroScrollTableView. The list keeps its order; the cell at row position i reports the index
// count - i - 1.
class HeroScrollView : public HVRSnapPickerView {
public:
    static constexpr int kCellWidth = 220;
    static constexpr float kCellY = 120;

    // An array of HVRHeroInfo copies (other objects are skipped); the start index is a row
    // position, clamped to the list.
    static HeroScrollView* create(engine::Array* array, int startIndex);

    void updateInfo() override;
    std::string getDescription() const override { return "HeroScrollView"; }

protected:
    HeroScrollView() = default;
    HVRSnapScrollTableView* makeTable(const engine::Size& viewSize, int cellWidth, int count) override;
    void onTouchInsideArea() override { m_isScrollHandled = false; }
};
