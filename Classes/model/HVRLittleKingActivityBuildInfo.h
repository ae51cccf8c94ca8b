#pragma once

#include <string>

// Who holds a small-kingdom building (city types 21 to 24) of the world data.
struct HVRLittleKingActivityBuildInfo {
    std::string authUid;     ///< "authUid": the player authorised there
    std::string allianceId;  ///< "ai"
    std::string ownerUid;    ///< "oid"
};
