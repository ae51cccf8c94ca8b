#include "view/dialog/alliance/HVRAllianceIntroTip.h"

HVRAllianceIntroTip* HVRAllianceIntroTip::createAutoAdjust(int direction, const std::string& text, float width,
                                                           float height) {
    auto* tip = new HVRAllianceIntroTip();
    if (!tip->init()) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    tip->m_direction = direction;
    tip->m_text = text;
    tip->m_width = width;
    tip->m_height = height;
    return tip;
}
