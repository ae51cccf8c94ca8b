#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "net/CityRoadFixture.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/building/HVRRescueHelicopter.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRRescueHelicopterState.h"
#include "view/dialog/rescue/HVRRescueDlg.h"
#include "view/dialog/rescue/HVRRescueRewardDlg.h"

using namespace engine;
using nlohmann::json;
using H = HVRRescueHelicopter;

namespace {

// The rescue helicopter of the own city played through the real Java client, TCP and the
// development server's scripted "get.airplane" reply (a flight from kNow lasting 1800 s); taps go
// in through the window and the director and the world clock are stepped.
class HelicopterRoadTest : public CityRoadFixture {
protected:
    HelicopterRoadTest() : CityRoadFixture(kTexts, "<tables/>") {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRClock::setDeviceTime(kNow);
        data()->setWorldTime(kNow, 0);
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 200, 120)),
                                                        H::kStandFrame);
        TextureCache::getInstance()->addImage(kTexture, Size(512, 512));
        const int key = HVRBuildingController::getBuildKey(400000, 0);
        HVRFunBuildInfo& main = data()->buildings[key];
        main.key = key;
        main.type = 400000;
        main.pos = 0;
        main.level = 12;
        main.state = FUN_BUILD_IDLE;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        HVRClock::useSystemClock();
        CityRoadFixture::TearDown();
    }

    // The own city as the scene container's city.
    HVRBuildingScene* showCity() {
        HVRBuildingScene* city = HVRBuildingScene::create(1);
        Node* sceneLevel = HVRSceneController::getInstance()->getLevelNode(0);
        if (!city || !sceneLevel) return nullptr;
        sceneLevel->addChild(city);
        pumpUntil([city] { return city->isBuildingsReady(); }, 60);
        return city;
    }
    // The "type" of each "get.airplane" the server received, oldest first.
    std::vector<int> rescueTypes() const {
        std::vector<int> types;
        for (const json& frame : framesOf("get.airplane")) types.push_back(frame["params"]["type"].get<int>());
        return types;
    }
    // Director seconds at 0.1 s a frame, the world clock moving on with them.
    void fly(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            HVRClock::advanceDeviceTime(1);
            step(0.1f, 10);
        }
    }
    void tapAt(Node* node) {
        const Size size = node->getContentSize();
        const Vec2 point = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        view()->touchBegan(0, point);
        view()->touchEnded(0, point);
        step(0.6f);
    }
    static HVRBaseDialog* currentDialog() { return HVRDialogController::getInstance()->getCurrentDialog(); }

    static constexpr const char* kTexture = "Imperial/helicopter-road.png";
    static constexpr const char* kTexts = "77004098=Helicopter\n77775034=Rescue under way\n";
};

TEST_F(HelicopterRoadTest, TheHelicopterFliesOutAndBackAndPaysItsRescue) {
    HVRBuildingScene* city = showCity();
    ASSERT_NE(city, nullptr);
    H* helicopter = city->showRescueHelicopter();
    ASSERT_NE(helicopter, nullptr);
    Sprite* sprite = helicopter->getHelicopterSpr();
    EXPECT_FALSE(helicopter->isHelicopterAway());
    EXPECT_EQ(helicopter->getState(), nullptr);
    step(0.6f);  // the entry's touch locks

    // A tap on the helicopter opens its ring; the rescue button asks for the rescue page.
    tapAt(sprite);
    HVRRescueHelicopterBtnMenu* ring = city->getRescueHelicopterBtnMenu();
    ASSERT_TRUE(ring->isVisible());
    ring->onBtn3Click(ring->getButton(3), Control::EventType::TOUCH_DOWN);
    ring->onBtn3Click(ring->getButton(3), Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<HVRRescueDlg*>(currentDialog()) != nullptr; }));
    EXPECT_EQ(rescueTypes(), std::vector<int>{1});

    // The page's rescue button: the server starts the flight and the helicopter takes off.
    HVRDialogController::getInstance()->removeAllDialog();
    city->helicopterCall(0);
    EXPECT_FALSE(helicopter->isHelicopterAway()) << "not before the server's answer";
    ASSERT_TRUE(pumpUntil([helicopter] { return helicopter->isHelicopterAway() && idle(); }));
    EXPECT_EQ(rescueTypes(), (std::vector<int>{1, 2}));
    HVRHelicopterController* flight = HVRHelicopterController::getInstance();
    EXPECT_EQ(flight->getStartTime(), kNow);
    EXPECT_EQ(flight->getCDTime(), 1800);
    EXPECT_TRUE(flight->isRescueReward());
    ASSERT_NE(helicopter->getState(), nullptr);

    // Out of the map while the bubble counts the half hour down.
    fly(7);
    EXPECT_NEAR(sprite->getPositionX(), H::kExitX, 0.5f);
    EXPECT_NEAR(sprite->getPositionY(), H::kExitY, 0.5f);
    EXPECT_NEAR(sprite->getScale(), 0, 0.01f);
    EXPECT_EQ(helicopter->getState()->getRemainingSeconds(), 1800 - 7);
    EXPECT_TRUE(helicopter->isHelicopterAway());

    // The flight time passes: back over the lift point and down onto the pad with the reward.
    HVRClock::advanceDeviceTime(1800);
    fly(10);
    EXPECT_FALSE(helicopter->isHelicopterAway());
    EXPECT_NEAR(sprite->getPositionX(), H::kPadX, 0.5f);
    EXPECT_NEAR(sprite->getPositionY(), H::kPadY, 0.5f);
    EXPECT_NEAR(sprite->getScale(), 1, 0.01f);
    ASSERT_NE(helicopter->getState(), nullptr);
    EXPECT_TRUE(helicopter->getState()->isHeliBubbleVisible());

    // A tap collects: the server pays the rescue, the rescued person walks about the pad.
    tapAt(sprite);
    ASSERT_TRUE(pumpUntil([helicopter] { return helicopter->getState() == nullptr && idle(); }));
    EXPECT_EQ(rescueTypes(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(helicopter->getNpc(), nullptr);
    bool rewardShown = false;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* reward = dynamic_cast<HVRRescueRewardDlg*>(child)) rewardShown = reward->isShown();
    EXPECT_TRUE(rewardShown);
    EXPECT_FALSE(ring->isVisible());
    city->removeFromParent();
}

}  // namespace
