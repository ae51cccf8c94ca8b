/*
 * Checks how the world scene's view drives the requests for map areas: which tile lies under a map
 * point, when a move asks for a new area, and what is then shown, kept or dropped. gotoTilePoint
 * and moveView shift the view, a move far enough from requestCentre sends a request, and
 * areaRequests() lists those waiting. The waiting requests are shared state, so tests call
 * purgeShared before counting new ones. The last fixture opens the scene itself, to check what
 * opening sets off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "model/HVRMarchInfo.h"
#include "world/WorldSceneFixture.h"

using namespace engine;

namespace {

// The scene is already open at (600, 600) when a test body starts, with its first area request
// waiting.
class WorldMapWindowTest : public WorldSceneTest {};

TEST(WorldMapPoints, EveryKingdomTileComesBackFromItsMapPoint) {
    int wrong = 0;
    for (int y = 0; y <= 1200; ++y)
        for (int x = 0; x <= 1200; ++x) {
            const Vec2 tile(static_cast<float>(x), static_cast<float>(y));
            // The count stands behind the comparison, so it rises only for failing tiles. All
            // 1442401 tiles are tried, but just the first five failures are printed.
            if (HVRDynamicTiledMap::getTilePointByViewPoint(HVRDynamicTiledMap::getViewPointByTilePoint(tile)) != tile &&
                ++wrong <= 5)
                ADD_FAILURE() << x << ", " << y;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(WorldMapPoints, PointsNearATileCentreFallOnThatTile) {
    // Inside the diamond of (600, 600), a little short of its corners; and just past them.
    const Vec2 centre = HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(600, 600));
    // Half a tile is 128 by 64 map units, and the centre lies 1201 halves along each axis: 1201 *
    // 128 = 153728 and 1201 * 64 = 76864.
    EXPECT_EQ(centre, Vec2(153728, 76864));
    struct Case {
        Vec2 offset;
        Vec2 tile;
    };
    // The corners lie at 128 sideways and 64 up or down, where neighbouring tiles meet, so the
    // offsets stay 8 or 4 units to either side of them. Moving right raises x and lowers y; moving
    // up lowers both.
    const Case cases[] = {
        {{0, 0}, {600, 600}},      {{120, 0}, {600, 600}},   {{-120, 0}, {600, 600}},
        {{0, 60}, {600, 600}},     {{0, -60}, {600, 600}},   {{136, 0}, {601, 599}},
        {{-136, 0}, {599, 601}},   {{0, 68}, {599, 599}},    {{0, -68}, {601, 601}},
    };
    for (const Case& c : cases) {
        const Vec2 tile = HVRDynamicTiledMap::getTilePointByViewPoint(centre + c.offset);
        EXPECT_EQ(tile, c.tile) << c.offset.x << ", " << c.offset.y << " -> " << tile.x << ", " << tile.y;
    }
}

TEST(WorldMapPoints, WindowHoldsTheDiamondOfFiveHundredNinetyTwoTiles) {
    const std::vector<unsigned> tiles = HVRWorldScene::getCurrentTile(Vec2(600, 600));
    EXPECT_EQ(tiles.size(), 592u);
    EXPECT_TRUE(std::is_sorted(tiles.begin(), tiles.end()));
    const std::set<unsigned> set(tiles.begin(), tiles.end());
    EXPECT_TRUE(set.count(600 + 600 * 1201 + 1));
    // Fractions of the centre are cut off.
    EXPECT_EQ(HVRWorldScene::getCurrentTile(Vec2(600.9f, 600.7f)), tiles);
}

TEST_F(WorldMapWindowTest, EnteringAsksForTheStartTileOnce) {
    ASSERT_EQ(areaRequests().size(), 1u);
    Dictionary* request = areaRequests()[0];
    EXPECT_EQ(HVRDictReader::getInt(request, "x"), 600);
    EXPECT_EQ(HVRDictReader::getInt(request, "y"), 600);
    EXPECT_EQ(HVRDictReader::getInt(request, "type"), 0);
    EXPECT_EQ(HVRDictReader::getInt(request, "serverId"), 3);
    // The scene remembers the time stamp it sent with the request.
    EXPECT_EQ(HVRDictReader::getInt(request, "timeStamp"), worldScene->lastRequestTime);
    EXPECT_TRUE(worldScene->getSpinner()->isVisible());
    EXPECT_EQ(worldScene->getViewCenterTilePoint(), Vec2(600, 600));
}

TEST_F(WorldMapWindowTest, ViewMovesSendARequestOnlyPastTheirLimits) {
    struct Case {
        const char* name;
        Vec2 by;  ///< map units
        bool sends;
    };
    // Half a tile is 128 wide and 64 high.
    const Case cases[] = {
        {"4 half widths right", {4 * 128, 0}, false}, {"6 half widths right", {6 * 128, 0}, true},
        {"4 half widths left", {-4 * 128, 0}, false}, {"6 half widths left", {-6 * 128, 0}, true},
        {"10 half heights up", {0, 10 * 64}, false},  {"12 half heights up", {0, 12 * 64}, true},
        {"10 half heights down", {0, -10 * 64}, false}, {"12 half heights down", {0, -12 * 64}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worldScene->gotoTilePoint(Vec2(600, 600), false);
        // Returning to the start may itself have sent a request, which must not be counted for the
        // move under test.
        HVRNetController::purgeShared();
        // This has to be a copy, because moveView may change the map's own centre.
        const Vec2 before = worldScene->getMap()->requestCentre;
        moveView(c.by);
        EXPECT_EQ(areaRequests().size(), c.sends ? 1u : 0u);
        EXPECT_EQ(worldScene->getMap()->requestCentre != before, c.sends);
        // Back to the start: within the limits of the new centre or not, the map follows.
        worldScene->getMap()->requestCentre = Vec2(600, 600);
    }
}

TEST_F(WorldMapWindowTest, ForcedCentringSendsOneRequest) {
    struct Case {
        const char* name;
        Vec2 tile;
        bool force;
        size_t requests;
    };
    // A far move already sends a request by itself, so forcing must not add a second. Forcing
    // matters when the view is in place, where nothing would be sent otherwise.
    const Case cases[] = {
        {"far and forced: the move's request only", {700, 640}, true, 1},
        {"far, not forced", {700, 640}, false, 1},
        {"in place and forced", {600, 600}, true, 1},
        {"in place, not forced", {600, 600}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worldScene->gotoTilePoint(Vec2(600, 600), false);
        worldScene->getMap()->requestCentre = Vec2(600, 600);
        HVRNetController::purgeShared();
        worldScene->gotoTilePoint(c.tile, c.force);
        ASSERT_EQ(areaRequests().size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(HVRDictReader::getInt(areaRequests()[0], "x"), static_cast<int>(c.tile.x));
            EXPECT_EQ(HVRDictReader::getInt(areaRequests()[0], "y"), static_cast<int>(c.tile.y));
        }
        // The flag is down again once the call returns, whether or not a request went out.
        EXPECT_FALSE(worldScene->getMap()->requestSent);
    }
}

TEST_F(WorldMapWindowTest, ShownCoordinatesStayInTheKingdomWhileTheRequestDoesNot) {
    struct Case {
        Vec2 tile;
        int shownX, shownY;
    };
    // Only the shown numbers are clamped to 0..1200. For (-30, 10) the player sees 0, 10, while
    // currentTile and the request keep x = -30.
    const Case cases[] = {
        {{-30, 10}, 0, 10}, {{10, -30}, 10, 0}, {{1230, 1190}, 1200, 1190}, {{-20, 1250}, 0, 1200}, {{5, 7}, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile.x << ", " << c.tile.y);
        worldScene->gotoTilePoint(Vec2(600, 600), false);
        HVRNetController::purgeShared();
        // Scrolling there (not centring) shows clamped coordinates.
        const Vec2 target = HVRDynamicTiledMap::getViewPointByTilePoint(c.tile);
        // moveView takes a displacement, so the current centre is subtracted from the target.
        moveView(target - worldScene->getViewport()->getCurrentCenterGridPoint());
        EXPECT_EQ(worldScene->shownCoordX, c.shownX);
        EXPECT_EQ(worldScene->shownCoordY, c.shownY);
        EXPECT_EQ(worldScene->shownCoordServer, 3);
        EXPECT_EQ(worldScene->getMap()->currentTile, c.tile);
        ASSERT_EQ(areaRequests().size(), 1u);
        EXPECT_EQ(HVRDictReader::getInt(areaRequests()[0], "x"), static_cast<int>(c.tile.x));
        EXPECT_EQ(HVRDictReader::getInt(areaRequests()[0], "y"), static_cast<int>(c.tile.y));
    }
}

TEST_F(WorldMapWindowTest, NoRequestWithoutAPlayerOrWhileTheGuideHoldsThem) {
    HVRNetController::purgeShared();
    // The guide's switch stops even a forced centring.
    HVRGuideController::getInstance()->setWorldRequest(false);
    worldScene->gotoTilePoint(Vec2(700, 700), true);
    EXPECT_TRUE(areaRequests().empty());
    // The switch goes back on before the player's id is cleared, so that the second half has the
    // missing id as its only reason for silence.
    HVRGuideController::getInstance()->setWorldRequest(true);
    data()->playerInfo.uid.clear();
    worldScene->gotoTilePoint(Vec2(600, 600), true);
    EXPECT_TRUE(areaRequests().empty());
}

TEST_F(WorldMapWindowTest, RecordsFarFromANewRequestCentreAreDropped) {
    struct Case {
        int x, y;
        bool kept;
    };
    // The new centre is (800, 800); 60 tiles either way stay.
    const Case cases[] = {
        {800, 800, true}, {740, 860, true}, {739, 800, false}, {800, 861, false},
        {600, 600, false}, {1200, 1200, false}, {860, 740, true},
    };
    for (const Case& c : cases) record(c.x, c.y, 3);
    // A far tile whose pop-up is open stays.
    record(100, 100, 1);
    Node* popup = Node::create();
    // An open pop-up is matched to its tile by its tag, here 100 + 100 * 1201 + 1 = 120201.
    popup->setTag(static_cast<int>(indexOf(100, 100)));
    worldScene->getPopupLayer()->addChild(popup);

    worldScene->gotoTilePoint(Vec2(800, 800), false);
    for (const Case& c : cases)
        EXPECT_EQ(world()->cityTable.count(indexOf(c.x, c.y)), c.kept ? 1u : 0u) << c.x << ", " << c.y;
    EXPECT_EQ(world()->cityTable.count(indexOf(100, 100)), 1u);
}

TEST_F(WorldMapWindowTest, TheSceneLeansBackAndTouchesFollowTheLean) {
    EXPECT_EQ(worldScene->getRotation3D().x, -15);
    EXPECT_TRUE(worldScene->getViewport()->use3DProjection);
    // A touch at the window centre meets the map at the view centre; touches higher up reach
    // farther into the map than a flat map would show.
    Node* map = worldScene->getMap();
    const Vec2 centre(320, 426);
    const Vec2 atCentre = get3DLocalPostionFrom2DGLSpace(map, centre);
    EXPECT_NEAR(atCentre.x, 320, 0.5f);
    EXPECT_NEAR(atCentre.y, 426, 0.5f);
    const Vec2 high = get3DLocalPostionFrom2DGLSpace(map, Vec2(320, 800));
    EXPECT_GT(high.y, 800);
    const Vec2 low = get3DLocalPostionFrom2DGLSpace(map, Vec2(320, 50));
    EXPECT_GT(low.y, 50);
    // The two touches are almost equally far from the centre, 376 below and 374 above, so the
    // difference comes from the lean: the lower half of the window covers less of the map than the
    // upper half.
    EXPECT_LT(426 - low.y, high.y - 426);
}

TEST_F(WorldMapWindowTest, LeavingEndsTheBattlesOfDrawnMarches) {
    struct Case {
        const char* uuid;
        int displayState;
        bool finished;
    };
    // States 0 and 1 count as drawn, so their battles are finished on leaving; -1 and 2 are left
    // alone.
    const Case cases[] = {{"m-drawn", 0, true}, {"m-fighting", 1, true}, {"m-gone", -1, false}, {"m-other", 2, false}};
    for (const Case& c : cases) {
        HVRMarchInfo* march = HVRMarchInfo::create();
        march->uuid = c.uuid;
        march->displayState = c.displayState;
        world()->marchs[c.uuid] = march;
    }
    // Removing the scene drops its parent's hold on it. This reference keeps it alive so that
    // finishedBattles can still be read.
    HVRSafeObject<HVRWorldScene> kept(worldScene);
    worldScene->removeFromParent();
    // The expected list is built in the iteration order of marchs, so the comparison does not
    // depend on the order of the cases.
    std::vector<std::string> expected;
    for (const auto& entry : world()->marchs)
        for (const Case& c : cases)
            if (entry.first == c.uuid && c.finished) expected.push_back(c.uuid);
    EXPECT_EQ(worldScene->finishedBattles, expected);
    // Leaving also brings the view back to the player's home server.
    EXPECT_EQ(data()->playerInfo.viewServerId, data()->playerInfo.serverId);
    EXPECT_TRUE(HVRGuideController::getInstance()->getWorldRequest());
    // The local reference ends with this body, before TearDown runs, so the fixture must not keep
    // the pointer.
    worldScene = nullptr;
}

// Opening the world, before any scene exists: the time-up requests may go out again, and the
// bookmarks are asked for while none are kept.
class WorldSceneOpeningTest : public WorldTest {
protected:
    // The player id is needed because requests are held back without one. The scene is not opened
    // here, so that a test can prepare state first.
    void SetUp() override {
        WorldTest::SetUp();
        data()->playerInfo.uid = "u-1";
        data()->playerInfo.serverId = data()->playerInfo.viewServerId = 3;
        world()->setOwnCityPoint(Vec2(600, 600));
    }
    // The scene goes first, while the base fixture's world still exists.
    void TearDown() override {
        if (m_scene) m_scene->removeFromParent();
        WorldTest::TearDown();
    }
    // Counts requests still waiting, so earlier ones stay in the number until purgeShared drops
    // them.
    static int sentCount(const std::string& name) {
        const std::vector<std::string> names = waitingNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    void openWorld() {
        m_scene = HVRWorldScene::create(Vec2(600, 600));
        // A fatal assertion leaves only this function, not the calling test; the null scene is
        // then not added.
        ASSERT_NE(m_scene, nullptr);
        scene()->addChild(m_scene);
    }
    // The parent node holds the scene, so a test that removes it has to clear this pointer too, or
    // TearDown would use it again.
    HVRWorldScene* m_scene = nullptr;
};

TEST_F(WorldSceneOpeningTest, OpeningTheWorldLetsTheTimeUpRequestsGoOutAgain) {
    HVRTimeUpMarchProcesser* timeUp = HVRTimeUpMarchProcesser::getInstance();
    timeUp->addTimeUpMarch("late");
    // Each round passes enough time for another try, but the fourth sends nothing because three
    // tries are the limit.
    for (int round = 0; round < 4; ++round) {
        advance(6);
        timeUp->refresh();
    }
    ASSERT_EQ(sentCount("world.user.march"), 3) << "three unanswered requests, then none";
    openWorld();
    EXPECT_EQ(timeUp->retries(), 0);
    advance(6);
    timeUp->refresh();
    // The three old requests are still waiting, so one new request makes four.
    EXPECT_EQ(sentCount("world.user.march"), 4);
}

TEST_F(WorldSceneOpeningTest, OpeningTheWorldAsksForTheBookmarksOnlyWhileNoneAreKept) {
    openWorld();
    EXPECT_EQ(sentCount("world.favo.get"), 1);
    m_scene->removeFromParent();
    m_scene = nullptr;
    HVRNetController::purgeShared();
    // One record under any key is enough for the table to count as filled.
    world()->favoriteTable[1].name = "kept";
    openWorld();
    EXPECT_EQ(sentCount("world.favo.get"), 0);
}

}  // namespace
