/*
 * Shows one message and stretches the background when the text is taller than it.
 */
#include "view/dialog/tip/HVRTipsDlg.h"

#include <cmath>

#include "Ext/GUI/HVRLabel.h"

using namespace engine;

HVRTipsDlg* HVRTipsDlg::create(const std::string& message, TextHAlignment hAlign) {
    auto* dialog = new (std::nothrow) HVRTipsDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(message, hAlign));
}

bool HVRTipsDlg::init(const std::string& message, TextHAlignment hAlign) {
    if (!HVRBaseDialog::init()) return false;
    loadLayout(kLayout);
    if (m_msgLabel) {
        m_msgLabel->setAlignment(hAlign);
        m_msgLabel->setString(message);
    }
    if (m_msgLabel && m_buildBG) {
        // Text height as drawn at the label's original scale, cut to whole points.
        const float textHeight = std::trunc(m_msgLabel->getContentSize().height * m_msgLabel->getOriginScaleY());
        const float background = m_buildBG->getContentSize().height;
        // A background of 100 with text of 160 gets scale (160 + 40) / 100 = 2; the zero check
        // guards the division.
        if (background > 0 && textHeight > background) m_buildBG->setScaleY((textHeight + kTextMargin) / background);
    }
    return true;
}
