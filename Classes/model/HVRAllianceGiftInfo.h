#pragma once

#include <string>

#include "Engine.h"

// One alliance gift.
class HVRAllianceGiftInfo : public engine::Ref {
public:
    static HVRAllianceGiftInfo* create();

    // Reads every key; a missing one gives 0 or empty.
    void updateInfo(const engine::Dictionary* dict);

    std::string id;           ///< "id"
    std::string icon;         ///< "icon"
    std::string desc;         ///< "desc"
    std::string name;         ///< "name"
    std::string giftId;       ///< "giftId"
    int gifttype = 0;         ///< "gifttype"
    int giftlevel = 0;        ///< "giftlevel"
    double timeleft = 0;      ///< "timeleft"
    int valid = 0;            ///< "valid"
    int item = 0;             ///< "item"
    int exp = 0;              ///< "exp"
    int para = 0;             ///< "para"
};
