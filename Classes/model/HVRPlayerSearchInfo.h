#pragma once

#include <string>

#include "Engine.h"

// One result of a player search.
class HVRPlayerSearchInfo : public engine::Ref {
public:
    static HVRPlayerSearchInfo* create(const engine::Dictionary* dict);
    // Each key only when sent.
    explicit HVRPlayerSearchInfo(const engine::Dictionary* dict);

    std::string lang;          ///< "lang"
    std::string name;          ///< "name"
    std::string pic;           ///< "pic"
    int power = 0;             ///< "power"
    std::string uid;           ///< "uid"
    std::string allianceName;  ///< "alliancename"
    int level = 0;             ///< "level"
    int serverId = -1;         ///< "serverId"; -1 when not sent
    std::string abbr;          ///< "abbr": alliance tag
};
