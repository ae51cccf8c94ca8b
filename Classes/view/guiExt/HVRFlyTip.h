#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// An animated icon that flies on a curve from a point of the city to the heads-up display when
// resources are collected, then bounces the display's icon of its kind and ends itself. The
// flight starts at creation: the sprite waits the delay unseen, shows, and flies at 500 points a
// second. The sprite draws in the batch handed in when the batch takes its texture, otherwise in
// the tip itself. Main thread only.
class HVRFlyTip : public engine::Node {
public:
    static constexpr float kSpeed = 500.0f;       ///< points a second
    static constexpr float kScale = 0.4f;
    static constexpr float kFrameDelay = 0.07f;   ///< seconds per animation frame

    static HVRFlyTip* create(const engine::Vec2& start, const engine::Vec2& target, int iconKind,
                             const std::string& pictureName, int frameCount, engine::SpriteBatchNode* batch, float delay);
    ~HVRFlyTip() override;

    void onEnter() override;
    void onExit() override;
    // The end of the flight: the display bounces the icon of the kind, the sprite leaves its
    // batch and the tip its parent.
    void onFlyTipDelete();

    // The first control point's offset in x from the start for a delay: n = int(delay * 5),
    // n * 20 when n is odd, -n * 20 when even.
    static float controlOffset(float delay);

    engine::Sprite* getFlySprite() const { return m_sprite.get(); }
    int getIconKind() const { return m_iconKind; }
    const engine::Vec2& getStart() const { return m_start; }
    const engine::Vec2& getTarget() const { return m_target; }
    const engine::Vec2& getControlPoint() const { return m_control; }
    float getDelay() const { return m_delay; }
    float getFlightTime() const { return m_flightTime; }
    std::string getDescription() const override { return "HVRFlyTip"; }

protected:
    HVRFlyTip() = default;

private:
    bool initFlyTip(const engine::Vec2& start, const engine::Vec2& target, int iconKind, const std::string& pictureName,
                    int frameCount, engine::SpriteBatchNode* batch, float delay);
    void dropSprite();

    HVRSafeObject<engine::SpriteBatchNode> m_batch;  ///< the batch the sprite joined; null when it did not
    HVRSafeObject<engine::Sprite> m_sprite;
    int m_iconKind = 0;  ///< handed to the display at the end
    engine::Vec2 m_start, m_target, m_control;
    float m_delay = 0;
    float m_flightTime = 0;
    bool m_ended = false;
};
