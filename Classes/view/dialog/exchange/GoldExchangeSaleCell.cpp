/*
 * Shows one row of an offer's contents, with icon, name and count, and asks for a description
 * bubble while the row is pressed. Creation picks a layout from the popup image and stores the
 * name and description next to the labels. A press sends those two texts out as a notification,
 * and the release sends another to remove the bubble, so the cell needs no pointer to the view
 * that draws it. Touches are listened to between onEnter and onExit.
 */
#include "view/dialog/exchange/GoldExchangeSaleCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;

namespace {

// The description text of a resource row; empty for types without one.
std::string resourceDescription(int type, int count) {
    // Indexed by resource type, and the keys are not in numeric order: type 1 gives "170043", type
    // 3 gives "170042". The range check below must follow the size of this table.
    static const char* const kKeys[] = {"170041", "170043", "170044", "170042"};
    if (type < 0 || type > 3) return "";
    return HVRRecordHelpers::text(kKeys[type], {std::to_string(count)});
}

}  // namespace

GoldExchangeSaleCell::GoldExchangeSaleCell()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

GoldExchangeSaleCell::~GoldExchangeSaleCell() = default;

// Names are compared exactly; any other image, an empty one included, gets the common layout.
const char* GoldExchangeSaleCell::layoutFor(const std::string& popupImage) {
    if (popupImage == "thanksgiving" || popupImage == "winter") return "RechargeSaleCell";
    if (popupImage == "halloween") return "GoldHalloween2SaleCell";
    return "GoldTongyongCell";
}

// Returns null when the allocation, the layer or the layout fails, so callers have to check the
// result.
GoldExchangeSaleCell* GoldExchangeSaleCell::create(int id, int count, const std::string& popupImage, int mode,
                                                   Node* listArea) {
    auto* cell = new (std::nothrow) GoldExchangeSaleCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(id, count, popupImage, mode, listArea));
}

bool GoldExchangeSaleCell::initCell(int id, int count, const std::string& popupImage, int mode, Node* listArea) {
    if (!Layer::init() || !CCBLoadFile(layoutFor(popupImage), this, this)) return false;
    // Stored before the mode check, so a cell of another mode still answers touches, with an empty
    // name and description.
    m_listArea = listArea;
    if (mode != 0) return true;
    // Ids below 10 are resource types and the rest are goods: 9 takes this branch, 10 the other.
    // Types 4 to 9 have a name but no description.
    if (id < 10) {
        HVRItemIcons::createResourceIcon(id, m_iconNode.get(), 55, 52);
        m_shownName = HVRCommonUtils::getResourceNameByType(id);
        if (m_nameLabel) m_nameLabel->setString(m_shownName);
        m_description = resourceDescription(id, count);
    } else {
        if (m_iconNode) HVRCommonUtils::createGoodsIcon(id, m_iconNode.get(), Size(90, 90), nullptr, nullptr, m_nameLabel.get());
        // For an id without tool info both texts stay empty, while the count is still shown.
        if (HVRToolInfo* info = HVRToolController::getInstance()->getToolInfoById(id)) {
            m_shownName = info->getName();
            m_description = HVRRecordHelpers::text(info->des);
        }
    }
    if (m_numLabel) m_numLabel->setString(std::to_string(count));
    return true;
}

void GoldExchangeSaleCell::onEnter() {
    Layer::onEnter();
    // Set again on every entry because onExit clears it; m_listArea keeps the pointer in between.
    m_listAreaHeld = m_listArea;
    m_touch.setEnabled(true);
}

void GoldExchangeSaleCell::onExit() {
    m_touch.setEnabled(false);
    m_listAreaHeld = nullptr;
    Layer::onExit();
}

// The row's own bounds are not enough: a row scrolled beyond the list's edge would still accept
// presses there. A layout without m_touchNode, or a null list area, makes the cell ignore touches.
bool GoldExchangeSaleCell::inBothAreas(Touch* touch) const {
    return m_touchNode && m_listArea && isTouchInside(m_touchNode.get(), touch) &&
           isTouchInside(m_listArea, touch);
}

bool GoldExchangeSaleCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    if (!inBothAreas(touch)) return false;
    // The order matters: name first, then description, as the receiver reads them by position.
    Array* shown = Array::create();
    shown->addObject(String::create(m_shownName));
    shown->addObject(String::create(m_description));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCellInfomationSaleview, shown);
    return true;
}

void GoldExchangeSaleCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // A drag beyond the slop on either axis removes the bubble wherever the finger is lifted.
    const bool moved = std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop;
    if (!moved && !inBothAreas(touch)) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveCellInfomationSaleview);
}

// The cell has no buttons to bind; its input comes through m_touch alone.
SelectorResolver::MenuItemHandler GoldExchangeSaleCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeSaleCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool GoldExchangeSaleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_sign_x", HVRLabel*, m_sign_x);  // the shared layout's "x" label
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
