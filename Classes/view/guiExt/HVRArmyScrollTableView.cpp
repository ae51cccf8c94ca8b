/*
 * Builds the snap table over ArmyScrollCell children; both dynamic_casts pass over other kinds of
 * child.
 */
#include "view/guiExt/HVRArmyScrollTableView.h"

#include "view/guiExt/ArmyScrollCell.h"

using namespace engine;

HVRArmyScrollTableView* HVRArmyScrollTableView::create(const Size& viewSize, int cellWidth, int cellCount) {
    auto* table = new (std::nothrow) HVRArmyScrollTableView();
    if (!table) return nullptr;
    return autoreleasedOrNull(table, table->initWithCells(viewSize, cellWidth, cellCount));
}

HVRSnapScrollCell* HVRArmyScrollTableView::snapCellOf(Node* child) const { return dynamic_cast<ArmyScrollCell*>(child); }

void HVRArmyScrollTableView::onMoved() {
    if (!getContainer()) return;
    // A copy of the list, so cells may change the container's children during the loop; they get
    // the list as it stood before.
    std::vector<Node*> children = getContainer()->getChildren();
    for (Node* child : children)
        if (auto* cell = dynamic_cast<ArmyScrollCell*>(child)) cell->updateState(children);
}
