#include "scene/world/HVRBowAni.h"

using namespace engine;

HVRBowAni* HVRBowAni::create(Node* holder, const std::string& name) {
    auto* bow = new (std::nothrow) HVRBowAni();
    if (!bow) return nullptr;
    if (!bow->init()) {
        delete bow;
        return nullptr;
    }
    bow->autorelease();
    bow->setName(name);
    if (holder) holder->addChild(bow);
    return bow;
}

void HVRBowAni::attack(const Vec2& target, const Vec2& startOffset, float value, int startIndex, bool flag) {
    m_shots.push_back({target, startOffset, value, startIndex, flag});
}
