#pragma once

#include <string>

#include "Engine.h"

// A catapult stone thrown from an army at its target; on arrival the target tile's impact is drawn
// again and the stone goes.
class HVRRockAni : public engine::Node {
public:
    static constexpr float kWait = 1.0f;
    static constexpr float kSpeed = 350;  ///< points per second
    static constexpr float kShortest = 0.2f;
    static constexpr float kLongest = 0.8f;

    static HVRRockAni* create(engine::Node* parent);
    // Kind 4 throws the war stone; the side (1 to 4) turns it by 0, 90, 180 or -90 degrees.
    void attack2(const engine::Vec2& from, const engine::Vec2& to, int tileIndex, int kind, int side);
    // The flight of a throw over that distance, in seconds.
    static float flightTime(float distance);
    // The batch item that draws the impact of a kind.
    static int impactItem(int kind);

    engine::Sprite* getStone() const { return m_stone; }
    std::string getDescription() const override { return "HVRRockAni"; }

protected:
    HVRRockAni() = default;
    bool init(engine::Node* parent);

private:
    engine::Sprite* m_stone = nullptr;  ///< child
};
