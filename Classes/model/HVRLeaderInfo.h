#pragma once

#include <string>

#include "Engine.h"

// One lord held in a prison: the player's own lord captured by another player, or another lord
// the player holds. Times keep the values the server sends.
class HVRLeaderInfo : public engine::Ref {
public:
    HVRLeaderInfo() = default;
    // An empty record updated from the dictionary.
    explicit HVRLeaderInfo(const engine::Dictionary* dict);

    // Applies the keys present; "canKill" is read always (0 when missing).
    void update(const engine::Dictionary* dict);

    std::string heroUid;    ///< "heroUid": the table key
    std::string name;       ///< "name"
    std::string pic;        ///< "pic"
    int picVer = 0;         ///< "picVer"
    int heroState = 0;      ///< "heroState"
    double captureTime = 0; ///< "captureTime"
    double cdTime = 0;      ///< "cdTime"
    double thrashTime = 0;  ///< "thrashTime"
    int thrashNum = 0;      ///< "thrashNum"
    double killCd = 0;      ///< "killCD"
    std::string ownerUid;   ///< "ownerUid"
    std::string ownerName;  ///< "ownerName"
    std::string ownerPic;   ///< "ownerPic"
    std::string ownerPicVer;  ///< "ownerPicVer"
    int userLevel = 0;      ///< "userLevel"
    int ownerPoint = 0;     ///< "ownerPoint"
    int rotCd = 0;          ///< "rotCD", truncated
    double killTime = 0;    ///< "killTime"
    double revivalCd = 0;   ///< "revivalCD"
    double revivalTime = 0; ///< "revivalTime"
    double canKill = 0;     ///< "canKill"
};
