/*
 * Moves a walker round a looping path with two sprites, a front and a back view, of which the walk
 * shows the one that fits the direction. Both sprites lie in a shared batch node and not under the
 * walker, so they need their own removal through onPersonDelete. The walk is a chain of actions:
 * runEffectAnimation starts one move, stopAnimation makes the pause after it, and the pause starts
 * the next move. Talking runs beside this on a scheduled timer, which onSetType or a notice starts
 * and which posts the front sprite for others to act on.
 */
#include "scene/building/HVRPerson.h"

#include <cstdio>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWalkerNotifications.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// The timer is started, stopped and looked up by this one key.
constexpr const char* kTestSendKey = "HVRPerson::testSend";
constexpr int kWalkTag = 7601;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

}  // namespace

HVRPerson* HVRPerson::create(float x, float y, SpriteBatchNode* batch, int z, const std::vector<Vec2>& path, float moveTime,
                             bool figureKind) {
    auto* person = new HVRPerson();
    return autoreleasedOrNull(person, person->initPerson(x, y, batch, z, path, moveTime, figureKind));
}

// The sprites may outlive the walker in their batch: their moves call back into it.
HVRPerson::~HVRPerson() {
    // onSetType adds the observers for types from 0 up, so the same test decides whether there are
    // any to remove.
    if (m_talkType >= 0) {
        notices()->removeObserver(this, notice::kPersonTalk);
        notices()->removeObserver(this, notice::kPersonStopTalk);
    }
    for (Sprite* sprite : {m_front.get(), m_back.get()})
        if (sprite) sprite->stopAllActions();
}

bool HVRPerson::initPerson(float x, float y, SpriteBatchNode* batch, int z, const std::vector<Vec2>& path, float moveTime,
                           bool figureKind) {
    if (!init()) return false;
    m_path = path;
    m_batch = batch;
    m_moveTime = moveTime;
    m_figureKind = figureKind ? 1 : 0;
    // The two kinds differ in file names and length: kind true has 5 frames, "bubing_0_0.png" to
    // "bubing_0_4.png" for the front, and kind false has 8, "bubing_0.png" to "bubing_7.png".
    m_frontFormat = figureKind ? "bubing_0_%d.png" : "bubing_%d.png";
    m_backFormat = figureKind ? "bubing_1_%d.png" : "bubing1_%d.png";
    m_frameCount = figureKind ? 5 : 8;
    // Front and back are built alike at the same spot. A missing first frame gives an empty
    // sprite, so after setup neither holder is null and the other methods use them unchecked.
    for (auto* holder : {&m_front, &m_back}) {
        char first[32];
        std::snprintf(first, sizeof first, holder == &m_front ? m_frontFormat : m_backFormat, 0);
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(first);
        *holder = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create();
        (*holder)->setPosition(Vec2(x, y));
        if (m_batch) m_batch->addChild(holder->get(), z);
    }
    m_talkAllowed = true;
    runEffectAnimation();
    return true;
}

void HVRPerson::playFrames(Sprite* sprite, const char* format) {
    std::vector<SpriteFrame*> frames;
    for (int n = 0; n < m_frameCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, format, n);
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    // Frames missing from the cache are skipped; with none at all the sprite keeps its still
    // picture and is moved all the same.
    if (!frames.empty())
        sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, kFrameSeconds))));
}

void HVRPerson::runEffectAnimation() {
    for (Sprite* sprite : {m_front.get(), m_back.get()}) {
        // Stopping comes first, because it would also end the frame loops started below.
        sprite->stopAllActions();
        sprite->setScale(m_scale);
    }
    playFrames(m_front.get(), m_frontFormat);
    playFrames(m_back.get(), m_backFormat);
    // A loop needs two moves at least: one move alone would carry the walker away for ever.
    if (m_path.size() < 2) return;
    if (m_stepIndex >= static_cast<int>(m_path.size())) m_stepIndex = 0;
    const int index = m_stepIndex;
    const Vec2 move = m_path[static_cast<size_t>(index)];
    // The facing is set from the same move that is about to run, so the walker turns before it
    // sets off.
    changePersonState(index);
    // Moves are relative, so the path has to add up to (0, 0) for the walker to return to its
    // start, as {(50, 0), (-50, 0)} does. Only the front sprite carries the callback; a second one
    // on the back would start every step twice.
    Action* front = Sequence::create({MoveBy::create(m_moveTime, move), CallFunc::create([this] { stopAnimation(); })});
    front->setTag(kWalkTag);
    m_front->runAction(front);
    // The hidden view moves along too, so that the views can swap at a turn without a jump.
    Action* back = MoveBy::create(m_moveTime, move);
    back->setTag(kWalkTag);
    m_back->runAction(back);
    // The index already names the next move while this one runs. A path of three moves runs 0, 1,
    // 2, 0.
    m_stepIndex = index + 1 >= static_cast<int>(m_path.size()) ? 0 : index + 1;
}

void HVRPerson::stopAnimation() {
    // This ends the frame loops as well, so the walker stands still on its current frame during
    // the pause.
    m_front->stopAllActions();
    m_back->stopAllActions();
    // The pause also runs on the front sprite; stopping that sprite's actions ends the walk until
    // runEffectAnimation is called again.
    m_front->runAction(Sequence::create({DelayTime::create(kPauseSeconds), CallFunc::create([this] { runEffectAnimation(); })}));
}

void HVRPerson::changePersonState(int index) {
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    const Vec2 move = m_path[static_cast<size_t>(index)];
    bool front, mirrored;
    // Upward moves use the front sprite and downward ones the back; leftward moves are mirrored.
    // The tests overlap at zero and the first match counts: (0, 5) is front and unmirrored, (0,
    // -5) is back and mirrored.
    if (move.x >= 0 && move.y >= 0) {
        front = true;
        mirrored = false;
    } else if (move.x <= 0 && move.y >= 0) {
        front = true;
        mirrored = true;
    } else if (move.x <= 0 && move.y <= 0) {
        front = false;
        mirrored = true;
    } else {
        front = false;
        mirrored = false;
    }
    // Figures of kind false are drawn facing the other way.
    if (m_figureKind == 0) mirrored = !mirrored;
    Sprite* shown = front ? m_front.get() : m_back.get();
    Sprite* hidden = front ? m_back.get() : m_front.get();
    shown->setVisible(true);
    shown->setFlippedX(mirrored);
    hidden->setVisible(false);
}

void HVRPerson::setPersonScale(float scale) {
    // The scale is kept because runEffectAnimation sets it again at every step.
    m_scale = scale;
    m_front->setScale(scale);
    m_back->setScale(scale);
}

void HVRPerson::setPersonIsVisible(bool visible) {
    m_front->setVisible(visible);
    m_back->setVisible(visible);
}

void HVRPerson::onSetType(int type) {
    m_talkType = type;
    if (type < 0) return;
    // The observers are added before the level checks, so a walker that stays silent now can still
    // be started by a later notice.
    notices()->addObserver(this, &HVRPerson::openTalk, notice::kPersonTalk);
    notices()->addObserver(this, &HVRPerson::stopSendTalk, notice::kPersonStopTalk);
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const bool newPlayer = player.level == 1 && player.exp == 0;
    // A player at level 1 without experience, or a main city below level 3, gets no talk from
    // here. openTalk does not repeat these two checks.
    if (newPlayer || HVRBuildingController::getInstance()->getMainCityLv(true) < 3) return;
    if (HVRActivityController::getInstance()->activityIsOpen()) startTalking();
}

void HVRPerson::startTalking() {
    m_talkId = m_talkType;
    // A timer already running is dropped first, so a repeated start does not leave two.
    unschedule(kTestSendKey);
    // The interval grows with the type, which keeps walkers of different types from talking in
    // step: type 0 posts every 3 s, type 4 every 5 s.
    schedule([this](float dt) { testSend(dt); }, static_cast<float>(m_talkType) * 0.5f + 3, kTestSendKey);
}

void HVRPerson::openTalk(Ref*) {
    if (HVRActivityController::getInstance()->activityIsOpen() && m_talkType >= 0) startTalking();
}

void HVRPerson::stopSendTalk(Ref*) {
    // A negative m_talkId stands for a walker without a talk to stop.
    if (m_talkId < 0) return;
    m_talkAllowed = false;
    unschedule(kTestSendKey);
}

bool HVRPerson::isTalking() const { return isScheduled(kTestSendKey); }

void HVRPerson::testSend(float) {
    // The tutorial is checked at each tick and the timer runs on, so talk can set in after the
    // tutorial without a new start.
    if (HVRGuideController::getInstance()->isInTutorial() || !m_talkAllowed) return;
    notices()->postNotification(notice::kTalkAct, m_front.get());
}

void HVRPerson::onPersonDelete() {
    if (m_talkId >= 0) {
        unschedule(kTestSendKey);
        // The removal notice carries the same front sprite as the talk notice, so a receiver can
        // match the two. It is posted before the sprite leaves its parent.
        notices()->postNotification(notice::kTalkRemove, m_front.get());
    }
    if (m_talkType >= 0) {
        notices()->removeObserver(this, notice::kPersonTalk);
        notices()->removeObserver(this, notice::kPersonStopTalk);
    }
    for (Sprite* sprite : {m_front.get(), m_back.get()}) {
        sprite->stopAllActions();
        // The sprites are the batch's children, so removing the walker alone would leave them on
        // the map. The walker itself stays in place; deletePersons removes it.
        sprite->removeFromParent();
    }
}

void HVRPerson::deletePersons(std::vector<HVRSafeObject<HVRPerson>>& persons) {
    for (HVRSafeObject<HVRPerson>& person : persons) {
        if (!person) continue;
        person->onPersonDelete();
        person->removeFromParent();
    }
    // Clearing the list releases its holders after each walker has taken its sprites away. Empty
    // holders are passed over above.
    persons.clear();
}

void HVRPerson::onEnter() { Node::onEnter(); }

void HVRPerson::onExit() {
    // Leaving the scene ends the talk timer, and onEnter does not start it again. The walk is not
    // touched here, since its actions run on the sprites.
    unschedule(kTestSendKey);
    Node::onExit();
}
