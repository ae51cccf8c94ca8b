#pragma once

#include <string>

#include "Engine.h"

// One row of an alliance donation ranking.
class HVRAllianceDonateInfo : public engine::Node {
public:
    static HVRAllianceDonateInfo* create();
    // The frame update of the node stays reachable beside the row update.
    using engine::Node::update;

    // The row from the server; its "refreshTime" (milliseconds) or else the list's refresh time
    // (time, in server seconds) gives the row's refresh time.
    void update(const engine::Dictionary* dict, double time);

    std::string playerName;  ///< "name"
    std::string uid;         ///< "uid"
    int donation = 0;        ///< "donation"
    int allianceHonor = 0;   ///< "alliance_honor"
    int x = 0;               ///< "x"
    int y = 0;               ///< "y"
    int rank = 0;            ///< "rank"
    std::string pic;         ///< "pic"
    int picVer = 0;          ///< "picVer"
    double time = 0;         ///< refresh time on the world clock; 0 when none
};
