#include "scene/world/HVRMarchZombie.h"

#include <new>

#include "model/HVRMarchInfo.h"

using namespace engine;

HVRMarchZombie* HVRMarchZombie::create(HVRMarchInfo* march, Sprite* holder) {
    if (!march) return nullptr;
    auto* horde = new (std::nothrow) HVRMarchZombie();
    if (!horde) return nullptr;
    horde->m_march = march;
    horde->m_holder = holder;
    if (!horde->init()) {
        delete horde;
        return nullptr;
    }
    horde->autorelease();
    return horde;
}

bool HVRMarchZombie::init() { return true; }

std::string HVRMarchZombie::getMarchZombieUUID() const { return m_march ? m_march->uuid : std::string(); }
