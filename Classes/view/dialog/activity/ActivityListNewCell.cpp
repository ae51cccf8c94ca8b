/*
 * Chooses the row class by event type and keeps the result as the cell's single child.
 */
#include "view/dialog/activity/ActivityListNewCell.h"

#include "view/dialog/activity/ActivityListCell.h"
#include "view/dialog/activity/ActivityListLuaCell.h"

using namespace engine;

namespace {
constexpr int kLuaType = 6;
}  // namespace

ActivityListNewCell* ActivityListNewCell::create(HVRActivityEventObj* event, Node* listNode, bool opened) {
    auto* cell = new (std::nothrow) ActivityListNewCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        // A plain delete is right only because autorelease has not been called yet.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(event, listNode, opened);
    return cell;
}

void ActivityListNewCell::setData(HVRActivityEventObj* event, Node* listNode, bool opened) {
    // Drops the old row first, so a null event or a failed creation leaves the cell empty rather
    // than showing the previous event.
    removeAllChildren();
    if (!event) return;
    Node* row = event->type == kLuaType ? static_cast<Node*>(ActivityListLuaCell::create(event, listNode))
                                        : static_cast<Node*>(ActivityListCell::create(event, listNode, opened));
    if (!row) return;
    row->setTag(kRowTag);
    addChild(row);
}
