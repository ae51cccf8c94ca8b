/*
 * Asks the player to confirm a building move and settles how it is paid for. init() loads the
 * layout, which fills the node members through onAssignCCBMemberVariable(), then fixes the price
 * once in m_goldPrice and m_unpriced; onOKClick() relies on those two and reads only the gold
 * balance afresh. OK either starts the move or, when gold is short, cancels the whole move mode,
 * while a touch outside the panel undoes just the last pick. Each of these three ways out ends by
 * removing the dialog.
 */
#include "view/dialog/building/HVRMoveBuildingDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
// A price kept within int: a broken or negative one reads as 0 (the item's way), a huge one as
// the largest.
int wholeGold(double price) {
    // The bounds are tested before the cast because converting an out-of-range double to int is
    // undefined. So 12.9 gives 12, 3e9 gives 2147483647, and infinity gives 0, not the largest
    // value.
    if (!std::isfinite(price) || price <= 0) return 0;
    return price >= 2147483647.0 ? 2147483647 : static_cast<int>(price);
}
}  // namespace

HVRMoveBuildingDlg* HVRMoveBuildingDlg::create() {
    auto* dialog = new (std::nothrow) HVRMoveBuildingDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRMoveBuildingDlg::~HVRMoveBuildingDlg() { HVRLoadSprite::releaseDynamicResourceByType(1); }

bool HVRMoveBuildingDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The members are null until this load binds them, so it comes before any use; a name the
    // layout lacks leaves its member null, hence the checks below.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(kMoveItem);
    const std::string caption = HVRRecordHelpers::text("104082");
    if (m_btnMsgLabel) m_btnMsgLabel->setString(caption);
    if (m_toolMsgLabel) m_toolMsgLabel->setString(caption);
    if (m_iconNode) {
        Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(kMoveItem)), true, 1);
        if (icon) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSize, true);
            m_iconNode->addChild(icon);
        }
    }
    // Shown as it is charged: the whole gold of the price.
    const int price = wholeGold(item->price);
    if (m_inBtnGoldNum) m_inBtnGoldNum->setString(std::to_string(price));
    // An owned item wins over gold: with a count of 1 the price kept is 0, and that 0 is what
    // StartMoveBuild() later receives.
    const bool useGold = item->getCNT() < 1;
    m_goldPrice = useGold ? price : 0;
    if (m_goldNode) m_goldNode->setVisible(useGold);
    if (m_toolNode) m_toolNode->setVisible(!useGold);
    // Red is only a warning. OK stays enabled, and pressing it leads to the payment tips.
    if (useGold && HVRGlobalData::shared()->playerInfo.gold < m_goldPrice && m_inBtnGoldNum)
        m_inBtnGoldNum->setColor(Color3B(255, 0, 0));
    // Without an item and without a price there is nothing to pay the move with.
    m_unpriced = useGold && price == 0;
    if (m_okBtn && m_unpriced) m_okBtn->setEnabled(false);
    if (m_infoLabel) m_infoLabel->setString(HVRRecordHelpers::text("102369"));
    return true;
}

void HVRMoveBuildingDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRMoveBuildingDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRMoveBuildingDlg::onOKClick(Ref*, Control::EventType) {
    // Needed besides the disabled button, since this method is public and can be called without a
    // press. m_goldPrice alone could not tell this case from an owned item: both leave it 0.
    if (m_unpriced) return;
    retain();  // the close below releases the dialog
    // The balance is read again because it may have changed while the dialog was open; the price
    // is still the one fixed by init().
    if (m_goldPrice > 0 && HVRGlobalData::shared()->playerInfo.gold < m_goldPrice) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->onCancelMoveBuild();
        else HVRBuildingController::getInstance()->CancelMoveBuild();
        // The move mode is over: a later OK would move positions no longer picked.
        HVRDialogController::getInstance()->removeDialog(this, true);
    } else {
        HVRBuildingController::getInstance()->StartMoveBuild(m_goldPrice);
        HVRDialogController::getInstance()->removeDialog(this, true);
    }
    // This may destroy the dialog, so no member may be touched after it.
    release();
}

bool HVRMoveBuildingDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRMoveBuildingDlg::onTouchEnded(Touch* touch, Event*) {
    // Only the point of release counts, so a press inside that ends outside still closes the
    // dialog.
    if (isTouchInside(m_touchNode.get(), touch)) return;
    retain();
    HVRBuildingController::getInstance()->CancelLastSetPos();
    HVRDialogController::getInstance()->removeDialog(this, true);
    release();
}

SelectorResolver::MenuItemHandler HVRMoveBuildingDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRMoveBuildingDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOKClick", onOKClick);
    return {};
}

bool HVRMoveBuildingDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_goldNode", Node*, m_goldNode);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("m_toolNode", Node*, m_toolNode);
    HVR_BIND_MEMBER("m_toolMsgLabel", HVRLabel*, m_toolMsgLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    return false;
}
