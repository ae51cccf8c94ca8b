#pragma once

#include "Ext/GUI/HVRSnapScrollTableView.h"

// The snap table of the prison picker: the army table's rules for PrisonCatchCell cells; each drag
// step also asks the cells, in child order, whether one is centred.
class HVRPrisonScrollTableView : public HVRSnapScrollTableView {
public:
    static constexpr int kFinishTag = 8836;
    static constexpr int kMovedTag = 8837;

    static HVRPrisonScrollTableView* create(const engine::Size& viewSize, int cellWidth, int cellCount);
    void onMoved() override;
    std::string getDescription() const override { return "HVRPrisonScrollTableView"; }

protected:
    HVRPrisonScrollTableView() = default;
    HVRSnapScrollCell* snapCellOf(engine::Node* child) const override;
    int finishTag() const override { return kFinishTag; }
    int movedTag() const override { return kMovedTag; }
    void afterDrag() override;
};
