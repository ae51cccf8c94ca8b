/*
 * Checks the city's surroundings: daylight and sun flares, rain, fountain and fire effects, birds,
 * walking heroes, fireworks and the batches that particles share. Each test enters a city,
 * triggers an effect by calling the scene's method, lets time pass with the fixture's step or
 * single calls of onEnterFrame, and then counts child nodes or reads their positions. Effects are
 * loaded from files that have to be written before they are created, and the clock, art style,
 * force and walker tables have to be set before the city is entered.
 */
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
        // The base set-up has to run first, because the effect files go into the fixture's
        // writable directory. They are written before initParticle, so the particle controller
        // starts with them in place.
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

// Tests the minute before and the minute of each change: day begins at 6:00 sharp and lasts
// through 17:59. A new city is entered for each time, so no result carries over from the case
// before.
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
    // Moves the clock from 17:59 to 18:00. The city does not notice by itself; the next
    // onEnterFrame compares the hour, and that single pass has to remove the flares and their
    // schedule.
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
    // Noon rules out the night as a reason for missing flares, so the shower alone keeps them
    // away.
    setLocalTime(12);
    data()->artStyle = 2;
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city->getRainNode(), nullptr) << "the rainy look makes the rain node";
    city->showRain();
    EXPECT_TRUE(city->isShowerOn());
    city->showSunshine();
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 0u);
    // 62 steps of one second outlast the shower and its splashes. The rain node has to be empty by
    // then, and the same showSunshine call that did nothing before now brings the flares.
    step(1, 62);
    EXPECT_FALSE(city->isShowerOn());
    EXPECT_EQ(city->getRainNode()->getChildrenCount(), 0u);
    city->showSunshine();
    EXPECT_EQ(city->getSunNode()->getChildrenCount(), 4u);
}

// The set-up's art style 1 creates no rain node, yet a shower can still be started. Its end has to
// switch the shower off without touching the null node.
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
    // Puts 1.5 s between the two sprays, so their ends can be told apart.
    step(0.75f, 2);
    city->playFountain();
    ASSERT_EQ(fountain->getChildrenCount(), 2u);
    for (Node* spray : fountain->getChildren()) {
        const size_t particles = spray->getChildrenCount();
        // The size of a spray varies between three values, so the test accepts each of them
        // instead of one fixed count.
        EXPECT_TRUE(particles == 2 || particles == 4 || particles == 6) << particles;
    }
    EXPECT_NE(fountain->getChildByTag(0), nullptr);
    EXPECT_NE(fountain->getChildByTag(1), nullptr);
    // The first spray is now 3.1 s old and gone, the second only 1.6 s. After another 1.6 s the
    // second reaches 3.2 s and goes too. A timer shared by both would remove them together.
    step(0.8f, 2);
    EXPECT_EQ(fountain->getChildrenCount(), 1u) << "the first spray went";
    EXPECT_EQ(fountain->getChildByTag(0), nullptr);
    step(0.8f, 2);
    EXPECT_EQ(fountain->getChildrenCount(), 0u);
}

TEST_F(CityAmbienceTest, TheFlameOfPositionFivePlaysOnceAndStaysDuringTheStartFight) {
    putBuilding(403000, 5, 1, "b5");
    HVRBuildingScene* city = enterCity();
    // The flame belongs to the building at position 5, so the test first makes sure that something
    // stands there.
    ASSERT_FALSE(city->getPositionNode(5)->getChildren().empty());
    city->showFireBuild(nullptr);
    EXPECT_TRUE(city->isFireShown());
    city->setIsInStartFight(true);
    // The request to put the fire out is ignored during the start fight, not stored: the flame
    // goes only when it is asked again afterwards.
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
    // Only pair 0 is registered, so the second summon finds no hero at the next index and must
    // leave the count at 1.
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
    // The expectation follows the controller's current state instead of forcing one, so the
    // panda's details can only be checked when there is a panda.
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
    // Seven points with four fireworks each make 28 children. Nine calls are two more than there
    // are points, and the extra ones must neither add fireworks nor read past the end of the list.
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
    // The count is taken as a baseline, so the checks below measure only what the timer adds.
    const size_t before = batch->getChildrenCount();
    // Slightly more than the 0.3 s interval, so each step fires the timer once. Of the nine steps
    // in this round seven add fireworks, and by the last one the schedule has removed itself.
    step(0.31f);
    EXPECT_EQ(batch->getChildrenCount(), before + 4) << "the first point's four fireworks";
    step(0.31f, 8);
    EXPECT_EQ(batch->getChildrenCount(), before + 7 * 4);
    EXPECT_FALSE(city->isScheduled(HVRBuildingScene::kColorEffectsKey));
    // A second change keeps the one batch and fires again.
    city->changeBuildingColors(0);
    EXPECT_EQ(city->getColorEffectNode(), batch);
    step(0.31f, 9);
    // Two rounds add 14 * 4 = 56 fireworks to the same batch, which shows that the second change
    // neither empties nor replaces it.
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
    // The position is compared exactly, which works only because the flight is over after 26 s and
    // the bird rests at the end of its path.
    EXPECT_EQ(city->getBirdNode(0)->getPosition(), Vec2(2070, -141));
}

TEST_F(CityAmbienceTest, WaterParticlesShareOneBatchPerBlendFunction) {
    for (int force : {1, 2, 3}) {
        // The water is built for the player's force while the city is entered, so the force is set
        // first and a new city is made for each one.
        data()->setPlayerForce(force);
        HVRBuildingScene* city = enterCity();
        const size_t batches = city->getWaterBatches().size();
        if (force == 3) EXPECT_EQ(batches, 0u);
        else EXPECT_EQ(batches, 1u) << "one blend function, one batch";
        city->removeFromParent();
    }
}

TEST_F(CityAmbienceTest, EachParticleFamilyGoesIntoOneBatchOnItsOwnHolder) {
    // These effects come on top of those from the set-up. Their number per family matters: five
    // ZCFire files give the five particles expected on m_zcFire, and Ripple_U with the six River
    // files gives the seven of makeWater.
    particlefiles::writeEffects(writableDir, {"ZCFire_1", "ZCFire_2", "ZCFire_3", "ZCFire_4", "ZCFire_5", "goldmine_1",
                                              "Fountain_1", "Fountain_2", "Fountain_3", "Fountain_4", "Fountain_5",
                                              "Fountain_6", "bonfire1", "bonfire2", "Ripple_U", "River_RU", "River_R",
                                              "River_RD", "River_D", "River_LD", "River_L", "Ripple"});
    HVRBuildingScene* city = enterCity();
    struct Case {
        void (HVRBuildingScene::*show)();
        const char* holder;
        size_t particles;
    };
    const Case cases[] = {
        {&HVRBuildingScene::showZcFire, "m_zcFire", 5},
        {&HVRBuildingScene::showParticleOnGoldMiner, "m_goldMinerEffectNode", 1},
        {&HVRBuildingScene::showParticleOnPenquan, "m_fountainNode", 6},
        {&HVRBuildingScene::showParticleOnUiFire, "m_uiFireNode", 2},
        {&HVRBuildingScene::showParticleOnMinerFire, "m_minerFireNode", 2},
        {&HVRBuildingScene::makeWater, "m_shaderWater", 7},
    };
    // Each method is called twice on purpose. The second call has to find the batch of the first,
    // so m_zcFire ends with one batch of 10 particles and not two batches of 5.
    for (const Case& c : cases) {
        Node* holder = city->getLayoutMember(c.holder);
        ASSERT_NE(holder, nullptr) << c.holder;
        (city->*c.show)();
        (city->*c.show)();
        const auto& batches = city->getParticleBatches(c.holder);
        ASSERT_EQ(batches.size(), 1u) << c.holder << ": one blend function, one batch, reused";
        EXPECT_EQ(batches[0]->getParent(), holder) << c.holder;
        EXPECT_EQ(batches[0]->getChildrenCount(), 2 * c.particles) << c.holder;
    }
    // The waves: one "Ripple" every 2 s into the water's batch.
    city->unschedule(HVRBuildingScene::kWaveKey);
    city->makeWater();
    const size_t before = city->getParticleBatches("m_shaderWater")[0]->getChildrenCount();
    step(1.01f, 4);
    EXPECT_EQ(city->getParticleBatches("m_shaderWater")[0]->getChildrenCount(), before + 2);
    // The other batching operations keep to their holders too; none without a particle.
    for (auto add : {&HVRBuildingScene::addWuParticleToBatch, &HVRBuildingScene::addCloudParticleToBatch,
                     &HVRBuildingScene::addHeroParticleToBatch}) {
        EXPECT_EQ((city->*add)(nullptr), nullptr);
        // The batch may be null here, and the count is checked only if there is one. An unknown
        // holder name, as in the last check, has to give null.
        if (ParticleBatchNode* batch = (city->*add)(HVRParticleController::createParticle("Ripple"))) {
            EXPECT_EQ(batch->getChildrenCount(), 1u);
        }
    }
    EXPECT_EQ(city->addParticleToBatch(HVRParticleController::createParticle("Ripple"), "noSuchNode"), nullptr);
}

TEST_F(CityAmbienceTest, TheSceneryNoFlowStartsMovesAndCleansUp) {
    particlefiles::writeEffects(writableDir, {"WarFire_1", "WarFire_2", "WarFire_3", "CombustionUI_1", "CombustionUI_2",
                                              "CombustionUI_3"});
    HVRBuildingScene* city = enterCity();
    // The dragon crosses the map in 35 s.
    city->onDragonFly();
    Node* dragon = city->getDragonNode();
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getParent(), city->getMapLayer());
    EXPECT_EQ(dragon->getPosition(), Vec2(0, 3200));
    // One second more than the flight takes, so the dragon stands exactly at its end point.
    step(1, 36);
    EXPECT_EQ(dragon->getPosition(), Vec2(4120, -200));
    // The lightning: one sprite, tag 1990, fading out in 1 s, back every 15 s; the shower's end
    // removes it.
    city->showflashEffect();
    city->showflashEffect();
    Node* flash = city->getChildByTag(HVRBuildingScene::kFlashTag1990);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getScale(), 5.0f);
    const Size window = Director::getInstance()->getWinSize();
    EXPECT_EQ(flash->getPosition(), Vec2(window.width / 2 - 50, window.height / 2));
    // Time since the flash: 1.5 s here, after the one-second fade; 14 s after the next 50 steps;
    // 15.25 s after the last five, when the second flash has begun but not yet faded.
    step(0.25f, 6);
    EXPECT_EQ(flash->getOpacity(), 0);
    step(0.25f, 50);
    EXPECT_EQ(flash->getOpacity(), 0) << "dark until 15 s";
    step(0.25f, 5);
    EXPECT_GT(flash->getOpacity(), 0) << "the next flash after 15 s";
    city->removeflashEffect();
    EXPECT_EQ(city->getChildByTag(HVRBuildingScene::kFlashTag1990), nullptr);
    // The watch tower's glow turns in place.
    city->playWatchGlow();
    Node* glow = city->getMapLayer()->getChildByTag(HVRBuildingScene::kWatchGlowTag);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getPosition(), Vec2(1462, 1745));
    const float turned = glow->getRotation();
    step(0.5f);
    EXPECT_NE(glow->getRotation(), turned);
    // The night lights go all at once.
    Node* lights = city->getNightLightNode();
    ASSERT_NE(lights, nullptr);
    // Adds a light by hand, so there is something to remove even if addNightLight adds none.
    lights->addChild(Node::create());
    city->addNightLight();
    city->removeAllNightLight();
    EXPECT_EQ(lights->getChildrenCount(), 0u);
    // The defence-fail scene: five scorch spots, each with its fire and smoke.
    Node* fail = city->getLayoutMember("m_failEffectNode");
    ASSERT_NE(fail, nullptr);
    // Empties the holder first, so the totals count only what addDefenseFailEffect adds.
    fail->removeAllChildren();
    city->addDefenseFailEffect();
    size_t scorches = 0;
    // Fire and smoke are particle systems and the scorch spots are not, so the cast tells them
    // apart. Five spots with two systems each make the 15 children.
    for (Node* child : fail->getChildren())
        if (!dynamic_cast<ParticleSystem*>(child)) {
            ++scorches;
            EXPECT_GE(child->getOpacity(), 120);
        }
    EXPECT_EQ(scorches, 5u);
    EXPECT_EQ(fail->getChildrenCount(), 15u);
}

TEST_F(CityAmbienceTest, TheAltarsWalkingHeroIsKindOne) {
    loadLocalTables(nullptr, "<tables><Group id=\"walkers\">"
                             "<ItemSpec id=\"75001103\" position=\"0,0|10,0\" time=\"5\"/>"
                             "<ItemSpec id=\"75001104\" position=\"0,0|10,0\" time=\"5\"/></Group></tables>");
    HVRBuildingScene* city = enterCity();
    city->showAltarMoveHero();
    city->showAltarMoveHero();
    HVRBuildHero* hero = city->getBuildHero(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getKind(), 1);
    EXPECT_EQ(hero->getParent(), city->getMapLayer());
    EXPECT_EQ(hero->getLocalZOrder(), HVRBuildingScene::kHeroZ);
    size_t heroes = 0;
    // Counts only walkers of kind 1, because the map layer can hold other heroes, such as the
    // panda of kind 0, among its children.
    for (Node* child : city->getMapLayer()->getChildren()) {
        auto* walker = dynamic_cast<HVRBuildHero*>(child);
        if (walker && walker->getKind() == 1) ++heroes;
    }
    EXPECT_EQ(heroes, 1u) << "a second call replaces the first hero";
}

}  // namespace
