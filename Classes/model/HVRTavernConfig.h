#pragma once

#include <string>

#include "Engine.h"

// The tavern's tuning from the login configuration ("tavern_base").
struct HVRTavernConfig {
    // Reads "k2" to "k5"; the two prices are the "price" of the database items named by "k4" and
    // "k5" (0 when missing).
    void parse(const engine::Dictionary* dict);

    int firstPrice = 0;   ///< price of the first offer: "price" of item "k4"
    int secondPrice = 0;  ///< price of the second offer: "price" of item "k5"
    int k2 = 0;           ///< "k2"
    std::string k3;       ///< "k3"
    std::string k4;       ///< "k4": item id of the first offer
    std::string k5;       ///< "k5": item id of the second offer
};
