/*
 * Shows one resource item as a row and carries a tap through to using or buying it. setData
 * switches the row between use and buy by the owned count; the touch handlers find the pressed
 * button and call its click method. Buying goes through the confirmation to onYes and buyTool, and
 * on success onBatchUseTool uses the units. m_waitView marks a request under way and blocks
 * further purchases until a tool change, the purchase's result or a new setData clears it. Rows
 * are reused for other items, so whatever depends on the item has to be set in setData.
 */
#include "view/dialog/HVRUseResToolCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/ToolNumSelectView.h"

using namespace engine;

namespace {

constexpr int kRowSheet = 6;
constexpr int kResourceItemType = 3;
constexpr float kIconSize = 95;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Units of `amount` that cover `missing`, rounded up; 0 when either is 0 or less.
int unitsFor(int missing, int amount) {
    if (missing <= 0 || amount <= 0) return 0;
    // Adding amount - 1 before the division rounds up: 2500 missing at 1000 each gives 3499 / 1000
    // = 3. The sum is taken in 64 bits because it could overflow an int when both values are
    // large.
    return static_cast<int>((static_cast<int64_t>(missing) + amount - 1) / amount);
}

}  // namespace

HVRUseResToolCell* HVRUseResToolCell::create(int resType, int itemId, Node* touchArea, int needed) {
    auto* cell = new (std::nothrow) HVRUseResToolCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(resType, itemId, touchArea, needed));
}

HVRUseResToolCell::~HVRUseResToolCell() {
    // The wait view is opened on the touch area, not on this row, so it has to be removed
    // explicitly when the row goes.
    removeWait();
    HVRLoadSprite::doResourceByCommonIndex(kRowSheet, false);
}

bool HVRUseResToolCell::init(int resType, int itemId, Node* touchArea, int needed) {
    HVRLoadSprite::doResourceByCommonIndex(kRowSheet, true);
    m_touchArea = touchArea;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    // The row works out button taps itself in onTouchEnded, so the buttons must not keep the touch
    // to themselves.
    if (m_buyBtn) m_buyBtn->setSwallowTouches(false);
    if (m_useBtn) m_useBtn->setSwallowTouches(false);
    setData(resType, itemId, needed);
    return true;
}

int HVRUseResToolCell::amountOf(int itemId) {
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
    if (tool->type != kResourceItemType || tool->getPara().empty()) return 0;
    // strtoll reads only the leading number: "5000;2" gives 5000, and a text without one gives 0,
    // which unitsFor then treats as an item that covers nothing.
    const long long amount = std::strtoll(tool->getPara().c_str(), nullptr, 10);
    return HVRRecordHelpers::clampInt(amount);
}

int HVRUseResToolCell::unitsForNeed(int resType, int needed, int itemId) {
    return unitsFor(HVRCommonUtils::getNeedCountByTypeAndCurrNum(resType, needed), amountOf(itemId));
}

// Refuses at or above the limit: a stamina of 99 with a limit of 100 passes, 100 does not. A
// refusal also shows the hint, so call this only when a use or a purchase is about to happen, not
// as a plain query.
bool HVRUseResToolCell::refusedForStamina(int itemId) {
    if (itemId != kStaminaItem) return false;
    if (HVRWorldController::getInstance()->staminaValue < HVRGlobalData::shared()->worldConfig.monsterCount) return false;
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("103746"));
    return true;
}

void HVRUseResToolCell::setData(int resType, int itemId, int needed) {
    // A reused row may still hold the wait of its former item, which would keep isWaiting true and
    // block buying the new one.
    removeWait();
    m_resType = resType;
    m_itemId = itemId;
    m_needed = needed;
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
    if (m_des2Label) m_des2Label->setString("");
    if (m_nameLabel) m_nameLabel->setString(tool->getName());
    if (m_desLabel) m_desLabel->setString(HVRRecordHelpers::text(tool->des));
    if (m_numLabel) m_numLabel->setString(CC_CMDITOA(tool->getCNT()));
    m_price = static_cast<float>(tool->price);
    if (m_picNode) {
        m_picNode->removeAllChildren();
        HVRCommonUtils::createGoodsIcon(itemId, m_picNode.get(), Size(kIconSize, kIconSize), nullptr, nullptr, nullptr);
    }
    if (m_inBtnGoldNum) m_inBtnGoldNum->setString(CC_CMDITOA(static_cast<int>(m_price)));
    if (m_useBtn) HVRCommonUtils::setButtonTitle(m_useBtn.get(), HVRRecordHelpers::text("102137"));
    if (m_btnMsgLabel) m_btnMsgLabel->setString(HVRRecordHelpers::text("104906"));
    // The owned count alone picks the mode, and the enabled flags are set to opposite values, so a
    // tap can match at most one button. Both flags are written each time because a reused row may
    // come from the other mode.
    const bool owned = tool->getCNT() > 0;
    if (m_buyNode) m_buyNode->setVisible(!owned);
    if (m_buyBtn) m_buyBtn->setEnabled(!owned);
    if (m_useBtn) {
        m_useBtn->setVisible(owned);
        m_useBtn->setEnabled(owned);
    }
}

void HVRUseResToolCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Both notices are heard only while the row is on stage; onExit must remove the same two
    // names. A tool change ends the wait that a use or a purchase opened.
    centre->addObserver(this, &HVRUseResToolCell::removeWait, notice::kToolChange, nullptr);
    centre->addObserver(this, &HVRUseResToolCell::showWait, notice::kAddWaitInterface, nullptr);
}

void HVRUseResToolCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kToolChange);
    centre->removeObserver(this, notice::kAddWaitInterface);
    CCTableViewTouchIFCell::onExit();
}

bool HVRUseResToolCell::onTouchBegan(Touch* touch, Event*) {
    // The test is against the area shared by the rows, not this row's own bounds, so a touch
    // outside that area is ignored. Whether this row was meant is settled on release by the button
    // test. Without an area the row takes no touches.
    m_touching = m_touchArea && isTouchInside(m_touchArea.get(), touch);
    m_touchStart = touch->getLocation();
    return m_touching;
}

void HVRUseResToolCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_touching) return;
    m_touching = false;
    // A finger that ends 50 points or more from where it began was dragging the list, not pressing
    // a button.
    if (touch->getLocation().distance(m_touchStart) >= kMaxTapMove) return;
    // The click may post a refresh that makes the dialog reload its rows; this reference keeps the
    // row alive until the handler has returned.
    HVRSafeObject<HVRUseResToolCell> keep(this);
    auto pressed = [touch](ControlButton* button) {
        return button && button->isEnabled() && isNodeVisible(button) && isTouchInside(button, touch);
    };
    if (pressed(m_buyBtn.get())) onClickBuyBtn();
    else if (pressed(m_useBtn.get())) onClickUseBtn();
}

void HVRUseResToolCell::showWait(Ref*) {
    // A second call while a wait is open does nothing, so a click and the kAddWaitInterface notice
    // cannot stack two views and lose track of the first.
    if (m_waitView || !m_touchArea) return;
    m_waitView = HVRGameController::getInstance()->showWaitInterface(m_touchArea.get(), 64);
}

void HVRUseResToolCell::removeWait(Ref*) {
    // Clearing the member is what turns isWaiting false again. With no wait open the call has no
    // effect, so it can be repeated freely.
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// A single unit is used at once; with more than one, a selector asks how many. Afterwards the row
// turns to buying if nothing is left.
void HVRUseResToolCell::onClickUseBtn() {
    if (refusedForStamina(m_itemId)) return;
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* tool = tools->getToolInfoById(m_itemId);
    const int owned = tool->getCNT();
    if (owned == 1) {
        showWait();
        tools->useTool(m_itemId, 1, true, false);
    } else if (owned > 1) {
        if (ToolNumSelectView* selector = ToolNumSelectView::create(m_itemId)) {
            HVRDialogController::getInstance()->addDialog(selector, false, true);
            // The preset covers the need but never exceeds the stock: 5 units needed with 3 owned
            // gives 3. When nothing is missing it is 0 and the selector keeps its own starting
            // value.
            const int preset = std::min(owned, unitsForNeed(m_resType, m_needed, m_itemId));
            if (preset > 0) selector->setSliderBarNum(preset);
        }
    }
    // The count is read again here, not taken from owned, because the use above may already have
    // changed it.
    if (tool->getCNT() > 0) return;
    if (m_useBtn) {
        m_useBtn->setVisible(false);
        m_useBtn->setEnabled(false);
    }
    if (m_price > 0) {
        if (m_buyNode) m_buyNode->setVisible(true);
        if (m_buyBtn) m_buyBtn->setEnabled(true);
    } else {
        // An unpriced item cannot be bought, so its row has to go: the notice makes the dialog run
        // rowsFor again, which leaves out unpriced items with a count of 0.
        post(notice::kRefreshToolData);
    }
}

void HVRUseResToolCell::onClickBuyBtn() {
    // An open wait means a request is still running, and a price of 0 or less means the item is
    // not for sale.
    if (isWaiting() || m_price <= 0) return;
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(m_itemId);
    const int price = static_cast<int>(m_price);
    HVRStoreBuyConfirmDlg* confirm =
        HVRStoreBuyConfirmDlg::show(HVRCommonUtils::getIcon(std::to_string(m_itemId)), tool->getName(),
                                    HVRRecordHelpers::text("102371"), price, tool->color, nullptr, Vec2::ZERO,
                                    HVRStoreBuyConfirmDlg::kGold, amountOf(m_itemId));
    if (!confirm) return;
    // The confirmation holds its call-back; the call-back holds this row and the confirmation by
    // address only.
    HVRSafeObject<HVRUseResToolCell> self(this);
    confirm->setYesCallback(CallFuncO::create([self, confirm](Ref* count) { self->onYes(count, confirm); }, nullptr));
    const int gold = HVRGlobalData::shared()->playerInfo.gold;
    // The slider's upper end is what the gold pays for, but at least 1: 950 gold at a price of 100
    // gives 9, and 50 gold gives 1. The inner max prevents a division by zero should the price be
    // cut to 0 by the conversion to int.
    confirm->showSliderBar(std::max(1, gold / std::max(1, price)));
    confirm->setSlideeBarDefault(std::max(1, unitsForNeed(m_resType, m_needed, m_itemId)));
}

void HVRUseResToolCell::onYes(Ref* object, Ref* confirmation) {
    auto* chosen = dynamic_cast<Integer*>(object);
    // A call-back without an integer counts as an order for one unit.
    const int count = chosen ? chosen->getValue() : 1;
    if (count < 1) return;
    // Checked before buying so that no gold is spent on stamina that could not be used at once.
    if (refusedForStamina(m_itemId)) return;
    showWait();
    HVRSafeObject<HVRUseResToolCell> self(this);
    // Unlike the bare address it arrives as, this reference keeps the confirmation alive until the
    // purchase is answered, so that a late failure can still be reported to it.
    HVRSafeObject<HVRStoreBuyConfirmDlg> confirm(dynamic_cast<HVRStoreBuyConfirmDlg*>(confirmation));
    auto* bought = CallFuncO::create([self, count](Ref*) { self->onBatchUseTool(count); }, nullptr);
    auto* failed = CallFuncO::create(
        [self, confirm](Ref*) {
            self->removeWait();
            if (confirm) confirm->purchaseFailed();
        },
        nullptr);
    // A false return gets the same treatment as the failure call-back: the wait ends and the
    // confirmation is told.
    if (!HVRToolController::getInstance()->buyTool(m_itemId, count, bought, 0, true, false, "HVRUseResToolDlg", failed)) {
        removeWait();
        if (confirm) confirm->purchaseFailed();
    }
}

void HVRUseResToolCell::onBatchUseTool(int count) {
    removeWait();
    // Stamina is tested again because it may have filled up while the purchase ran; the units
    // bought then stay in stock.
    if (!refusedForStamina(m_itemId)) {
        // The units just bought, not every unit owned.
        HVRToolController* tools = HVRToolController::getInstance();
        const int owned = tools->getToolInfoById(m_itemId)->getCNT();
        // With 7 owned before and 3 bought, 3 are used and 7 remain. The minimum covers a stock
        // that is smaller than the order by now.
        const int used = std::min(count, owned);
        if (used > 0) tools->useTool(m_itemId, used, true, false);
    }
    // Both notices go out even when nothing was used, since the purchase itself has changed the
    // stock that the dialog lists.
    post(notice::kRefreshToolData);
    post(notice::kBuyConfirmOk);
}

Node* HVRUseResToolCell::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_useBtn", m_useBtn.get()},           {"m_buyBtn", m_buyBtn.get()},     {"m_nameLabel", m_nameLabel.get()},
        {"m_desLabel", m_desLabel.get()},       {"m_des2Label", m_des2Label.get()}, {"m_numLabel", m_numLabel.get()},
        {"m_btnMsgLabel", m_btnMsgLabel.get()}, {"m_inBtnGoldNum", m_inBtnGoldNum.get()},
        {"m_picNode", m_picNode.get()},         {"m_buyNode", m_buyNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRUseResToolCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseResToolCell::onResolveCCBCCControlSelector(Ref*, const std::string& selectorName) {
    // The use-item rows' handlers of this shared layout: this row presses its buttons from its own
    // touch pass, so they are taken and do nothing.
    for (const char* unused : {"onClickUseBtn", "onClickBuyBtn"}) {
        hvr_bind::noteRow(unused);
        if (hvr_bind::sameName(selectorName, unused)) return [](Ref*, Control::EventType) {};
    }
    return {};
}

bool HVRUseResToolCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_des2Label", HVRLabel*, m_des2Label);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_buyNode", Node*, m_buyNode);
    // The use-item rows' lock of this shared layout, hidden: taken, not kept.
    hvr_bind::noteRow("m_lockNode");
    if (hvr_bind::sameName(memberName, "m_lockNode")) return true;
    return false;
}
