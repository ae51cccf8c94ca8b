#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One monster battle report (an entry of the "monster" list of a mail of type 18): the monster
// ("def"), the player's side ("att"), the tile, the rewards and the outcome.
class HVRMailMonsterInfo : public engine::Node {
public:
    // Outcome codes (result).
    static constexpr int kFirstKill = 1;
    static constexpr int kDefeat = 2;
    static constexpr int kVictory = 3;
    static constexpr int kStat = 4;
    static constexpr int kExpRewardType = 6;

    static HVRMailMonsterInfo* create();
    // Reads a report dictionary; a missing part reads as empty. A record {type 6, value exp} is
    // appended to the rewards when the experience is above 0.
    void parse(const engine::Dictionary* report);

    std::string uid;
    int type = 18;
    int createTime = 0;  ///< seconds
    std::string reportUid;
    HVRSafeObject<engine::Array> rateReward;  ///< reward records {type, value}; never null once made
    int monsterHp = 0, monsterMaxHp = 0;
    std::string monsterId;
    int exp = 0, hurt = 0, survived = 0, dead = 0, total = 0, powerLost = 0;
    int monsterDead = 0, monsterPowerLost = 0;
    int xy = 0;                    ///< "xy": the tile index
    engine::Vec2 point;            ///< the tile of xy
    bool firstKill = false;
    std::string zombieSiegeMail;
    int result = kDefeat;

    std::string getDescription() const override { return "HVRMailMonsterInfo"; }

protected:
    HVRMailMonsterInfo();
};
