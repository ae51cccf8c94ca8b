#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"

// One row of the alliance ranking.
class HVRAllianceRankInfo : public engine::Node {
public:
    static HVRAllianceRankInfo* create();
    // The frame update of the node stays reachable beside the row update.
    using engine::Node::update;

    void update(const engine::Dictionary* dict);

    std::string allianceName;  ///< "alliancename"
    std::string abbr;          ///< "abbr"
    std::string uid;           ///< "uid"
    std::string icon;          ///< "icon"
    std::string leader;        ///< "leader"
    uint32_t fightpower = 0;   ///< "fightpower", fraction dropped
    int nums = 0;              ///< "nums": members
    uint32_t armyKill = 0;     ///< "armyKill", fraction dropped
    int shili = 0;             ///< "shili": faction
    int honor = 0;             ///< "honor"
};
