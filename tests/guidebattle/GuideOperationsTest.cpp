// The guide battle's zombie zones and operations: the sure and random zones, the air strike's one
// death a tick, bombs, the waves' paths and death times, and the loops the battle stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "GuideBattleFixture.h"

using namespace engine;

namespace {

using GuideOperationsTest = GuideBattleFixture;

// A type-4 wave of standing zombies (move type 2) at one point.
std::string standingZombies(const char* id, const char* born, int num, const char* point) {
    // The origin and the aim are the same point and both ranges are zero, so all zombies of the
    // wave stand exactly on that point and tests can reason about one position.
    return std::string("id=\"") + id + "\" born=\"" + born + "\" type=\"4\" moveType=\"2\" num=\"" +
           std::to_string(num) + "\" origin=\"" + point + "\" rect=\"0,0\" aimpoint=\"" + point + "\" speedRect=\"0,0\"";
}

// Counts entries in the engine's play history, so a sound that has already ended still counts and
// one played twice counts twice.
int soundsPlayed(const std::string& file) {
    const auto& history = AudioEngine::getInstance()->history();
    return static_cast<int>(std::count(history.begin(), history.end(), "playEffect sounds/effects/" + file + ".ogg"));
}

TEST_F(GuideOperationsTest, TheSureZoneKillsAtTheNextTickAndBelowItZombiesLive) {
    struct Case {
        const char* point;
        bool dies;
    };
    for (const Case& c : {Case{"2000,700", true}, Case{"2000,600", false}, Case{"1000,1500", false}}) {
        SCOPED_TRACE(c.point);
        writeTimeline({}, {standingZombies("20000", "0.1", 1, c.point)});
        // The layer is not added to the scene, so it advances only through the tick() calls below.
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        // One tick is a tenth of a second, so an item born at "0.1" appears on the first. Even in
        // the sure zone the zombie is alive after that tick and dies on the second.
        tick(battle);
        ASSERT_EQ(battle->getZombieList().size(), 1u);
        EXPECT_FALSE(battle->getZombieList()[0]->isDead());
        tick(battle);
        EXPECT_EQ(battle->getZombieList()[0]->isDead(), c.dies);
        // Three more seconds of battle make sure that the zombies outside the zone are not just
        // dying later.
        tick(battle, 30);
        EXPECT_EQ(battle->getZombieList()[0]->isDead(), c.dies);
    }
}

TEST_F(GuideOperationsTest, TheAirStrikeKillsAtMostOneZombieATick) {
    writeTimeline({}, {standingZombies("20000", "0.1", 10, "1000,1500"),
                       "id=\"20001\" born=\"0.2\" type=\"8\" position=\"0,0\" aimpoint=\"3000,0\" duration=\"3\""});
    // With each draw deadly, chance plays no part and the only thing that spreads the deaths out
    // is the limit of one a tick.
    fixedSource("battle.massDeath", 0);  // every draw kills
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    tick(battle, 2);
    EXPECT_TRUE(battle->isMassDeath());
    EXPECT_FALSE(battle->getCanClick());
    // Twelve ticks for ten zombies: the count rises by one a tick up to 10, and the last two ticks
    // check that it stays there.
    for (int t = 1; t <= 12; ++t) {
        tick(battle);
        EXPECT_EQ(deadZombies(battle), std::min(t, 10));
    }
}

TEST_F(GuideOperationsTest, TwoOverlappingBombsKillEachZombieOnce) {
    // The bombs fall at the same moment, 100 apart, and all five zombies stand at the centre of
    // the first, within reach of both.
    writeTimeline({}, {standingZombies("20000", "0.1", 5, "1000,1500"),
                       "id=\"20001\" born=\"0.2\" type=\"17\" position=\"1000,1500\"",
                       "id=\"20002\" born=\"0.2\" type=\"17\" position=\"1100,1500\""});
    fixedSource("unit.zombieDeath", 0);  // each death plays "jiangshi_dead1"
    HVRGuideBattleLayer* battle = enterBattle();
    tick(battle, 2);
    // One second in 48 steps. The battle was entered on the running scene, so the engine's
    // scheduler carries it on from here, not tick().
    step(1.0f / 48, 48);
    EXPECT_EQ(deadZombies(battle), 5);
    // A zombie killed twice would still count once in deadZombies(), but its death sound would be
    // played twice. The two shakes below show that both bombs went off.
    EXPECT_EQ(soundsPlayed("jiangshi_dead1"), 5);
    EXPECT_EQ(HVRGuideBattleCity::calls(), (std::vector<std::string>{"shake", "shake"}));
}

TEST_F(GuideOperationsTest, AWaveAlongTheWallMakesNoZombie) {
    struct Case {
        const char* aim;
        size_t zombies;
    };
    // The wall runs from (1466, 553) to (3573, 1613): direction (2107, 1060).
    for (const Case& c : {Case{"2107,1060", 0}, Case{"-2107,-1060", 0}, Case{"0,0", 0}, Case{"1,0", 3},
                          Case{"-1,0", 3}}) {
        SCOPED_TRACE(c.aim);
        writeTimeline({}, {std::string("id=\"20000\" born=\"0.1\" type=\"4\" moveType=\"1\" num=\"3\" "
                                       "origin=\"1000,1500\" rect=\"10,10\" speedRect=\"50,60\" distance=\"400\" aimpoint=\"") +
                           c.aim + "\""});
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        tick(battle);
        EXPECT_EQ(battle->getZombieList().size(), c.zombies);
    }
}

TEST_F(GuideOperationsTest, ASpeedRangeOfZeroTimesDeathsAtTheUnitsOwnSpeed) {
    // A walk of 900 to the aim, 45 % of it (fraction 0.75 x 0.6) at 90 a second: death at 4.5 s.
    writeTimeline({}, {"id=\"20000\" born=\"0.1\" type=\"4\" moveType=\"0\" num=\"1\" origin=\"1000,1500\" "
                       "rect=\"0,0\" aimpoint=\"1900,1500\" speedRect=\"0,0\""});
    // Fixes the random share of the path, so that the death tick can be worked out by hand.
    fixedSource("wave.fraction", 0.75);
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    tick(battle);
    ASSERT_EQ(battle->getZombieList().size(), 1u);
    const auto& table = battle->getZombieList()[0]->getActionTable();
    std::vector<int> ticks;
    for (const auto& entry : table) ticks.push_back(entry.first);
    // 45 % of 900 is 405, and 405 / 90 = 4.5 seconds, which is tick 45 at ten ticks a second. The
    // last entry follows five ticks later.
    EXPECT_EQ(ticks, (std::vector<int>{1, 45, 50}));
    EXPECT_EQ(table.at(45), std::make_pair(2, 9));
    // The wave's speed range is "0,0", so it must leave the unit's own speed in place. Dividing
    // the path by the zero from the range would give no usable death time.
    EXPECT_EQ(battle->getZombieList()[0]->getSpeed(), 90);
}

TEST_F(GuideOperationsTest, TheRowAtTheWallGoesToTheGeneralList) {
    // A num of 2.5 makes three units, so a fraction adds one more.
    writeTimeline({}, {"id=\"20000\" born=\"0.1\" type=\"9\" start=\"0\" end=\"100\" num=\"2.5\" deadDelay=\"1\""});
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    tick(battle);
    EXPECT_EQ(battle->getGeneralList().size(), 3u);
    EXPECT_TRUE(battle->getZombieList().empty());
}

TEST_F(GuideOperationsTest, HugeCountsAreBounded) {
    // The first count is the largest int and the second does not fit an int at all. Each list
    // stops at 500 on its own, even though both items are handled in the same tick.
    writeTimeline({}, {standingZombies("20000", "0.1", 2147483647, "1000,1500"),
                       "id=\"20001\" born=\"0.1\" type=\"9\" num=\"1e30\""});
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    tick(battle);
    EXPECT_EQ(battle->getZombieList().size(), 500u);
    EXPECT_EQ(battle->getGeneralList().size(), 500u);
}

TEST_F(GuideOperationsTest, MissilesGoIntoAContainerMadeOnFirstUse) {
    writeTimeline({}, {"id=\"20000\" born=\"0.1\" type=\"10\" position=\"0,0\" movePoint=\"100,100\" moveTime=\"1\" res=\"\"",
                       "id=\"20001\" born=\"0.2\" type=\"10\" position=\"0,0\" movePoint=\"100,100\" moveTime=\"1\" res=\"daodan\"",
                       "id=\"20002\" born=\"0.3\" type=\"11\" position=\"0,0\" movePoint=\"1,1\" moveTime=\"0\" "
                       "appearDelayTime=\"0\" res=\"chentu\""});
    addFrame("daodan.png");
    addFrame("chentu.png");
    HVRGuideBattleLayer* battle = enterBattle();
    tick(battle);
    EXPECT_EQ(battle->getMissileContainer(), nullptr);  // an empty res shows nothing
    // These two ticks reach the items born at 0.2 and 0.3. They are of different types but share
    // one container, hence two children.
    tick(battle, 2);
    ASSERT_NE(battle->getMissileContainer(), nullptr);
    EXPECT_EQ(battle->getMissileContainer()->getChildrenCount(), 2u);
    step(1.0f / 48, 24);  // the zero-length loop of the moving picture does not spin
}

TEST_F(GuideOperationsTest, CameraMovesNeedExactlyTwoParts) {
    struct Case {
        const char* position;
        size_t calls;
    };
    for (const Case& c : {Case{"100,200", 1}, Case{"100", 0}, Case{"1,2,3", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.position);
        // The record of calls is shared by all battles, so without this the calls of earlier cases
        // would be added to the count.
        HVRGuideBattleCity::clearCalls();
        writeTimeline({}, {std::string("id=\"20000\" born=\"0.1\" type=\"0\" duration=\"1\" scale=\"1\" position=\"") +
                           c.position + "\""});
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        tick(battle);
        EXPECT_EQ(HVRGuideBattleCity::calls().size(), c.calls);
    }
    // The parser follows the same rule: any number of parts other than two gives the zero point,
    // not a point made from the first parts.
    EXPECT_EQ(HVRGuideBattleLayer::splitSrtingToPoint("3,4", ","), Vec2(3, 4));
    EXPECT_EQ(HVRGuideBattleLayer::splitSrtingToPoint("3,4,5", ","), Vec2::ZERO);
}

TEST_F(GuideOperationsTest, AnAnimationPatternMustHoldOneIntegerConversion) {
    struct Case {
        const char* pattern;
        size_t sprites;
    };
    addFrames("fire_", 3);
    // The position holds two points separated by "|", so an accepted pattern gives two sprites,
    // one at each point. A refused pattern gives none, although the frames "fire_0.png" to
    // "fire_2.png" exist.
    for (const Case& c : {Case{"fire_%d.png", 2}, Case{"fire_%s.png", 0}, Case{"fire_%d_%d.png", 0},
                          Case{"fire_%n.png", 0}, Case{"fire_%999999d.png", 0}, Case{"fire_%x.png", 0}}) {
        SCOPED_TRACE(c.pattern);
        writeTimeline({}, {std::string("id=\"20000\" born=\"0.1\" type=\"16\" position=\"10,10|20,20\" scale=\"1\" "
                                       "framcount=\"3\" resource=\"") + c.pattern + "\""});
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        // Only the difference is checked, so sprites already in the batch when the battle is
        // created do not matter.
        size_t before = battle->getEffectBatch()->getChildrenCount();
        tick(battle);
        EXPECT_EQ(battle->getEffectBatch()->getChildrenCount() - before, c.sprites);
    }
}

TEST_F(GuideOperationsTest, TheEndAndTheRemovalStopEveryLoop) {
    // The strike would last until 10 seconds, but the end comes at 4.5, so its sounds are still
    // running when the battle ends.
    writeTimeline({}, {"id=\"20000\" born=\"1\" type=\"8\" position=\"0,0\" aimpoint=\"100,0\" duration=\"9\"",
                       "id=\"20001\" born=\"4.5\" type=\"3\""});
    HVRGuideBattleLayer* battle = enterBattle();
    // The end notification takes the battle off its parent, which could free it, and the test
    // still asks it for its parent afterwards.
    battle->retain();
    tick(battle, 46);
    EXPECT_TRUE(battle->isEnded());
    // Clicks are possible again although the strike's nine seconds have not run out.
    EXPECT_TRUE(battle->getCanClick());
    EXPECT_EQ(HVRGuideBattleCity::calls(), std::vector<std::string>{"onFristBattleOver"});
    // A copy, so the ids can still be checked after the battle has dropped its own list. The loops
    // play on after isEnded() turns true; it is the notification below that stops them.
    std::vector<unsigned int> loops = battle->getLoops();
    ASSERT_EQ(loops.size(), 3u);  // the plane, its gun and the machine gun of 4.0 s
    for (unsigned int id : loops) EXPECT_TRUE(AudioEngine::getInstance()->isEffectPlaying(id));

    HVRNotificationCenter::sharedNotificationCenter()->postNotification("guide_battle_end");
    EXPECT_EQ(battle->getParent(), nullptr);
    for (unsigned int id : loops) EXPECT_FALSE(AudioEngine::getInstance()->isEffectPlaying(id));
    EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusic(), "sounds/background/m_city.ogg");
    battle->release();
}

TEST_F(GuideOperationsTest, LeavingTheSceneStopsTheLoopsToo) {
    writeTimeline({}, {});
    HVRGuideBattleLayer* battle = enterBattle();
    // Forty ticks reach 4.0 seconds, when the battle starts its machine gun loop by itself, even
    // with an empty timeline.
    tick(battle, 40);
    std::vector<unsigned int> loops = battle->getLoops();
    ASSERT_EQ(loops.size(), 1u);
    // No end notification is sent here, so leaving the scene must stop the loop by itself. The
    // battle is not retained and may be gone after this line, so only the copied id is used.
    battle->removeFromParent();
    EXPECT_FALSE(AudioEngine::getInstance()->isEffectPlaying(loops[0]));
}

}  // namespace
