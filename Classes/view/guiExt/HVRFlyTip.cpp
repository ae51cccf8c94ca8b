/*
 * Sends a sprite from one point to another and bounces a display icon when it lands. initFlyTip
 * checks the numbers, then builds the sprite and its whole action sequence, which alone drives the
 * tip to onFlyTipDelete. The sprite may hang under a batch instead of the tip, so landing and
 * destructor both go through dropSprite.
 */
#include "view/guiExt/HVRFlyTip.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"

using namespace engine;

HVRFlyTip* HVRFlyTip::create(const Vec2& start, const Vec2& target, int iconKind, const std::string& pictureName,
                             int frameCount, SpriteBatchNode* batch, float delay) {
    auto* tip = new HVRFlyTip();
    return autoreleasedOrNull(tip, tip->initFlyTip(start, target, iconKind, pictureName, frameCount, batch, delay));
}

// A sprite in the batch is not the tip's child and would outlive it there.
HVRFlyTip::~HVRFlyTip() { dropSprite(); }

float HVRFlyTip::controlOffset(float delay) {
    // Delays of 0.3 and 0.5 give n = 1 and 2, so offsets of 20 and -40: growing delays swing the
    // curve to alternate sides.
    const int n = static_cast<int>(delay * 5);
    return static_cast<float>(n % 2 != 0 ? n * 20 : -n * 20);
}

bool HVRFlyTip::initFlyTip(const Vec2& start, const Vec2& target, int iconKind, const std::string& pictureName,
                           int frameCount, SpriteBatchNode* batch, float delay) {
    if (!Node::init() || !std::isfinite(delay)) return false;
    m_iconKind = iconKind;
    m_start = start;
    m_target = target;
    m_delay = std::max(0.0f, delay);
    m_control = Vec2(start.x + controlOffset(m_delay), start.y);
    // Measured on the straight line: 250 points take 0.5 s, however far the curve bends.
    m_flightTime = start.distance(target) / kSpeed;
    if (!std::isfinite(m_flightTime)) return false;

    Sprite* sprite = Sprite::create();
    HVRCommonUtils::makeEffectSpr(sprite, (pictureName + "_%d.png").c_str(), frameCount, kFrameDelay, 0);
    sprite->setPosition(start);
    sprite->setScale(kScale);
    sprite->setOpacity(0);
    m_sprite = sprite;
    if (batch && batch->accepts(sprite)) {
        m_batch = batch;
        batch->addChild(sprite);
    } else {
        addChild(sprite);
    }
    BezierConfig curve{m_control, target, target};
    sprite->runAction(Sequence::create({DelayTime::create(m_delay), FadeIn::create(0), BezierTo::create(m_flightTime, curve),
                                        CallFunc::create(this, &HVRFlyTip::onFlyTipDelete)}));
    return true;
}

void HVRFlyTip::onEnter() { Node::onEnter(); }

void HVRFlyTip::onExit() { Node::onExit(); }

void HVRFlyTip::onFlyTipDelete() {
    // A second call must not bounce the icon again.
    if (m_ended) return;
    m_ended = true;
    if (HVRGlobalData::shared()->hudCreated) HVRGameUI::getInstance()->playIconByType(m_iconKind);
    // Leaving the parent may drop the last reference, so this one holds the tip until the final
    // line; touch no member after the release.
    Ref* keep = this;
    keep->retain();
    dropSprite();
    removeFromParent();
    keep->release();
}

// Takes the sprite out of its batch (its flight stops with it); the tip's own child goes with the tip.
void HVRFlyTip::dropSprite() {
    if (!m_sprite) return;
    if (m_batch && m_sprite->getParent() == m_batch.get()) {
        m_sprite->stopAllActions();
        m_sprite->removeFromParent();
    }
    m_batch = nullptr;
}
