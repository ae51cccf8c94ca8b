#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Ext/HVRCityNotifications.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRViewport.h"
#include "controller/HVRWorldSeam.h"
#include "scene/world/HVRWorldScene.h"
#include "support/PostLog.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr int kCity = HVRSceneController::kCitySceneId;
constexpr int kWorld = HVRSceneController::kWorldSceneId;

// The own city entered from the loading scene through the scene controller, as the game enters it,
// under the main screen; one zombie road paying gold.
class SeamLifetimeTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        writeOneRoadZombies();
        data()->playerInfo.setClickZombieRw(nullptr);
        putBuilding(400000, 0, 5, "main");
    }
    void TearDown() override {
        HVRZombieManager::setRandomSource(nullptr);
        CitySceneTest::TearDown();
    }

    static HVRSceneController* scenes() { return HVRSceneController::getInstance(); }
    // The scene standing on the scene level, or null.
    static Node* shownScene() {
        Node* level = scenes()->getLevelNode(0);
        return level && !level->getChildren().empty() ? level->getChildren().front() : nullptr;
    }
    HVRBuildingScene* enterCity() {
        scenes()->gotoLoading(true);
        scenes()->addGUI();
        step();
        scenes()->gotoScene(kCity, false, true, -1);
        HVRBuildingScene* city = scenes()->getBuildingScene();
        EXPECT_EQ(scenes()->getCurrentSceneId(), kCity);
        EXPECT_NE(city, nullptr);
        if (city) pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }
    // Each seam holds the scene shown when it is of its kind, else nothing.
    static void expectSeamsHoldTheShownScene() {
        Node* shown = shownScene();
        HVRCitySeam* city = dynamic_cast<HVRBuildingScene*>(shown);
        HVRWorldSeam* world = dynamic_cast<HVRWorldScene*>(shown);
        EXPECT_EQ(HVRCitySeam::current(), city);
        EXPECT_EQ(HVRWorldSeam::current(), world);
    }
    static int sentCount(const std::string& name) {
        const std::vector<std::string> names = sentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(SeamLifetimeTest, TheCityAndWorldSeamsHoldTheSceneShownAtEveryFrame) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(HVRCitySeam::current(), city);
    EXPECT_EQ(HVRWorldSeam::current(), nullptr);

    // To the world through the clouds and back, frame by frame.
    for (int id : {kWorld, kCity}) {
        SCOPED_TRACE(id);
        scenes()->gotoScene(id, false, true, -1);
        for (int frame = 0; frame < 12; ++frame) {
            step(0.1f);
            expectSeamsHoldTheShownScene();
        }
        ASSERT_EQ(scenes()->getCurrentSceneId(), id);
    }
    EXPECT_NE(HVRCitySeam::current(), nullptr);
    EXPECT_EQ(HVRCitySeam::current(), static_cast<HVRCitySeam*>(scenes()->getBuildingScene()));
    EXPECT_EQ(HVRWorldSeam::current(), nullptr);

    scenes()->gotoScene(kWorld, false, true, -1);
    step(0.1f, 12);
    ASSERT_NE(HVRWorldSeam::current(), nullptr);
    EXPECT_EQ(HVRWorldSeam::current(), dynamic_cast<HVRWorldSeam*>(shownScene()));
    EXPECT_EQ(HVRCitySeam::current(), nullptr);
}

// Under the address sanitizer a registration that outlives its scene or screen shows as a use
// after free: the replies below used to reach them and must now reach nothing.
TEST_F(SeamLifetimeTest, RepliesAfterTheCityAndTheMainScreenWentReachNothing) {
    const struct {
        const char* how;
        std::function<void()> leave;
    } leaves[] = {
        {"for the world", [this] {
             scenes()->gotoScene(kWorld, false, true, -1);
             step(0.1f, 12);
         }},
        // The scene id still says city: only the registrations tell that it is gone.
        {"its level emptied while it is the scene", [] { scenes()->clearLayerByLevelAndSceneId(0, kCity); }},
    };
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    PostLog plotFinished({"NewPlotFinish"});
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.how);
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);

        // While they are shown the replies reach them.
        HVRSafeObject<HVRZombieManager> zombies = city->addZombieManager();
        ASSERT_NE(zombies.get(), nullptr);
        HVRSafeObject<Node> zombie = tapFirstZombie(zombies.get());
        ASSERT_NE(zombie.get(), nullptr);
        EXPECT_EQ(city->itemFlyOuts().size(), 1u);
        const int plotsBefore = plotFinished.count();
        zombies->doGuide(false);
        EXPECT_EQ(plotFinished.count(), plotsBefore + 1);
        buildings->initHVRAnimalData(cityDict({{"bigMonster", "0"}, {"smallMonster", "0"}}));
        buildings->addHVRAnimalData(cityDict({{"bigMonster", "1"}, {"smallMonster", "0"}}));
        EXPECT_EQ(city->animalsPlaced().size(), 1u);

        leave.leave();
        HVRGameUI::purgeData();
        EXPECT_EQ(HVRCitySeam::current(), nullptr);
        EXPECT_EQ(HVRMainScreenSeam::current(), nullptr);

        // A touch lifted on a camera.
        Node* target = Node::create();
        target->setContentSize(Size(2000, 1500));
        scene()->addChild(target);
        HVRViewport* camera = HVRViewport::create();
        camera->setViewPortTarget(target);
        camera->setWorldBound(Rect(0, 0, 2000, 1500));
        camera->setSceneSize(2000, 1500);
        scene()->addChild(camera);
        view()->touchBegan(0, {300, 400});
        view()->touchEnded(0, {300, 400});
        step();
        camera->removeFromParent();
        target->removeFromParent();

        // A zombie's reward is still claimed, and the hint's end still goes.
        const int claims = sentCount("zombie.event");
        zombies->RandmReward(zombie.get());
        EXPECT_EQ(sentCount("zombie.event"), claims + 1);
        zombies->doGuide(false);
        EXPECT_EQ(plotFinished.count(), plotsBefore + 1);

        // The animal refresh's reply is still counted.
        buildings->addHVRAnimalData(cityDict({{"bigMonster", "2"}, {"smallMonster", "1"}}));
        EXPECT_EQ(buildings->getBigAnimalCount(), 2);
        EXPECT_EQ(buildings->getSmallAnimalCount(), 1);

        // A building's collection and the city's notifications.
        const int collects = sentCount("build.collect");
        ASSERT_TRUE(buildings->startGetFunBuildProduct(HVRBuildingController::kMainBuildingKey));
        EXPECT_EQ(sentCount("build.collect"), collects + 1);
        for (const char* name : {notice::kFunBuildOpen, notice::kTroopsChange, notice::kQuestStateUpdate,
                                 notice::kGuideEnd, notice::kLeaderStateChanged})
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(name);
        step(0.1f, 3);
    }
}

}  // namespace
