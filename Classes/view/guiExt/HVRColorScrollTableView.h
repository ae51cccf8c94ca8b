#pragma once

#include "Ext/GUI/HVRSnapScrollTableView.h"

// The snap table of the castle-colour picker: ColorTypeScrollCell cells, each updating its own
// look while the row moves.
class HVRColorScrollTableView : public HVRSnapScrollTableView {
public:
    static constexpr int kFinishTag = 6834;
    static constexpr int kMovedTag = 6835;

    static HVRColorScrollTableView* create(const engine::Size& viewSize, int cellWidth, int cellCount);
    void onMoved() override;
    std::string getDescription() const override { return "HVRColorScrollTableView"; }

protected:
    HVRColorScrollTableView() = default;
    HVRSnapScrollCell* snapCellOf(engine::Node* child) const override;
    int finishTag() const override { return kFinishTag; }
    int movedTag() const override { return kMovedTag; }
};
