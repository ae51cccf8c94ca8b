#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"

// One row of a player ranking list (power, kills, honour, building, level).
class HVRPlayerRankInfo : public engine::Node {
public:
    // An empty row; null when the node fails to initialise.
    static HVRPlayerRankInfo* create();
    // The frame update of the node stays reachable beside the row update.
    using engine::Node::update;

    // Fills the row from a list entry; "shili" and "honor" only when sent. The second argument is
    // not used. False, with the row unchanged, when "power" is no number.
    bool update(const engine::Dictionary* dict, double unused);

    std::string allianceName;  ///< "alliancename"
    std::string abbr;          ///< "abbr": alliance tag
    std::string uid;           ///< "uid"
    std::string name;          ///< "name"
    std::string pic;           ///< "pic"
    uint32_t power = 0;        ///< "power", fraction dropped
    uint32_t armyKill = 0;     ///< "armyKill", fraction dropped
    int level = 0;             ///< "level"
    int picVer = 0;            ///< "picVer"
    int shili = 0;             ///< "shili": faction
    int honor = 0;             ///< "honor"
};
