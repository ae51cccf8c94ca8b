#pragma once

#include "Engine.h"

// The titan mini-game scene layer; the game comes with the titan feature.
class HVRTitanScene : public engine::Layer {
public:
    static HVRTitanScene* create();
    void onKeyBackClicked() { ++m_backKeyCount; }
    int backKeyCount() const { return m_backKeyCount; }
    std::string getDescription() const override { return "HVRTitanScene"; }

private:
    HVRTitanScene() = default;
    int m_backKeyCount = 0;
};
