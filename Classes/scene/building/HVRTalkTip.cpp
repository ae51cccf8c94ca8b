#include "scene/building/HVRTalkTip.h"

HVRTalkTip* HVRTalkTip::create(int kind) {
    auto* tip = new HVRTalkTip();
    tip->m_kind = kind;
    return engine::autoreleasedOrNull(tip, tip->init());
}
