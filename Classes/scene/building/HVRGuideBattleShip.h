#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// The warship of the tutorial's opening, put over the city's ship picture. Its timelines
// ("lockon", "missle_attack") come with the tutorial battle; so far it keeps the ones asked for.
class HVRGuideBattleShip : public engine::Node {
public:
    static HVRGuideBattleShip* create();
    // Plays the named timeline; kept in order until the ship's layout comes.
    void playTimeline(const std::string& name) { m_timelines.push_back(name); }
    const std::vector<std::string>& playedTimelines() const { return m_timelines; }
    std::string getDescription() const override { return "HVRGuideBattleShip"; }

private:
    HVRGuideBattleShip() = default;
    std::vector<std::string> m_timelines;
};
