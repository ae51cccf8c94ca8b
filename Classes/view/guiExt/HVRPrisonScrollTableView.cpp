/*
 * Ties the snap table's hooks to PrisonCatchCell and passes over container children of other
 * types. Both passes walk a copy of the child list, whose pointers are not retained.
 */
#include "view/guiExt/HVRPrisonScrollTableView.h"

#include "view/dialog/prison/PrisonCatchCell.h"

using namespace engine;

HVRPrisonScrollTableView* HVRPrisonScrollTableView::create(const Size& viewSize, int cellWidth, int cellCount) {
    auto* table = new (std::nothrow) HVRPrisonScrollTableView();
    if (!table) return nullptr;
    return autoreleasedOrNull(table, table->initWithCells(viewSize, cellWidth, cellCount));
}

HVRSnapScrollCell* HVRPrisonScrollTableView::snapCellOf(Node* child) const {
    return dynamic_cast<PrisonCatchCell*>(child);
}

void HVRPrisonScrollTableView::afterDrag() {
    if (!getContainer()) return;
    std::vector<Node*> children = getContainer()->getChildren();
    for (Node* child : children) {
        auto* cell = dynamic_cast<PrisonCatchCell*>(child);
        // The first cell that answers true ends the pass; later cells are not asked.
        if (cell && cell->checkValide()) break;
    }
}

void HVRPrisonScrollTableView::onMoved() {
    if (!getContainer()) return;
    std::vector<Node*> children = getContainer()->getChildren();
    // Each cell gets the whole child list, and no cell ends this pass early.
    for (Node* child : children)
        if (auto* cell = dynamic_cast<PrisonCatchCell*>(child)) cell->updateState(children);
}
