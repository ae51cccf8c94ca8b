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

    // Accessors over the fields, named by their server keys.
    const std::string& getHeroUid() const { return heroUid; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getPic() const { return pic; }
    int getPicVer() const { return picVer; }
    int getUserLevel() const { return userLevel; }
    const std::string& getOwnerUid() const { return ownerUid; }
    const std::string& getOwnerName() const { return ownerName; }
    const std::string& getOwnerPic() const { return ownerPic; }
    const std::string& getOwnerPicVer() const { return ownerPicVer; }
    int getOwnerPoint() const { return ownerPoint; }
    int getHeroState() const { return heroState; }
    void setHeroState(int value) { heroState = value; }
    double getCaptureTime() const { return captureTime; }
    double getCdTime() const { return cdTime; }
    double getThrashTime() const { return thrashTime; }
    void setThrashTime(double value) { thrashTime = value; }
    int getThrashNum() const { return thrashNum; }
    void setThrashNum(int value) { thrashNum = value; }
    double getKillTime() const { return killCd; }  ///< "killCD"
    double getKillNow() const { return killTime; } ///< "killTime"
    int getRotCD() const { return rotCd; }
    double getRevivalCD() const { return revivalCd; }
    void setRevivalCD(double value) { revivalCd = value; }
    double getRevivalTime() const { return revivalTime; }
    void setRevivalTime(double value) { revivalTime = value; }
    double getCanKill() const { return canKill; }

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
