/*
 * Plays server messages against a running client and checks what they leave behind. A test hands
 * JSON to the test server with push or setReply, pumps frames until an effect appears, and then
 * reads the world controller's tile table, the world scene, the player's data or the frames the
 * client sent. Delivery is not immediate, so a wait has to come before the checks that depend on
 * it. SetUp must first bring up the world scene, because held() uses its instance without a null
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/world/HVRCityCrashView.h"

using namespace engine;
using nlohmann::json;

namespace {

// Tile indexes count from 1, row by row over 1201 columns: x + y * 1201 + 1. Here (604, 604) gives
// 604 + 725404 + 1 = 726009.
constexpr uint32_t kRoadFort = 604 + 604 * 1201 + 1;

}  // namespace

// Forts and the city crash as the development server pushes them over TCP to the Java client,
// routed on the main thread into the world scene shown.
class AllianceAreaRoadTest : public CityRoadFixture {
protected:
    AllianceAreaRoadTest() : CityRoadFixture("108877=Rebuilt at {0}\n10000031=X:{0} Y:{1}\n", nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "u-1";
        data()->playerInfo.name = "Tester";
        data()->territorySwitch = 1;
        data()->territoryResourceSwitch = 2;
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        // The scene change takes frames to finish, so wait for the instance; the tests would
        // otherwise work on null.
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        pumpFrames(10);
    }

    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRWorldScene* scene() { return HVRWorldScene::instance(); }
    static json message(const std::string& cmd, const json& params) { return {{"cmd", cmd}, {"params", params}}; }
    static bool held(uint32_t index) {
        const auto& tiles = scene()->clickedTiles;
        return std::find(tiles.begin(), tiles.end(), index) != tiles.end();
    }
};

TEST_F(AllianceAreaRoadTest, AFortIsBuiltThenRemovedAndTheAreaAskedForAgain) {
    server.push(message("push.territory.create", {{"tid", std::to_string(kRoadFort)}}));
    ASSERT_TRUE(pumpUntilDelivered([] { return held(kRoadFort); }));
    EXPECT_EQ(world()->cityTable[kRoadFort].cityType, 14);
    // 4.5 s of animation at 60 frames a second.
    ASSERT_TRUE(pumpUntil([] { return !held(kRoadFort); }, 400));
    EXPECT_EQ(world()->cityTable[kRoadFort].territoryState, 1);

    // A bad push on the way changes nothing.
    server.push(message("push.territory.update", {{"pointId", "99999999"}, {"curDef", "5"}}));
    // The last tile of a 1201 by 1201 map is 1442401, so the 99999999 above is off it, while this
    // push names the fort. Numbers sent as text are read as numbers.
    server.push(message("push.territory.update", {{"pointId", std::to_string(kRoadFort)}, {"curDef", "4000"},
                                                   {"owner", {{"name", "Wolf"}, {"uid", "u-7"}}}}));
    ASSERT_TRUE(pumpUntilDelivered([] { return world()->cityTable[kRoadFort].areaDetail.defence == 4000; }));
    EXPECT_EQ(world()->cityTable[kRoadFort].areaDetail.owner.name, "Wolf");

    // Counted before the cancel, because the scene may already have asked for areas; exactly one
    // more request must follow the removal.
    const int requests = static_cast<int>(framesOf("world.get").size());
    server.push(message("push.territory.cancel", {{"pointId", std::to_string(kRoadFort)}, {"range", "100000"}}));
    ASSERT_TRUE(pumpUntilDelivered([] { return held(kRoadFort); }));
    EXPECT_EQ(world()->cityTable[kRoadFort].cityType, 0);
    ASSERT_TRUE(pumpUntil([] { return !held(kRoadFort); }, 300));
    ASSERT_TRUE(pumpUntilDelivered([&] { return static_cast<int>(framesOf("world.get").size()) == requests + 1; }));
}

TEST_F(AllianceAreaRoadTest, ACrashedCityIsRebuiltByTheServerWhileTheWorldIsShown) {
    world()->setOwnCityPoint(Vec2(300, 300));
    server.push(message("push.world.user.crash", json::object()));
    server.push(message("push.world.user.crash", json::object()));
    ASSERT_TRUE(pumpUntilDelivered([] { return HVRCityCrashView::shown() != nullptr; }));
    // The wait ends with the first view, so a few more frames give the second push the chance to
    // open another before they are counted.
    pumpFrames(5);
    size_t views = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        views += dynamic_cast<HVRCityCrashView*>(child) != nullptr;
    EXPECT_EQ(views, 1u);
    EXPECT_EQ(world()->getOwnCityPoint(), Vec2(-1, -1));

    // A reply without a place is a refusal: the button comes back, the view stays.
    server.setReply("world.user.rcr", {{"cityDefValue", "5"}});
    HVRCityCrashView* view = HVRCityCrashView::shown();
    view->onClickButtonRebuild(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntilDelivered([view] { return view->getRebuildButton()->isEnabled(); }));
    EXPECT_EQ(HVRCityCrashView::shown(), view);

    // 120611 - 1 = 120610 = 100 * 1201 + 510, so the new city is at (510, 100).
    server.setReply("world.user.rcr", {{"point", "120611"}, {"cityDefValue", "900"}});
    view->onClickButtonRebuild(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Asks shown() instead of the view pointer, which may no longer be valid once the view has
    // closed.
    ASSERT_TRUE(pumpUntilDelivered([] { return HVRCityCrashView::shown() == nullptr; }));
    EXPECT_EQ(world()->getOwnCityPoint(), Vec2(510, 100));
    EXPECT_EQ(scene()->gotoPoint(), Vec2(510, 100));
    EXPECT_EQ(data()->cityDefValue, 900);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kWorldSceneId);
}
