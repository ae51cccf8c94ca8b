/*
 * Fills a tip whose button closes it through the inherited onClickCloseBtn, the same method a
 * touch outside the background ends in. Loading the layout asks this class for the button's
 * handler and for its members, so the texts can be set only afterwards.
 */
#include "view/dialog/tip/HVRTipsVipDlg.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

HVRTipsVipDlg* HVRTipsVipDlg::create(const std::string& title, const std::string& message) {
    auto* dialog = new (std::nothrow) HVRTipsVipDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(title, message));
}

bool HVRTipsVipDlg::init(const std::string& title, const std::string& message) {
    if (!HVRBaseDialog::init()) return false;
    holdSheet(kSheet);
    loadLayout(kLayout);
    HVRCommonUtils::setButtonTitle(m_btnOk.get(), HVRRecordHelpers::text("confirm"));
    if (m_msgLabel) m_msgLabel->setString(message);
    if (m_msgLabelTitle) m_msgLabelTitle->setString(title);
    return true;
}

// Replaces the base's resolver, which binds nothing; a selector with another name still gets an
// empty handler.
SelectorResolver::ControlHandler HVRTipsVipDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCloseBtn", onClickCloseBtn);
    return {};
}

// Names not matched here go on to the base, which binds the background and the message label that
// init fills.
bool HVRTipsVipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_msgLabelTitle", HVRLabel*, m_msgLabelTitle);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    return HVRTipDialog::onAssignCCBMemberVariable(target, memberName, node);
}
