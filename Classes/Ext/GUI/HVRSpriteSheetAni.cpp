/*
 * Builds a frame animation once at creation and plays it in a sequence of delay, frames and end
 * call. The settings are read when createAnimation runs, so a later change of prefix, loop or
 * timing shows only after calling it again, while the remove flag and the callback are read at the
 * end of play.
 */
#include "Ext/GUI/HVRSpriteSheetAni.h"

#include <algorithm>

#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRSpriteSheetAni* HVRSpriteSheetAni::create(const std::string& namePrefix, int loop, bool removeAtEnd, int type,
                                             float delayPerUnit, int totalFrame) {
    auto* sprite = new (std::nothrow) HVRSpriteSheetAni();
    if (!sprite) return nullptr;
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    sprite->m_namePrefix = namePrefix;
    sprite->m_loop = loop;
    sprite->m_removeAtEnd = removeAtEnd;
    sprite->m_type = type;
    sprite->m_delayPerUnit = delayPerUnit;
    sprite->m_totalFrame = totalFrame;
    sprite->createAnimation();
    return sprite;
}

HVRSpriteSheetAni::~HVRSpriteSheetAni() {
    if (m_endAction) m_endAction->release();
    if (m_animation) m_animation->release();
}

void HVRSpriteSheetAni::createAnimation() {
    if (m_namePrefix.empty()) return;
    Animation* animation = Animation::createWithSpriteFrames({}, m_delayPerUnit);
    // The last number is included: a total of 3 tries frames 0 to 3. At 0.1 seconds per unit each
    // frame lasts 0.3 * 0.1 = 0.03 seconds.
    for (int n = 0; n <= m_totalFrame; ++n) {
        SpriteFrame* frame = HVRLoadSprite::getSF(m_namePrefix + std::to_string(n) + ".png");
        if (!frame) break;
        animation->addSpriteFrame(frame, kFrameDelayUnits);
    }
    // Zero and negative loop counts play once; cast unclamped, -1 would become a huge unsigned
    // count.
    animation->setLoops(static_cast<unsigned int>(std::max(1, m_loop)));
    animation->retain();
    if (m_animation) m_animation->release();
    m_animation = animation;
    CallFunc* end = CallFunc::create([this] { onAnimationEnd(); });
    end->retain();
    if (m_endAction) m_endAction->release();
    m_endAction = end;
}

void HVRSpriteSheetAni::play(float delay) {
    if (!m_animation || !m_endAction) {
        logMessage("assertion failed: HVRSpriteSheetAni %s has no animation", m_namePrefix.c_str());
        return;
    }
    runAction(Sequence::create({DelayTime::create(std::max(0.f, delay)), Animate::create(m_animation), m_endAction}));
}

void HVRSpriteSheetAni::onAnimationEnd() {
    // The callback may outlive the sprite's place in the tree.
    retain();
    if (m_removeAtEnd) removeFromParentAndCleanup(true);
    if (m_callback) {
        // Runs a copy, so the callback may replace m_callback while it is executing.
        std::function<void()> callback = m_callback;
        callback();
    }
    release();
}

void HVRSpriteSheetAni::onExit() {
    stopAllActions();
    Sprite::onExit();
}
