#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"

// The alliance monster-siege activity.
class HVRAllianceActInfo {
public:
    HVRAllianceActInfo();

    // Applies the keys present; a null dictionary changes nothing.
    void parse(const engine::Dictionary* dict);

    double activityST = 0;      ///< "activityST", world clock
    double activityET = 0;      ///< "activityET", world clock
    double siegeST = 0;         ///< "siegeST", world clock
    double siegeET = 0;         ///< "siegeET", world clock
    double nextRoundTime = 0;   ///< "nextRoundTime", world clock
    double rewardTime = 0;      ///< "rewardTime", world clock
    int round = 0;              ///< "round"
    int x = 0;                  ///< "x"
    int y = 0;                  ///< "y"
    int monsterId = 0;          ///< "monsterId"
    int count = 0;              ///< "count"
    int userKill = 0;           ///< "userKill"
    int userRank = 0;           ///< "userRank"
    int allKill = 0;            ///< "allKill"
    int allRank = 0;            ///< "allRank"
    int state = 0;              ///< "state"
    int userState = 0;          ///< "userState"
    // One "monsterInfo" entry: a killed monster; the same monster may come more than once.
    struct MonsterKill {
        std::string monsterId;  ///< "monsterId"
        int count = 0;          ///< "count"
    };
    // The kills of the last "monsterInfo", in the server's order.
    const std::vector<MonsterKill>& getMonsterInfo() const { return monsterInfo; }
    void setMonsterInfo(std::vector<MonsterKill> kills) { monsterInfo = std::move(kills); }

private:
    std::vector<MonsterKill> monsterInfo;  ///< replaced by each "monsterInfo"; entries without "monsterId" dropped
};
