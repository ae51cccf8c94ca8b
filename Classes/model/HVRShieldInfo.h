#pragma once

#include <string>

#include "Engine.h"

// One blocked player of the chat block list.
class HVRShieldInfo : public engine::Ref {
public:
    static HVRShieldInfo* create();

    std::string name;   ///< "name"
    std::string uuid;   ///< "uuid": the block entry's id on the server
    std::string uid;    ///< "other": the blocked player
    int power = 0;      ///< "power"
    std::string pic;    ///< "pic"
    std::string abbr;   ///< "abbr": alliance tag
    int repLevel = 0;   ///< "repLevel": reputation level
    int picVer = 0;     ///< "picVer"
};
