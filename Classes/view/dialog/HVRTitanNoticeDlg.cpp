/*
 * Shows the reward texts and hands the confirm button's press to the caller's callback. create
 * passes its arguments to init, which loads the layout first, since the loader fills the labels
 * and the button through onAssignCCBMemberVariable. The loader also asks
 * onResolveCCBCCControlSelector for the button's handler; onConfirmClick then runs the callback
 * and closes the dialog.
 */
#include "view/dialog/HVRTitanNoticeDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRTitanNoticeDlg* HVRTitanNoticeDlg::create(CallFunc* onConfirm, const std::string& lightBallText,
                                             const std::string& scrollText) {
    auto* dialog = new (std::nothrow) HVRTitanNoticeDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(onConfirm, lightBallText, scrollText));
}

bool HVRTitanNoticeDlg::init(CallFunc* onConfirm, const std::string& lightBallText, const std::string& scrollText) {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    // The dialog takes the whole window's size, not the layout's.
    setContentSize(Director::getInstance()->getWinSize());
    m_onConfirm = onConfirm;
    // Each control is optional: a layout without one loses its text, and the notice still opens.
    if (m_content_label) m_content_label->setString(H::text("70000012"));
    if (m_lightball_label) m_lightball_label->setString(lightBallText);
    if (m_scroll_label) m_scroll_label->setString(scrollText);
    if (m_confirm_btn) HVRCommonUtils::setButtonTitle(m_confirm_btn.get(), H::text("105260"));
    return true;
}

void HVRTitanNoticeDlg::onConfirmClick(Ref*, Control::EventType) {
    HVRSafeObject<CallFunc> confirm = m_onConfirm;  // the closing may release the notice
    // Runs before the closing; with a null callback the button just closes the notice.
    if (confirm) confirm->execute();
    closeSelf();
}

SelectorResolver::MenuItemHandler HVRTitanNoticeDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTitanNoticeDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onConfirmClick", onConfirmClick);
    // Any other selector name gets an empty handler.
    return {};
}

bool HVRTitanNoticeDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_content_label", HVRLabel*, m_content_label);
    HVR_BIND_MEMBER("m_lightball_label", HVRLabel*, m_lightball_label);
    HVR_BIND_MEMBER("m_scroll_label", HVRLabel*, m_scroll_label);
    HVR_BIND_MEMBER("m_confirm_btn", ControlButton*, m_confirm_btn);
    return false;
}
