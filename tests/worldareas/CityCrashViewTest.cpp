/*
 * Checks the view that covers the running scene after the player's city has crashed, up to the
 * rebuild or a refusal of it. Pushes go straight into PushBase::handleResponse, and the tests hand
 * the rebuild reply to onRebuildCallback themselves, so a request sent by the button stays
 * waiting. The outcome is read from the view, the world controller, the player's data and a stored
 * setting. A crash push has to come first, since it is what opens the view.
 */
#include <gtest/gtest.h>

#include <string>

#include "command/NetResult.h"
#include "command/PushBase.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/world/HVRCityCrashView.h"
#include "world/WorldFixture.h"

using namespace engine;

namespace {

constexpr int kNewCity = 510 + 100 * 1201 + 1;  // (510, 100)

// Counts the views on the running scene itself, because shown() returns a single one and would not
// reveal a second.
size_t crashViews() {
    size_t views = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        views += dynamic_cast<HVRCityCrashView*>(child) != nullptr;
    return views;
}

}  // namespace

// The crash view over the running scene, the player "Tester" (uid "u-1") outside the world.
class CityCrashViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        data()->initFinished = true;
        data()->playerInfo.uid = "u-1";
        data()->playerInfo.name = "Tester";
        loadLocalTables("108877=City rebuilt at {0}\n10000031=X:{0} Y:{1}\nE200=Not now\n108680=Rebuild\n", nullptr);
        // UserDefault can outlive a test, and the rebuild from the city sets this to true; without
        // the reset a later test could start with that value.
        UserDefault::getInstance()->setBoolForKey("u-1isFirstPop", false);
    }
    static HVRCityCrashView* view() { return HVRCityCrashView::shown(); }
    static NetResult* success(const nlohmann::json& params) { return NetResult::createWithSuccess(makeReply(params)); }
    static void crashPush() {
        PushBase::handleResponse(makeReply({{"cmd", "push.world.user.crash"}, {"params", nlohmann::json::object()}}));
    }
};

TEST_F(CityCrashViewTest, CrashPushesShowOneViewAndTakeTheCitysPlace) {
    world()->setOwnCityPoint(Vec2(300, 300));
    crashPush();
    crashPush();
    EXPECT_EQ(crashViews(), 1u);
    EXPECT_EQ(world()->getOwnCityPoint(), Vec2(-1, -1));
    ASSERT_NE(view(), nullptr);
    ASSERT_NE(view()->getRebuildButton(), nullptr);
    EXPECT_EQ(view()->getRebuildButton()->getTitleForState(Control::State::NORMAL), "Rebuild");
    EXPECT_TRUE(view()->onTouchBegan(nullptr, nullptr));  // every touch is the view's
}

TEST_F(CityCrashViewTest, RebuildFromTheCityGoesToTheWorldAtTheNewCity) {
    crashPush();
    HVRCityCrashView* shown = view();
    ASSERT_NE(shown, nullptr);
    shown->onRebuildCallback(success({{"point", kNewCity}, {"cityDefValue", 900}, {"lastCityDefTime", "1700000000000"}}));
    EXPECT_EQ(crashViews(), 0u);
    EXPECT_EQ(world()->getOwnCityPoint(), Vec2(510, 100));
    EXPECT_EQ(data()->cityDefValue, 900);
    EXPECT_DOUBLE_EQ(data()->lastCityDefTime, 1700000000000.0);
    EXPECT_EQ(data()->gridType, 2);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("u-1isFirstPop", false));
    EXPECT_TRUE(world()->resetFirstPop);
    EXPECT_EQ(world()->freshCityTile, kNewCity);
    // The place is filled in twice: text 10000031 turns the point into X:510 Y:100, and that goes
    // into {0} of text 108877.
    EXPECT_EQ(shownHintText(), "City rebuilt at X:510 Y:100");
    // The change to the world scene needs time steps; before them there may be no instance to ask.
    step(0.1f, 40);
    ASSERT_NE(HVRWorldScene::instance(), nullptr);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kWorldSceneId);
    EXPECT_EQ(HVRWorldScene::instance()->gotoPoint(), Vec2(510, 100));
}

TEST_F(CityCrashViewTest, RebuildInTheWorldOnlyRecentres) {
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    step(0.1f, 12);
    ASSERT_NE(HVRWorldScene::instance(), nullptr);
    crashPush();
    ASSERT_NE(view(), nullptr);
    // The point alone is enough for a successful rebuild. With the world already shown, the
    // first-pop marks that a rebuild from the city sets stay untouched.
    view()->onRebuildCallback(success({{"point", kNewCity}}));
    EXPECT_EQ(HVRWorldScene::instance()->gotoPoint(), Vec2(510, 100));
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("u-1isFirstPop", false));
    EXPECT_FALSE(world()->resetFirstPop);
    EXPECT_EQ(crashViews(), 0u);
}

TEST_F(CityCrashViewTest, RefusalsKeepTheViewWithItsButtonBack) {
    struct Case {
        const char* name;
        NetResult* result;
        const char* notice;
    };
    // A server error shows the text of its code, here E200. Without a usable point the view falls
    // back to its network message, even after a success; 1442402 is one past the last tile, 1201 *
    // 1201.
    const Case cases[] = {
        {"server error", NetResult::createWithFail(makeReply({{"errorCode", "E200"}})), "Not now"},
        {"time-out", NetResult::create(NetResult::kTimeout, nullptr), HVRCityCrashView::kNetworkError},
        {"no result", nullptr, HVRCityCrashView::kNetworkError},
        {"no point", success({{"cityDefValue", 5}}), HVRCityCrashView::kNetworkError},
        {"point off the map", success({{"point", "1442402"}}), HVRCityCrashView::kNetworkError},
        {"point not a number", success({{"point", "12x"}}), HVRCityCrashView::kNetworkError},
    };
    crashPush();
    HVRCityCrashView* shown = view();
    ASSERT_NE(shown, nullptr);
    for (const Case& c : cases) {
        // The click disables the button and sends a request; the callback below must enable the
        // button again, while the request stays waiting.
        shown->onClickButtonRebuild(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(shown->getRebuildButton()->isEnabled()) << c.name;
        shown->onRebuildCallback(c.result);
        EXPECT_TRUE(shown->getRebuildButton()->isEnabled()) << c.name;
        EXPECT_EQ(view(), shown) << c.name;
        EXPECT_EQ(shownMessage(), c.notice) << c.name;
        EXPECT_EQ(world()->getOwnCityPoint(), Vec2(-1, -1)) << c.name;
        dialogs()->removeAllDialog();
    }
    // Six clicks, one for each case, have each sent a request, so a refused view can ask again.
    EXPECT_EQ(waitingNames(), std::vector<std::string>(6, "world.user.rcr"));
}
