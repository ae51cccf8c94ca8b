#pragma once

#include <string>

#include "Engine.h"

// The owner of an alliance fort or resource point: "oid" and "ai" of the fort's tile, the whole
// of it from the "owner" of the territory's detail and pushes.
struct HVRAllianceAreaOwnerInfo {
    std::string uid;         ///< "uid" ("oid" of the tile)
    std::string name;        ///< "name"
    std::string allianceId;  ///< "allianceId" ("ai" of the tile)
    std::string abbr;        ///< "abbr"
    bool team = false;       ///< "team"
    std::string pic;         ///< "pic"

    // Reads an "owner" dictionary: without one (null) the owner is emptied, team false; with one
    // each key that came is written, and "pic" only as a frame key (else empty).
    void read(const engine::Dictionary* owner);
};
