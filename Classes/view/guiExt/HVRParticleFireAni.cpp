/*
 * Draws a small fire out of particle effects and lets a tap feed it or put it out. A touch
 * accepted by onTouchBegan goes on to onTouchEnded, which changes what burns in fireNode and then
 * plays the answering effect in effectNode. Whether the fire burns is not stored but read from
 * fireNode's child count.
 */
#include "view/guiExt/HVRParticleFireAni.h"

#include <string>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"

using namespace engine;

HVRParticleFireAni* HVRParticleFireAni::create() {
    auto* fire = new HVRParticleFireAni();
    return autoreleasedOrNull(fire, fire->init());
}

HVRParticleFireAni::~HVRParticleFireAni() {
    if (touchArea) touchArea->release();
}

void HVRParticleFireAni::addEffects(Node* node, const char* name) {
    for (int i = 1; i <= 4; ++i) HVRParticleController::addParticleTo(node, std::string(name) + "_" + std::to_string(i));
}

bool HVRParticleFireAni::init() {
    if (!Node::init()) return false;
    touchArea = HVRLoadSprite::createScale9Sprite("8999");
    if (!touchArea) return false;
    // The member is a plain pointer, so it needs a reference of its own, which the destructor
    // gives back.
    touchArea->retain();
    touchArea->setContentSize(Size(120, 120));
    touchArea->setOpacity(2);
    addChild(touchArea, -100);
    fireNode = Node::create();
    effectNode = Node::create();
    addChild(fireNode.get());
    addChild(effectNode.get());
    isFresh = true;
    addEffects(fireNode.get(), "UiFire");
    lastTouchTime = 0;
    return true;
}

void HVRParticleFireAni::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void HVRParticleFireAni::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVRParticleFireAni::onTouchBegan(Touch*, Event*) {
    const int64_t now = HVRClock::monotonicMilliseconds();
    // A refused touch does not restart the wait: after one taken at 1000 ms, 1200 is refused and
    // 1201 is taken.
    if (now - lastTouchTime < kTouchGapMilliseconds) return false;
    lastTouchTime = now;
    return true;
}

void HVRParticleFireAni::onTouchMoved(Touch*, Event*) {}

void HVRParticleFireAni::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(touchArea, touch)) return;
    const char* name = "FireGrow";
    const int number = HVRGlobalData::shared()->getRand(0, 10000000);
    // Going out needs an even number, something burning and an earlier tap that cleared isFresh,
    // so the first tap inside the area grows the fire.
    if (number % 2 == 0 && !isFresh && fireNode->getChildrenCount() > 0) {
        name = "FireFlicker";
        fireNode->removeAllChildren();
    } else {
        if (fireNode->getChildrenCount() == 0) addEffects(fireNode.get(), "UiFire");
        isFresh = false;
    }
    addEffects(effectNode.get(), name);
}
