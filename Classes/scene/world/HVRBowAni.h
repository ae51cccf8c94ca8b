#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// A bow over a holder that shoots arrows at targets: each shot an arrow that waits, flies and
// fades, turning with its flight; on arrival the target tile's arrow impact is drawn again and the
// arrow goes. The bow keeps each shot it is asked for.
class HVRBowAni : public engine::Node {
public:
    static constexpr const char* kDefaultPicture = "zidan_N_move_0.png";
    static constexpr float kSpeed = 180;  ///< points per second along the longer axis
    static constexpr float kShortest = 0.2f;
    static constexpr int kImpactItem = 23;

    struct Shot {
        engine::Vec2 target;       ///< from the holder
        engine::Vec2 startOffset;  ///< where the arrow leaves, from the holder
        float value = 0;           ///< the wait before the arrow flies, in seconds
        int startIndex = 0;        ///< the tile the shot comes from
        bool flag = false;
    };

    // The arrow picture is the name when it names a picture, else the default arrow.
    static HVRBowAni* create(engine::Node* holder, const std::string& name);
    void attack(const engine::Vec2& target, const engine::Vec2& startOffset, float value, int startIndex, bool flag);
    const std::vector<Shot>& getShots() const { return m_shots; }
    const std::string& getPicture() const { return m_picture; }
    // The flight of an arrow over that move, in seconds.
    float flightTime(const engine::Vec2& from, const engine::Vec2& to) const;
    // The arrows in the air.
    std::vector<engine::Sprite*> getArrows() const;

    void update(float dt) override;
    std::string getDescription() const override { return "HVRBowAni"; }

private:
    HVRBowAni() = default;
    std::vector<Shot> m_shots;
    std::string m_picture;
    std::map<engine::Sprite*, engine::Vec2> m_lastPositions;  ///< arrows (children) to their last place
};
