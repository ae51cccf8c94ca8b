#include "view/dialog/tip/HVRTipsGuideDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"

using namespace engine;

HVRTipsGuideDlg* HVRTipsGuideDlg::create(const std::string& message, float y, TextHAlignment hAlign) {
    auto* dialog = new (std::nothrow) HVRTipsGuideDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(message, y, hAlign));
}

bool HVRTipsGuideDlg::init(const std::string& message, float y, TextHAlignment hAlign) {
    if (!HVRBaseDialog::init()) return false;
    // The screen behind is not dimmed.
    setModelLayerOpacity(0);
    CCBLoadFile(kLayout, this, this);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    if (y == 0) y = window.height / 2;
    if (m_totalNode) m_totalNode->setPositionY(y);
    if (m_msgLabel) {
        m_msgLabel->setAlignment(hAlign);
        m_msgLabel->setString(message);
    }
    return true;
}

void HVRTipsGuideDlg::onClickCloseBtn(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRTipsGuideDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRTipsGuideDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRTipsGuideDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRTipsGuideDlg::onTouchEnded(Touch*, Event*) { onClickCloseBtn(); }

SelectorResolver::MenuItemHandler HVRTipsGuideDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRTipsGuideDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRTipsGuideDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    return false;
}
