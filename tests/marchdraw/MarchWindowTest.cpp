/*
 * Checks when another player's march is drawn on the world map and when its nodes are taken down
 * again. The tests put records into the controller's march table, by readMarches or by a push,
 * then call the scene's updateMarchTarget by hand and look for nodes carrying the march's tag.
 * Record and nodes live apart: the record stays in the table while the window is elsewhere, and
 * the tag joins the two. Between updates the window is moved or a record rewritten or erased, and
 * the tagged nodes must follow.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "command/PushBase.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRLineBatchedSprite.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Marches drawn only where their line meets the map window around (600, 600), each with its nodes
// kept by the march; under ASan a stale or freed node shows at once.
class MarchWindowTest : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        data()->initFinished = true;
        world()->setOwnCityPoint(Vec2(600, 600));
        world()->marchs.clear();
        data()->worldConfig.marchTimes = {1, 10000, 0, 0, 0, 0};
    }
    void TearDown() override {
        // The records go before the base fixture tears its world down, since the table belongs to
        // the controller and not to this fixture.
        world()->marchs.clear();
        WorldAreaTest::TearDown();
    }

    static double now() { return world()->getTime(); }
    static int at(int x, int y) { return static_cast<int>(indexOf(x, y)); }
    // Another player's march on its way from one tile to another, as a push brings it.
    static json marchOut(const std::string& uuid, int mType, int tType, int from, int to, int sType = 0) {
        // The start lies 1 s back and the end 600 s ahead, so the march is 1 s into a leg of 601 s
        // and can't arrive while a test moves the clock by some seconds.
        return {{"uuid", uuid},          {"mType", mType}, {"tType", tType},          {"sp", from},
                {"dp", to},              {"sType", sType}, {"oType", 2},              {"o", "Rival"},
                {"st", now() - 1000},    {"et", now() + 600000}};
    }
    static void push(const json& params) {
        PushBase::handleResponse(makeReply({{"cmd", "push.world.march"}, {"params", params}}));
    }
    // The nodes under the tag in every layer that holds marches.
    static int nodesTagged(int tag) {
        // Looks at direct children only. A missing layer counts as empty, and the comparison adds
        // 1 for a match and 0 otherwise.
        int count = 0;
        auto countIn = [&](Node* layer) {
            if (!layer) return;
            for (Node* child : layer->getChildren()) count += child->getTag() == tag;
        };
        for (int z = 0; z < 21; ++z) countIn(scene()->getObjectChild(z));
        for (auto slot : {HVRWorldScene::kLowerTroop4, HVRWorldScene::kLowerLeader5, HVRWorldScene::kLowerLeader6,
                          HVRWorldScene::kLowerTroop7})
            countIn(scene()->getLowerChild(slot));
        countIn(scene()->getMarchLineLayer());
        return count;
    }
    // Sets the centre without running a frame; the tests see its effect at their next
    // updateMarchTarget.
    static void moveWindowTo(const Vec2& centre) { scene()->getMap()->requestCentre = centre; }
};

TEST_F(MarchWindowTest, OnlyMarchesWhoseLineMeetsTheWindowAreDrawn) {
    struct Case {
        const char* what;
        int from, to;
        bool drawn;
    };
    // The line decides, not its ends: (450, 450) to (750, 750) has both ends 150 tiles off on each
    // axis yet runs through (600, 600). The line from (640, 560) to (700, 500) starts 40 tiles off
    // on each axis and only leads further away, so it stays undrawn.
    const Case cases[] = {
        {"inside", at(598, 600), at(604, 603), true},
        {"in from afar", at(100, 100), at(601, 601), true},
        {"across, both ends outside", at(450, 450), at(750, 750), true},
        {"far away", at(100, 100), at(130, 110), false},
        {"beside the window", at(640, 560), at(700, 500), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        readMarches(json::array({marchOut(c.what, 1, 0, c.from, c.to)}));
        HVRMarchInfo* m = march(c.what);
        ASSERT_NE(m, nullptr);
        // The return value is 1 for a drawn march and 0 for one left out. Body, line and the count
        // over the layers must agree with it, so that no part stands alone.
        EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), c.drawn ? 1 : 0);
        EXPECT_EQ(scene()->findMarchBody(m->marchTag) != nullptr, c.drawn);
        EXPECT_EQ(scene()->findMarchLine(m->marchTag) != nullptr, c.drawn);
        EXPECT_EQ(nodesTagged(m->marchTag) > 0, c.drawn);
    }
}

TEST_F(MarchWindowTest, AMarchLeavingTheWindowAndComingBackIsDrawnWhereItsRecordSays) {
    // Two like marches; the window leaves the first for a while.
    readMarches(json::array({marchOut("away", 0, 0, at(596, 600), at(606, 606)),
                             marchOut("kept", 0, 0, at(596, 600), at(606, 606))}));
    HVRMarchInfo* away = march("away");
    HVRMarchInfo* kept = march("kept");
    // Both marches get the same dt, so with equal records they can be compared afterwards.
    auto frame = [&](float dt) {
        scene()->updateMarchTarget(*away, now(), dt);
        scene()->updateMarchTarget(*kept, now(), dt);
    };
    frame(0.0f);
    ASSERT_NE(scene()->getMarchArmy(away->marchTag), nullptr);
    const int awayTag = away->marchTag;
    EXPECT_GT(nodesTagged(awayTag), 0);

    moveWindowTo(Vec2(300, 300));
    // A single update with the window elsewhere has to take down the army, the line and the rest.
    scene()->updateMarchTarget(*away, now(), 0.02f);
    EXPECT_EQ(nodesTagged(awayTag), 0) << "out of the window: nothing of it stands";
    EXPECT_EQ(scene()->getMarchArmy(awayTag), nullptr);
    EXPECT_EQ(scene()->getMarchPoint(*away), Vec2(-1, -1));
    scene()->updateMarchTarget(*away, now(), 0.02f);
    EXPECT_EQ(nodesTagged(awayTag), 0) << "and nothing is built while it is away";

    // Twenty seconds on, back in the window: where the other one walked to.
    moveWindowTo(Vec2(600, 600));
    // Only the kept march is stepped here, so the other one's place must follow from its record
    // and the clock once it is drawn anew.
    for (int i = 0; i < 20; ++i) {
        scene()->updateMarchTarget(*kept, now(), 1.0f);
        advance(1);
    }
    frame(0.0f);
    ASSERT_NE(scene()->findMarchBody(awayTag), nullptr);
    const Vec2 there = scene()->findMarchBody(awayTag)->getPosition();
    const Vec2 expected = scene()->findMarchBody(kept->marchTag)->getPosition();
    // One march was stepped along and the other placed afresh, so they need only stand less than 2
    // units apart.
    EXPECT_LT(there.distance(expected), 2.0f) << there.x << "," << there.y << " vs " << expected.x << "," << expected.y;
    EXPECT_NE(scene()->findMarchLine(awayTag), nullptr);
}

TEST_F(MarchWindowTest, APushThatMovesAMarchFarAwayTakesAllItsNodesDown) {
    push(marchOut("m", 0, 0, at(598, 600), at(606, 604)));
    HVRMarchInfo* m = march("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    const int tag = m->marchTag;
    ASSERT_GT(nodesTagged(tag), 1) << "soldiers, gatherer and line at least";

    // The same uuid rewrites the held record in place: m stays usable and the tag is unchanged, so
    // the nodes of the old route can still be found by it.
    push(marchOut("m", 0, 0, at(100, 100), at(120, 130)));
    EXPECT_EQ(m->marchTag, tag);
    scene()->updateMarchTarget(*m, now(), 0.02f);
    EXPECT_EQ(nodesTagged(tag), 0);
    EXPECT_EQ(scene()->getMarchArmy(tag), nullptr);

    // And back near: drawn again from its new record, once.
    push(marchOut("m", 0, 0, at(602, 600), at(596, 596)));
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    // A second update must find the line already there and add none. The line layer is counted by
    // itself below, as nodesTagged would mix in the soldiers.
    scene()->updateMarchTarget(*m, now(), 0.02f);
    EXPECT_NE(scene()->findMarchLine(tag), nullptr);
    int lines = 0;
    for (Node* child : scene()->getMarchLineLayer()->getChildren()) lines += child->getTag() == tag;
    EXPECT_EQ(lines, 1);
}

TEST_F(MarchWindowTest, AMarchThatLeavesTheTableTakesEverythingDrawnForItAlong) {
    // One staying on a resource with its flag, one walking with its army.
    const uint32_t field = indexOf(604, 604);
    // The target has to be a resource tile in the city table before the staying march (sType 1,
    // tType 3) is read and drawn on it.
    HVRWorldCityInfo& info = world()->cityTable[field];
    info.setInfo(field);
    info.cityType = WORLD_CITY_RESOURCE;
    readMarches(json::array({marchOut("stay", 0, 3, at(600, 600), static_cast<int>(field), 1),
                             marchOut("walk", 0, 0, at(598, 600), at(606, 604))}));
    // These hold references of their own: both records leave the table below, and their marchTag
    // is still read after that.
    HVRSafeObject<HVRMarchInfo> stay = march("stay");
    HVRSafeObject<HVRMarchInfo> walk = march("walk");
    scene()->updateMarchTarget(*stay, now(), 0.02f);
    scene()->updateMarchTarget(*walk, now(), 0.02f);
    ASSERT_NE(scene()->findMarchNode(HVRWorldScene::kMarchOccupyLayer, stay->marchTag), nullptr);
    ASSERT_NE(scene()->getMarchArmy(walk->marchTag), nullptr);

    // The staying one is dropped from the table as the time-up answer does.
    world()->marchs.erase("stay");
    scene()->removeMarchByTag(stay->marchTag);
    EXPECT_EQ(nodesTagged(stay->marchTag), 0) << "its flag too";

    // The walking one ends by the clock in the controller's tick.
    world()->timeSynced = true;
    world()->marchViewActive = true;
    // An end 1 s in the past on a march in state 2 is what the tick takes as finished, so record,
    // army and nodes all go within the one update.
    walk->endTime = now() - 1000;
    walk->state = 2;
    world()->update(0.02f);
    EXPECT_EQ(march("walk"), nullptr);
    EXPECT_EQ(nodesTagged(walk->marchTag), 0);
    EXPECT_EQ(scene()->getMarchArmy(walk->marchTag), nullptr);
    step();
}

}  // namespace
