/*
 * Lets the player pick a photo source and starts the upload from it. Both buttons share
 * onGetCustomPicClick, which notes the pressed button's tag and goes to doGetPicAction, directly
 * or after a confirmation. The answer comes back as a notification rather than a return value, so
 * the dialog observes it from onEnter to onExit and closes when it arrives.
 */
#include "view/dialog/HVRGeneralCustomPicDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRChangeHeadPicDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;


HVRGeneralCustomPicDlg* HVRGeneralCustomPicDlg::create() {
    auto* dialog = new (std::nothrow) HVRGeneralCustomPicDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

bool HVRGeneralCustomPicDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    // Without its layout the dialog is not created at all, and create returns null.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_bgColor) {
        const float extend = getExtendHeight();
        // The background grows by the extra height and moves down by half of it. With a centre
        // anchor the top edge stays put and all growth goes downwards: 852 high with 200 extra
        // becomes 1052, placed 100 lower.
        m_bgColor->setContentSize(Size(m_bgColor->getContentSize().width, m_bgColor->getContentSize().height + extend));
        m_bgColor->setPositionY(m_bgColor->getPositionY() - extend / 2);
    }
    if (m_pictureBtn) setButtonTitle(m_pictureBtn.get(), text("4100002").c_str());
    if (m_cemaraBtn) setButtonTitle(m_cemaraBtn.get(), text("4100001").c_str());
    if (m_alertTTF) m_alertTTF->setString(text("105748"));
    m_source = 0;
    return true;
}

void HVRGeneralCustomPicDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Must be matched by the removal in onExit, so that the notification centre doesn't call a
    // dialog that has left the stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRGeneralCustomPicDlg::onGetPicBack,
                                                                   notice::kGetHeadImgUrl);
}

void HVRGeneralCustomPicDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kGetHeadImgUrl);
    HVRBaseDialog::onExit();
}

void HVRGeneralCustomPicDlg::onGetCustomPicClick(Ref* sender, Control::EventType) {
    // A sender that is no node, such as the default null, keeps the source chosen before, or 0 at
    // first.
    if (auto* button = dynamic_cast<Node*>(sender)) m_source = button->getTag();
    if (!HVRChangeHeadPicDlg::haveUpload()) {
        doGetPicAction();
        return;
    }
    // The callback captures this holder instead of a bare pointer, so the dialog object is still
    // there if the question is answered after it has closed.
    HVRSafeObject<HVRGeneralCustomPicDlg> self(this);
    HVRYesNoDlg::showYesDialog(text("105749"), false, [self] { self->doGetPicAction(); });
}

void HVRGeneralCustomPicDlg::doGetPicAction() {
    HVRUploadImageController::shared()->onUploadImage(m_source);
    // Nothing in this class enables the buttons again, so one dialog starts one request and a
    // second press can't start another.
    if (m_pictureBtn) m_pictureBtn->setEnabled(false);
    if (m_cemaraBtn) m_cemaraBtn->setEnabled(false);
}

// The notification's object is not read here; its arrival alone closes the dialog.
void HVRGeneralCustomPicDlg::onGetPicBack(Ref*) { closeSelf(); }

void HVRGeneralCustomPicDlg::onTouchEnded(Touch* touch, Event*) {
    // If the layout bound no touch node, no tap counts as outside and the dialog stays open.
    if (m_touchNode && !isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

SelectorResolver::MenuItemHandler HVRGeneralCustomPicDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRGeneralCustomPicDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // Both source buttons arrive at this one handler and differ only by their tag.
    HVR_BIND_CONTROL_SELECTOR("onGetCustomPicClick", onGetCustomPicClick);
    return {};
}

bool HVRGeneralCustomPicDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_resetNode", Node*, m_resetNode);
    HVR_BIND_MEMBER("m_pictureBtn", ControlButton*, m_pictureBtn);
    HVR_BIND_MEMBER("m_cemaraBtn", ControlButton*, m_cemaraBtn);
    HVR_BIND_MEMBER("m_alertTTF", HVRLabel*, m_alertTTF);
    HVR_BIND_MEMBER("m_bgColor", Node*, m_bgColor);
    return false;
}
