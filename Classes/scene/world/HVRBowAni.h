#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// The flight of arrows from a holder to their targets. A least version until the world's battle
// pictures come: it adds itself to the holder and keeps each shot it is asked for.
class HVRBowAni : public engine::Node {
public:
    struct Shot {
        engine::Vec2 target;       ///< from the holder
        engine::Vec2 startOffset;  ///< where the arrow leaves, from the holder
        float value = 0;
        int startIndex = 0;        ///< the tile the shot comes from
        bool flag = false;
    };

    static HVRBowAni* create(engine::Node* holder, const std::string& name);
    void attack(const engine::Vec2& target, const engine::Vec2& startOffset, float value, int startIndex, bool flag);
    const std::vector<Shot>& getShots() const { return m_shots; }

    std::string getDescription() const override { return "HVRBowAni"; }

private:
    HVRBowAni() = default;
    std::vector<Shot> m_shots;
};
