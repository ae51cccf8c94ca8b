// The tutorial's chapters over the city: the ship, the base under attack, the helicopter, the march
// and the flag, the first hero, the reveal of the hidden buildings and the cargo battle.
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "scene/battle/HVRFirstBattle.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/battle/HVRGuideBattleShip.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// One above the shadow's order, so the helicopter is drawn over its shadow where the two overlap.
constexpr int kHelicopterZ = 999999;
constexpr int kShadowZ = 999998;
// The helicopter first flies to a point 300 units above this one, then sinks straight down onto
// it.
const Vec2 kLandingPoint(2433, 2895);

// A looping frame animation of the frames that exist; null when none does.
Action* loopFrames(const char* format, int first, int last) {
    // Names without a loaded frame are skipped, so a gap in the numbering shortens the loop
    // instead of breaking it. Each frame found lasts 0.07 s: three frames repeat every 0.21 s.
    std::vector<SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, format, i);
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.07f)));
}

}  // namespace

// --- helpers ---

void HVRBuildingScene::cameraTo(float x, float y, float duration, float scale, bool force) {
    // Keeps the chapters' camera calls short: the third and sixth arguments of onMoveToPos are the
    // same for all of them, and duration comes before scale there as it does here.
    onMoveToPos(x, y, 2, duration, scale, true, force);
}

void HVRBuildingScene::postGuideIndex(const char* what) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange, String::create(what));
}

Node* HVRBuildingScene::castleNode() const { return getPositionNode(0); }

// Searches by activity id, because the map's own key is something else. The result is null when
// the cargo ship is not among the buildings, and callers test for that.
HVRActBuilding* HVRBuildingScene::cargoBuilding() const {
    for (const auto& [id, building] : m_actBuildings)
        if (building->getActivityId() == HVRActBuilding::kCargoShip) return building;
    return nullptr;
}

// The cast is unchecked, so whatever is stored in m_guideBattleShip must be an HVRGuideBattleShip,
// as showMainShip does.
HVRGuideBattleShip* HVRBuildingScene::getGuideBattleShip() const {
    return static_cast<HVRGuideBattleShip*>(m_guideBattleShip.get());
}

// Without a separate holder the scene itself carries the battle. The const_cast is needed because
// this getter is const but hands out a node that callers add children to.
Node* HVRBuildingScene::getBattleHolder() const {
    return m_battleHolder ? m_battleHolder.get() : const_cast<HVRBuildingScene*>(this);
}

// --- the ship ---

void HVRBuildingScene::showMainShip() {
    noteCartoon("showMainShip");
    if (!m_mainship) return;
    m_mainship->setVisible(true);
    // A replayed chapter would otherwise leave the earlier ship on the map beside the new one.
    if (m_guideBattleShip) m_guideBattleShip->removeFromParent();
    HVRGuideBattleShip* ship = HVRGuideBattleShip::create();
    m_guideBattleShip = ship;
    ship->setPosition(m_mainship->getPosition());
    // The guide ship joins the parent of the main ship, so the position copied above means the
    // same place for both, and it takes the same drawing order.
    if (Node* parent = m_mainship->getParent()) parent->addChild(ship, m_mainship->getLocalZOrder());
    const Vec2 at = m_mainship->getPosition();
    // The first call has zero duration and sets the starting view at scale 0.4; the second then
    // takes three seconds to reach 0.75 on the same point.
    cameraTo(at.x, at.y, 0, 0.4f);
    cameraTo(at.x, at.y, 3, 0.75f);
}

void HVRBuildingScene::moveToMainShip() {
    noteCartoon("moveToMainShip");
    if (m_mainship) cameraTo(m_mainship->getPositionX(), m_mainship->getPositionY(), 2, 0.75f);
    if (HVRGuideBattleShip* ship = getGuideBattleShip()) ship->playTimeline("lockon");
    // The camera needs two seconds, which leaves two more for the lock-on before the guide goes
    // on. The timer is set even when there is no ship, so the tutorial still gets its
    // "kill_zombies" step.
    scheduleOnce([this](float dt) { moveToMainShipEnd(dt); }, 4, "HVRBuildingScene::moveToMainShipEnd");
}

void HVRBuildingScene::moveToMainShipEnd(float) { postGuideIndex("kill_zombies"); }

void HVRBuildingScene::launchMissle() {
    noteCartoon("launchMissle");
    if (HVRGuideBattleShip* ship = getGuideBattleShip()) ship->playTimeline("missle_attack");
}

void HVRBuildingScene::moveToBadShip(float) {
    if (m_mainship) cameraTo(m_mainship->getPositionX(), m_mainship->getPositionY(), 1, 0.75f);
}

// --- the base and the scripted battle ---

void HVRBuildingScene::watchBase() {
    noteCartoon("watchBase");
    setVisible(true);
    FirstBattle::getInstance()->setVisible(false);
    if (Node* castle = castleNode()) cameraTo(castle->getPositionX() - 1200, castle->getPositionY(), 0.5f, 0.27f);
    scheduleOnce([this](float dt) { watchBaseSecond(dt); }, 0.5f, "HVRBuildingScene::watchBaseSecond");
}

void HVRBuildingScene::watchBaseSecond(float) {
    // Moves from 1200 to 800 units left of the castle in 1.5 s at an unchanged scale, so the view
    // glides sideways and then rests for three seconds.
    if (Node* castle = castleNode()) cameraTo(castle->getPositionX() - 800, castle->getPositionY(), 1.5f, 0.27f);
    scheduleOnce([this](float dt) { backToShip(dt); }, 4.5f, "HVRBuildingScene::backToShip");
}

void HVRBuildingScene::backToShip(float) {
    if (m_mainship) cameraTo(m_mainship->getPositionX(), m_mainship->getPositionY(), 0.9f, 0.75f);
    // Slightly longer than the 0.9 s camera move, so the scene is not hidden while the camera is
    // still travelling.
    scheduleOnce([this](float dt) { backToShipEnd(dt); }, 1, "HVRBuildingScene::backToShipEnd");
}

void HVRBuildingScene::backToShipEnd(float) {
    setVisible(false);
    FirstBattle::getInstance()->setVisible(true);
    postGuideIndex("watch_base");
}

void HVRBuildingScene::watchFirstBattle() {
    noteCartoon("watchFirstBattle");
    setVisible(false);
    FirstBattle* battle = FirstBattle::getInstance();
    // The battle is a shared instance and a node can have one parent at a time, so a second call
    // must not add it again.
    if (battle->getParent()) return;
    // Order -1 puts the battle behind the running scene's children of order zero and above.
    if (Scene* running = Director::getInstance()->getRunningScene()) running->addChild(battle, -1);
}

void HVRBuildingScene::showFlyToBaseOnShip() {
    noteCartoon("showFlyToBaseOnShip");
    setVisible(false);
    FirstBattle* battle = FirstBattle::getInstance();
    battle->setVisible(true);
    battle->showHelicopter();
}

// --- the helicopter ---

void HVRBuildingScene::showFlyToBase() {
    noteCartoon("showFlyToBase");
    // Without a main ship the flight starts near the map's origin, at (100, 500).
    const Vec2 ship = m_mainship ? m_mainship->getPosition() : Vec2::ZERO;
    auto landed = [this] { showTroop(); };  // the landed soldiers; it posts "fly_to_base"
    if (Sprite* helicopter = Sprite::createWithSpriteFrameName("zhishengji1.png")) {
        m_helicopter = helicopter;
        helicopter->setScale(0.65f);
        helicopter->setPosition(ship + Vec2(100, 500));
        m_mapLayer->addChild(helicopter, kHelicopterZ);
        if (Action* frames = loopFrames("zhishengji%d.png", 1, 3)) helicopter->runAction(frames);
        helicopter->runAction(Sequence::create({MoveTo::create(3, Vec2(2433, 3195)), MoveTo::create(1.5f, kLandingPoint),
                                                CallFunc::create(landed)}));
    } else {
        // Matches the flight it stands in for: 3 s across plus 1.5 s down.
        scheduleOnce([landed](float) { landed(); }, 4.5f, "HVRBuildingScene::showTroop");
    }
    if (Sprite* shadow = Sprite::createWithSpriteFrameName("zhishengji01.png")) {
        m_helicopterShadow = shadow;
        // Starts 320 units under the helicopter (500 - 180). The first move ends at y 2875 against
        // 3195, again 320 apart, so the two travel in parallel.
        shadow->setPosition(ship + Vec2(100, 180));
        shadow->setScale(0.8f);
        shadow->setOpacity(150);
        m_mapLayer->addChild(shadow, kShadowZ);
        if (Action* frames = loopFrames("zhishengji0%d.png", 1, 3)) shadow->runAction(frames);
        // While the helicopter sinks 300 units to y 2895, the shadow stays at 2875 and instead
        // shrinks from 0.8 to 0.7 and darkens from 150 to full opacity, which reads as the gap
        // closing.
        shadow->runAction(Sequence::create({MoveTo::create(3, Vec2(2433, 2875)),
                                            Spawn::create({ScaleTo::create(1.5f, 0.7f), FadeTo::create(1.5f, 255)})}));
    }
    // Aims halfway between the final heights of helicopter and shadow, 2895 and 2875, and arrives
    // when the three-second crossing ends.
    cameraTo(2433, 2885, 3, 0.6f);
}

// Clears what the landing left on the map. Both raisingFlag and showAllHideBuilding call it, and a
// repeated call finds empty members and no tagged soldiers, so it does nothing.
void HVRBuildingScene::helicopterDisappear() {
    // Loops over the addresses of the members, so that the members themselves are set to null
    // after their nodes are removed.
    for (auto* held : {&m_helicopter, &m_helicopterShadow}) {
        if (*held) (*held)->removeFromParent();
        *held = nullptr;
    }
    for (int tag : {kLandedSoldierTag, kLandedSoldierTag + 1})
        if (Node* soldier = m_mapLayer->getChildByTag(tag)) soldier->removeFromParent();
}

// --- the march and the flag ---

void HVRBuildingScene::troopMove() {
    noteCartoon("troopMove");
    if (auto* first = dynamic_cast<Sprite*>(m_mapLayer->getChildByTag(kLandedSoldierTag))) {
        troopMoveAnim(first, Vec2(2516, 2911), Vec2(2687, 2911), nullptr);
        if (auto* second = dynamic_cast<Sprite*>(m_mapLayer->getChildByTag(kLandedSoldierTag + 1)))
            troopMoveAnim(second, Vec2(2537, 2871), Vec2(2677, 2871), nullptr);
    }
    // Runs with or without soldiers, since the camera move and the timer that lead to the flag
    // start here.
    troopMoveEndCall();
}

// Walks one soldier from one point to the other in 1.5 s, fades it out in 0.2 s and removes it.
// The looping walk frames run beside the sequence and end with the removal.
void HVRBuildingScene::troopMoveAnim(Sprite* soldier, const Vec2& from, const Vec2& to, CallFunc* callback) {
    if (!soldier) return;
    if (Action* frames = loopFrames("soldier_W_move_%d.png", 0, 7)) soldier->runAction(frames);
    soldier->setPosition(from);
    std::vector<FiniteTimeAction*> steps{MoveTo::create(1.5f, to), FadeOut::create(0.2f)};
    // The callback must come before RemoveSelf: removing the node stops its actions, so a later
    // step would not run.
    if (callback) steps.push_back(callback);
    steps.push_back(RemoveSelf::create());
    soldier->runAction(Sequence::create(steps));
}

void HVRBuildingScene::troopMoveEndCall() {
    if (Node* castle = castleNode())
        cameraTo(castle->getPositionX() + 100, castle->getPositionY() + 200, 2.5f, 0.6f);
    // Waits 0.1 s longer than the camera move. By then the soldiers, who need 1.7 s, are gone too.
    scheduleOnce(
        [this](float dt) {
            noteHook("showFixBase");
            showFixBase(dt);  // the base's picture; it schedules the flag
        },
        2.6f, "HVRBuildingScene::showFixBase");
}

void HVRBuildingScene::raisingFlag(float) {
    helicopterDisappear();
    // Rebuilds the flag node and puts it at its final place, so it must run before the flag is
    // read and lowered below.
    onNationalFlagModify(nullptr);
    if (Node* flag = m_nationalFlag.get()) {
        flag->setVisible(true);
        flag->setPosition(Vec2(3445, 3017));
        // Climbs 183 units, from 3017 to 3200, which is where onNationalFlagModify and showFlag
        // place the flag, so the animation ends at its normal position.
        flag->runAction(Sequence::create({MoveTo::create(2, Vec2(3445, 3200)),
                                          CallFunc::create([this] { afterNationalFlagUp(); })}));
    }
    changeBuildingColors(0);
}

void HVRBuildingScene::afterNationalFlagUp() { postGuideIndex("fix_base"); }

// --- short chapters ---

void HVRBuildingScene::showPowerBuild() {
    noteCartoon("showPowerBuild");
    if (Node* node = getPositionNode(1)) cameraTo(node->getPositionX(), node->getPositionY(), 1, 0.68f);
}

void HVRBuildingScene::guideBuild(int position) {
    m_cartoonCalls.push_back("guideBuild " + std::to_string(position));
    if (HVRBuilding* building = getBuildingNodeAt(position)) building->showPic();
}

void HVRBuildingScene::afterZombieKilled() {
    noteCartoon("afterZombieKilled");
    if (Node* castle = castleNode()) cameraTo(castle->getPositionX() - 1600, castle->getPositionY(), 0.4f, 0.27f);
}

void HVRBuildingScene::watchSoldier1() {
    noteCartoon("watchSoldier1");
    cameraTo(1123, 2481, 1.5f, 0.75f);
}

void HVRBuildingScene::watchSoldier2() {
    noteCartoon("watchSoldier2");
    cameraTo(1063, 1758, 1.5f, 0.75f);
}

void HVRBuildingScene::showSkipCartoon() {
    noteCartoon("showSkipCartoon");
    if (Node* base = m_exploreBaseEffect.get()) cameraTo(base->getPositionX() - 500, base->getPositionY(), 2, 0.3f);
    // Timed to the two-second camera move, and set even without the effect node, so the
    // exploration still starts.
    scheduleOnce(
        [this](float dt) {
            noteHook("playExploreAll");
            playExploreAll(dt);
        },
        2, "HVRBuildingScene::playExploreAll");
}

void HVRBuildingScene::newGuideEnd() {
    noteCartoon("newGuideEnd");
    setUnMoveScence(false);
    if (Node* end = getLayoutMember("m_guide_end_node")) cameraTo(end->getPositionX(), end->getPositionY(), 0.25f, 0.8f, false);
}

void HVRBuildingScene::moveToKugong() {
    noteCartoon("moveToKugong");
    setUnMoveScence(false);
    if (Node* mine = getGoldMineNode()) cameraTo(mine->getPositionX() + 200, mine->getPositionY() + 80, 0.25f, 1, false);
}

void HVRBuildingScene::moveToCollectHero() {
    noteCartoon("moveToCollectHero");
    // The step is posted a tenth of a second after this move is asked for, through moveToHeroEnd.
    onMoveToBuild(427000, false);
    scheduleOnce([this](float dt) { moveToHeroEnd(dt); }, 0.1f, "HVRBuildingScene::moveToHeroEnd");
}

void HVRBuildingScene::moveToHeroEnd(float) { postGuideIndex("go_hero"); }

// --- the first hero and the reveal ---

void HVRBuildingScene::showFirstHero() {
    noteCartoon("showFirstHero");
    if (m_mainship) m_mainship->setVisible(false);
    // The tutorial's own hero node has precedence over the one from getHangmu. The choice is made
    // anew after the delay, because either may have changed by then.
    Node* hero = m_guideHeroNode ? m_guideHeroNode.get() : getHangmu();
    if (hero) {
        hero->setVisible(true);
        hero->setOpacity(0);
        cameraTo(hero->getPositionX(), hero->getPositionY(), 0.5f, 0.68f);
    }
    scheduleOnce([this](float dt) { afterMoveToHero(dt); }, 1, "HVRBuildingScene::afterMoveToHero");
}

void HVRBuildingScene::afterMoveToHero(float) {
    // The guide ship is taken away now rather than in showFirstHero, when the camera had not yet
    // left it.
    if (m_guideBattleShip) {
        m_guideBattleShip->removeFromParent();
        m_guideBattleShip = nullptr;
    }
    if (Node* hero = m_guideHeroNode ? m_guideHeroNode.get() : getHangmu()) hero->runAction(FadeIn::create(1.5f));
}

// Puts the city into its revealed state whatever the earlier chapters left behind: the guide ship,
// helicopter and soldiers go, the hero is fully shown, and the hidden buildings open. It repeats
// that cleanup itself, so it does not depend on those chapters having run to their end.
void HVRBuildingScene::showAllHideBuilding() {
    noteCartoon("showAllHideBuilding");
    if (m_guideBattleShip) {
        m_guideBattleShip->setVisible(false);
        m_guideBattleShip->removeFromParent();
        m_guideBattleShip = nullptr;
    }
    const std::pair<int, Node*> shown[] = {{HVRActBuilding::kGoldMine, getGoldMineNode()},
                                           {HVRActBuilding::kActivityCentre, getLayoutMember("m_hdNode")}};
    for (const auto& [id, node] : shown) {
        HVRActBuilding* building = getFixedActBuilding(id);
        // A building is revealed only when both its object and its layout node exist.
        if (!building || !node) continue;
        building->showSelf();
        node->setVisible(true);
    }
    helicopterDisappear();
    if (Node* hero = m_guideHeroNode ? m_guideHeroNode.get() : getHangmu()) {
        hero->setVisible(true);
        // showFirstHero leaves the hero at zero opacity until its fade, so visibility alone would
        // not be enough.
        hero->setOpacity(255);
    }
    for (int position : {6, 7, 0})
        if (HVRBuilding* building = getBuildingNodeAt(position)) building->hideBingyingFixBubble();
    HVRBuildingController::getInstance()->openAllGuideFakeBuilding();
    // Six seconds for the reveal, then the camera moves for one second and showSoldier follows 1.1
    // s after that move began: 7.1 s in total.
    scheduleOnce([this](float dt) { afterShowAllHideBuilding(dt); }, 6, "HVRBuildingScene::afterShowAllHideBuilding");
}

void HVRBuildingScene::afterShowAllHideBuilding(float) {
    cameraTo(1123, 2481, 1, 0.5f);
    scheduleOnce([this](float dt) { showSoldier(dt); }, 1.1f, "HVRBuildingScene::showSoldier");
}

// --- the cargo battle ---

void HVRBuildingScene::showCargoBattle(bool guided, bool second) {
    m_isJumpOverCargoClickGuide = false;
    if (guided) {
        HVRGuideController::share()->setGuide("6120300");
    } else {
        getBattleHolder()->addChild(HVRCargoLayer::create(false, second), 0, HVRCargoLayer::kTag);
        if (HVRActBuilding* cargo = cargoBuilding()) cargo->showParticalVisible(true);
    }
    m_isInFristCargoBattle = guided;
    m_isInCargoBattle = true;
}

void HVRBuildingScene::onCargoBattleOver() {
    setUnMoveScence(false);
    m_isInCargoBattle = false;
    HVRGameUI::getInstance()->setVisible(true);
    // After the guided battle the map is locked again and the next step begins, unless the jump
    // flag was set since showCargoBattle cleared it. Any other battle leaves the map unlocked.
    if (m_isInFristCargoBattle && !m_isJumpOverCargoClickGuide) {
        setUnMoveScence(true);
        HVRGuideController::share()->setGuide("6120399");
    }
    if (HVRActBuilding* cargo = cargoBuilding()) cargo->showParticalVisible(false);
    HVRSoundController::sharedSound()->playBGMusic("m_city");
    HVRSoundController::sharedSound()->stopAllEffects();
}

void HVRBuildingScene::onCargoBattleFinish() {
    if (HVRActBuilding* cargo = cargoBuilding()) cargo->onAnimationPlayFinished();
}

void HVRBuildingScene::onFlyCargoOutPut(Ref* sender) {
    noteLater("onFlyCargoOutPut");
    auto* dict = dynamic_cast<Dictionary*>(sender);
    // Goes on only for a dictionary with no error code; a null or different sender is ignored.
    if (dict && HVRDictReader::getString(dict, "errorCode").empty()) onCargoGetFinish();
}

void HVRBuildingScene::onCargoGetFinish() {
    if (HVRActBuilding* cargo = cargoBuilding()) cargo->onGetRewardFinished();
    // The building is told about every reward, but the tutorial step and the touch unlock belong
    // to the guided battle. Clearing the flag afterwards keeps the next reward from starting that
    // step again.
    if (!m_isInFristCargoBattle) return;
    HVRGuideController::share()->setGuide("6120500");
    m_isInFristCargoBattle = false;
    m_touchUnlocked = true;
}
