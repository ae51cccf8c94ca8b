#include "scene/building/HVRTalkTip.h"

#include "Ext/GUI/HVRTouchUtils.h"

HVRTalkTip* HVRTalkTip::create(int kind) {
    auto* tip = new HVRTalkTip();
    tip->m_kind = kind;
    return engine::autoreleasedOrNull(tip, tip->init());
}

bool HVRTalkTip::onAssignCCBMemberVariable(engine::Ref*, const std::string& memberName, engine::Node* node) {
    if (memberName != "m_touchNode") return false;
    m_touchNode = node;
    return true;
}

bool HVRTalkTip::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && isVisible() && m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

void HVRTalkTip::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (onTouchBegan(touch)) onClickThis();
}
