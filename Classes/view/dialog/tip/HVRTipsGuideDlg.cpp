/*
 * Places a message at a given height and closes on the end of a touch anywhere, replacing the
 * base's inside-or-outside test. The layout is loaded first because both the position and the text
 * go to nodes it binds.
 */
#include "view/dialog/tip/HVRTipsGuideDlg.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"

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
    loadLayout(kLayout);
    // Exactly 0 is the marker, so in a window 640 high a y of 0 becomes 320, while 1 is used as it
    // is.
    if (y == 0) y = Director::getInstance()->getWinSize().height / 2;
    if (m_totalNode) m_totalNode->setPositionY(y);
    if (m_msgLabel) {
        m_msgLabel->setAlignment(hAlign);
        m_msgLabel->setString(message);
    }
    return true;
}

// Claiming the touch here is what brings its end to onTouchEnded.
bool HVRTipsGuideDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRTipsGuideDlg::onTouchEnded(Touch*, Event*) { onClickCloseBtn(); }

bool HVRTipsGuideDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    // Before the base's row, which would take any node.
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return HVRTipDialog::onAssignCCBMemberVariable(target, memberName, node);
}
