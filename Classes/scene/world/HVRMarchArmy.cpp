/*
 * Builds an army object around a march and returns it autoreleased, or null when the march is
 * null, the allocation fails or init() fails, in which case the object is deleted first.
 */
#include "scene/world/HVRMarchArmy.h"

#include <new>

using namespace engine;

HVRMarchArmy* HVRMarchArmy::create(HVRMarchInfo* march, Sprite* soldiers, Sprite* leader, Sprite* gatherer,
                                   Node* effectParent) {
    if (!march) return nullptr;
    auto* army = new (std::nothrow) HVRMarchArmy();
    if (!army) return nullptr;
    army->m_march = march;
    army->m_soldiers = soldiers;
    army->m_leader = leader;
    army->m_gatherer = gatherer;
    army->m_effectParent = effectParent;
    if (!army->init()) {
        delete army;
        return nullptr;
    }
    army->autorelease();
    return army;
}

bool HVRMarchArmy::init() { return true; }
