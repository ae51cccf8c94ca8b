/*
 * Runs the moving scenery of the city: daylight, rain, water, fire, flying nodes, altar heroes and
 * fireworks. On entry checkDayTime settles m_isDay and then starts the weather and the water. Rain
 * holds back the sunshine through m_sunshineBlocked until clearDrop lifts it a minute later. Timed
 * steps run under scheduler keys, so another method can stop or restart them. The river, fountain
 * and fire particles go through addParticleToBatch, which keeps one list of batches for each
 * layout node. Where a layout node is absent, the effect that needs it is skipped.
 */
#include <chrono>
#include <cmath>
#include <ctime>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuildHero.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/city/HVRChangeCastleColorDlg.h"

using namespace engine;

namespace {

// Scheduler keys. A timer is found again only by the same key: showSunshine starts the sun timer,
// checkDayTime stops it and isSunScheduled asks about it.
constexpr const char* kSunAngleKey = "HVRBuildingScene::setSunAngle";
constexpr const char* kClearDropKey = "HVRBuildingScene::clearDrop";
constexpr const char* kClearWuKey = "HVRBuildingScene::clearWu";
// Values of artStyle as startWeather reads them: 1 has no weather, 2 may have rain, and any other
// value gets snow.
constexpr int kRainyLook = 2;
constexpr int kPlainLook = 1;
// The position whose first child showFireBuild and showUnFireBuild animate.
constexpr int kFireBuildPosition = 5;

struct WaterSpot {
    const char* particle;
    float x, y;
};

// Gives the water particles of a force. The lists are static, so the returned reference stays
// valid; a force other than 1 or 2 gets the empty list and showWaterEffect then draws nothing. A
// particle name may stand in a list more than once, at different places.
const std::vector<WaterSpot>& waterFor(int force) {
    static const std::vector<WaterSpot> force1 = {
        {"Waterfall1_1", 140, 1780}, {"Waterfall2_1", 195, 665},  {"Waterfall3_1", 15, 615},
        {"Waterfall4_1", 143, 1212}, {"Waterfall5_1", 135, 825},  {"Waterfall6_1", 135, 825},
        {"Waterfall7_1", 28, 758},   {"Waterfall8_1", 3, 405},    {"Waterfall9_1", 0, 625},
        {"Waterfall3_1", 0, 285},    {"Waterfall5_1", 0, 180},    {"Waterfall6_1", 0, 180},
        {"Waterfall9_1", 190, 780},  {"CityRiver1_1", -1478, -1250}, {"CityRiver2_1", -1555, -1200}};
    static const std::vector<WaterSpot> force2 = {
        {"LionSpary1_2", -122, 346}, {"LionSpary2_2", -133, 320}, {"LionSpary3_2", -133, 320},
        {"LionSpary4_2", 304, 126},  {"LionSpary5_2", 303, 100},  {"LionSpary6_2", 303, 100},
        {"CityRiver1_2", 605, 11},   {"Waterfall1_2", 870, -530}, {"Waterfall2_2", 870, -530}};
    static const std::vector<WaterSpot> none;
    return force == 1 ? force1 : force == 2 ? force2 : none;
}

bool inNewGuide() { return HVRGuideController::getInstance()->isInNewGuide(); }

}  // namespace

int HVRBuildingScene::localHour() { return HVRCommonUtils::localHour(); }

// Updates the day flag and, on a change, the sun. Only a call with entry set goes on to start the
// weather and the water; the other calls just follow the clock.
void HVRBuildingScene::checkDayTime(bool entry) {
    noteLater("checkDayTime");
    rememberToday();
    // On entry the flag starts as day. Entering by day is then no change and does not start the
    // sunshine here, while entering by night runs the branch that clears the sun node and its
    // timer.
    if (entry) m_isDay = true;
    const int hour = localHour();
    // Hour 6 is the first of the day and hour 17 the last; 18 already counts as night.
    if (hour >= 6 && hour < 18) {
        if (m_passCount > 60 && !m_isDay) {
            // The flag must be set before the call, because showSunshine returns at once while
            // m_isDay is false.
            m_isDay = true;
            showSunshine();
        }
        m_isDay = true;
    } else {
        if (m_isDay && m_sunNode) {
            m_sunNode->removeAllChildren();
            unschedule(kSunAngleKey);
        }
        m_isDay = false;
    }
    if (entry) {
        startWeather();
        if (getLayoutMember("m_effectWater")) showWaterEffect();
    }
}

// Notes the day of the month in both activity controllers and raises their dayChanged when it
// differs from the last one. A stored 0 means no day was noted yet, so the first call raises
// nothing; a stored 14 on the 15th sets the flag and stores 15. The flag is not cleared here. If
// the time cannot be converted, both controllers keep their values.
void HVRBuildingScene::rememberToday() {
    const std::time_t now = static_cast<std::time_t>(HVRGlobalData::shared()->getTimeStamp());
    std::tm local{};
    if (!localtime_r(&now, &local)) return;
    const int today = local.tm_mday;
    auto remember = [today](int& day, bool& changed) {
        if (day != 0 && day != today) changed = true;
        day = today;
    };
    ChristmasActController* christmas = ChristmasActController::getInstance();
    remember(christmas->dayOfMonth, christmas->dayChanged);
    PortActController* port = PortActController::getInstance();
    remember(port->dayOfMonth, port->dayChanged);
}

// The counter goes up on each call, even when the checks below find nothing to remove.
void HVRBuildingScene::hideParticle() {
    ++m_particleHides;
    if (HVRBuildingController::getInstance()->getBuildNumByType(424000, true) < 1 || !m_namePlateLayer) return;
    if (Node* particle = m_namePlateLayer->getChildByTag(10000)) particle->removeFromParent();
}

void HVRBuildingScene::showChangeColorPanel() {
    setUnMoveScence(false);
    // The camera move starts before the dialog is made, so it happens even if create returns null.
    onMoveToBuildAndOpen(HVRBuildingController::kMainBuildingKey, 5, 0.25f, true);
    HVRChangeCastleColorDlg* dialog = HVRChangeCastleColorDlg::create(0);
    if (!dialog) return;
    dialog->setGuideShow(inNewGuide());
    HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

// Moves the camera for a quarter of a second and starts the colour change 0.75 seconds after the
// call, half a second after the move ends. Unscheduling first lets a repeated call start the wait
// anew.
void HVRBuildingScene::showChangeColorResult() {
    if (Node* lord = getLayoutMember("m_lingzhuNode"))
        onMoveToPos(lord->getPositionX(), lord->getPositionY(), 2, 0.25f, 0.46f, false, false);
    unschedule(kChangeColorsKey);
    scheduleOnce([this](float dt) { changeBuildingColors(dt); }, 0.75f, kChangeColorsKey);
}

bool HVRBuildingScene::isSunScheduled() const { return isScheduled(kSunAngleKey); }

// Shows the flares only by day, with no rain blocking them and with a sun node present. The old
// flares are removed first, so repeated calls do not pile them up. The timer then turns the node
// 24 times a second as the camera moves.
void HVRBuildingScene::showSunshine() {
    ++m_ambienceCalls.sunshines;
    if (!m_isDay || m_sunshineBlocked || !m_sunNode) return;
    m_sunNode->removeAllChildren();
    for (const char* name : {"OpticalFlares_4", "OpticalFlares_1", "OpticalFlares_3", "OpticalFlares_5"})
        HVRParticleController::addParticleTo(m_sunNode.get(), name);
    schedule([this](float dt) { setSunAngle(dt); }, 1.0f / 24, kSunAngleKey);
}

// Turns the flares according to where the map point (3570, 2040) lies on the screen. The three
// angles are measured from the vertical: a is the current one, b and c are the ends of the scale.
// a equal to c gives 30 degrees, a equal to b gives 70, and halfway gives 50. In a 640 by 1136
// window b is about 70.7 and c about 8.9, so a sun at (640, 1000), with a about 17.7, gives
// roughly 35.7. The result is not clamped.
void HVRBuildingScene::setSunAngle(float) {
    if (!m_isDay || !m_sunNode || !m_mapLayer) return;
    const Size window = Director::getInstance()->getWinSize();
    const Vec2 sun = onGetSceenPt(3570, 2040);
    constexpr float kDegrees = 180.0f / 3.14159265f;
    const float a = std::atan2(sun.x - window.width / 2, sun.y) * kDegrees;
    const float b = std::atan2(3570 - window.width / 2, window.height) * kDegrees;
    const float c = std::atan2(window.width / 2, 2040.0f) * kDegrees;
    // Equal ends would make the division below divide by zero.
    if (b == c) return;
    m_sunNode->setRotation((a - c) / (b - c) * 40 + 30);
}

// Chooses the weather from the art style. It does nothing once a rain particle exists, so a later
// entry does not draw lots again.
void HVRBuildingScene::startWeather() {
    if (m_rainParticle) return;
    const int look = HVRGlobalData::shared()->artStyle;
    if (look == kPlainLook) return;
    if (look != kRainyLook) {
        showSnow();
        return;
    }
    // The node for the drops is made once, in the middle of the window, even if the draw below
    // brings no rain; showRain adds drops only if it exists.
    if (!m_rainNode) {
        const Size window = Director::getInstance()->getWinSize();
        m_rainNode = Node::create();
        m_rainNode->setPosition(Vec2(window.width / 2, window.height / 2));
        addChild(m_rainNode.get());
    }
    // A draw of 0, 1 or 2 from the range 0 to 9 brings rain, but not during the new guide.
    if (HVRMathUtils::getRandomInt(0, 9) <= 2 && !inNewGuide()) showRain();
}

// Blocks new sunshine, makes the rain particle if there is none yet, and adds three kinds of
// drops. The block stops later showSunshine calls; flares already shown are not touched here.
// clearDrop ends this state after 60 seconds.
void HVRBuildingScene::showRain() {
    ++m_ambienceCalls.rains;
    m_sunshineBlocked = true;
    const Size window = Director::getInstance()->getWinSize();
    if (!m_rainParticle) {
        if (ParticleSystemQuad* rain = HVRParticleController::createFightingParticle(
                "rain", 60, Vec2(window.width / 2 - 50, window.height + 10), false)) {
            m_rainParticle = rain;
            addChild(rain);
        }
    }
    if (m_rainNode)
        for (int i = 1; i <= 3; ++i)
            HVRParticleController::addParticleTo(m_rainNode.get(), "Drop_" + std::to_string(i));
    scheduleOnce([this](float dt) { clearDrop(dt); }, 60, kClearDropKey);
}

// Ends the rain in two steps: the drops and the flash go now, and clearWu follows 11 seconds
// later, 71 seconds after showRain. Sunshine is allowed again but not started here.
void HVRBuildingScene::clearDrop(float) {
    scheduleOnce([this](float dt) { clearWu(dt); }, 11, kClearWuKey);
    removeflashEffect();
    m_sunshineBlocked = false;
    if (m_rainNode) m_rainNode->removeAllChildren();
}

void HVRBuildingScene::removeflashEffect() {
    // The tag belongs to the sprite that showflashEffect adds; it leaves the scene before the
    // resource call.
    removeChildByTag(kFlashTag1990, true);
    HVRLoadSprite::doResourceByCommonIndex(508, false);
}

// Sends two nodes across the map, one in 25 seconds and one in 35, at about 99 and 79 units a
// second. The nodes are made once and reused; stopping their actions and resetting the position
// makes a call in mid-flight start over instead of running two moves at once.
void HVRBuildingScene::onCrowOnFly() {
    ++m_ambienceCalls.crowFlights;
    if (!m_mapLayer) return;
    struct Flight {
        Vec2 from, to;
        float seconds;
    };
    const Flight flights[] = {{{-60, 1100}, {2070, -141}, 25}, {{4439, 2041}, {1915, 3200}, 35}};
    for (int i = 0; i < 2; ++i) {
        if (!m_birdNodes[i]) {
            m_birdNodes[i] = Node::create();
            m_mapLayer->addChild(m_birdNodes[i].get(), kBirdZ);
        }
        Node* bird = m_birdNodes[i].get();
        bird->stopAllActions();
        bird->setPosition(flights[i].from);
        bird->runAction(MoveTo::create(flights[i].seconds, flights[i].to));
    }
}

// Fills the water node with the particles of the player's force. A particle that cannot be made is
// left out and the rest still appear.
void HVRBuildingScene::showWaterEffect() {
    m_waterBatches.clear();
    Node* water = getLayoutMember("m_effectWater");
    if (!water) return;
    for (const WaterSpot& spot : waterFor(HVRGlobalData::shared()->playerForce())) {
        SelfParticle* particle = HVRParticleController::createParticle(spot.particle);
        if (!particle) continue;
        particle->setPosition(Vec2(spot.x, spot.y));
        addEffectWaterParticleToBatch(particle);
    }
}

// Water has its own list, apart from m_ambientBatches, so showWaterEffect can clear it without
// touching the batches of the other effects.
void HVRBuildingScene::addEffectWaterParticleToBatch(ParticleSystem* particle) {
    HVRParticleController::addToBlendBatch(m_waterBatches, getLayoutMember("m_effectWater"), particle);
}

// Starts one burst of the fountain and removes it after three seconds. Its particles share one
// spray node, so a single removal by tag takes them all.
void HVRBuildingScene::playFountain() {
    Node* fountain = getLayoutMember("m_fountainNode");
    if (!fountain) return;
    // The number of children before the spray is added serves as its tag and as the end of its
    // timer key. With two children present, the spray gets tag 2 and its own timer ending in 2.
    const int tag = static_cast<int>(fountain->getChildrenCount());
    Node* spray = Node::create();
    fountain->addChild(spray, 0, tag);
    static const Vec2 places[] = {{53, 91}, {158, 92}, {92, 215}, {119, 215}, {106, 207}, {106, 207}};
    // Any spray: the microseconds of the system clock.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The last digit picks the jets: 0 to 5 play jets 1 to 4, 6 to 8 play jets 5 and 6, and 9
    // plays all six. Jets count from 1, so jet 5 takes places[4].
    const int r = static_cast<int>(micros.count() % 10);
    int first = 1, last = 4;
    if (r >= 6 && r <= 8) first = 5, last = 6;
    if (r == 9) first = 1, last = 6;
    for (int i = first; i <= last; ++i)
        HVRParticleController::addParticleTo(spray, "FountainOut_" + std::to_string(i), places[i - 1]);
    scheduleOnce([this, tag](float) { removeFountain(tag); }, 3, "HVRBuildingScene::removeFountain" + std::to_string(tag));
}

void HVRBuildingScene::removeFountain(int tag) {
    if (Node* fountain = getLayoutMember("m_fountainNode")) fountain->removeChildByTag(tag, true);
}

namespace {

// The emptiness check must come before front(), which is undefined on an empty list. A first child
// of another type gives null, which playTimeline accepts.
HVRBuilding* fireBuilding(HVRBuildingScene* scene) {
    Node* position = scene->getPositionNode(kFireBuildPosition);
    if (!position || position->getChildren().empty()) return nullptr;
    return dynamic_cast<HVRBuilding*>(position->getChildren().front());
}

void playTimeline(HVRBuilding* building, const char* name) {
    if (!building) return;
    AnimationManager* manager = building->getAnimationManager();
    // A negative id means that the building has no timeline of this name, and then nothing is run.
    if (manager && manager->getSequenceId(name) >= 0) manager->runAnimationsForSequenceNamed(name);
}

}  // namespace

// Starts the fire timeline once. m_fireShown keeps further calls from restarting it until
// showUnFireBuild has put the default timeline back, which that method refuses to do while
// getIsInStartFight() holds.
void HVRBuildingScene::showFireBuild(Ref*) {
    noteLater("showFireBuild");
    Node* position = getPositionNode(kFireBuildPosition);
    if (!position || position->getChildren().empty() || m_fireShown) return;
    playTimeline(fireBuilding(this), "effects");
    m_fireShown = true;
}

void HVRBuildingScene::showUnFireBuild(Ref*) {
    noteLater("showUnFireBuild");
    if (getIsInStartFight()) return;
    Node* position = getPositionNode(kFireBuildPosition);
    if (!position || position->getChildren().empty() || !m_fireShown) return;
    playTimeline(fireBuilding(this), "Default Timeline");
    m_fireShown = false;
}

// Stores a hero and its halo under one index. Both lists grow together, because altarHeroCome
// checks only the length of the hero list before it reads the halo. Index 2 on empty lists makes
// three slots, with 0 and 1 left null. A negative index is ignored.
void HVRBuildingScene::setAltarHero(int index, Node* hero, Node* halo) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= m_altarHeroes.size()) {
        m_altarHeroes.resize(index + 1);
        m_altarHalos.resize(index + 1);
    }
    m_altarHeroes[index] = hero;
    m_altarHalos[index] = halo;
}

// Brings in one hero per call, in slot order. If the next slot is missing or empty the count stays
// as it is, so later heroes wait until that slot is filled.
void HVRBuildingScene::altarHeroCome(Ref*) {
    noteLater("altarHeroCome");
    const size_t n = static_cast<size_t>(m_altarHeroCount);
    if (n >= m_altarHeroes.size() || !m_altarHeroes[n]) return;
    Node* hero = m_altarHeroes[n].get();
    // Each hero draws its own height and pace, then moves up and down by the same amount, so it
    // does not drift from its place however long the loop runs.
    const float rise = static_cast<float>(HVRMathUtils::getRandomInt(2, 4));
    const float seconds = HVRMathUtils::getRandom(0.5f, 1.0f);
    hero->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(seconds, Vec2(0, rise)), MoveBy::create(seconds, Vec2(0, -rise))})));
    hero->setVisible(true);
    if (Node* halo = m_altarHalos[n].get()) {
        halo->setVisible(true);
        // One pulse takes four seconds: two to fade out and two to come back.
        halo->runAction(RepeatForever::create(Sequence::create({FadeTo::create(2, 0), FadeTo::create(2, 255)})));
    }
    ++m_altarHeroCount;
}

void HVRBuildingScene::initMc2() {
    noteLater("initMc2");
    if (!HVRGuideController::getInstance()->needGuide()) showHeroPanda();
}

// Shows walking hero 0, except in the "common" region. The old node is removed first, and the slot
// is set even when create returns null, so it does not keep pointing to the removed hero.
void HVRBuildingScene::showHeroPanda() {
    if (HVRGlobalData::shared()->publishRegion == "common" || !m_mapLayer) return;
    if (HVRBuildHero* old = getBuildHero(0)) old->removeFromParent();
    HVRBuildHero* hero = HVRBuildHero::create(0);
    setBuildHero(0, hero);
    if (hero) m_mapLayer->addChild(hero, kHeroZ);  // none without a road
}

// Sets the step to begin with and the places of the fireworks. Steps count from 1, so step 1 uses
// points[0].
void HVRBuildingScene::setColorEffects(int index, const std::vector<Vec2>& points) {
    m_colorEffectIndex = index;
    m_colorEffectPoints = points;
}

// One timer tick of the fireworks: four particles at the point of the current step, then on to the
// next. Starting at step 1, seven ticks draw and the eighth stops the timer. With only three
// points, steps 4 to 7 draw nothing but still count.
void HVRBuildingScene::showchangeColorEffects(float) {
    if (m_colorEffectIndex > 7) {
        unschedule(kColorEffectsKey);
        return;
    }
    // For step 0 this wraps to a huge number; the range checks below keep it from being used as an
    // index.
    const size_t point = static_cast<size_t>(m_colorEffectIndex - 1);
    if (m_colorEffectNode && m_colorEffectIndex >= 1 && point < m_colorEffectPoints.size()) {
        for (int i = 6; i <= 9; ++i) {
            if (SelfParticle* particle = HVRParticleController::addParticleTo(
                    m_colorEffectNode.get(), "Fireworks_" + std::to_string(i), m_colorEffectPoints[point]))
                particle->setScale(1.5f);
        }
    }
    ++m_colorEffectIndex;
}

void HVRBuildingScene::removeAllNightLight() {
    if (m_nightLightNode) m_nightLightNode->removeAllChildren();
}

// Uses one lasting node in the way onCrowOnFly does: each call puts it back at the start, and it
// crosses the map in 35 seconds, about 153 units a second.
void HVRBuildingScene::onDragonFly() {
    if (!m_mapLayer) return;
    if (!m_dragonNode) {
        m_dragonNode = Node::create();
        m_mapLayer->addChild(m_dragonNode.get(), kDragonZ);
    }
    m_dragonNode->stopAllActions();
    m_dragonNode->setPosition(Vec2(0, 3200));
    m_dragonNode->runAction(MoveTo::create(35, Vec2(4120, -200)));
}

// Plays the sound once and shows a flash that repeats every 15 seconds: full at once, one second
// of fading, 14 of waiting. The old sprite with this tag is removed first, so two flashes never
// run side by side.
void HVRBuildingScene::showflashEffect() {
    HVRSoundController::sharedSound()->playEffects("ui_lightning_splash");
    removeChildByTag(kFlashTag1990, true);
    const Size window = Director::getInstance()->getWinSize();
    Sprite* flash = HVRLoadSprite::createSprite("shandian_1.png");
    flash->setScale(5);
    flash->setPosition(Vec2(window.width / 2 - 50, window.height / 2));
    addChild(flash, 0, kFlashTag1990);
    flash->runAction(RepeatForever::create(Sequence::create(
        {FadeTo::create(0, 255), FadeOut::create(1), DelayTime::create(14)})));
}

// The glow turns 90 degrees a second, a full turn in four seconds. Removing the tagged child first
// keeps a repeated call from stacking a second glow.
void HVRBuildingScene::playWatchGlow() {
    if (!m_mapLayer) return;
    m_mapLayer->removeChildByTag(kWatchGlowTag, true);
    Sprite* glow = HVRLoadSprite::createSprite("watch_golw.png");
    glow->setPosition(Vec2(1462, 1745));
    m_mapLayer->addChild(glow, kHeroZ, kWatchGlowTag);
    glow->runAction(RepeatForever::create(RotateBy::create(1, 90)));
}

// Does for hero slot 1 what showHeroPanda does for slot 0, but without the region check.
void HVRBuildingScene::showAltarMoveHero() {
    if (!m_mapLayer) return;
    if (HVRBuildHero* old = getBuildHero(1)) old->removeFromParent();
    HVRBuildHero* hero = HVRBuildHero::create(1);
    setBuildHero(1, hero);
    if (hero) m_mapLayer->addChild(hero, kHeroZ);  // none without a road
}

namespace {

constexpr const char* kWaterHolder = "m_shaderWater";

// Each named particle made and handed to `add`.
template <typename Add>
void makeEach(std::initializer_list<const char*> names, Add add) {
    // A name that yields no particle is passed over, so `add` never receives null.
    for (const char* name : names)
        if (SelfParticle* particle = HVRParticleController::createParticle(name)) add(particle);
}

}  // namespace

// Adds the seven river particles once and then a ripple every two seconds. Unscheduling first
// makes a repeated call start the wave timer afresh.
void HVRBuildingScene::makeWater() {
    makeEach({"Ripple_U", "River_RU", "River_R", "River_RD", "River_D", "River_LD", "River_L"},
             [this](SelfParticle* particle) { addParticleToBatch(particle, kWaterHolder); });
    unschedule(kWaveKey);
    schedule([this](float dt) { playWaveParticle(dt); }, 2, kWaveKey);
}

void HVRBuildingScene::playWaveParticle(float) {
    // A wave removes itself when it ends, so the holder does not grow.
    makeEach({"Ripple"}, [this](SelfParticle* particle) { addParticleToBatch(particle, kWaterHolder); });
}

void HVRBuildingScene::showZcFire() {
    makeEach({"ZCFire_1", "ZCFire_2", "ZCFire_3", "ZCFire_4", "ZCFire_5"},
             [this](SelfParticle* particle) { addParticleToBatch(particle, "m_zcFire"); });
}

void HVRBuildingScene::showParticleOnGoldMiner() {
    makeEach({"goldmine_1"}, [this](SelfParticle* particle) { addgoldMinerParticleToBatch(particle); });
}

void HVRBuildingScene::showParticleOnPenquan() {
    makeEach({"Fountain_1", "Fountain_2", "Fountain_3", "Fountain_4", "Fountain_5", "Fountain_6"},
             [this](SelfParticle* particle) { addPenQuanParticleToBatch(particle); });
}

void HVRBuildingScene::showParticleOnUiFire() {
    makeEach({"bonfire1", "bonfire2"}, [this](SelfParticle* particle) { addUiFireParticleToBatch(particle); });
}

void HVRBuildingScene::showParticleOnMinerFire() {
    makeEach({"bonfire1", "bonfire2"}, [this](SelfParticle* particle) { addMinerFireParticleToBatch(particle); });
}

// Puts a particle into the batches of the named layout node and returns the batch, or null if the
// node or the particle is missing. The null check comes before m_ambientBatches[holder], which
// would otherwise create an empty list for a node that does not exist.
ParticleBatchNode* HVRBuildingScene::addParticleToBatch(ParticleSystem* particle, const std::string& holder) {
    Node* parent = getLayoutMember(holder);
    if (!parent || !particle) return nullptr;
    return HVRParticleController::addToBlendBatch(m_ambientBatches[holder], parent, particle);
}

// This method and the similar ones below only fix the holder name, so effects on different nodes
// keep separate batch lists.
ParticleBatchNode* HVRBuildingScene::addgoldMinerParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_goldMinerEffectNode");
}
ParticleBatchNode* HVRBuildingScene::addPenQuanParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_fountainNode");
}
ParticleBatchNode* HVRBuildingScene::addUiFireParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_uiFireNode");
}
ParticleBatchNode* HVRBuildingScene::addMinerFireParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_minerFireNode");
}
ParticleBatchNode* HVRBuildingScene::addWuParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_particle_wu1");
}
ParticleBatchNode* HVRBuildingScene::addCloudParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_sprMapup");
}
ParticleBatchNode* HVRBuildingScene::addHeroParticleToBatch(ParticleSystem* particle) {
    return addParticleToBatch(particle, "m_lingzhuNode");
}

// Asking for an unknown holder adds an empty list under that name, which is why the method is not
// const.
const std::vector<HVRSafeObject<ParticleBatchNode>>& HVRBuildingScene::getParticleBatches(const std::string& holder) {
    return m_ambientBatches[holder];
}

void HVRBuildingScene::addDefenseFailEffect() {
    Node* holder = getLayoutMember("m_failEffectNode");
    if (!holder) return;
    // Scorch spots around the city centre, each with its fire and smoke.
    static const Vec2 spots[] = {{-260, 120}, {180, 220}, {40, -160}, {-120, -60}, {300, -40}};
    int n = 0;
    for (const Vec2& at : spots) {
        ++n;
        Sprite* scorch = HVRLoadSprite::createSprite("fireBomb.png");
        scorch->setPosition(at);
        scorch->setOpacity(static_cast<uint8_t>(HVRMathUtils::getRandomInt(120, 255)));
        holder->addChild(scorch);
        // There are three variants for five spots, so the numbers run 1, 2, 3, 1, 2; fire and
        // smoke at one spot share the same number.
        const std::string number = std::to_string((n - 1) % 3 + 1);
        HVRParticleController::addParticleTo(holder, "WarFire_" + number, at, 1);
        HVRParticleController::addParticleTo(holder, "CombustionUI_" + number, at, 1);
    }
}
