/*
 * Checks the marches that the world controller makes up itself: developer marches in bulk, three
 * guide marches and a zombie march. Each adds entries to the shared marchs map under a fixed or
 * counted uuid, and the tests look them up there. Start points are random, so they are checked as
 * ranges around the city at (600, 600), which the fixture sets together with the seed before any
 * march is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "scene/world/HVRWorldController.h"
#include "world/WorldFixture.h"

using namespace engine;

namespace {

class ScriptedMarchTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world()->setOwnCityPoint(Vec2(600, 600));
        world()->seedScriptedMarches(3);
    }
    // The pointer is borrowed from the map and is good only while its entry stays; null means no
    // such uuid.
    static const HVRMarchInfo* march(const std::string& uuid) {
        auto it = world()->marchs.find(uuid);
        return it == world()->marchs.end() ? nullptr : it->second.get();
    }
    static Vec2 start(const HVRMarchInfo& m) { return world()->getPointByIndex(m.startPointIndex); }
    // Points are numbered from 1 in rows of 1201, so (600, 600) is 600 + 720600 + 1 = 721201.
    static constexpr int kHome = 600 + 600 * 1201 + 1;
};

TEST_F(ScriptedMarchTest, DeveloperMarchesStopAtAThousand) {
    world()->addTestData();
    // The counter holds the next uuid to give out: it starts at 1, and ten marches take it to 11.
    EXPECT_EQ(world()->getTestMarchCounter(), 11);
    ASSERT_EQ(world()->marchs.size(), 10u);
    for (int c = 1; c <= 10; ++c) {
        const HVRMarchInfo* m = march(std::to_string(c));
        ASSERT_NE(m, nullptr) << c;
        EXPECT_EQ(m->endPointIndex, kHome);
        EXPECT_EQ(m->startTime, kNowMs);
        EXPECT_EQ(m->endTime, kNowMs + 300000);
        EXPECT_EQ(m->marchType, 0);
        EXPECT_EQ(m->targetType, 1);
        EXPECT_EQ(m->ownerType, 0);
        EXPECT_EQ(m->state, 2);
        EXPECT_EQ(m->color, 1);
        const Vec2 p = start(*m);
        EXPECT_GT(p.x, 560);
        EXPECT_LE(p.x, 640);
        EXPECT_GT(p.y, 560);
        EXPECT_LE(p.y, 640);
    }
    for (int call = 2; call <= 100; ++call) world()->addTestData();
    EXPECT_EQ(world()->getTestMarchCounter(), 1001);
    EXPECT_EQ(world()->marchs.size(), 1000u);
    // Call 101 finds the counter at 1001 and adds nothing, so neither the counter nor the map
    // grows.
    world()->addTestData();
    EXPECT_EQ(world()->getTestMarchCounter(), 1001);
    EXPECT_EQ(world()->marchs.size(), 1000u);
}

TEST_F(ScriptedMarchTest, TheGuideMarchesComeFromThreeSidesOfTheCity) {
    world()->addGuideData();
    struct Case {
        const char* uuid;
        float minX, minY;  // the start lies in the 3 x 3 block from here
    } cases[] = {{"1", 596, 596}, {"2", 599, 604}, {"3", 604, 599}};
    ASSERT_EQ(world()->marchs.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uuid);
        const HVRMarchInfo* m = march(c.uuid);
        ASSERT_NE(m, nullptr);
        // The march is already 10 s into a 15 s trip, with 5 s left.
        EXPECT_EQ(m->startTime, kNowMs - 10000);
        EXPECT_EQ(m->endTime, kNowMs + 5000);
        EXPECT_EQ(m->endPointIndex, kHome);
        EXPECT_EQ(m->state, 2);
        const Vec2 p = start(*m);
        EXPECT_GE(p.x, c.minX);
        EXPECT_LE(p.x, c.minX + 2);
        EXPECT_GE(p.y, c.minY);
        EXPECT_LE(p.y, c.minY + 2);
    }
}

TEST_F(ScriptedMarchTest, ASecondZombieMarchReplacesTheFirstAndKeepsItsTag) {
    world()->addZombieData();
    const HVRMarchInfo* first = march(HVRWorldController::kScriptedZombieUuid);
    ASSERT_NE(first, nullptr);
    // The tag is copied now because the second call replaces this march, after which the old
    // pointer must not be read.
    const int tag = first->marchTag;
    EXPECT_EQ(first->marchType, 9);
    EXPECT_EQ(first->ownerType, 2);
    EXPECT_EQ(first->ownerUid, "9430");
    EXPECT_EQ(first->monsterLevel, 10);
    EXPECT_EQ(first->endTime, kNowMs + 8000);
    EXPECT_EQ(first->marchTime, 200000);
    advance(3);
    world()->addZombieData();
    // The count goes up with each call although both marches share one uuid and the map keeps a
    // single entry.
    EXPECT_EQ(world()->getZombieMarchCount(), 2);
    ASSERT_EQ(world()->marchs.size(), 1u);
    const HVRMarchInfo* second = march(HVRWorldController::kScriptedZombieUuid);
    EXPECT_EQ(second->marchTag, tag);
    EXPECT_EQ(second->startTime, kNowMs + 3000);
    const Vec2 p = start(*second);
    EXPECT_GE(p.x, 602);
    EXPECT_LE(p.x, 604);
}

TEST_F(ScriptedMarchTest, ASeedRepeatsTheStartPoints) {
    auto starts = [] {
        // Clearing first makes sure the second run reads its own marches and not those left by the
        // first.
        world()->marchs.clear();
        world()->seedScriptedMarches(99);
        world()->addGuideData();
        std::string out;
        for (const char* uuid : {"1", "2", "3"}) out += std::to_string(march(uuid)->startPointIndex) + " ";
        return out;
    };
    EXPECT_EQ(starts(), starts());
}

}  // namespace
