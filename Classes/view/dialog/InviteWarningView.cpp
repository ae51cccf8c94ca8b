/*
 * Asks a yes or no question and runs at most one of two actions. init() loads the layout, stores
 * the actions and sets the texts. Both buttons and a touch ending outside the frame lead to
 * closeAndRun(), which takes the first answer, removes the dialog and then executes the matching
 * action.
 */
#include "view/dialog/InviteWarningView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

InviteWarningView* InviteWarningView::create(CallFunc* confirm, CallFunc* cancel) {
    auto* view = new (std::nothrow) InviteWarningView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(confirm, cancel));
}

bool InviteWarningView::init(CallFunc* confirm, CallFunc* cancel) {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    // The layout has bound its nodes by now; one it lacks stays null and is passed over.
    if (m_infoLabel) m_infoLabel->setString(text("2000274"));
    setYesCallback(confirm);
    setNoCallback(cancel);
    if (m_okBtn) HVRCommonUtils::setButtonTitle(m_okBtn.get(), text("105260"));
    if (m_cancelBtn) HVRCommonUtils::setButtonTitle(m_cancelBtn.get(), text("108532"));
    return true;
}

void InviteWarningView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void InviteWarningView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool InviteWarningView::onTouchBegan(Touch*, Event*) { return true; }

void InviteWarningView::onTouchEnded(Touch* touch, Event*) {
    // Leaving by an outside touch counts as an answer: the cancel action runs, not just the close.
    // With no frame node bound, a touch anywhere cancels.
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) onCancelClick();
}

void InviteWarningView::closeAndRun(CallFunc* action) {
    // A second click, or a touch ending after a click, stops here, so the two actions can never
    // both run.
    if (m_answered) return;
    m_answered = true;
    // Removing the dialog may drop the last reference to the view, and with it the stored actions.
    // These two holders keep both alive until the function returns.
    HVRSafeObject<InviteWarningView> keep(this);
    HVRSafeObject<CallFunc> run(action);
    HVRDialogController::getInstance()->removeDialog(this);
    // A null action is allowed: the dialog then just closes.
    if (run) run->execute();
}

void InviteWarningView::onOKClick(Ref*, Control::EventType) { closeAndRun(m_yesCallback.get()); }

void InviteWarningView::onCancelClick(Ref*, Control::EventType) { closeAndRun(m_noCallback.get()); }

SelectorResolver::MenuItemHandler InviteWarningView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler InviteWarningView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    // Ties the handler names used in the layout to the methods; a name that is not listed gets an
    // empty handler.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOKClick", onOKClick);
    HVR_BIND_CONTROL_SELECTOR("onCancelClick", onCancelClick);
    return {};
}

bool InviteWarningView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_cancelBtn", ControlButton*, m_cancelBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
