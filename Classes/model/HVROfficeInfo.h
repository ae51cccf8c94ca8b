#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// One office of the kingdom from the database group "office": the king (216000), the officials
// (up to 216008) and the servants above.
class HVROfficeInfo : public engine::Ref {
public:
    static constexpr int kKingId = 216000;         ///< the king's office
    static constexpr int kLastOfficialId = 216008; ///< offices above are servants

    static HVROfficeInfo* create();
    bool init() { return true; }

    // Fills the office from its database item; nothing without one.
    void parse(const engine::Dictionary* item);
    // The holder's picture file.
    std::string getPlayerIcon() const { return playerPic + ".png"; }

    int id = 0;                       ///< "id"
    std::string name;                 ///< the text of "name"
    std::string icon;                 ///< "icon"
    std::vector<std::string> tips;    ///< "tips" split at ";"
    std::vector<std::string> params;  ///< "param" split at ";"
    int picVer = 0;                   ///< "picVer"
    double appointTime = 0;           ///< "appointTime", world seconds; 0 when not positive
    bool isServant = false;           ///< id above kLastOfficialId
    std::string playerPic;            ///< the holder's picture name, set by the kingdom views
};
