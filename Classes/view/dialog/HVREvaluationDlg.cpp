/*
 * Shows the rating pop-up and turns one finished touch into one of its three choices. Loading the
 * layout fills the label and node members through onAssignCCBMemberVariable, so init sets the
 * texts only afterwards. A touch runs from onTouchBegan, which stores its start point, to
 * onTouchEnded, which tests movement, frame and choice areas in that order and passes a hit to
 * onBtnClick. The layout's own button selectors play no part: both resolvers return empty
 * handlers.
 */
#include "view/dialog/HVREvaluationDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

HVREvaluationDlg* HVREvaluationDlg::create() {
    auto* dialog = new (std::nothrow) HVREvaluationDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVREvaluationDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    // Puts the info node at half the height difference between window and layout root: a window
    // 1136 high and a root 852 high give 568 - 426 = 142.
    if (m_infoNode && root) m_infoNode->setPositionY(window.height / 2 - root->getContentSize().height / 2);
    setLabelText(m_titileTTF.get(), text("113989"));
    setLabelText(m_infoTTF.get(), text("113990"));
    setLabelText(m_btnTTF0.get(), text("113992"));
    setLabelText(m_btnTTF1.get(), text("113993"));
    setLabelText(m_btnTTF2.get(), text("113994"));
    return true;
}

void HVREvaluationDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVREvaluationDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Gives null for a number outside the enum, and also for a valid choice whose node the layout did
// not bind.
Node* HVREvaluationDlg::getChoiceNode(int choice) const {
    switch (choice) {
        case kNever: return m_touchNode0.get();
        case kLater: return m_touchNode1.get();
        case kRate: return m_touchNode2.get();
        default: return nullptr;
    }
}

bool HVREvaluationDlg::onTouchBegan(Touch* touch, Event*) {
    // The point is kept for the movement test at the end. Every touch is accepted wherever it
    // starts, since its meaning is decided only when it ends.
    if (touch) m_touchStart = touch->getLocation();
    return true;
}

void HVREvaluationDlg::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    const Vec2 end = touch->getLocation();
    // Each axis is tested on its own and exactly 10 still counts as a tap: 8 across and 8 up
    // passes, 11 along one axis does not.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    // The frame test comes before the choices, so a choice area reaching beyond the frame would
    // close the dialog there instead of being chosen.
    if (!isTouchInside(m_touchNode.get(), touch)) {
        closeSelf();
        return;
    }
    // The first area hit wins, so one tap can't trigger two choices. A tap inside the frame that
    // hits none leaves the dialog open.
    for (int choice : {kNever, kLater, kRate})
        if (isTouchInside(getChoiceNode(choice), touch)) {
            onBtnClick(choice);
            return;
        }
}

// kLater matches neither branch, so it only closes and leaves scoreSwitch as it was; a number
// outside the enum does the same.
void HVREvaluationDlg::onBtnClick(int choice) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (choice == kNever) {
        sendCmd();
        data->scoreSwitch = false;
    } else if (choice == kRate) {
        HVRGameController::getInstance()->updateVersion(nullptr);
        data->scoreSwitch = false;
    }
    closeSelf();
}

void HVREvaluationDlg::sendCmd() { (new EvaluationCmd())->sendAndRelease(); }

SelectorResolver::MenuItemHandler HVREvaluationDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREvaluationDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVREvaluationDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // These strings have to equal the variable names in the layout, so the spelling "titile" can
    // change only together with it.
    HVR_BIND_MEMBER("m_titileTTF", HVRLabel*, m_titileTTF);
    HVR_BIND_MEMBER("m_infoTTF", HVRLabel*, m_infoTTF);
    HVR_BIND_MEMBER("m_btnTTF0", HVRLabel*, m_btnTTF0);
    HVR_BIND_MEMBER("m_btnTTF1", HVRLabel*, m_btnTTF1);
    HVR_BIND_MEMBER("m_btnTTF2", HVRLabel*, m_btnTTF2);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_touchNode0", Node*, m_touchNode0);
    HVR_BIND_MEMBER("m_touchNode1", Node*, m_touchNode1);
    HVR_BIND_MEMBER("m_touchNode2", Node*, m_touchNode2);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    return false;
}
