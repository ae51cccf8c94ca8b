#pragma once

#include "view/guiExt/HVRSnapPickerView.h"

// The soldier (or trap) picker of the training dialogs: ArmyScrollCell cells on an
// HVRArmyScrollTableView, 216 apart in a flat row for the four troop buildings, 126 apart on the
// arc otherwise. Common sheet 4 stays loaded while the picker lives.
class ArmyScrollView : public HVRSnapPickerView {
public:
    static constexpr int kCellWidth = 126;
    static constexpr int kTroopCellWidth = 216;
    static constexpr float kCellY = 100;
    static constexpr float kStaticCellY = 50;

    // An array of Army (other objects are skipped); the start index is an item index, clamped.
    static ArmyScrollView* create(engine::Array* array, int type, int startIndex, int buildingKey);

    int getBuildingKey() const { return m_buildingKey; }
    void updateInfo() override;
    std::string getDescription() const override { return "ArmyScrollView"; }

protected:
    ArmyScrollView() = default;
    HVRSnapScrollTableView* makeTable(const engine::Size& viewSize, int cellWidth, int count) override;
    // Every centred cell sets the selection first; then the centred ones are selected.
    void selectCentred() override;
    void onTouchInsideArea() override {}

private:
    int m_buildingKey = 0;
};
