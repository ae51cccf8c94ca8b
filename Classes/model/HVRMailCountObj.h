#pragma once

#include "Engine.h"

// The mail counters of the login key "mailCount": unread (R) and total (T) per mail-box channel.
struct HVRMailCountObj {
    HVRMailCountObj() = default;
    // From the "mailCount" dictionary; a missing counter is 0.
    explicit HVRMailCountObj(const engine::Dictionary* dict);

    int saveR = 0;    ///< "saveR"
    int perR = 0;     ///< "perR"
    int sysR = 0;     ///< "sysR"
    int saveT = 0;    ///< "saveT"
    int sysT = 0;     ///< "sysT"
    int perT = 0;     ///< "perT"
    int upR = 0;      ///< "upR"
    int studioR = 0;  ///< "studioR"
    int studioT = 0;  ///< "studioT"
    int fightR = 0;   ///< "fightR"
    int fightT = 0;   ///< "fightT"
    int modR = 0;     ///< "modR"
    int modT = 0;     ///< "modT"
    int total = 0;    ///< "total"
};
