/*
 * Runs the rescue helicopter as a chain of timed flight stages on one sprite: a stage ends in a
 * call that starts the next, from helicopterFly out to helicopterDisappear and from
 * helicopterReturn in to helicopterLanded. Between the two halves the bubble in m_state counts
 * down and calls helicopterFlyBack; after the landing it offers the reward, which
 * helicopterGetCall requests. m_away is true from take-off to touchdown and gates launches,
 * returns, the ring and the grey pulse.
 */
#include "scene/building/HVRRescueHelicopter.h"

#include <cstdio>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "command/BuildingCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRRescueHelicopterState.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescueRewardDlg.h"

using namespace engine;

namespace {

constexpr int kFlightTag = 15101;  // the running flight stage on the sprite
constexpr int kRotorTag = 15102;
constexpr int kDustTag = 15104;
constexpr int kStartRescue = 2;    // "get.airplane" types
constexpr int kCollectRescue = 3;
constexpr const char* kAnalytics = "GaEventRescued";
constexpr const char* kWhiteKey = "HVRRescueHelicopter::setWhite";
constexpr const char* kStayKey = "HVRRescueHelicopter::helicopterStay";
const Color3B kShadowGrey(107, 107, 107);

// The cached frames of a format for first..last; empty when the sheet is not loaded.
std::vector<SpriteFrame*> framesOf(const char* format, int first, int last) {
    std::vector<SpriteFrame*> frames;
    char name[64];
    for (int index = first; index <= last; ++index) {
        std::snprintf(name, sizeof name, format, index);
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    return frames;
}

HVRBuildingScene* city() { return HVRSceneController::getInstance()->getBuildingScene(); }

}  // namespace

HVRRescueHelicopter* HVRRescueHelicopter::create() {
    auto* helicopter = new (std::nothrow) HVRRescueHelicopter();
    if (!helicopter) return nullptr;
    return autoreleasedOrNull(helicopter, helicopter->init());
}

HVRRescueHelicopter::~HVRRescueHelicopter() {
    removeHelicopterState();
    // The sprite's flight and the ring's hide call speak to this node.
    if (m_sprite) m_sprite->stopAllActions();
    if (m_ring) m_ring->setBtnHideCall(nullptr);
}

bool HVRRescueHelicopter::init() {
    if (!Node::init()) return false;
    m_sprite = HVRLoadSprite::createSprite(kStandFrame);
    return m_sprite != nullptr;
}

void HVRRescueHelicopter::onEnter() { Node::onEnter(); }

// Both delayed calls capture this node, so neither may stay scheduled once it leaves the scene.
void HVRRescueHelicopter::onExit() {
    unschedule(kWhiteKey);
    unschedule(kStayKey);
    Node::onExit();
}

// Reads the position once, so it has to run after the node is placed and again after a move. On
// the pad at (2869, 2041) the square runs from (2769, 1941) to (2969, 2141).
void HVRRescueHelicopter::initTouchableArea() {
    const Vec2 at = getPosition();
    m_touchRect = Rect(at.x - kTouchSide / 2, at.y - kTouchSide / 2, kTouchSide, kTouchSide);
}

// The ring makes this call on every hide, also when one of its own buttons closes it, so the pulse
// does not outlast the ring.
void HVRRescueHelicopter::setBtnsView(HVRRescueHelicopterBtnMenu* ring) {
    m_ring = ring;
    if (ring) ring->setBtnHideCall([this] { hideShadow(); });
}

void HVRRescueHelicopter::addHelicopterToParent(Node* parent) {
    if (parent && m_sprite && !m_sprite->getParent()) parent->addChild(m_sprite.get());
}

// --- start-up ---

void HVRRescueHelicopter::checkHelicopterStatus() {
    HVRHelicopterController* flight = HVRHelicopterController::getInstance();
    // No flight stored, or its reward taken: the helicopter stands idle.
    if (flight->isRewardGot()) return;
    if (flight->isHelicopterBack()) {
        addHelicopterState();
        m_state->showGetBubble(true);
        return;
    }
    // Still out: m_away has to be true here, or helicopterFlyBack would ignore the end of the
    // countdown.
    setHelicopterAway();
    addHelicopterState();
}

// Gives the sprite the pose in which helicopterGoTurn leaves it, scale 0 at the exit point, so
// helicopterReturn flies in the same way after a restart.
void HVRRescueHelicopter::setHelicopterAway() {
    if (m_sprite) {
        m_sprite->setScale(0);
        m_sprite->setPosition(Vec2(kExitX, kExitY));
    }
    m_away = true;
}

void HVRRescueHelicopter::addHelicopterState() {
    if (m_state) return;
    m_state = HVRRescueHelicopterState::create();
    if (!m_state) return;
    m_state->setPosition(Vec2(0, -90));
    m_state->setHeliGetCallBack([this] { helicopterGetCall(); });
    m_state->setHeliFlyBackCall([this] { helicopterFlyBack(); });
    addChild(m_state.get());
}

// The member is cleared first and the local handle keeps the object usable. Both callbacks capture
// this node, so they are cut before the state leaves.
void HVRRescueHelicopter::removeHelicopterState() {
    if (!m_state) return;
    HVRSafeObject<HVRRescueHelicopterState> state = m_state;
    m_state = nullptr;
    state->setHeliGetCallBack(nullptr);
    state->setHeliFlyBackCall(nullptr);
    state->removeFromParent();
}

// --- starting a flight ---

void HVRRescueHelicopter::prepareRescue(Ref*) {
    if (m_away) return;
    auto* command = new RescueCommand(kStartRescue);
    command->setSuccessCallback(CallFuncO::create(this, &HVRRescueHelicopter::onRescueStarted, nullptr));
    command->sendAndRelease();
}

void HVRRescueHelicopter::onRescueStarted(Ref*) { startRescue(nullptr); }

// Time passes between the request and its answer, so m_away is tested again. m_track is set before
// launch because helicopterFly reads it to decide whether the map follows.
void HVRRescueHelicopter::startRescue(Ref*) {
    if (m_away) return;
    if (HVRExploreTaskController::getInstance()->getHeroToSave() == 1) m_track = true;
    launch();
    HVRHelicopterController::getInstance()->setRescueReward(true);
}

void HVRRescueHelicopter::launch() {
    if (m_away) return;
    // Has to come before helicopterFly: hideShadow does nothing once m_away is true, and the pulse
    // would go on tinting the sprite in flight.
    hideShadow();
    helicopterFly();
}

// The old rotor stops before the frames are looked up, so a format without cached frames leaves
// the sprite on its present picture.
void HVRRescueHelicopter::playRotor(const char* format) {
    if (!m_sprite) return;
    m_sprite->stopActionByTag(kRotorTag);
    const std::vector<SpriteFrame*> frames = framesOf(format, 1, 2);
    if (frames.empty()) return;
    Action* rotor = RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.07f)));
    rotor->setTag(kRotorTag);
    m_sprite->runAction(rotor);
}

// Only the action under the flight tag is replaced, so the rotor turns on through a change of
// stage. Two stages never pull at the position together.
void HVRRescueHelicopter::fly(FiniteTimeAction* stage) {
    if (!m_sprite) return;
    m_sprite->stopActionByTag(kFlightTag);
    stage->setTag(kFlightTag);
    m_sprite->runAction(stage);
}

// The dust is a child of the sprite, so it moves and scales with it. Six frames of 0.1 seconds
// played 4 times take 2.4 seconds; without frames a delay of the same length stands in.
void HVRRescueHelicopter::playDust() {
    if (!m_sprite) return;
    Sprite* dust = HVRLoadSprite::createSprite("flydust_0.png");
    dust->setScale(2);
    dust->setTag(kDustTag);
    const Size size = m_sprite->getContentSize();
    dust->setPosition(Vec2(size.width / 2, size.height / 2));
    m_sprite->addChild(dust, 1);
    const std::vector<SpriteFrame*> frames = framesOf("flydust_%d.png", 0, 5);
    FiniteTimeAction* play = frames.empty()
                                 ? static_cast<FiniteTimeAction*>(DelayTime::create(0.6f * 4))
                                 : Repeat::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)), 4);
    dust->runAction(Sequence::create({play, RemoveSelf::create()}));
}

void HVRRescueHelicopter::helicopterFly() {
    // Set before the first second of waiting, so a second launch is already refused while the
    // helicopter still stands.
    m_away = true;
    playRotor("helicopter_SW_%d.png");
    const Vec2 lift(kLiftX, kLiftY);
    fly(Sequence::create({DelayTime::create(1.0f),
                          Spawn::create({EaseOut::create(MoveTo::create(2.0f, lift), 0.9f),
                                         EaseOut::create(ScaleTo::create(2.0f, 1.5f), 0.9f)}),
                          CallFunc::create([this] { helicopterGoTurn(); })}));
    playDust();
    // The 3.0 passed here equals the length of the stage, 1.0 + 2.0 seconds; helicopterGoTurn does
    // the same with 0.3 + 2.0 = 2.3.
    if (HVRBuildingScene* scene = city(); scene && m_track) scene->onMoveToPos(kLiftX, kLiftY, 2, 3.0f, 1, true, true);
    addHelicopterState();
    if (HVRGuideController::getInstance()->isInTutorial()) HVRGuideController::getInstance()->next();
}

// From the lift point to the exit the sprite goes right by 686 and up by 221, hence the NE frames;
// helicopterReturn flies the same line backwards with the SW ones.
void HVRRescueHelicopter::helicopterGoTurn() {
    playRotor("helicopter_NE_%d.png");
    fly(Sequence::create({DelayTime::create(0.3f),
                          Spawn::create({MoveTo::create(2.0f, Vec2(kExitX, kExitY)), ScaleTo::create(2.0f, 0)}),
                          CallFunc::create([this] { helicopterDisappear(); })}));
    if (!m_track) return;
    if (HVRBuildingScene* scene = city()) scene->onMoveToPos(kExitX, kExitY, 2, 2.3f, 1, true, true);
    m_track = false;
}

// The sprite is not removed: it stays at the exit point with scale 0, and m_away stays true until
// helicopterLanded.
void HVRRescueHelicopter::helicopterDisappear() {
    if (HVRBuildingScene* scene = city()) scene->setUnMoveScence(false);
}

// --- coming back ---

void HVRRescueHelicopter::helicopterFlyBack() {
    if (!m_state || !m_away) return;
    m_state->hideBubble();
    helicopterStay();
}

// From the end of the countdown to the landing it takes 2.0 + 2.0 + 0.5 + 2.0 = 6.5 seconds;
// returnFromRescue leaves out the first 2.0, which are this wait.
void HVRRescueHelicopter::helicopterStay() {
    scheduleOnce([this](float) { helicopterReturn(); }, 2.0f, kStayKey);
}

void HVRRescueHelicopter::returnFromRescue() {
    if (m_away) helicopterReturn();
}

void HVRRescueHelicopter::helicopterReturn() {
    playRotor("helicopter_SW_%d.png");
    fly(Sequence::create({Spawn::create({MoveTo::create(2.0f, Vec2(kLiftX, kLiftY)), ScaleTo::create(2.0f, 1.5f)}),
                          CallFunc::create([this] { helicopterPrepareLand(); })}));
}

void HVRRescueHelicopter::helicopterPrepareLand() {
    fly(Sequence::create({DelayTime::create(0.5f),
                          Spawn::create({EaseIn::create(MoveTo::create(2.0f, Vec2(kPadX, kPadY)), 0.9f),
                                         EaseIn::create(ScaleTo::create(2.0f, 1.0f), 0.9f)}),
                          CallFunc::create([this] { helicopterLanded(); })}));
    playDust();
}

void HVRRescueHelicopter::helicopterLanded() {
    m_away = false;
    if (m_sprite) {
        // Stops the endless rotor too; otherwise its next frame would replace the standing
        // picture.
        m_sprite->stopAllActions();
        m_sprite->setSpriteFrame(kStandFrame);
    }
    // A return asked without a countdown still offers the reward.
    addHelicopterState();
    if (m_state) m_state->showGetBubble(true);
}

// --- collecting ---

void HVRRescueHelicopter::helicopterGetCall() {
    if (!m_state) return;
    HVRGameController::getInstance()->showWaitInterface();
    // The flag set by startRescue chooses the request: a rescue collects its reward, another
    // flight leads to the explore dialog. Either success callback takes the wait interface down.
    if (HVRHelicopterController::getInstance()->isRescueReward()) {
        auto* command = new RescueCommand(kCollectRescue);
        command->setSuccessCallback(CallFuncO::create(this, &HVRRescueHelicopter::showReward, nullptr));
        command->sendAndRelease();
    } else {
        auto* command = new ExploreQuestCommand("", 0, 0);
        command->setSuccessCallback(CallFuncO::create(this, &HVRRescueHelicopter::onExploreRequestSuccess, nullptr));
        command->sendAndRelease();
    }
}

void HVRRescueHelicopter::showReward(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    removeHelicopterState();
    showNPC();
    showRescueReward();
}

void HVRRescueHelicopter::showRescueReward() {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("Rescued", "Rescued");
    store->flush();
    HVRRescueRewardDlg* dialog = HVRRescueRewardDlg::create();
    Scene* running = Director::getInstance()->getRunningScene();
    if (!dialog || !running) return;
    const Size window = Director::getInstance()->getWinSize();
    dialog->setPosition(Vec2(window.width / 2, window.height / 2));
    running->addChild(dialog, 1000000);
    dialog->showSelf();
}

void HVRRescueHelicopter::onExploreRequestSuccess(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController::getInstance()->addDialogInView(HVRExploreQuestDlg::create(), true, false);
    removeHelicopterState();
}

// --- the rescued person ---

void HVRRescueHelicopter::showNPC() {
    // The points are relative to this node, since the person is its child. Four legs of 10 seconds
    // make a round of 40; later rounds start from the last point, not from (20, -20).
    if (m_patrolPoints.empty()) m_patrolPoints = {Vec2(60, 0), Vec2(80, 10), Vec2(0, -80), Vec2(-20, -60)};
    // One rescued person at a time.
    if (m_npc) m_npc->removeFromParent();
    m_npc = HVRLoadSprite::createSprite("rescue_npc_NE_1.png");
    m_npc->setPosition(Vec2(20, -20));
    m_npc->setScale(0.5f);
    addChild(m_npc.get());
    const std::vector<SpriteFrame*> frames = framesOf("rescue_npc_NE_%d.png", 1, 8);
    if (!frames.empty()) {
        Action* walk = RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.07f)));
        walk->setTag(kNpcAnimationTag);
        m_npc->runAction(walk);
    }
    // The first leg walks with the NE frames set above, which is facing 0. On a new node the index
    // becomes 1 here, so the first arrival turns to facing 1, the third to facing 3, and the
    // fourth is back at 0 for the next round.
    ++m_npcDirection;
    std::vector<FiniteTimeAction*> patrol;
    for (const Vec2& point : m_patrolPoints) {
        patrol.push_back(MoveTo::create(10.0f, point));
        patrol.push_back(CallFunc::create([this] { changeNPCDirection(); }));
    }
    m_npc->runAction(RepeatForever::create(Sequence::create(patrol)));
}

void HVRRescueHelicopter::changeNPCDirection() {
    if (!m_npc) return;
    // Only the walk frames stop; the patrol does not carry this tag and goes on with its next leg.
    m_npc->stopActionByTag(kNpcAnimationTag);
    struct Facing {
        const char* format;
        bool mirrored;
    };
    static constexpr Facing kFacings[] = {{"rescue_npc_NE_%d.png", false},
                                          {"rescue_npc_SE_%d.png", false},
                                          {"rescue_npc_SE_%d.png", true},
                                          {"rescue_npc_NE_%d.png", true}};
    // The double remainder keeps the index within 0 to 3 for negative values too: -1 gives (-1 +
    // 4) % 4 = 3, and 5 gives 1.
    const Facing& facing = kFacings[((m_npcDirection % 4) + 4) % 4];
    m_npc->setFlippedX(facing.mirrored);
    const std::vector<SpriteFrame*> frames = framesOf(facing.format, 1, 8);
    if (!frames.empty()) {
        m_npc->setSpriteFrame(frames.front());
        Action* walk = RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.07f)));
        walk->setTag(kNpcAnimationTag);
        m_npc->runAction(walk);
    }
    m_npcDirection = (m_npcDirection + 1) % 4;
}

// --- taps ---

bool HVRRescueHelicopter::onTouchBegan(Touch* touch, Event*) {
    if (!touch || HVRDialogController::getInstance()->getCurrentDialog()) return false;
    return m_sprite && m_sprite->getParent() && isTouchInside(m_sprite.get(), touch);
}

void HVRRescueHelicopter::onTouchEnded(Touch*, Event*) {
    // A waiting reward comes before the ring, and this way out also skips the guide step at the
    // end.
    if (m_state && m_state->isHeliBubbleVisible()) return helicopterGetCall();
    if (m_ring) {
        if (HVRBuildingController::getInstance()->getMainCityLv(true) >= kMinMainLevel) {
            if (m_away) {
                HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(kBusyKey));
            } else if (m_ring->isVisible()) {
                hideShadow();
                m_ring->onHide();
            } else {
                setGray();
                // Half a second after the grey flash, setWhite starts the pulse if none is
                // playing, which marks the helicopter while the ring is open.
                scheduleOnce([this](float dt) { setWhite(dt); }, 0.5f, kWhiteKey);
                m_ring->setPosition(getBtnsViewPos());
                m_ring->onShow();
            }
            HVRGATrackingController::sendEvent(kAnalytics, "dhb_4level", "", 1);
        } else {
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(kLevelKey, {std::to_string(kMinMainLevel)}));
            HVRGATrackingController::sendEvent(kAnalytics, "dhb_1level4", "", 1);
        }
    }
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (guide->isInTutorial() && !guide->isInNewGuide()) guide->next();
}

bool HVRRescueHelicopter::isTouched(const Vec2& point) {
    if (!m_touchRect.containsPoint(point)) return false;
    setGray();
    scheduleOnce([this](float dt) { setWhite(dt); }, 0.5f, kWhiteKey);
    return true;
}

// --- the grey pulse ---

void HVRRescueHelicopter::setGray() {
    if (m_sprite) m_sprite->setColor(Color3B::GRAY);
}

void HVRRescueHelicopter::setWhite(float) {
    if (m_sprite) m_sprite->setColor(Color3B::WHITE);
    // A switch, not a plain reset: a running pulse ends, a missing one starts. While the
    // helicopter is away both calls return at once and only the white colour remains.
    if (m_shadowPlaying) hideShadow();
    else playShadow();
}

void HVRRescueHelicopter::playShadow() {
    if (m_away || !m_sprite) return;
    m_sprite->stopActionByTag(kShadowTag);
    Action* pulse = RepeatForever::create(
        Sequence::create({TintTo::create(0.5f, kShadowGrey), TintTo::create(0.5f, Color3B::WHITE)}));
    pulse->setTag(kShadowTag);
    m_sprite->runAction(pulse);
    m_shadowPlaying = true;
}

void HVRRescueHelicopter::hideShadow() {
    if (m_away || !m_sprite) return;
    m_sprite->stopActionByTag(kShadowTag);
    // The pulse can be cut anywhere between white and grey, so the colour has to be put back here.
    m_sprite->setColor(Color3B::WHITE);
    m_shadowPlaying = false;
}
