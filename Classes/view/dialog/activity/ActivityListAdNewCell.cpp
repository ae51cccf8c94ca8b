/*
 * Wraps a banner in a table cell, so that one cell type can serve events whose banners are of
 * different classes; setData is used both on creation and on reuse.
 */
#include "view/dialog/activity/ActivityListAdNewCell.h"

#include "view/dialog/activity/ActivityAdLuaCell.h"
#include "view/dialog/activity/ActivityListAdCell.h"

using namespace engine;

namespace {
constexpr int kLuaType = 6;
}  // namespace

ActivityListAdNewCell* ActivityListAdNewCell::create(HVRActivityEventObj* event) {
    auto* cell = new (std::nothrow) ActivityListAdNewCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(event);
    return cell;
}

void ActivityListAdNewCell::setData(HVRActivityEventObj* event) {
    // The old banner goes first, so a null event or a failed creation leaves the cell empty
    // instead of showing the earlier event.
    removeAllChildren();
    m_event = event;
    if (!event) return;
    Node* banner = event->type == kLuaType ? static_cast<Node*>(ActivityAdLuaCell::create(event))
                                           : static_cast<Node*>(ActivityListAdCell::create(event));
    if (!banner) return;
    banner->setTag(kBannerTag);
    addChild(banner);
}
