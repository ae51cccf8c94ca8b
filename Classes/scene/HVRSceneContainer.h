#pragma once

#include "Engine.h"

// The one engine scene of the process: eleven level nodes (tags 0 to 10) and the back key.
class HVRSceneContainer : public engine::Scene {
public:
    static constexpr int kLevelCount = 11;

    static HVRSceneContainer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return m_keyboardEnabled; }
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);
    // The back key's step back for whatever is on screen.
    virtual void keyBackClicked();
    std::string getDescription() const override { return "HVRSceneContainer"; }

    ~HVRSceneContainer() override;

private:
    HVRSceneContainer() = default;

    bool m_keyboardEnabled = false;
    engine::EventListenerKeyboard* m_keyboardListener = nullptr;
};
