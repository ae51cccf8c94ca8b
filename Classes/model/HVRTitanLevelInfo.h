#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/HVRTitanEnemyInfo.h"

// One level of the titan mini-game, from the database item 26000000 + level: its enemy waves,
// boss and rewards. Owns its enemy and boss.
class HVRTitanLevelInfo {
public:
    static constexpr int kItemIdBase = 26000000;  ///< item id of level 0

    // An empty level with an empty enemy and boss.
    HVRTitanLevelInfo();
    virtual ~HVRTitanLevelInfo();
    HVRTitanLevelInfo(const HVRTitanLevelInfo&) = delete;
    HVRTitanLevelInfo& operator=(const HVRTitanLevelInfo&) = delete;

    // Reads level n from its item.
    void init(int level);

    int getLevelID() const { return m_levelId; }
    int getEnemyNum() const { return m_enemyNum; }
    int getEnemyWaveNum() const { return m_enemyWaveNum; }
    HVRTitanEnemyInfo* getEnemyInfo() const { return m_enemy.get(); }
    HVRTitanEnemyInfo* getBossInfo() const { return m_boss.get(); }
    std::string getLevelBuildRequire() const { return m_buildRequire; }
    int getBossTimeLimit() const { return m_bossTimeLimit; }
    std::vector<std::string> getEnemyReward() const { return m_enemyReward; }
    std::vector<std::string> getEnemyReward2() const { return m_enemyReward2; }
    std::vector<std::string> getEnemyReward3() const { return m_enemyReward3; }
    std::vector<std::string> getBossReward() const { return m_bossReward; }

private:
    int m_levelId = 0;
    int m_enemyWaveNum = 0;     ///< "times"
    int m_enemyNum = 0;         ///< "singlenum": enemies per wave
    int m_bossTimeLimit = 0;    ///< "bosstime"
    std::string m_buildRequire; ///< "building"
    std::unique_ptr<HVRTitanEnemyInfo> m_enemy;
    std::unique_ptr<HVRTitanEnemyInfo> m_boss;
    std::vector<std::string> m_enemyReward;   ///< "reward", "|"-separated
    std::vector<std::string> m_enemyReward2;  ///< "reward2"
    std::vector<std::string> m_enemyReward3;  ///< "reward3"
    std::vector<std::string> m_bossReward;    ///< "bossreward"
};
