/*
 * Runs the praise quest's pop-up: texts are set once the layout load has bound the labels, and
 * after that there are two ways out. The button reaches onGoClick through the control selector,
 * which claims the reward and goes on to the store; a touch ending outside m_touchNode just
 * closes. Touch handling is switched on in onEnter and off in onExit, so it lasts only while the
 * dialog is on stage.
 */
#include "view/dialog/HVRFiveStarTaskDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

HVRFiveStarTaskDlg* HVRFiveStarTaskDlg::create() {
    auto* dialog = new (std::nothrow) HVRFiveStarTaskDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRFiveStarTaskDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_btnTxt.get(), text("2000214"));
    setLabelText(m_infoLabel.get(), text("2000213"));
    return true;
}

void HVRFiveStarTaskDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRFiveStarTaskDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRFiveStarTaskDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRFiveStarTaskDlg::onTouchEnded(Touch* touch, Event*) {
    // Only the end point counts, as no start point is kept: a drag from inside the frame to
    // outside it closes the dialog too.
    if (!isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

// The claim is sent before the store opens, so it does not wait for the player to return. After
// closeSelf no member is used; the store call goes through the controller singleton.
void HVRFiveStarTaskDlg::onGoClick(Ref*, Control::EventType) {
    (new FSTaskCommand(1))->sendAndRelease();
    closeSelf();
    HVRGameController::getInstance()->updateVersion(nullptr);
}

SelectorResolver::MenuItemHandler HVRFiveStarTaskDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRFiveStarTaskDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The single selector this layout can call; other names fall through to the empty handler.
    HVR_BIND_CONTROL_SELECTOR("onGoClick", onGoClick);
    return {};
}

bool HVRFiveStarTaskDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnTxt", HVRLabel*, m_btnTxt);
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_goBtn", ControlButton*, m_goBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
