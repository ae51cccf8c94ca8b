// The titan game's rules and state: numbers, combat, drops, the boss, reports and skills.

#include <cmath>
#include <limits>

#include "titan/TitanFixture.h"
#include "model/HVRGlobalData.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanLevelInfo.h"

using namespace engine;
using nlohmann::json;

namespace {

TEST(TitanNumbersTest, DisplayInPowersOfAThousand) {
    struct Case {
        double value;
        const char* region;
        const char* shown;
    };
    const Case cases[] = {
        {0, "market_global", "0 "},
        {532, "market_global", "532 "},
        {999.6, "market_global", "1000 "},  // still below 1,000: no suffix, rounded
        {1000, "market_global", "1.00K"},
        {1234567, "market_global", "1.23M"},
        {1e9, "market_global", "1.00G"},
        {1.5e15, "market_global", "1.50a"},
        {1000, "common", "1.00千"},
        {2.5e6, "common", "2.50百万"},
    };
    for (const Case& c : cases) {
        HVRGlobalData::shared()->publishRegion = c.region;
        EXPECT_EQ(HVRTitanController::getNumberDisplay(c.value), c.shown) << c.value << " " << c.region;
    }
    HVRGlobalData::shared()->publishRegion = "market_global";
    EXPECT_EQ(HVRTitanController::getNumberSuffix(999), " ");
    EXPECT_EQ(HVRTitanController::getNumberSuffix(1e6), "M");
}

// From 1,000^100 on the last suffix stands, with the value in its units; an infinite value ends.
TEST(TitanNumbersTest, AmountsBeyondTheTablesTakeTheLastSuffix) {
    HVRGlobalData::shared()->publishRegion = "market_global";
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {1e297, "1.00hhhhh"},
        {1e300, "1000.00hhhhh"},
        {1e303, "1000000.00hhhhh"},
    };
    for (const Case& c : cases) EXPECT_EQ(HVRTitanController::getNumberDisplay(c.value), c.shown) << c.value;
    EXPECT_EQ(HVRTitanController::getNumberSuffix(std::numeric_limits<double>::infinity()), "hhhhh");
    EXPECT_NE(HVRTitanController::getNumberDisplay(std::numeric_limits<double>::infinity()).find("hhhhh"),
              std::string::npos);
}

using TitanRulesTest = TitanTest;

TEST_F(TitanRulesTest, ServerStateStartsTheLevel) {
    begin({{"itemNum", "1.5e3"}, {"supplyNum", "oops"}, {"skills", json::array({{{"skillId", "2820001"},
                                                                                  {"skillLevel", "2"}},
                                                                                 {{"skillId", "9999"},
                                                                                  {"skillLevel", "5"}}})},
           {"buffs", json::array({"2830001", "nope"})}});
    EXPECT_EQ(titan()->getLevelCount(), 3);
    EXPECT_EQ(titan()->getCurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 1500);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 0);  // does not convert
    EXPECT_EQ(titan()->getRemainEnemy(), 500);
    // Skill 2820001 at level 2 deals 20, its first buff adds 5: 100 + 25.
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 125);
    EXPECT_DOUBLE_EQ(titan()->getClickDamage(), 20);
    EXPECT_EQ(titan()->getScrollItemId(), (std::vector<std::string>{"2700001", "2700002", "2700003"}));
    EXPECT_EQ(titan()->getScrollItemNum(), (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(titan()->getEnemies()->count(), 3u);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 150);
    EXPECT_NE(titan()->getTarget(), nullptr);
    EXPECT_TRUE(scene.called("start"));
}

// Bad server state: no skill or buff lists, levels outside 1..count.
TEST_F(TitanRulesTest, BadServerStateReadsAsDefaults) {
    struct Case {
        const char* current;
        const char* reached;
        int level;
        int top;
    };
    const Case cases[] = {{"0", "0", 1, 1}, {"-4", "9", 1, 3}, {"7", "99", 3, 3}, {"x", "2", 1, 2}};
    for (const Case& c : cases) {
        titan()->initBaseData(titanDict({{"currHungLevel", c.current}, {"hungLevel", c.reached}}));
        titan()->start();
        EXPECT_EQ(titan()->getCurrentLevel(), c.level) << c.current;
        EXPECT_EQ(titan()->getMaxLevelReached(), c.top) << c.reached;
        EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 100);
    }
}

// A blow of 20 then one of 100 on three enemies of 50: the excess of the second is lost.
TEST_F(TitanRulesTest, DamageBeyondTheTargetIsLost) {
    begin();
    auto* first = titan()->getTarget();
    titan()->clickDamage();
    EXPECT_DOUBLE_EQ(titan()->getTargetHP(), 30);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 130);
    titan()->damageEnemy(1.0f);  // 100
    EXPECT_TRUE(first->isDead());
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 100);
    EXPECT_NE(titan()->getTarget(), first);
    EXPECT_DOUBLE_EQ(titan()->getTargetHP(), 50);
    EXPECT_EQ(titan()->getEnmeyKilled(), 1);
    EXPECT_EQ(scene.lightBalls, (std::vector<double>{4}));
    EXPECT_FLOAT_EQ(titan()->getCurWaveHPRatio(), 100.0f / 150.0f);
}

TEST_F(TitanRulesTest, APauseFollowsAClearedWave) {
    begin();
    kill(3);
    ASSERT_TRUE(titan()->isWaveCleared());
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 0);
    const int reborn = scene.reborn;
    titan()->clickDamage();  // in the pause: nothing
    titan()->onEnterFrame(0.1f);
    EXPECT_TRUE(titan()->isWaveCleared());
    EXPECT_EQ(scene.reborn, reborn);
    titan()->onEnterFrame(0.25f);  // the pause is over: the next wave comes, undamaged
    EXPECT_FALSE(titan()->isWaveCleared());
    EXPECT_EQ(scene.reborn, reborn + 1);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 150);
    EXPECT_EQ(titan()->getWaveBeaten(), 1);
    titan()->clickDamage();
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 130);
}

// "1;10": the first 20 kills never drop; then one scroll at most per zone of ten kills.
TEST_F(TitanRulesTest, ScrollsDropOncePerZoneAfterTheFreeKills) {
    begin();
    EXPECT_EQ(titan()->getScrollZoneSize(), 10);
    EXPECT_FLOAT_EQ(titan()->getScrollDropChance(), 0.1f);
    std::vector<int> dropsAt;
    for (int k = 1; k <= 41; ++k) {
        const int before = scene.scrolls;
        kill(1);
        if (scene.scrolls > before) dropsAt.push_back(k);
    }
    EXPECT_EQ(dropsAt, (std::vector<int>{21, 30, 40}));
}

// The list follows the distance to the highest level: "reward2" within k1, "reward3" within k2.
TEST_F(TitanRulesTest, TheScrollListFollowsTheDistanceToTheTop) {
    struct Case {
        int current;
        int zoneMax;
        int zoneSize;
    };
    const Case cases[] = {{3, 1, 0}, {2, 3, 20}, {1, 1, 5}};  // level 3's own list has no zone size
    for (const Case& c : cases) {
        begin({{"currHungLevel", std::to_string(c.current)}, {"hungLevel", "3"}});
        EXPECT_EQ(titan()->getScrollZoneMax(), c.zoneMax) << c.current;
        EXPECT_EQ(titan()->getScrollZoneSize(), c.zoneSize) << c.current;
    }
}

TEST_F(TitanRulesTest, TheLastAllowedKillDropsNothing) {
    begin({{"remainKillNum", "1"}});
    kill(1);
    EXPECT_EQ(titan()->getRemainEnemy(), 0);
    EXPECT_EQ(scene.maxNotices, 1);
    EXPECT_TRUE(scene.lightBalls.empty());
    kill(25);
    EXPECT_TRUE(scene.lightBalls.empty());
    EXPECT_EQ(scene.scrolls, 0);
    EXPECT_EQ(titan()->getEnmeyKilled(), 26);  // kills still count
    EXPECT_GE(titan()->getWaveBeaten(), 2);
}

// Level 3 asks for fifteen enemies of 10, no waves, a zone size of 0 and boss weights of 0.
TEST_F(TitanRulesTest, BadLevelDataNeverDividesByZero) {
    begin({{"currHungLevel", "3"}, {"hungLevel", "3"}});
    EXPECT_EQ(titan()->enemiesPerWave(), HVRTitanController::kMaxEnemies);
    EXPECT_EQ(titan()->getEnemies()->count(), 10u);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 100);
    EXPECT_FLOAT_EQ(titan()->getScrollDropChance(), 0.0f);
    kill(30);
    EXPECT_EQ(scene.scrolls, 0);
    EXPECT_TRUE(titan()->canFightBoss());  // no waves to beat
    titan()->startFightBoss();
    titan()->damageEnemy(2.0f);
    EXPECT_EQ(titan()->getBossKilled(), 1);
    EXPECT_EQ(scene.bossScrolls, 0);
    // A wave of no hit points gives a ratio of 0, not a division by zero.
    titan()->switchLevel(1);
    titan()->getLevelInfo()->getEnemyInfo()->setFullHP(0);
    titan()->rebornEnemy();
    titan()->onEnterFrame(0.3f);
    EXPECT_FLOAT_EQ(titan()->getCurWaveHPRatio(), 0.0f);
}

TEST_F(TitanRulesTest, TheBossIsOfferedOnceTheWavesAreBeaten) {
    begin();
    kill(3);
    titan()->onEnterFrame(0.3f);
    EXPECT_FALSE(scene.called("boss button"));
    kill(3);
    titan()->onEnterFrame(0.3f);
    EXPECT_EQ(titan()->getWaveBeaten(), 2);
    EXPECT_TRUE(titan()->canFightBoss());
    EXPECT_TRUE(scene.called("boss button"));

    titan()->startFightBoss();
    EXPECT_TRUE(titan()->isInBossFight());
    EXPECT_EQ(sent("change.hung"), (std::vector<json>{{{"status", 1}}}));
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 500);
    EXPECT_FLOAT_EQ(titan()->getTimer(), 30.0f);
    ASSERT_EQ(titan()->getEnemies()->count(), 1u);
}

// Lost by time: a full wave again at the same level, and the boss offered again at once.
TEST_F(TitanRulesTest, ABossLostByTimeRebuildsTheWave) {
    begin({{"hungLevel", "1"}});
    kill(6);
    titan()->onEnterFrame(0.3f);
    titan()->startFightBoss();
    titan()->clickDamage();
    scene.calls.clear();
    titan()->onEnterFrame(31.0f);
    EXPECT_FALSE(titan()->isInBossFight());
    EXPECT_FLOAT_EQ(titan()->getTimer(), 0.0f);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 150);
    EXPECT_EQ(titan()->getEnemies()->count(), 3u);
    EXPECT_EQ(titan()->getWaveBeaten(), 2);
    EXPECT_TRUE(scene.called("boss end"));
    EXPECT_TRUE(scene.called("boss button"));
    EXPECT_EQ(titan()->getBossKilled(), 0);
}

// Boss list "2;30|5;70": the roll takes the first entry whose running sum reaches it.
TEST_F(TitanRulesTest, TheBossRollPicksOneEntry) {
    int twos = 0, fives = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        begin();
        titan()->seedBossRoll(seed);
        kill(6);
        titan()->onEnterFrame(0.3f);
        titan()->startFightBoss();
        scene.bossScrolls = 0;
        titan()->damageEnemy(5.0f);
        ASSERT_TRUE(scene.bossScrolls == 2 || scene.bossScrolls == 5) << scene.bossScrolls;
        (scene.bossScrolls == 2 ? twos : fives)++;
        std::mt19937 same(seed);
        const uint32_t roll = (same() & 0x7fffffffu) % 100 + 1;
        EXPECT_EQ(scene.bossScrolls, roll <= 30 ? 2 : 5) << seed;
    }
    EXPECT_GT(twos, 0);
    EXPECT_GT(fives, 0);
}

// Boss won at the top: status 2 to the next level with the picked-up counts.
TEST_F(TitanRulesTest, TheTopBossWonReportsThePickedUpCounts) {
    begin();
    kill(6);
    titan()->onEnterFrame(0.3f);
    titan()->collectScroll(1, false);
    titan()->collectScroll(2, false);
    titan()->startFightBoss();
    titan()->damageEnemy(5.0f);
    titan()->collectScroll(5, true);
    titan()->onEnterFrame(0.3f);  // the pause after the boss ends: won
    EXPECT_TRUE(titan()->isSwitching());
    EXPECT_TRUE(scene.called("collect all"));
    const std::vector<json> reports = sent("change.hung");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (json{{"status", 2}, {"level", 2}, {"singleNum", 6}, {"bossNum", 1},
                                {"singleItemNum", 3}, {"bossItemNum", 5}}));
    // Frames do nothing while the switch waits; taps still land.
    const double hp = titan()->getWaveHP();
    titan()->onEnterFrame(1.0f);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), hp);
}

// A level chosen in the list below the top reports the scrolls picked up, not a made-up 1000:
// the reply takes the reported scrolls off the counters, so a claim of 1000 would lose the real ones.
TEST_F(TitanRulesTest, AListSwitchReportsTheObservedScrolls) {
    struct Case {
        int asked;
        int level;
        int bossNum;
    };
    const Case cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {9, 3, 0}};
    for (const Case& c : cases) {
        HVRNetController::shared()->clearRequestQueue();
        begin({{"currHungLevel", "2"}, {"hungLevel", "3"}});
        kill(4);
        titan()->collectScroll(2, false);
        titan()->sendSwitchLevel(c.asked);
        ASSERT_EQ(sent("change.hung").size(), 1u) << c.asked;
        EXPECT_EQ(sent("change.hung")[0], (json{{"status", 2}, {"level", c.level}, {"singleNum", 4},
                                               {"bossNum", c.bossNum}, {"singleItemNum", 2}, {"bossItemNum", 0}}))
            << c.asked;
        titan()->clearKillNum();  // as the reply does
        titan()->clearScrollNum();
    }
}

TEST_F(TitanRulesTest, ATopLevelPastTheCountAsksForTheLast) {
    begin({{"currHungLevel", "2"}, {"hungLevel", "2"}});
    titan()->sendSwitchLevel(3);  // the top boss beaten: one past the highest
    EXPECT_EQ(sent("change.hung").back()["bossNum"], 1);
    HVRNetController::shared()->clearRequestQueue();
    begin({{"currHungLevel", "3"}, {"hungLevel", "3"}});
    titan()->sendSwitchLevel(4);
    EXPECT_EQ(sent("change.hung").back()["level"], 3);
}

TEST_F(TitanRulesTest, QuitReportsEveryUnreportedCount) {
    begin();
    kill(5);
    titan()->collectScroll(3, false);
    titan()->quit();
    EXPECT_EQ(sent("change.hung"), (std::vector<json>{{{"status", 3}, {"singleNum", 5}, {"singleItemNum", 3}}}));
}

TEST_F(TitanRulesTest, SkillsAndBuffs) {
    begin();
    EXPECT_TRUE(titan()->canLearnSkill("2820001"));   // no condition
    EXPECT_FALSE(titan()->canLearnSkill("2820002"));  // needs 2820001 at 2
    titan()->updateSkill("2820001", 2);
    EXPECT_TRUE(titan()->canLearnSkill("2820002"));
    EXPECT_FALSE(titan()->canLearnSkill("nope"));
    titan()->unlockBuff("2820001", "2830002");
    titan()->updateAllDamage();
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 100 + 40);  // 20 doubled
    titan()->unlockBuff("2830001");
    titan()->updateAllDamage();
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 100 + 50);  // (20 + 5) doubled
    EXPECT_TRUE(scene.called("power"));
}

TEST_F(TitanRulesTest, ExchangeCountersChangeOnlyKnownGoods) {
    begin();
    titan()->updateScrollItemNum("2700002", 1);
    titan()->updateScrollItemNum("nope", 4);
    EXPECT_EQ(titan()->getScrollItemNum(), (std::vector<int>{0, 1, 0}));
}

TEST_F(TitanRulesTest, WithoutASceneNothingIsBuilt) {
    begin();
    titan()->setTitanScene(nullptr);
    titan()->rebornEnemy();
    titan()->startFightBoss();
    EXPECT_FALSE(titan()->isInBossFight());
    titan()->collectLightBall(3);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 3);
}

}  // namespace
