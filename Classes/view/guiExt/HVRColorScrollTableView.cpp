/*
 * Builds the snap table over ColorTypeScrollCell children; another kind of child is no snap cell
 * and gets no update.
 */
#include "view/guiExt/HVRColorScrollTableView.h"

#include "view/guiExt/ColorTypeScrollCell.h"

using namespace engine;

HVRColorScrollTableView* HVRColorScrollTableView::create(const Size& viewSize, int cellWidth, int cellCount) {
    auto* table = new (std::nothrow) HVRColorScrollTableView();
    if (!table) return nullptr;
    return autoreleasedOrNull(table, table->initWithCells(viewSize, cellWidth, cellCount));
}

HVRSnapScrollCell* HVRColorScrollTableView::snapCellOf(Node* child) const {
    return dynamic_cast<ColorTypeScrollCell*>(child);
}

void HVRColorScrollTableView::onMoved() {
    // Without a container there is nothing to walk. The copy below keeps the loop valid if an
    // update changes the children.
    if (!getContainer()) return;
    std::vector<Node*> children = getContainer()->getChildren();
    for (Node* child : children)
        if (auto* cell = dynamic_cast<ColorTypeScrollCell*>(child)) cell->updateState();
}
