#pragma once

#include "Ext/GUI/HVRSnapScrollTableView.h"

// The snap table of the hero picker: the army table's rules for HeroScrollCell cells, whose item
// index is the cell's own index. Its scheduled callbacks end when it leaves the scene.
class HVRHeroScrollTableView : public HVRSnapScrollTableView {
public:
    static constexpr int kFinishTag = 7835;
    static constexpr int kMovedTag = 7836;

    static HVRHeroScrollTableView* create(const engine::Size& viewSize, int cellWidth, int cellCount);
    void onMoved() override;
    void onExit() override;
    std::string getDescription() const override { return "HVRHeroScrollTableView"; }

protected:
    HVRHeroScrollTableView() = default;
    HVRSnapScrollCell* snapCellOf(engine::Node* child) const override;
    int finishTag() const override { return kFinishTag; }
    int movedTag() const override { return kMovedTag; }
};
