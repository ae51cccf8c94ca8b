/*
 * Builds the snap table over ArcScrollCell children; the casts in snapCellOf and onMoved yield
 * null for other kinds, which are skipped.
 */
#include "view/guiExt/HVRBuildScrollTableView.h"

#include "view/guiExt/ArcScrollCell.h"

using namespace engine;

HVRBuildScrollTableView* HVRBuildScrollTableView::create(const Size& viewSize, int cellWidth, int cellCount) {
    auto* table = new (std::nothrow) HVRBuildScrollTableView();
    if (!table) return nullptr;
    return autoreleasedOrNull(table, table->initWithCells(viewSize, cellWidth, cellCount));
}

HVRSnapScrollCell* HVRBuildScrollTableView::snapCellOf(Node* child) const { return dynamic_cast<ArcScrollCell*>(child); }

void HVRBuildScrollTableView::onMoved() {
    if (!getContainer()) return;
    // Copied, so the loop keeps its own list even if a cell's update adds or removes children.
    std::vector<Node*> children = getContainer()->getChildren();
    for (Node* child : children)
        if (auto* cell = dynamic_cast<ArcScrollCell*>(child)) cell->updateState();
}
