#pragma once

#include <string>

#include "Engine.h"

// The drops of the titan game: pooled sprites that show where an enemy fell, rest, and fly to their
// amount display when picked up. Shown and hidden only; the scene never creates one after it is built.
class HVRTitanDrop : public engine::Sprite {
public:
    bool isShowing() const { return m_showing; }
    bool isCollecting() const { return m_collecting; }
    float getShowingTime() const { return m_showingTime; }
    void addShowingTime(float dt) { m_showingTime += dt; }
    // Resting or falling, and not yet on its way to the display.
    bool canCollect() const { return m_showing && !m_collecting; }
    // Showing, its fall over, and not on its way to the display: no action of its own runs.
    bool isResting() const { return m_showing && m_resting; }
    // Visible and showing from the position, its fall starting.
    void showAct(const engine::Vec2& position);
    // Stops the fall and flies to the target (in the parent's space), fading; ends with collectEnd.
    void collectAct(const engine::Vec2& target);
    // The end of the flight: hidden and free again.
    void collectEnd();

protected:
    HVRTitanDrop() = default;
    // The picture when the texture cache knows it, else a blank of its size.
    bool initDrop(const char* picture);
    virtual engine::FiniteTimeAction* fallAction() = 0;

private:
    bool m_showing = false;
    bool m_collecting = false;
    bool m_resting = false;
    float m_showingTime = 0;
};

// A scroll: one scroll, remembering whether a boss dropped it.
class HVRTitanScroll : public HVRTitanDrop {
public:
    static constexpr const char* kPicture = "titan_scroll.png";
    static HVRTitanScroll* create();
    int getCount() const { return m_count; }
    bool isByBoss() const { return m_byBoss; }
    void setByBoss(bool byBoss) { m_byBoss = byBoss; }
    std::string getDescription() const override { return "HVRTitanScroll"; }

private:
    HVRTitanScroll() = default;
    engine::FiniteTimeAction* fallAction() override;
    int m_count = 1;
    bool m_byBoss = false;
};

// A light ball worth an amount of light balls.
class HVRTitanLightBall : public HVRTitanDrop {
public:
    static constexpr const char* kPicture = "titan_light_ball.png";
    static HVRTitanLightBall* create();
    double getCount() const { return m_count; }
    void setCount(double count) { m_count = count; }
    std::string getDescription() const override { return "HVRTitanLightBall"; }

private:
    HVRTitanLightBall() = default;
    engine::FiniteTimeAction* fallAction() override;
    double m_count = 0;
};

// A random number between -1 and 1 for the sides of falling drops; reseeded for repeatable falls.
float titanDropSide();
void seedTitanDropSide(unsigned seed);
