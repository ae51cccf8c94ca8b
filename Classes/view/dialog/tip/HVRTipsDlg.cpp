#include "view/dialog/tip/HVRTipsDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRDialogController.h"

using namespace engine;

HVRTipsDlg* HVRTipsDlg::create(const std::string& message, TextHAlignment hAlign) {
    auto* dialog = new (std::nothrow) HVRTipsDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(message, hAlign));
}

bool HVRTipsDlg::init(const std::string& message, TextHAlignment hAlign) {
    if (!HVRBaseDialog::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    if (m_msgLabel) {
        m_msgLabel->setAlignment(hAlign);
        m_msgLabel->setString(message);
    }
    if (m_msgLabel && m_buildBG) {
        const float textHeight = std::trunc(m_msgLabel->getContentSize().height * m_msgLabel->getOriginScaleY());
        const float background = m_buildBG->getContentSize().height;
        if (background > 0 && textHeight > background) m_buildBG->setScaleY((textHeight + kTextMargin) / background);
    }
    return true;
}

void HVRTipsDlg::onClickCloseBtn(Ref*, Control::EventType) { HVRDialogController::getInstance()->removeDialog(this, true); }

void HVRTipsDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRTipsDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRTipsDlg::onTouchBegan(Touch* touch, Event*) { return !isTouchInside(m_buildBG.get(), touch); }

void HVRTipsDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_buildBG.get(), touch)) onClickCloseBtn();
}

SelectorResolver::MenuItemHandler HVRTipsDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTipsDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRTipsDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    return false;
}
