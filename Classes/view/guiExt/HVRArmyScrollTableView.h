#pragma once

#include "Ext/GUI/HVRSnapScrollTableView.h"

// The snap table of the soldier picker: ArmyScrollCell cells, each handed all the container's
// children when the row moved.
class HVRArmyScrollTableView : public HVRSnapScrollTableView {
public:
    static constexpr int kFinishTag = 7835;
    static constexpr int kMovedTag = 7836;

    static HVRArmyScrollTableView* create(const engine::Size& viewSize, int cellWidth, int cellCount);
    void onMoved() override;
    std::string getDescription() const override { return "HVRArmyScrollTableView"; }

protected:
    HVRArmyScrollTableView() = default;
    HVRSnapScrollCell* snapCellOf(engine::Node* child) const override;
    int finishTag() const override { return kFinishTag; }
    int movedTag() const override { return kMovedTag; }
};
