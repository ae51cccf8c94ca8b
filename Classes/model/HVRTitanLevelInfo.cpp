/*
 * Loads one titan level from its database item into the level and the two enemies it owns. Enemy
 * and boss are made once in the constructor and refilled by each init, so pointers from
 * getEnemyInfo and getBossInfo stay valid as long as the level lives, but show the new level's
 * numbers after another init.
 */
#include "model/HVRTitanLevelInfo.h"

#include <cstdint>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

double numberOf(const engine::Dictionary* item, const char* key) {
    return H::parseSciNumber(R::getString(item, key));
}

// Hit points, category, picture and drop of an enemy or the boss.
void readEnemy(HVRTitanEnemyInfo& enemy, const engine::Dictionary* item, TitanCharacterCategory category,
               const char* bloodKey, const char* iconKey, const char* supplyKey) {
    enemy.setHP(numberOf(item, bloodKey));
    // Must follow setHP, whose value it copies; loading a level thus always starts the enemy at
    // full hit points.
    enemy.setFullHP(enemy.getHP());
    enemy.setCharacterCategory(category);
    enemy.setPic(R::getString(item, iconKey));
    enemy.setEnemyDrop(numberOf(item, supplyKey));
}

}  // namespace

// The categories are set here as well as in init, because a new character counts as TITAN_HERO by
// default.
HVRTitanLevelInfo::HVRTitanLevelInfo()
    : m_enemy(std::make_unique<HVRTitanEnemyInfo>()), m_boss(std::make_unique<HVRTitanEnemyInfo>()) {
    m_enemy->setCharacterCategory(TITAN_ENEMY);
    m_boss->setCharacterCategory(TITAN_BOSS);
}

HVRTitanLevelInfo::~HVRTitanLevelInfo() = default;

void HVRTitanLevelInfo::init(int level) {
    m_levelId = level;
    // Level 12 reads item "26000012". The sum is made in 64 bits so that a large level cannot
    // overflow int.
    engine::Dictionary* item = H::dbItem(std::to_string(static_cast<int64_t>(kItemIdBase) + level));
    m_enemyWaveNum = R::getInt(item, "times");
    m_buildRequire = R::getString(item, "building");
    m_bossTimeLimit = R::getInt(item, "bosstime");
    m_enemyNum = R::getInt(item, "singlenum");
    m_enemyReward = H::split(R::getString(item, "reward"), "|");
    m_enemyReward2 = H::split(R::getString(item, "reward2"), "|");
    m_enemyReward3 = H::split(R::getString(item, "reward3"), "|");
    m_bossReward = H::split(R::getString(item, "bossreward"), "|");
    readEnemy(*m_enemy, item, TITAN_ENEMY, "singleblood", "icon", "supply");
    readEnemy(*m_boss, item, TITAN_BOSS, "bossblood", "bossicon", "bosssupply");
}
