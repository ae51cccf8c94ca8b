/*
 * Holds the touch, sheet and layout handling the tip dialogs inherit. A subclass's init runs the
 * base init, calls holdSheet if it needs a sheet, then loadLayout, which fills the bound members
 * that init works on next.
 */
#include "view/dialog/tip/HVRTipDialog.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"

using namespace engine;

HVRTipDialog::~HVRTipDialog() {
    // The flag decides, not the sheet number, so a tip that never called holdSheet releases
    // nothing.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(m_sheet, false);
}

// Call at most once per dialog: a single number is remembered, and the destructor makes a single
// release for it.
void HVRTipDialog::holdSheet(int sheet) {
    HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheet = sheet;
    m_holdsSheet = true;
}

void HVRTipDialog::loadLayout(const char* layout) {
    CCBLoadFile(layout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
}

void HVRTipDialog::onClickCloseBtn(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRTipDialog::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRTipDialog::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRTipDialog::onTouchBegan(Touch* touch, Event*) { return !isTouchInside(m_buildBG.get(), touch); }

// Tested again at the end, so a finger that slides onto the background before lifting keeps the
// tip open.
void HVRTipDialog::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_buildBG.get(), touch)) onClickCloseBtn();
}

SelectorResolver::MenuItemHandler HVRTipDialog::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTipDialog::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRTipDialog::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    return false;
}
