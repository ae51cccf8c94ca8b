#pragma once

#include <string>

#include "Engine.h"

// Another player as an in-game friend. Every key is optional: a missing one keeps the field.
class HVRFriendInfo : public engine::Ref {
public:
    // The player's relation to the record.
    enum Relation { kStranger = 0, kFriend = 1, kAppliedByMe = 2, kApplyingMe = 3 };
    // The friend's part in the player's gold mine.
    enum MineState { kNoState = 0, kWorking = 1, kFree = 2, kNotSelectable = 3 };

    // Empty, or filled from the dictionary; autoreleased.
    static HVRFriendInfo* create();
    static HVRFriendInfo* create(const engine::Dictionary* dict);

    // Reads the present keys; "friendUid" wins over "uid". A faction of 0 becomes the player's own.
    void updateInfo(const engine::Dictionary* dict);

    bool init() { return true; }

    std::string pic;
    int picVer = 0;
    int serverId = 0;
    int stat = kStranger;  ///< Relation
    double vipEndTime = 0;
    std::string allianceId;
    int vipLevel = 0;
    std::string uid;
    double offLineTime = 0;  ///< server milliseconds
    int gmFlag = 0;
    std::string name;
    int online = 0;  ///< above 0 on line
    int rank = 0;
    double power = 0;
    std::string abbr;
    std::string lang;
    int mainBuildingLevel = 0;
    int shili = 0;
    int state = kNoState;  ///< MineState

private:
    HVRFriendInfo() = default;
};
