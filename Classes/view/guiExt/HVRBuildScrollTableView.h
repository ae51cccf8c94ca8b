#pragma once

#include "Ext/GUI/HVRSnapScrollTableView.h"

// The snap table of the arc picker (the build list): ArcScrollCell cells, each updating its own
// look while the row moves.
class HVRBuildScrollTableView : public HVRSnapScrollTableView {
public:
    static constexpr int kFinishTag = 6834;
    static constexpr int kMovedTag = 6835;

    static HVRBuildScrollTableView* create(const engine::Size& viewSize, int cellWidth, int cellCount);
    void onMoved() override;
    std::string getDescription() const override { return "HVRBuildScrollTableView"; }

protected:
    HVRBuildScrollTableView() = default;
    HVRSnapScrollCell* snapCellOf(engine::Node* child) const override;
    int finishTag() const override { return kFinishTag; }
    int movedTag() const override { return kMovedTag; }
};
