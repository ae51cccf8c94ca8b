#pragma once

#include <string>

#include "Engine.h"

// One hero offered in the tavern.
struct HVRTavernInfo {
    // Reads every key (a missing one gives 0 or empty); the name and description are looked up in
    // the text table.
    void parse(const engine::Dictionary* dict);

    int pos = 0;              ///< "pos"
    std::string id;           ///< "id"
    int recruit = 0;          ///< "recruit"
    std::string name;         ///< text of "name"
    std::string description;  ///< text of "desc"
    int open = 0;             ///< "open"
    int attack = 0;           ///< "attack"
    int defense = 0;          ///< "defense"
    int cost = 0;             ///< "cost"
};
