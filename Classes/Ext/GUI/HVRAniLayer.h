#pragma once

#include "Engine.h"

// An engine layer built from a layout file (the base of the city scene); keeps the layout's
// animation manager (not retained: the layout's nodes keep it alive).
class HVRAniLayer : public engine::Layer {
public:
    static HVRAniLayer* create();

    engine::AnimationManager* getAnimationManager() const { return m_animationManager; }
    void setAnimationManager(engine::AnimationManager* manager) { m_animationManager = manager; }

    std::string getDescription() const override { return "HVRAniLayer"; }

protected:
    HVRAniLayer() = default;

private:
    engine::AnimationManager* m_animationManager = nullptr;
};
