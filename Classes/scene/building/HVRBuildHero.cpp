#include "scene/building/HVRBuildHero.h"

#include "Ext/GUI/HVRTouchUtils.h"

HVRBuildHero* HVRBuildHero::create(int kind) {
    auto* hero = new HVRBuildHero();
    hero->m_kind = kind;
    return engine::autoreleasedOrNull(hero, hero->init());
}

bool HVRBuildHero::isTouched(engine::Touch* touch) {
    return touch && isVisible() && isTouchInside(this, touch);
}
