#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"

// The touch layer behind a mail list: a touch that begins and ends on it closes every swiped-open
// row ("mailListdeleterecover"). Touches on while it is on stage.
class BGTouchLayer : public engine::Layer {
public:
    static BGTouchLayer* create(const engine::Size& size);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    std::string getDescription() const override { return "BGTouchLayer"; }

private:
    BGTouchLayer();
    bool init(const engine::Size& size);
    HVRTouchSwitch m_touch;
};
