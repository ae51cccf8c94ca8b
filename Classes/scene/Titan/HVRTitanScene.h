#pragma once

#include "Engine.h"

// The titan mini-game scene layer; the game comes with the titan feature.
class HVRTitanScene : public engine::Layer {
public:
    static HVRTitanScene* create();
    // The scene follows "msg_titan_buttons_off" while it is on stage.
    void onEnter() override;
    void onExit() override;
    void onKeyBackClicked() { ++m_backKeyCount; }
    int backKeyCount() const { return m_backKeyCount; }
    // Disables the scene's buttons and touch while a dialog of the main screen covers it; counted
    // until the game comes.
    void disableBtnsAndTouch() { ++m_disables; }
    void disableBtnsAndTouch(engine::Ref*) { disableBtnsAndTouch(); }
    int disables() const { return m_disables; }
    std::string getDescription() const override { return "HVRTitanScene"; }

private:
    HVRTitanScene() = default;
    int m_backKeyCount = 0;
    int m_disables = 0;
};
