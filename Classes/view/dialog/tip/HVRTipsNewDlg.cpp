/*
 * Fills a title and a message, then measures the message to choose between two forms. A short one
 * keeps the caller's alignment and the layout's size; a tall one resizes the background and lifts
 * the title. Fonts and text therefore have to be set before the height is read.
 */
#include "view/dialog/tip/HVRTipsNewDlg.h"

#include <cfloat>
#include <cmath>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

HVRTipsNewDlg* HVRTipsNewDlg::create(const std::string& title, const std::string& message, TextHAlignment hAlign,
                                     float titleFontSize, float messageFontSize) {
    auto* dialog = new (std::nothrow) HVRTipsNewDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(title, message, hAlign, titleFontSize, messageFontSize));
}

bool HVRTipsNewDlg::init(const std::string& title, const std::string& message, TextHAlignment hAlign,
                         float titleFontSize, float messageFontSize) {
    if (!HVRBaseDialog::init()) return false;
    holdSheet(kSheet);
    loadLayout(kLayout);
    // FLT_MIN is the smallest positive normal float, so zero and negative sizes leave the layout's
    // font alone.
    if (m_titleLabel && titleFontSize > FLT_MIN) m_titleLabel->setFontSize(titleFontSize);
    if (m_msgLabel && messageFontSize > FLT_MIN) m_msgLabel->setFontSize(messageFontSize);
    if (m_titleLabel) {
        m_titleLabel->setAlignment(hAlign);
        m_titleLabel->setString(title);
    }
    // Without a message label there is nothing to measure, and the dialog still counts as created.
    if (!m_msgLabel) return true;
    m_msgLabel->setString(message);
    const float messageHeight = m_msgLabel->getContentSize().height;
    if (messageHeight <= kTallMessage) {
        m_msgLabel->setAlignment(hAlign);
        return true;
    }
    m_msgLabel->setAlignment(TextHAlignment::LEFT);
    // A message 301 high gives 351, and the title rises by (351 - 250) / 2 = 50 in whole numbers.
    // Anything above 200 gives at least 250, so the title never moves down.
    const int height = static_cast<int>(std::trunc(messageHeight + kMessageMargin));
    if (m_buildBG) m_buildBG->setContentSize(Size(m_buildBG->getContentSize().width, static_cast<float>(height)));
    if (m_titleNode) m_titleNode->setPositionY(m_titleNode->getPositionY() + static_cast<float>((height - kBaseHeight) / 2));
    return true;
}

bool HVRTipsNewDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    return HVRTipDialog::onAssignCCBMemberVariable(target, memberName, node);
}
