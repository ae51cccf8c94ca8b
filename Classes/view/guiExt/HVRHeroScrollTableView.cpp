/*
 * Builds the snap table over HeroScrollCell children and passes over other kinds by dynamic_cast,
 * both when snapping and when updating looks.
 */
#include "view/guiExt/HVRHeroScrollTableView.h"

#include "view/guiExt/HeroScrollCell.h"

using namespace engine;

HVRHeroScrollTableView* HVRHeroScrollTableView::create(const Size& viewSize, int cellWidth, int cellCount) {
    auto* table = new (std::nothrow) HVRHeroScrollTableView();
    if (!table) return nullptr;
    return autoreleasedOrNull(table, table->initWithCells(viewSize, cellWidth, cellCount));
}

HVRSnapScrollCell* HVRHeroScrollTableView::snapCellOf(Node* child) const { return dynamic_cast<HeroScrollCell*>(child); }

void HVRHeroScrollTableView::onMoved() {
    if (!getContainer()) return;
    // Own copy of the list, so an update may alter the container's children.
    std::vector<Node*> children = getContainer()->getChildren();
    for (Node* child : children)
        if (auto* cell = dynamic_cast<HeroScrollCell*>(child)) cell->updateState();
}

void HVRHeroScrollTableView::onExit() {
    // Cancels this node's callbacks first, then lets the base class leave.
    unscheduleAllCallbacks();
    HVRSnapScrollTableView::onExit();
}
