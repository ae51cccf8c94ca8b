#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "scene/building/HVRBuildHero.h"
#include "support/LocalHour.h"
#include "support/ParticleFiles.h"

using namespace engine;

namespace {

class CityAmbienceTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        particlefiles::writeEffects(writableDir, {"OpticalFlares_4", "OpticalFlares_1", "OpticalFlares_3",
                                                  "OpticalFlares_5", "FountainOut_1", "FountainOut_2", "FountainOut_3",
                                                  "FountainOut_4", "FountainOut_5", "FountainOut_6", "Fireworks_4", "Fireworks_6",
                                                  "Fireworks_7", "Fireworks_8", "Fireworks_9", "Waterfall1_1",
                                                  "CityRiver1_2", "LionSpary1_2"});
        HVRParticleController::initParticle();
        putBuilding(400000, 0, 5, "main");
        data()->artStyle = 1;  // no weather unless a case asks for it
    }
};

TEST_F(CityAmbienceTest, DayAndNightFollowTheLocalHourOfTheGameClock) {
    struct Case {
        int hour, minute;
        bool day;
    };
    for (const Case& c : {Case{5, 59, false}, Case{6, 0, true}, Case{17, 59, true}, Case{18, 0, false}}) {
        setLocalTime(c.hour, c.minute);
        HVRBuildingScene* city = enterCity();
        EXPECT_EQ(HVRBuildingScene::localHour(), c.hour);
        EXPECT_EQ(city->isDay(), c.day) << c.hour << ":" << c.minute;
        city->removeFromParent();
    }
}

TEST_F(CityAmbienceTest, TheFirstPassAtSixInTheEveningPutsOutTheFlares) {
    setLocalTime(17, 59);
    HVRBuildingScene* city = enterCity();
    ASSERT_TRUE(city->isDay());
    city->showSunshine();
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 4u);
    EXPECT_TRUE(city->isSunScheduled());
    HVRClock::advanceDeviceTime(60);
    city->onEnterFrame(1);
    EXPECT_FALSE(city->isDay());
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(city->isSunScheduled());
    // By night no flares come.
    city->showSunshine();
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 0u);
    // Morning while the scene runs past 60 passes: the flares come at once.
    while (city->getPassCount() < 61) city->onEnterFrame(1);
    setLocalTime(6, 0);
    city->onEnterFrame(1);
    EXPECT_TRUE(city->isDay());
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 4u);
}

TEST_F(CityAmbienceTest, AShowerKeepsTheSunAwayUntilItsSplashesEnd) {
    setLocalTime(12);
    data()->artStyle = 2;
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city->getRainNode(), nullptr) << "the rainy look makes the rain node";
    city->showRain();
    EXPECT_TRUE(city->isShowerOn());
    city->showSunshine();
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 0u);
    step(1, 62);
    EXPECT_FALSE(city->isShowerOn());
    EXPECT_EQ(city->getRainNode()->getChildrenCount(), 0u);
    city->showSunshine();
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 4u);
}

TEST_F(CityAmbienceTest, WithThePlainLookAShowerHasNoRainNodeToEmpty) {
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(city->getRainNode(), nullptr);
    city->showRain();
    step(1, 62);
    EXPECT_FALSE(city->isShowerOn());
}

TEST_F(CityAmbienceTest, EachFountainSprayGoesAfterItsOwnThreeSeconds) {
    HVRBuildingScene* city = enterCity();
    Node* fountain = city->getLayoutMember("m_fountainNode");
    ASSERT_NE(fountain, nullptr);
    city->playFountain();
    step(0.75f, 2);
    city->playFountain();
    ASSERT_EQ(fountain->getChildrenCount(), 2u);
    for (Node* spray : fountain->getChildren()) {
        const size_t particles = spray->getChildrenCount();
        EXPECT_TRUE(particles == 2 || particles == 4 || particles == 6) << particles;
    }
    EXPECT_NE(fountain->getChildByTag(0), nullptr);
    EXPECT_NE(fountain->getChildByTag(1), nullptr);
    step(0.8f, 2);
    EXPECT_EQ(fountain->getChildrenCount(), 1u) << "the first spray went";
    EXPECT_EQ(fountain->getChildByTag(0), nullptr);
    step(0.8f, 2);
    EXPECT_EQ(fountain->getChildrenCount(), 0u);
}

TEST_F(CityAmbienceTest, TheFlameOfPositionFivePlaysOnceAndStaysDuringTheStartFight) {
    putBuilding(403000, 5, 1, "b5");
    HVRBuildingScene* city = enterCity();
    ASSERT_FALSE(city->getPositionNode(5)->getChildren().empty());
    city->showFireBuild(nullptr);
    EXPECT_TRUE(city->isFireShown());
    city->setIsInStartFight(true);
    city->showUnFireBuild(nullptr);
    EXPECT_TRUE(city->isFireShown()) << "no change during the start fight";
    city->setIsInStartFight(false);
    city->showUnFireBuild(nullptr);
    EXPECT_FALSE(city->isFireShown());
}

TEST_F(CityAmbienceTest, AltarHeroesComeOnePairPerSummon) {
    HVRBuildingScene* city = enterCity();
    Node* hero = Node::create();
    Node* halo = Node::create();
    hero->setVisible(false);
    halo->setVisible(false);
    city->addChild(hero);
    city->addChild(halo);
    city->setAltarHero(0, hero, halo);
    city->altarHeroCome(nullptr);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_TRUE(halo->isVisible());
    EXPECT_EQ(city->getAltarHeroCount(), 1);
    city->altarHeroCome(nullptr);  // no second hero: nothing happens
    EXPECT_EQ(city->getAltarHeroCount(), 1);
}

TEST_F(CityAmbienceTest, ThePandaWalksOnlyOnceTheTutorialIsDone) {
    loadLocalTables(nullptr, "<tables><Group id=\"walkers\">"
                             "<ItemSpec id=\"75001101\" position=\"0,0|10,0\" time=\"5\"/></Group></tables>");
    HVRBuildingScene* city = enterCity();
    HVRBuildHero* panda = city->getBuildHero(0);
    const bool guide = HVRGuideController::getInstance()->needGuide();
    EXPECT_EQ(panda != nullptr, !guide);
    if (panda) {
        EXPECT_EQ(panda->getKind(), 0);
        EXPECT_EQ(panda->getParent(), city->getMapLayer());
        EXPECT_EQ(panda->getLocalZOrder(), HVRBuildingScene::kHeroZ);
    }
}

TEST_F(CityAmbienceTest, TheFireworksOfOneColourChangeRunSevenTimes) {
    HVRBuildingScene* city = enterCity();
    Node* holder = Node::create();
    city->addChild(holder);
    city->setColorEffectNode(holder);
    std::vector<Vec2> points(7, Vec2(100, 100));
    city->setColorEffects(1, points);
    for (int i = 0; i < 9; ++i) city->showchangeColorEffects(0.3f);
    EXPECT_EQ(holder->getChildrenCount(), 7u * 4);
    EXPECT_EQ(city->getColorEffectIndex(), 8);
}

TEST_F(CityAmbienceTest, AColourChangeFiresSevenFireworksEveryThreeTenthsOfASecondThenStops) {
    HVRBuildingScene* city = enterCity();
    city->changeBuildingColors(0);
    Node* batch = city->getColorEffectNode();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), Director::getInstance()->getRunningScene());
    EXPECT_TRUE(city->isScheduled(HVRBuildingScene::kColorEffectsKey));
    const size_t before = batch->getChildrenCount();
    step(0.31f);
    EXPECT_EQ(batch->getChildrenCount(), before + 4) << "the first point's four fireworks";
    step(0.31f, 8);
    EXPECT_EQ(batch->getChildrenCount(), before + 7 * 4);
    EXPECT_FALSE(city->isScheduled(HVRBuildingScene::kColorEffectsKey));
    // A second change keeps the one batch and fires again.
    city->changeBuildingColors(0);
    EXPECT_EQ(city->getColorEffectNode(), batch);
    step(0.31f, 9);
    EXPECT_EQ(batch->getChildrenCount(), before + 14 * 4);
}

TEST_F(CityAmbienceTest, BirdsCrossTheSkyEveryThirtySeconds) {
    HVRBuildingScene* city = enterCity();
    city->onCrowOnFly();
    ASSERT_NE(city->getBirdNode(0), nullptr);
    EXPECT_EQ(city->getBirdNode(0)->getPosition(), Vec2(-60, 1100));
    EXPECT_EQ(city->getBirdNode(1)->getPosition(), Vec2(4439, 2041));
    EXPECT_EQ(city->getBirdNode(0)->getLocalZOrder(), HVRBuildingScene::kBirdZ);
    step(1, 26);
    EXPECT_EQ(city->getBirdNode(0)->getPosition(), Vec2(2070, -141));
}

TEST_F(CityAmbienceTest, WaterParticlesShareOneBatchPerBlendFunction) {
    for (int force : {1, 2, 3}) {
        data()->setPlayerForce(force);
        HVRBuildingScene* city = enterCity();
        const size_t batches = city->getWaterBatches().size();
        if (force == 3) EXPECT_EQ(batches, 0u);
        else EXPECT_EQ(batches, 1u) << "one blend function, one batch";
        city->removeFromParent();
    }
}

}  // namespace
