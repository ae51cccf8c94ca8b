#pragma once

#include <string>

// What every tile of one owner shares (kept per owner name by the world controller).
struct HVRPlayerTileInfo {
    int cityIndex = 0;              ///< "i" of the owner's city
    int reserved = 0;
    double protectEndTime = 0;      ///< "pt" x 1000
    double fireEndTime = 0;         ///< "ft" x 1000
    int relation = 0;               ///< 0 the player's own, 1 same alliance, 2 other
    int level = 0;                  ///< "l"
    std::string allianceShortName;  ///< "asn"
    std::string allianceId;         ///< "ai"; empty when absent
    std::string allianceIcon;       ///< "aic"
    std::string countryFlag;        ///< "cf"; "UN" when absent
    double resourceProtectEndTime = 0;  ///< "pt_resource" x 1000
    std::string officer;            ///< "officer"
    std::string facilitiesEffect;   ///< "facilitiesEffect"
    int oac = 0;                    ///< the tile's "oac"
    int osl = 0;                    ///< the tile's "osl"
    std::string extra;
    int honor = 0;                  ///< the tile's "honor"
};
