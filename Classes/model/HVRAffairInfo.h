#pragma once

#include <string>

#include "Engine.h"

// One city affair.
class HVRAffairInfo : public engine::Ref {
public:
    static HVRAffairInfo* create();

    // Reads every key; a missing one gives 0 or empty.
    void parse(const engine::Dictionary* dict);

    std::string id;       ///< "id"
    int type = 0;         ///< "type"
    std::string reward;   ///< "reward"
    std::string uid;      ///< "uid"
    int rewardTime = 0;   ///< "rewardTime", world clock; 0 when the server sends 0
    int cost = 0;         ///< "cost"
    int color = 0;        ///< "color"
    int rewardCd = 0;     ///< "rewardCd"
    int option = 0;       ///< "option"
};
