#pragma once

#include "Engine.h"

// The bobbing arrow of the tutorial: it points at a rectangle from below (1), above (2), the
// right (3) or the left (4) and moves 50 points to and fro, 0.5 s each way.
class HVRArrowAni : public engine::Node {
public:
    static constexpr const char* kArrowFrame = "guide_arrow_new.png";
    static constexpr float kTravel = 50;
    static constexpr float kLegSeconds = 0.5f;

    // The scale is not used. Null when the arrow sprite cannot be made.
    static HVRArrowAni* create(float scale);
    ~HVRArrowAni() override;

    // Points at the rectangle of (x, y) and the size (0 counts as 100); a direction of 0 or less
    // counts as 1, one above 4 hides the arrow.
    void play(const engine::Vec2& point, int width, int height, int direction);
    void stop();

    void keyBackClicked() {}
    bool isClickSwallowed() const { return true; }
    int getPriority() const { return 0; }

    engine::Sprite* getArrow() const { return m_arrow; }
    const engine::Vec2& getTargetPoint() const { return m_point; }
    int getDirection() const { return m_direction; }

    std::string getDescription() const override { return "HVRArrowAni"; }

protected:
    HVRArrowAni() = default;

private:
    engine::Sprite* m_arrow = nullptr;  ///< retained child
    engine::Vec2 m_point;
    int m_direction = 1;
};
