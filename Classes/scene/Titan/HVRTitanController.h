#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class HVRTitanCharacter;
class HVRTitanHeroInfo;
class HVRTitanLevelInfo;
class HVRTitanSceneSeam;

// The titan tapping game: every rule and all state. The hero's damage per second wears down a wave
// of enemies, taps deal the click damage to the target, kills drop light balls and scrolls, and the
// highest level's boss opens the next level. Kills and picked-up scrolls are counted here and
// reported to the server in batches (the titan commands); the scene is driven through the pointer
// it sets. Main thread only.
class HVRTitanController {
public:
    static constexpr int kMaxEnemies = 10;        ///< places for enemies in the scene
    static constexpr float kWavePause = 0.3f;     ///< seconds between a cleared wave and the next
    static constexpr int kFreeKills = 20;         ///< kills of a level that never drop a scroll
    static constexpr int kNoAllowance = 999999;   ///< the kill allowance until the server states it

    // Deletes the singleton; the next getInstance() builds a fresh one.
    HVR_SINGLETON(HVRTitanController, getInstance, destroyInstance)
    virtual ~HVRTitanController();

    // --- lifecycle and access ---
    // Sends "get.hung"; its reply calls initBaseData and start.
    void sendInit();
    void start();
    void setTitanScene(HVRTitanSceneSeam* scene) { m_titanScene = scene; }
    HVRTitanSceneSeam* getTitanScene() const { return m_titanScene; }
    HVRTitanLevelInfo* getTitanLevelInfo() const { return m_levelInfo.get(); }
    HVRTitanLevelInfo* getLevelInfo() const { return m_levelInfo.get(); }
    HVRTitanHeroInfo* getTitanCharacterInfo() const { return m_heroInfo.get(); }
    HVRTitanHeroInfo* getHeroInfo() const { return m_heroInfo.get(); }

    int getCurrentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) { m_currentLevel = level; }
    int getMaxLevelReached() const { return m_maxLevelReached; }
    void setMaxLevelReached(int level) { m_maxLevelReached = level; }
    int getLevelCount() const { return m_levelCount; }
    float getTimer() const { return m_timer; }
    double getClickDamage() const { return m_clickDamage; }
    double getHeroDamage() const { return m_heroDamage; }
    double getScrollNum() const { return m_scrollNum; }
    double getLightBallNum() const { return m_lightBallNum; }
    void setScrollNum(double amount);
    void setLightBallNum(double amount);
    double getPurchaseScroll() const { return m_purchaseScroll; }
    void setPurchaseScroll(double amount) { m_purchaseScroll = amount; }
    double getPurchaseLightBall() const { return m_purchaseLightBall; }
    void setPurchaseLightBall(double amount) { m_purchaseLightBall = amount; }
    int getRemainEnemy() const { return m_remainEnemy; }
    void setRemainEnemy(int remain) { m_remainEnemy = remain; }
    int getEnmeyKilled() const { return m_enemyKilled; }
    void setEnemySent(int sent) { m_enemySent = sent; }
    void setScrollSent(int sent) { m_scrollSent = sent; }
    int getWaveBeaten() const { return m_waveBeaten; }
    bool isInBossFight() const { return m_inBossFight; }
    double getScrollDropped() const { return m_scrollDropped; }
    // Hit points left of the wave over its full hit points; 0 for a wave of none.
    float getCurWaveHPRatio() const;
    void showHungPopTip(const std::string& lightBallText, const std::string& scrollText);

    // Read-outs of the combat and report state.
    double getWaveHP() const { return m_waveHP; }
    double getWaveFullHP() const { return m_waveFullHP; }
    double getTargetHP() const { return m_targetHP; }
    HVRTitanCharacter* getTarget() const { return m_target; }
    engine::Array* getEnemies() const { return m_enemies.get(); }
    bool isWaveCleared() const { return m_waveCleared; }
    bool isSwitching() const { return m_switching; }
    int getBossKilled() const { return m_bossKilled; }
    int getEnemySent() const { return m_enemySent; }
    int getBossSent() const { return m_bossSent; }
    int getScrollSent() const { return m_scrollSent; }
    int getBossScrollDropped() const { return m_bossScrollDropped; }
    int getBossScrollSent() const { return m_bossScrollSent; }
    int getScrollZoneSize() const { return m_scrollZoneSize; }
    int getScrollZoneMax() const { return m_scrollZoneMax; }
    float getScrollDropChance() const { return m_scrollDropChance; }
    // Enemies per wave of the current level, as played: at most kMaxEnemies, at least one.
    int enemiesPerWave() const;

    // --- combat ---
    void switchLevel(int level);
    void initScrollDropData();
    void pickTarget();
    void rebornEnemy();
    void clickDamage();
    void damageEnemy(float dt);
    void onEnterFrame(float dt);
    void endWave();
    void updateRemainEnemy();
    bool canFightBoss() const;
    void startFightBoss();
    void isFightBossSuccess(bool win);
    void dropLightBall(const engine::Vec2& position);
    void collectLightBall(double amount);
    void tryDropScroll();
    void tryDropBossScroll();
    void collectScroll(int count, bool byBoss);
    void createHero(engine::Node* node);
    void createEnemy(engine::Node* node);
    void createBoss(engine::Node* node);

    // --- skills and damage ---
    void updateSkill(const std::string& skillId, unsigned level);
    void unlockBuff(const std::string& buffId);
    void unlockBuff(const std::string& skillId, const std::string& buffId);
    bool canLearnSkill(const std::string& skillId) const;
    void updateAllDamage();

    // --- server state and reports ---
    void initBaseData(engine::Dictionary* params);
    void sendSwitchLevel(int level);
    void switchSuccess(int level);
    // A refused switch: the game goes on at the level it was playing.
    void switchRefused();
    void quit();
    int quits() const { return m_quits; }
    void clearKillNum();
    void clearScrollNum();

    // --- exchange counters ---
    std::vector<std::string> getScrollItemId() const { return m_exchangeItemIds; }
    std::vector<int> getScrollItemNum() const { return m_exchangeItemNums; }
    void updateScrollItemNum(const std::string& itemId, int count);

    // --- numbers ---
    // The suffix of the value's power of 1,000; values from 1,000^100 on take the last one.
    static std::string getNumberSuffix(double value);
    // "532 ", "1.23M": the value in its power of 1,000 with its suffix.
    static std::string getNumberDisplay(double value);
    // A number of a database attribute, possibly in scientific notation ("1.5e3"), as
    // HVRRecordHelpers::parseSciNumber reads it (the titan records read theirs there).
    static double getDoubleNumFromSciNum(const std::string& text);

    // --- random sources, replaceable for repeatable games ---
    // The scroll draw, a value in [0, 1); by default lrand48() × 2^-31.
    void setScrollDraw(std::function<float()> draw) { m_scrollDraw = std::move(draw); }
    void seedBossRoll(uint32_t seed) { m_bossRoll.seed(seed); }

private:
    HVRTitanController();
    // Hit points of a full wave of the current level.
    double fullWaveHP() const;
    void resetWave();
    void emptyEnemies();
    void hit(double damage);
    engine::Vec2 targetPlace() const;
    void addCombatant(engine::Node* node, bool boss);

    std::unique_ptr<HVRTitanLevelInfo> m_levelInfo;
    std::unique_ptr<HVRTitanHeroInfo> m_heroInfo;
    float m_timer = 0;
    int m_currentLevel = 1;
    int m_maxLevelReached = 1;
    int m_levelCount = 0;
    double m_clickDamage = 0;
    double m_heroDamage = 0;
    double m_waveHP = 0;
    double m_waveFullHP = 0;
    double m_targetHP = 0;
    int m_waveBeaten = 0;
    int m_enemyKilled = 0;
    int m_bossKilled = 0;
    int m_enemySent = 0;
    int m_bossSent = 0;
    double m_scrollNum = 0;
    double m_lightBallNum = 0;
    double m_purchaseScroll = 0;
    double m_purchaseLightBall = 0;
    int m_scrollDropped = 0;
    int m_scrollSent = 0;
    int m_bossScrollDropped = 0;
    int m_bossScrollSent = 0;
    HVRSafeObject<engine::Array> m_enemies;
    HVRTitanCharacter* m_target = nullptr;
    HVRTitanSceneSeam* m_titanScene = nullptr;
    bool m_waveCleared = false;
    bool m_inBossFight = false;
    float m_pauseTime = 0;
    std::string m_heroId = "2810001";
    int m_remainEnemy = kNoAllowance;
    bool m_switching = false;
    int m_freeKills = kFreeKills;
    float m_scrollDropChance = 0;
    int m_scrollZoneSize = 0;
    int m_scrollZoneMax = 0;
    int m_scrollKillCount = 0;
    int m_scorll_droped_inzone = 0;
    int m_total_scroll_droped = 0;
    std::vector<std::string> m_exchangeItemIds;
    std::vector<int> m_exchangeItemNums;
    int m_k1 = 0;
    int m_k2 = 0;

    std::function<float()> m_scrollDraw;
    std::mt19937 m_bossRoll;
    int m_quits = 0;
};
