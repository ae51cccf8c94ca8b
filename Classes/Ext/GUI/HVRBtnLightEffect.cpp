/*
 * Runs a light sprite back and forth in time inside a clip node: init builds both and fixes the
 * sweep time, and playEffect, once started, keeps itself going through loopEffect. All motion
 * lives in actions on the light, so stopping those ends the cycle and also cancels a delayed first
 * start.
 */
#include "Ext/GUI/HVRBtnLightEffect.h"

#include <cmath>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRBtnLightEffect* HVRBtnLightEffect::create(const Size& size, const Color3B& colour, bool autoPlay, float delay,
                                             int type) {
    auto* effect = new (std::nothrow) HVRBtnLightEffect();
    if (!effect) return nullptr;
    return autoreleasedOrNull(effect, effect->init(size, colour, autoPlay, delay, type));
}

HVRBtnLightEffect::~HVRBtnLightEffect() {
    if (m_light) m_light->release();
    if (m_clip) m_clip->release();
    // The flag is set right after the loading call, so an init that fails later still gets its
    // matching unload here.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRBtnLightEffect::init(const Size& size, const Color3B& colour, bool autoPlay, float delay, int type) {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    // A NaN or infinite delay counts as 0, which also means no delayed start.
    m_delay = std::isfinite(delay) ? delay : 0;
    m_effBound = Size(size.width - kBoundMargin, size.height);
    m_effColor = colour;

    m_light = HVRLoadSprite::createSprite(type == 1 ? "ButtonLight_7.png" : "ButtonLight_6.png");
    if (!m_light) return false;
    m_light->retain();
    m_light->setAnchorPoint(Vec2(0, 0.5f));
    const float lightHeight = m_light->getContentSize().height;
    // The height test avoids dividing by zero for an empty picture.
    if (type != 1 && lightHeight > 0) m_light->setScale(m_effBound.height / lightHeight);
    m_light->setOpacity(kLightOpacity);
    m_light->setColor(colour);

    const int width = static_cast<int>(m_effBound.width);
    const int height = static_cast<int>(m_effBound.height);
    m_clip = HVRClipNode::create(width, height);
    m_clip->retain();
    m_clip->setAnchorPoint(Vec2::ZERO);
    m_clip->addChild(m_light);
    m_light->setPosition(startPoint());
    m_clip->setPosition(static_cast<float>(-width / 2), static_cast<float>(-height / 2));
    addChild(m_clip);

    // A width of 220 leaves 200, so a sweep from x -200 to x 200 takes 0.5 seconds.
    m_moveTime = m_effBound.width / kSpeed;
    if (autoPlay)
        playEffect();
    else if (m_delay > 0)
        m_light->runAction(Sequence::create({DelayTime::create(m_delay), CallFunc::create([this] { playEffect(); })}));
    return true;
}

Vec2 HVRBtnLightEffect::startPoint() const { return Vec2(-m_effBound.width, m_effBound.height / 2); }

// Moves from wherever the light stands; only init and loopEffect put it at the start point.
void HVRBtnLightEffect::playEffect() {
    m_light->runAction(Sequence::create({MoveTo::create(m_moveTime, Vec2(m_effBound.width, m_effBound.height / 2)),
                                         DelayTime::create(m_delay), CallFunc::create([this] { loopEffect(); })}));
}

void HVRBtnLightEffect::stopEffect() { m_light->stopAllActions(); }

void HVRBtnLightEffect::loopEffect(Ref*) {
    m_light->stopAllActions();
    m_light->setPosition(startPoint());
    playEffect();
}

void HVRBtnLightEffect::setEffColor(const Color3B& colour) {
    m_effColor = colour;
    if (m_light) m_light->setColor(colour);
}
