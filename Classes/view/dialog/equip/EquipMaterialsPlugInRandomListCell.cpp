/*
 * Shows one pack of a shop list and handles buying and using it. Presses are not taken from button
 * events: onTouchBegan and onTouchEnded track the finger and call onBuy or onUse for the button
 * under it. A confirmed purchase goes through the tool controller and continues in onUse, which
 * opens the pack. showWait and removeWait share m_waitView, which both shows that a request is
 * running and blocks another purchase; notifications drive them too, while the row is on stage.
 */
#include "view/dialog/equip/EquipMaterialsPlugInRandomListCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRUseResToolCell.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/ToolNumSelectView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Width and height of the pack's icon.
constexpr float kIconSize = 95;

}  // namespace

EquipMaterialsPlugInRandomListCell* EquipMaterialsPlugInRandomListCell::create(int kind, int itemId, Node* listArea) {
    auto* cell = new (std::nothrow) EquipMaterialsPlugInRandomListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kind, itemId, listArea));
}

EquipMaterialsPlugInRandomListCell::~EquipMaterialsPlugInRandomListCell() {
    // The wait view was requested for the list area, not for this row, so it is taken down
    // explicitly.
    removeWait();
    // Released only when init got as far as loading the sheet; if the base init failed, there is
    // no load to balance.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool EquipMaterialsPlugInRandomListCell::init(int kind, int itemId, Node* listArea) {
    if (!CCTableViewTouchIFCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    // The row takes its size from the layout, unlike rows with a fixed size.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    m_listArea = listArea;
    // The buttons let touches through, so the row's own touch handlers still see presses that land
    // on them.
    if (m_buyBtn) m_buyBtn->setSwallowTouches(false);
    if (m_useBtn) m_useBtn->setSwallowTouches(false);
    setData(kind, itemId);
    return true;
}

void EquipMaterialsPlugInRandomListCell::setData(int kind, int itemId) {
    // A wait view left from the previous pack would otherwise keep onBuy blocked for the new one.
    removeWait();
    m_kind = kind;
    m_itemId = itemId;
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
    if (m_nameLabel) m_nameLabel->setString(tool->getName());
    if (m_desLabel) m_desLabel->setString(H::text(tool->des));
    const int owned = tool->getCNT();
    // An owned count below 1 is shown as blank, not as 0.
    if (m_numLabel) m_numLabel->setString(owned >= 1 ? std::to_string(owned) : std::string());
    m_price = static_cast<float>(tool->price);
    if (m_picNode) {
        m_picNode->removeAllChildren();
        HVRCommonUtils::createGoodsIcon(itemId, m_picNode.get(), Size(kIconSize, kIconSize), nullptr, nullptr, nullptr);
    }
    if (m_inBtnGoldNum) m_inBtnGoldNum->setString(std::to_string(static_cast<int>(m_price)));
    if (m_useBtn) HVRCommonUtils::setButtonTitle(m_useBtn.get(), H::text("102137"));
    if (m_btnMsgLabel) m_btnMsgLabel->setString(H::text("104906"));
    // Buying and using exclude each other: with 0 owned the buy node shows, with 3 owned only the
    // use button does. Enabled flags follow visibility because the press test checks both.
    const bool none = owned < 1;
    if (m_buyNode) m_buyNode->setVisible(none);
    if (m_buyBtn) m_buyBtn->setEnabled(none);
    if (m_useBtn) {
        m_useBtn->setVisible(!none);
        m_useBtn->setEnabled(!none);
    }
}

void EquipMaterialsPlugInRandomListCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // A tool change ends the wait, and a wait request from elsewhere starts it. Both observers are
    // removed in onExit, so a row off stage is not called.
    centre->addObserver(this, &EquipMaterialsPlugInRandomListCell::removeWait, notice::kToolChange, nullptr);
    centre->addObserver(this, &EquipMaterialsPlugInRandomListCell::showWait, notice::kAddWaitInterface, nullptr);
}

void EquipMaterialsPlugInRandomListCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kToolChange);
    centre->removeObserver(this, notice::kAddWaitInterface);
    CCTableViewTouchIFCell::onExit();
}

bool EquipMaterialsPlugInRandomListCell::onTouchBegan(Touch* touch, Event*) {
    // Tests the list area and not this row, so a touch elsewhere in the list is accepted as well;
    // onTouchEnded decides whether one of this row's buttons was hit.
    m_touching = m_listArea && isTouchInside(m_listArea, touch);
    m_touchStart = touch->getLocation();
    return m_touching;
}

void EquipMaterialsPlugInRandomListCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_touching) return;
    m_touching = false;
    // Separates a tap from a scroll by straight distance: a move of 30 across and 40 down is
    // exactly 50 and is dropped.
    if (touch->getLocation().distance(m_touchStart) >= kMaxTapMove) return;
    // Holds the row while the handler runs, since dialogs and notifications started there may lead
    // to its removal from the list.
    HVRSafeObject<EquipMaterialsPlugInRandomListCell> keep(this);
    auto pressed = [touch](ControlButton* button) {
        return button && button->isEnabled() && isNodeVisible(button) && isTouchInside(button, touch);
    };
    if (pressed(m_buyBtn.get()))
        onBuy();
    else if (pressed(m_useBtn.get()))
        onUse();
}

// Left empty because the purchase starts in onTouchEnded; acting here as well would handle one
// press twice.
void EquipMaterialsPlugInRandomListCell::onClickBuyBtn(Ref*, Control::EventType) {}

void EquipMaterialsPlugInRandomListCell::showWait(Ref*) {
    // Keeps at most one wait view; a second call leaves the first in place.
    if (m_waitView || !m_listArea) return;
    m_waitView = HVRGameController::getInstance()->showWaitInterface(m_listArea, 64);
}

void EquipMaterialsPlugInRandomListCell::removeWait(Ref*) {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// Asks for confirmation, then buys one. The callbacks capture self by value, which keeps the row
// alive until the dialog and the request have let go of them.
void EquipMaterialsPlugInRandomListCell::onBuy() {
    if (isWaiting()) return;
    HVRSafeObject<EquipMaterialsPlugInRandomListCell> self(this);
    const std::string okTitle = m_btnMsgLabel ? m_btnMsgLabel->getString() : H::text("104906");
    HVRYesNoDlg::showButtonAndGold(H::text("102371"), CallFunc::create([self] {
        // The gold is the server's to charge; the price here is shown only.
        if (HVRUseResToolCell::refusedForStamina(self->m_itemId)) return;
        // Goes up before the request so that isWaiting already blocks a further purchase while it
        // runs.
        self->showWait();
        // Success leads straight to onUse, so a bought pack is opened without another press;
        // failure just lifts the wait.
        auto* bought = CallFuncO::create([self](Ref*) { self->onUse(); }, nullptr);
        auto* failed = CallFuncO::create([self](Ref*) { self->removeWait(); }, nullptr);
        if (!HVRToolController::getInstance()->buyTool(self->m_itemId, 1, bought, 0, true, false, "HVRBuyMaterialDlg", failed))
            self->removeWait();
    }), okTitle, static_cast<int>(m_price));
}

void EquipMaterialsPlugInRandomListCell::onUse() {
    // This may run late, from the purchase callback. A row that has left its list does nothing,
    // and the pack stays owned and unopened.
    if (!getParent()) return;
    removeWait();
    if (HVRUseResToolCell::refusedForStamina(m_itemId)) return;
    HVRToolController* tools = HVRToolController::getInstance();
    // Read afresh, because a purchase may have changed the count since setData.
    const int owned = tools->getToolInfoById(m_itemId)->getCNT();
    // A single pack is used at once under a wait view; with 2 or more the player first chooses how
    // many.
    if (owned == 1) {
        showWait();
        tools->useTool(m_itemId, 1, true, false);
    } else if (owned > 1) {
        if (ToolNumSelectView* selector = ToolNumSelectView::create(m_itemId))
            HVRDialogController::getInstance()->addDialog(selector, false, true);
    }
    // From here on nothing is owned, so the row turns back to its buying state.
    if (owned > 0) return;
    if (m_useBtn) {
        m_useBtn->setVisible(false);
        m_useBtn->setEnabled(false);
    }
    // A pack without a price cannot be offered for gold, so listeners are asked to refresh
    // instead.
    if (m_price > 0) {
        if (m_buyNode) m_buyNode->setVisible(true);
        if (m_buyBtn) m_buyBtn->setEnabled(true);
    } else {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData);
    }
}

SelectorResolver::ControlHandler EquipMaterialsPlugInRandomListCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    return {};
}

// Fills the members during the layout load in init; the names must equal those in the layout.
bool EquipMaterialsPlugInRandomListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_buyNode", Node*, m_buyNode);
    return false;
}
