// Cartoons of the city that no tutorial step starts: the backup troops' march, the city tour, the
// rescue call's view, the guide hero's walk and the cargo ship after the tutorial.
#include <cmath>
#include <cstdio>
#include <map>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 3;
constexpr float kTroopScale = 0.7f;
constexpr float kFocusSeconds = 0.1f;

// Where the soldier of row r and column c stands in the troop node: later rows behind to the
// lower right.
Vec2 troopOffset(int row, int column) { return Vec2(45.0f * row + 25.0f * column, -25.0f * row + 20.0f * column); }

// The front door of the force's side of the city.
Vec2 frontDoor() { return HVRGlobalData::shared()->playerForce() == 2 ? Vec2(1300, 1130) : Vec2(2950, 1000); }

}  // namespace

const Vec2 HVRBuildingScene::kBackupTroopStart(2886, 894);

// Each leg is an end point, a facing and a speed in map units per second; its start is the end of
// the leg before, or kBackupTroopStart. The troopsMove methods pick legs by index and turn the
// soldiers themselves, so a leg added or turned another way here needs a matching change there.
const std::vector<HVRBuildingScene::TroopLeg>& HVRBuildingScene::backupTroopLegs() {
    static const std::vector<TroopLeg> legs = {
        {Vec2(2369, 1170), "NW", 200}, {Vec2(2041, 1324), "NW", 150}, {Vec2(1856, 1150), "SW", 100},
        {Vec2(1166, 823), "W", 200},   {Vec2(599, 1043), "NW", 150},  {Vec2(293, 733), "SW", 100},
    };
    return legs;
}

const std::vector<std::pair<const char*, int>>& HVRBuildingScene::backupTroopSoldiers() {
    static const std::vector<std::pair<const char*, int>> soldiers = {{"107001", 100}, {"107101", 100}, {"107201", 100}};
    return soldiers;
}

// --- the backup troops ---

void HVRBuildingScene::showBackupTroopCartoon() {
    noteCartoon("showBackupTroopCartoon");
    Scene* running = Director::getInstance()->getRunningScene();
    if (running) {
        // A picture left from an earlier start is removed first, so that backTroopCartoonAction
        // finds the new one by the tag.
        running->removeChildByTag(kBackupPictureTag, true);
        Sprite* picture = HVRLoadSprite::createSprite("backup_troop.png");
        const Size window = Director::getInstance()->getWinSize();
        picture->setPosition(Vec2(window.width / 2, window.height / 2));
        const Vec2 middle(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
        if (SpriteFrame* frame = HVRLoadSprite::loadNationalFlag(HVRGlobalData::shared()->playerInfo.countryFlag)) {
            Sprite* flag = Sprite::createWithSpriteFrame(frame);
            flag->setPosition(middle);
            picture->addChild(flag, 1);
        }
        Sprite* cover = HVRLoadSprite::createSprite("flag_cover.png");
        cover->setPosition(middle);
        picture->addChild(cover, 2);
        running->addChild(picture, 3000, kBackupPictureTag);
    }
    backTroopCartoonAction();
}

void HVRBuildingScene::backTroopCartoonAction() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (Node* picture = running ? running->getChildByTag(kBackupPictureTag) : nullptr) {
        // Opacity starts at 0 so that the picture fades in from nothing, and cascading makes the
        // flag and its cover fade along with it.
        picture->setOpacity(0);
        picture->setCascadeOpacityEnabled(true);
        picture->runAction(Sequence::create(
            {FadeIn::create(0.5f), DelayTime::create(2), FadeOut::create(0.5f), RemoveSelf::create()}));
    }
    // The picture takes 0.5 + 2 + 0.5 = 3 seconds, so the camera leaves for the troops just as it
    // is gone. The timer is set even with no picture, and the march still plays.
    scheduleOnce([this](float dt) { moveToBackupTroops(dt); }, 3, "HVRBuildingScene::moveToBackupTroops");
}

void HVRBuildingScene::moveToBackupTroops(float) {
    cameraTo(kBackupTroopStart.x, kBackupTroopStart.y, 1, kTroopScale);
    scheduleOnce([this](float dt) { showBackUpTroops(dt); }, 1, "HVRBuildingScene::showBackUpTroops");
}

void HVRBuildingScene::showBackUpTroops(float) {
    // A second start drops the old troop node with its running march, so only one set of callbacks
    // drives the legs.
    if (m_backupTroops) m_backupTroops->removeFromParent();
    m_backupTroops = nullptr;
    if (!m_mapLayer) return;
    Node* troops = Node::create();
    troops->setPosition(kBackupTroopStart);
    m_mapLayer->addChild(troops, kBackupTroopZ);
    m_backupTroops = troops;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Sprite* soldier = HVRLoadSprite::createSprite("soldier_NW_move_0.png");
            const Vec2 at = troopOffset(row, column);
            soldier->setPosition(at);
            // A lower soldier is drawn in front: row 4, column 0 stands at y -100 and gets order
            // 10100, while row 0, column 2 at y 40 gets 9960.
            troops->addChild(soldier, static_cast<int>(10000 - at.y), row * kColumns + column);
        }
    }
    unschedule(kFocusTroopsKey);
    schedule([this](float dt) { focusOnTroops(dt); }, kFocusSeconds, kFocusTroopsKey);
    troopsMoveOne();
}

// Runs the legs from first to last, both included, as one sequence of moves and calls then at the
// end. With no troop node it returns without that call, so the march simply stops there.
void HVRBuildingScene::marchLegs(size_t first, size_t last, CallFunc* then) {
    Node* troops = m_backupTroops.get();
    if (!troops) return;
    const std::vector<TroopLeg>& legs = backupTroopLegs();
    std::vector<FiniteTimeAction*> steps;
    Vec2 from = first == 0 ? kBackupTroopStart : legs[first - 1].to;
    for (size_t leg = first; leg <= last && leg < legs.size(); ++leg) {
        // Time is distance over speed: the first leg from (2886, 894) to (2369, 1170) is about 586
        // units long and takes about 2.9 seconds at 200.
        steps.push_back(MoveTo::create(from.distance(legs[leg].to) / legs[leg].speed, legs[leg].to));
        from = legs[leg].to;
    }
    steps.push_back(then);
    troops->runAction(Sequence::create(steps));
}

void HVRBuildingScene::troopsMoveOne() {
    troopsTurnNW();
    marchLegs(0, 1, CallFunc::create([this] { troopsMoveOneEnd(); }));
}

// Each End method turns the soldiers for the coming leg and starts it, which makes a chain of
// callbacks up to troopsEnterCity.
void HVRBuildingScene::troopsMoveOneEnd() {
    troopsTurnSW();
    troopsMoveTwo();
}

void HVRBuildingScene::troopsMoveTwo() { marchLegs(2, 2, CallFunc::create([this] { troopsMoveTwoEnd(); })); }

void HVRBuildingScene::troopsMoveTwoEnd() {
    troopsTurnW();
    troopsMoveThree();
}

void HVRBuildingScene::troopsMoveThree() { marchLegs(3, 3, CallFunc::create([this] { troopsMoveThreeEnd(); })); }

void HVRBuildingScene::troopsMoveThreeEnd() {
    troopsTurnNW();
    troopsMoveFour();
}

void HVRBuildingScene::troopsMoveFour() { marchLegs(4, 4, CallFunc::create([this] { troopsMoveFourEnd(); })); }

void HVRBuildingScene::troopsMoveFourEnd() {
    troopsTurnSW();
    troopsEnterCity();
}

void HVRBuildingScene::troopsEnterCity() {
    marchLegs(5, 5, CallFunc::create([this] {
        // The camera stops following first. The node holds no picture of its own, so the soldiers
        // are faded one by one, and the node removes itself after the same 0.5 seconds; until then
        // its parent keeps it, though m_backupTroops is already cleared.
        unschedule(kFocusTroopsKey);
        if (Node* troops = m_backupTroops.get()) {
            for (Node* soldier : troops->getChildren()) soldier->runAction(FadeOut::create(0.5f));
            troops->runAction(Sequence::create({DelayTime::create(0.5f), RemoveSelf::create()}));
        }
        m_backupTroops = nullptr;
        addFakeTroopData();
    }));
}

void HVRBuildingScene::setTroopFacing(Sprite* soldier, const char* facing) {
    if (!soldier) return;
    // Stopping the old walk by its tag leaves one walk at a time and does not touch the march,
    // since that runs on the parent node.
    soldier->stopActionByTag(kTroopWalkTag);
    char first[48];
    std::snprintf(first, sizeof first, "soldier_%s_move_0.png", facing);
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(first)) soldier->setSpriteFrame(frame);
    if (Action* walk = getTroopMoveAni(facing)) {
        walk->setTag(kTroopWalkTag);
        soldier->runAction(walk);
    }
}

void HVRBuildingScene::setTroopSW(Sprite* soldier) { setTroopFacing(soldier, "SW"); }
void HVRBuildingScene::setTroopNW(Sprite* soldier) { setTroopFacing(soldier, "NW"); }
void HVRBuildingScene::setTroopW(Sprite* soldier) { setTroopFacing(soldier, "W"); }

void HVRBuildingScene::troopsTurn(const char* facing) {
    m_troopFacing = facing;
    if (!m_backupTroops) return;
    for (Node* child : m_backupTroops->getChildren()) setTroopFacing(dynamic_cast<Sprite*>(child), facing);
}

void HVRBuildingScene::troopsTurnSW() { troopsTurn("SW"); }
void HVRBuildingScene::troopsTurnNW() { troopsTurn("NW"); }
void HVRBuildingScene::troopsTurnW() { troopsTurn("W"); }

// Makes a fresh endless action at each call, as one action can run on one node only. Missing
// frames are skipped; with all eight a step cycle takes 8 * 0.07 = 0.56 seconds.
Action* HVRBuildingScene::getTroopMoveAni(const std::string& facing) {
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i <= 7; ++i) {
        const std::string name = "soldier_" + facing + "_move_" + std::to_string(i) + ".png";
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.07f)));
}

void HVRBuildingScene::focusOnTroops(float) {
    if (!m_backupTroops) {
        unschedule(kFocusTroopsKey);
        return;
    }
    const Vec2 at = m_backupTroops->getPosition();
    // A duration of 0 makes onMoveToPos jump at once, before it looks at the camera lock, so the
    // view follows in small steps every 0.1 seconds.
    onMoveToPos(at.x, at.y, 2, 0, kTroopScale, true, true);
}

void HVRBuildingScene::addFakeTroopData() {
    std::map<std::string, HVRArmyInfo>& soldiers = HVRGlobalData::shared()->soldiers;
    for (const auto& [id, count] : backupTroopSoldiers()) {
        // A missing soldier type gets a new record here. The counts are added, not set, so each
        // finished march gives another 100 of each type.
        HVRArmyInfo& record = soldiers[id];
        record.id = id;
        record.free += count;
    }
    refreshSoldiers(nullptr);
}

// --- the city tour ---

void HVRBuildingScene::watchCity() {
    noteCartoon("watchCity");
    // Without a castle the camera is not sent there, but the timers run on, so the tour still ends
    // by posting its index.
    if (Node* castle = castleNode()) cameraTo(castle->getPositionX(), castle->getPositionY(), 2, 0.3f);
    scheduleOnce([this](float dt) { moveToFrontDoor(dt); }, 2.5f, "HVRBuildingScene::moveToFrontDoor");
}

void HVRBuildingScene::moveToFrontDoor(float) {
    const Vec2 door = frontDoor();
    cameraTo(door.x, door.y, 1.5f, kTroopScale);
    scheduleOnce([this](float dt) { watchDialog(dt); }, 2, "HVRBuildingScene::watchDialog");
}

void HVRBuildingScene::watchDialog(float) { postGuideIndex("watch_city"); }

// --- the rescue call ---

void HVRBuildingScene::watchSOS() {
    noteCartoon("watchSOS");
    Node* button = getSOSBtn();
    if (button && button->getParent() && m_mapLayer) {
        // The button's position belongs to its parent, so it goes through world space into the
        // map's space, which cameraTo works in.
        const Vec2 at = m_mapLayer->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
        cameraTo(at.x, at.y, 1, 1);
    }
    scheduleOnce([this](float dt) { onWatchSOSEnd(dt); }, 1.5f, "HVRBuildingScene::onWatchSOSEnd");
}

void HVRBuildingScene::onWatchSOSEnd(float) { postGuideIndex("watch_sos"); }

// --- the guide hero ---

void HVRBuildingScene::showGuideHero() {
    noteCartoon("showGuideHero");
    Node* hero = m_guideHeroNode ? m_guideHeroNode.get() : getHangmu();
    Node* lord = getLayoutMember("m_lingzhuNode");
    if (!hero || !lord) {
        // With the hero or the lord missing the index is posted at once, so the guide does not
        // wait for a walk that cannot happen.
        afterGuideHeroMoved();
        return;
    }
    hero->setVisible(true);
    hero->setOpacity(255);
    if (SelfParticle* glow = HVRParticleController::createParticle("hero_guide")) addHeroParticleToBatch(glow);
    lianMengNPCTurn();
    // The hero stops beside the lord, on the side it comes from.
    const float side = hero->getPositionX() < lord->getPositionX() ? -100 : 100;
    // A lord at x 900 is met at 800 by a hero coming from 500, and at 1000 by one coming from
    // 1200.
    const Vec2 to(lord->getPositionX() + side, lord->getPositionY());
    cameraTo(to.x, to.y, 2, 0.75f);
    hero->runAction(Sequence::create({MoveTo::create(3, to), CallFunc::create([this] { afterGuideHeroMoved(); })}));
}

void HVRBuildingScene::lianMengNPCTurn() {
    Node* hero = m_guideHeroNode ? m_guideHeroNode.get() : getHangmu();
    Node* lord = getLayoutMember("m_lingzhuNode");
    if (!hero || !lord) return;
    // The lord's picture faces right; it is mirrored to face a hero on its left.
    const float size = std::abs(lord->getScaleX());
    // The sign is set from the positions and not flipped, so repeated calls give the same result.
    lord->setScaleX(hero->getPositionX() < lord->getPositionX() ? -size : size);
}

void HVRBuildingScene::afterGuideHeroMoved() { postGuideIndex("show_guide_hero"); }

// --- the cargo ship ---

HVRActBuilding* HVRBuildingScene::addCargoBuildAfterGuide() {
    // An existing ship is returned, so a second call adds no second one, and a failed placing is
    // not recorded.
    if (HVRActBuilding* cargo = cargoBuilding()) return cargo;
    HVRActBuilding* cargo = placeActBuilding(HVRActBuilding::kCargoShip, getLayoutMember("m_cargoNode"), m_tileBatch.get());
    if (cargo) m_actBuildings[HVRActBuilding::kCargoShip] = cargo;
    return cargo;
}
