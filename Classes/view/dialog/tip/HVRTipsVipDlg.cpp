#include "view/dialog/tip/HVRTipsVipDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

HVRTipsVipDlg* HVRTipsVipDlg::create(const std::string& title, const std::string& message) {
    auto* dialog = new (std::nothrow) HVRTipsVipDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(title, message));
}

HVRTipsVipDlg::~HVRTipsVipDlg() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRTipsVipDlg::init(const std::string& title, const std::string& message) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    HVRCommonUtils::setButtonTitle(m_btnOk.get(), HVRRecordHelpers::text("confirm"));
    if (m_msgLabel) m_msgLabel->setString(message);
    if (m_msgLabelTitle) m_msgLabelTitle->setString(title);
    return true;
}

void HVRTipsVipDlg::onClickCloseBtn(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRTipsVipDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRTipsVipDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRTipsVipDlg::onTouchBegan(Touch* touch, Event*) { return !isTouchInside(m_buildBG.get(), touch); }

void HVRTipsVipDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_buildBG.get(), touch)) onClickCloseBtn();
}

SelectorResolver::MenuItemHandler HVRTipsVipDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRTipsVipDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCloseBtn", onClickCloseBtn);
    return {};
}

bool HVRTipsVipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    HVR_BIND_MEMBER("m_msgLabelTitle", HVRLabel*, m_msgLabelTitle);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    return false;
}
