// The guide battle's timeline: which items are reached and when they fire, the order inside a
// tick, and the units' own clocks (action ticks, start-overs, facing while walking).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideBattleFixture.h"

using namespace engine;

namespace {

using GuideTimelineTest = GuideBattleFixture;

// Keeps the list's order and its duplicates, so a comparison with the result checks spawn order
// and number of units as well as the names.
std::vector<std::string> resources(const std::vector<HVRSafeObject<HVRGuideUnit>>& units) {
    std::vector<std::string> names;
    for (const auto& unit : units) names.push_back(unit->getResource());
    return names;
}

// The entries stand out of order in the timeline and 10002 to 10004 are missing, yet the expected
// list runs 10000, 10001, 10005: the ids decide the order, and a gap does not end the search.
// "9999x" is no plain number and "9000" lies below the base, so neither spawns.
TEST_F(GuideTimelineTest, PresentDecimalIdsFromTheBaseAllSpawnAndOthersAreSkipped) {
    // One shared birth time, type and place, so that the id is all that can keep an entry out and
    // a single tick is enough to see the result.
    const char* person = " born=\"0.1\" type=\"1\" position=\"100,100\"";
    writeTimeline({std::string("id=\"10005\" resource=\"r10005\"") + person,
                   std::string("id=\"10000\" resource=\"r10000\"") + person,
                   std::string("id=\"9999x\" resource=\"bad\"") + person,
                   std::string("id=\"9000\" resource=\"low\"") + person,
                   std::string("id=\"10001\" resource=\"r10001\"") + person},
                  {});
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();  // returns: no endless visit
    ASSERT_NE(battle, nullptr);
    tick(battle);
    EXPECT_EQ(resources(battle->getGeneralList()), (std::vector<std::string>{"r10000", "r10001", "r10005"}));
}

// A birth time is in seconds and a tick is a tenth of one: 2.3 fires at tick 23, although it has
// no exact binary form, while 1.25 falls between ticks 12 and 13 and is never reached. Zero,
// negative, empty, unreadable and huge values spawn nothing.
TEST_F(GuideTimelineTest, BornFiresOnlyAtWholeTenths) {
    struct Case {
        const char* born;
        int tick;  // 0: never within 40 ticks
    };
    for (const Case& c : {Case{"0.1", 1}, Case{"1.25", 0}, Case{"0", 0}, Case{"", 0}, Case{"2.3", 23},
                          Case{"-1", 0}, Case{"nonsense", 0}, Case{"1e40", 0}}) {
        SCOPED_TRACE(c.born);
        writeTimeline({std::string("id=\"10000\" type=\"1\" position=\"100,100\" born=\"") + c.born + "\""}, {});
        HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
        int spawnedAt = 0;
        // Stops at the first tick with a unit, so spawnedAt is the exact tick. If none comes it
        // stays 0, which is how the table writes "never"; 40 ticks leave room beyond the latest
        // expected one, 23.
        for (int t = 1; t <= 40 && !spawnedAt; ++t) {
            tick(battle);
            if (!battle->getGeneralList().empty()) spawnedAt = t;
        }
        EXPECT_EQ(spawnedAt, c.tick);
    }
}

// All three are due at 0.2 s, which is tick 2. The list shows the person ahead of the unit the
// operation scattered, and "nowhere", whose position is empty, is absent.
TEST_F(GuideTimelineTest, PeopleSpawnBeforeOperationsOfTheirTickAndUnitsWithoutPathAreNotSpawned) {
    writeTimeline({"id=\"10000\" born=\"0.2\" type=\"1\" resource=\"person\" position=\"100,100\"",
                   "id=\"10001\" born=\"0.2\" type=\"1\" resource=\"nowhere\" position=\"\""},
                  {"id=\"20000\" born=\"0.2\" type=\"12\" resource=\"scattered\" num=\"1\" origin=\"10,10\" "
                   "target=\"50,50\" r=\"5\" speedRect=\"10,20\" action=\"0.1,4,4\""});
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    tick(battle, 2);
    EXPECT_EQ(resources(battle->getGeneralList()), (std::vector<std::string>{"person", "scattered"}));
    // The record holds the operation's type, 12, not its id 20000.
    EXPECT_EQ(battle->getOperationsRun(), std::vector<int>{12});
}

// Both walkers share path, birth and action, so only the resource name tells them apart: "a030_1"
// lands in the rifleman list, "man" in the general one.
TEST_F(GuideTimelineTest, TheHandOffPausesGeneralUnitsButNotRiflemen) {
    const char* walker = " born=\"0.1\" type=\"1\" position=\"0,0|900,0\" action=\"0.1,4,3\"";
    writeTimeline({std::string("id=\"10000\" resource=\"a030_1\"") + walker,
                   std::string("id=\"10001\" resource=\"man\"") + walker},
                  {"id=\"20000\" born=\"0.3\" type=\"7\" isPause=\"1\" guideId=\"1401\""});
    HVRGuideBattleLayer* battle = enterBattle();
    tick(battle, 3);
    ASSERT_EQ(battle->getRiflemanList().size(), 1u);
    ASSERT_EQ(battle->getGeneralList().size(), 1u);
    // Both positions are read after tick 3, when the operation has already paused the battle, so
    // the later comparisons measure only movement made during the pause.
    float rifleman = battle->getRiflemanList()[0]->getSprPosition().x;
    float man = battle->getGeneralList()[0]->getSprPosition().x;
    step(1.0f / 10, 10);
    EXPECT_GT(battle->getRiflemanList()[0]->getSprPosition().x, rifleman + 50);
    // Compared exactly: a paused unit must not creep even by a fraction, while the rifleman has to
    // cover more than 50 in the same second.
    EXPECT_EQ(battle->getGeneralList()[0]->getSprPosition().x, man);
    EXPECT_EQ(battle->getTickCount(), 3);  // the layer's own tick is paused too
    EXPECT_EQ(HVRGuideBattleCity::calls(), std::vector<std::string>{"onFirstBattleGuide"});

    battle->battleBuildGuideEnd();
    step(1.0f / 10, 10);
    EXPECT_GT(battle->getGeneralList()[0]->getSprPosition().x, man + 50);
    // Ten steps of a tenth of a second on top of the 3 ticks already counted would give 13; the
    // bound of 10 leaves some slack for the moment of resuming.
    EXPECT_GE(battle->getTickCount(), 10);
}

// An entry reads "seconds,status,..." and is stored under its tick. With two entries at 0.1 s the
// table keeps status 4 and drops the later 1. A time too large for an int is held at 2147483647,
// and one that cannot be read counts as 0.
TEST_F(GuideTimelineTest, ActionTimesGiveTicksAndTheFirstEntryOfATickStays) {
    struct Case {
        const char* actions;
        int tick;
        int status;
    };
    for (const Case& c : {Case{"0.3,1,4", 3, 1}, Case{"2.3,1,4", 23, 1}, Case{"0.1,4,9|0.1,1,4", 1, 4},
                          Case{"1e30,1,4", 2147483647, 1}, Case{"x,7,1", 0, 7}}) {
        SCOPED_TRACE(c.actions);
        HVRGuideUnit* unit = HVRGuideUnit::create(1, nullptr, "a010_0", "0,0|10,0", 0, 0, c.actions, 0, 0, 0, 0, "");
        ASSERT_EQ(unit->getActionTable().size(), 1u);
        EXPECT_EQ(unit->getActionTable().begin()->first, c.tick);
        EXPECT_EQ(unit->getActionTable().begin()->second.first, c.status);
    }
}

TEST_F(GuideTimelineTest, AnAttackAtTheWalksTickKeepsTheWalk) {
    addFrames("a010_0_W_move_", 4);
    Node* batch = Node::create();
    scene()->addChild(batch);
    HVRGuideUnit* unit = HVRGuideUnit::create(1, batch, "a010_0", "0,0|900,0", 0, 0, "0.1,4,9|0.1,1,4", 0, 0, 0, 0, "");
    scene()->addChild(unit);
    // Call n handles tick n - 1, so the action at 0.1 s, tick 1, is taken up by the second call.
    unit->onEnterFrame(0);
    unit->onEnterFrame(0);
    EXPECT_EQ(unit->getStatus(), UnitStatus_Walk);
    // The status alone would not show that the unit moves, so time is run and the sprite must have
    // left its start at x = 0.
    step(0.5f);
    EXPECT_GT(unit->getSprPosition().x, 0);
}

// Three runs of 20 ticks mean two start-overs. The first comes in call 21, which finds the clock
// at 20, the second in call 41; nothing restarts at 61 or 81.
TEST_F(GuideTimelineTest, RepeatThreeWithDelayTwoStartsOverTwiceAtTickTwenty) {
    HVRGuideUnit* unit = HVRGuideUnit::create(3, nullptr, "fx", "5,5", 0, 0, "", 0, 2, 3, 0, "");
    std::vector<int> restarts;
    Sprite* sprite = unit->getSprite();
    for (int call = 1; call <= 100; ++call) {
        unit->onEnterFrame(0);
        // A start-over is recognised by the unit having a different sprite, which must begin at
        // the path's first point again.
        if (unit->getSprite() != sprite) {
            restarts.push_back(call);
            sprite = unit->getSprite();
            EXPECT_EQ(sprite->getPosition(), Vec2(5, 5));
        }
    }
    EXPECT_EQ(restarts, (std::vector<int>{21, 41}));
    // Call 41 restarts the clock and already counts as its first tick, so call 100 leaves it at
    // 60. The life ticks run on across start-overs.
    EXPECT_EQ(unit->getTick(), 100 - 41 + 1);
    EXPECT_EQ(unit->getLifeTicks(), 100);
}

TEST_F(GuideTimelineTest, ADelayOfZeroStartsOverOnceATickAtMost) {
    HVRGuideUnit* unit = HVRGuideUnit::create(3, nullptr, "fx", "5,5", 0, 0, "", 0, 0, 2147483647, 0, "");
    unit->onEnterFrame(0);  // returns: no run through every repeat at once
    EXPECT_LE(unit->getStarts(), 1);
    EXPECT_EQ(unit->getLifeTicks(), 1);
}

// Only west frames are registered, so the eastward walk can be drawn only by flipping them.
TEST_F(GuideTimelineTest, AUnitWalkingEastDrawsWestFramesMirrored) {
    addFrames("a010_0_W_move_", 3);
    addFrames("a010_0_W_attack_", 1);
    // East of the base, a soldier faces east (away from it) and walks on east.
    HVRGuideUnit* unit = HVRGuideUnit::create(1, nullptr, "a010_0", "1961,2153|2400,2153", 0, 0, "0.1,4,3", 0, 0, 0, 1, "");
    scene()->addChild(unit);
    unit->onEnterFrame(0);
    unit->onEnterFrame(0);
    // The facing names the frame set in use, not the heading; the flip carries the difference.
    EXPECT_EQ(unit->getFacing(), "W");
    EXPECT_TRUE(unit->getSprite()->isFlippedX());
    EXPECT_EQ(unit->getLastFrames(),
              (std::vector<std::string>{"a010_0_W_move_0.png", "a010_0_W_move_1.png", "a010_0_W_move_2.png"}));
}

// The y axis points up, so a target with larger y lies north. The targets sit at multiples of 45
// degrees, in the middle of each direction's sector.
TEST_F(GuideTimelineTest, DirectionsByAngle) {
    struct Case {
        Vec2 to;
        const char* direction;
    };
    for (const Case& c : {Case{{10, 0}, "E"}, Case{{10, 10}, "NE"}, Case{{0, 10}, "N"}, Case{{-10, 10}, "NW"},
                          Case{{-10, 0}, "W"}, Case{{-10, -10}, "SW"}, Case{{0, -10}, "S"}, Case{{10, -10}, "SE"}}) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(HVRGuideUnit::getDirection(Vec2::ZERO, c.to), c.direction);
    }
}

TEST_F(GuideTimelineTest, ZombieStepDelayFollowsItsSpeed) {
    addFrames("yuren_W_move_", 2);
    for (int speed : {90, 30}) {
        for (double draw : {0.0, 2 / 4294967296.0}) {  // 32 bits of 0, then of 2: 0 and 2 hundredths
            SCOPED_TRACE(speed);
            // Fixed before the unit is created, so the value is known whether it is drawn at
            // creation or in the first frame.
            fixedSource("unit.zombieStep", draw);
            HVRGuideUnit* zombie = HVRGuideUnit::create(2, nullptr, "yuren", "100,100|0,100", speed, 0, "0,4,2", 0, 0, 0, 0, "");
            zombie->onEnterFrame(0);
            // Speed 90 gives 0.00 or 0.02 seconds and speed 30 gives 0.06 or 0.08: a faster zombie
            // has the shorter frame delay, and the draw adds its hundredths.
            float expected = static_cast<float>(0.09 - speed / 1000.0 + (draw == 0 ? 0 : 0.02));
            EXPECT_NEAR(zombie->getLastFrameDelay(), expected, 1e-6);
        }
    }
}

}  // namespace
