#pragma once

#include "Engine.h"

class HVRLabel;

// The stamina tip of the lord profile: how much stamina comes back how often, and the time to the
// next recovery (empty while the stamina is full).
class ClickTipView : public engine::Node {
public:
    static ClickTipView* create();

    void update(float dt) override;
    HVRLabel* getCountdown() const { return m_countdown; }
    HVRLabel* getText() const { return m_text; }
    std::string getDescription() const override { return "ClickTipView"; }

private:
    ClickTipView() = default;
    bool init() override;

    engine::Scale9Sprite* m_background = nullptr;  ///< children
    HVRLabel* m_text = nullptr;
    HVRLabel* m_countdown = nullptr;
};
