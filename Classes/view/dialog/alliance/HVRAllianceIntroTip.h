#pragma once

#include <string>

#include "Engine.h"

// A speech-bubble tip whose bubble fits its text. This form keeps what it is handed (the arrow's
// direction, the text, the width and height asked for) and the animation it was asked to play;
// its bubble comes with the alliance membership.
class HVRAllianceIntroTip : public engine::Node {
public:
    static HVRAllianceIntroTip* createAutoAdjust(int direction, const std::string& text, float width, float height);

    void setAnimationAndPlay(int kind, int direction) {
        m_animationKind = kind;
        m_animationDirection = direction;
    }

    int getDirection() const { return m_direction; }
    const std::string& getText() const { return m_text; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    int getAnimationKind() const { return m_animationKind; }
    int getAnimationDirection() const { return m_animationDirection; }
    std::string getDescription() const override { return "HVRAllianceIntroTip"; }

private:
    HVRAllianceIntroTip() = default;

    int m_direction = 0;
    std::string m_text;
    float m_width = 0;
    float m_height = 0;
    int m_animationKind = -1;  ///< -1: not played
    int m_animationDirection = -1;
};
