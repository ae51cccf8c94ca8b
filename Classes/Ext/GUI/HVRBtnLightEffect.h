#pragma once

#include "Engine.h"

class HVRClipNode;

// A band of light that sweeps across a button-sized area, 400 points per second, again and
// again with a pause between sweeps. Centred on its own origin; the light shows only inside the
// area (20 points narrower than the size given).
class HVRBtnLightEffect : public engine::Node {
public:
    static constexpr int kSheet = 102;            ///< common sheet of the light pictures
    static constexpr float kSpeed = 400;          ///< points per second
    static constexpr float kBoundMargin = 20;     ///< taken off the width
    static constexpr uint8_t kLightOpacity = 200;

    // Type 1 uses the narrow light "ButtonLight_7.png" unscaled; any other the wide
    // "ButtonLight_6.png" scaled to the height. With autoPlay the first sweep starts at once, else
    // after the delay when it is above 0, else only on playEffect.
    static HVRBtnLightEffect* create(const engine::Size& size, const engine::Color3B& colour, bool autoPlay,
                                     float delay, int type);
    ~HVRBtnLightEffect() override;

    void playEffect();
    void stopEffect();
    // Puts the light back before the area and sweeps again.
    void loopEffect(engine::Ref* object = nullptr);
    void setEffColor(const engine::Color3B& colour);

    const engine::Color3B& getEffColor() const { return m_effColor; }
    const engine::Size& getEffBound() const { return m_effBound; }
    HVRClipNode* getClip() const { return m_clip; }
    engine::Sprite* getLight() const { return m_light; }
    float getDelay() const { return m_delay; }
    float getMoveTime() const { return m_moveTime; }

    std::string getDescription() const override { return "HVRBtnLightEffect"; }

protected:
    HVRBtnLightEffect() = default;

private:
    bool init(const engine::Size& size, const engine::Color3B& colour, bool autoPlay, float delay, int type);
    engine::Vec2 startPoint() const;

    engine::Color3B m_effColor;
    engine::Size m_effBound;
    HVRClipNode* m_clip = nullptr;      ///< retained child
    engine::Sprite* m_light = nullptr;  ///< retained, in the clip
    float m_delay = 0;
    float m_moveTime = 0;
    bool m_sheetLoaded = false;
};
