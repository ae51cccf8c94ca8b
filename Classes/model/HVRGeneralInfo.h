#pragma once

#include <string>

#include "Engine.h"

// One general (the lord's hero) as the server sends it. The skill trees come with the general
// manager.
class HVRGeneralInfo : public engine::Ref {
public:
    // A general built from a server dictionary, autoreleased.
    static HVRGeneralInfo* create(const engine::Dictionary* dict);

    HVRGeneralInfo() = default;
    // Reads every key; a missing one gives 0 or empty.
    explicit HVRGeneralInfo(const engine::Dictionary* dict);

    std::string uuid;       ///< "uuid": the player's instance
    std::string generalId;  ///< "generalId": database id
    int level = 0;          ///< "level"
    int attack = 0;         ///< "att"
    int defence = 0;        ///< "defence"
    int hp = 0;             ///< "hp"
    int maxForces = 0;      ///< "maxForces": troops the general can lead
    int exp = 0;            ///< "exp"
    int maxExp = 0;         ///< "maxExp"
    int pos = 0;            ///< "pos"
    int status = 0;         ///< "status"
    int color = 0;          ///< quality colour; 0 from the server constructor
    int num = 0;            ///< "num"
    int rank = 0;           ///< "rank"
};
