/*
 * Gives dropped scrolls and light balls their animated life: showAct throws a drop out and lets it
 * rest, collectAct flies it to a target, and collectEnd hides it. The subclasses supply only
 * picture and fall, and a hidden drop can be shown again.
 */
#include "scene/Titan/HVRTitanDrops.h"

#include <random>

using namespace engine;

namespace {
std::mt19937& sideSource() {
    // One fixed-seed generator serves all drops, so their sides repeat from run to run unless
    // reseeded.
    static std::mt19937 source(5489u);
    return source;
}
}  // namespace

float titanDropSide() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(sideSource()); }

void seedTitanDropSide(unsigned seed) { sideSource().seed(seed); }

bool HVRTitanDrop::initDrop(const char* picture) {
    if (!Sprite::init()) return false;
    TextureCache* textures = TextureCache::getInstance();
    if (textures->hasImage(picture)) {
        initWithTexture(textures->getTextureForKey(picture), Rect(Vec2::ZERO, textures->imageSize(picture)));
    } else if (!setSpriteFrame(picture)) {
        // Without a picture the drop still gets a size and works as a node.
        setContentSize(Size(40, 40));
    }
    // Starts transparent because showAct fades it in.
    setOpacity(0);
    setVisible(true);
    return true;
}

void HVRTitanDrop::showAct(const Vec2& position) {
    setVisible(true);
    m_showing = true;
    m_showingTime = 0;
    setPosition(position);
    m_collecting = false;
    m_resting = false;
    // Ends any earlier flight, whose callback would otherwise hide the new drop.
    stopAllActions();
    runAction(Sequence::create(
        {Spawn::create({fallAction(), FadeIn::create(0.1f)}), CallFunc::create([this] { m_resting = true; })}));
}

void HVRTitanDrop::collectAct(const Vec2& target) {
    m_collecting = true;
    m_resting = false;
    stopAllActions();
    runAction(Sequence::create({EaseOut::create(MoveTo::create(0.3f, target), 0.5f), FadeOut::create(0.1f),
                                CallFunc::create([this] { collectEnd(); })}));
}

void HVRTitanDrop::collectEnd() {
    m_showing = false;
    m_collecting = false;
    m_resting = false;
    setVisible(false);
}

HVRTitanScroll* HVRTitanScroll::create() {
    auto* scroll = new HVRTitanScroll();
    const bool ok = scroll->initDrop(kPicture);
    if (ok) scroll->setScale(0.2f);
    return autoreleasedOrNull(scroll, ok);
}

FiniteTimeAction* HVRTitanScroll::fallAction() {
    const float side = titanDropSide() <= 0 ? -1.0f : 1.0f;
    // Both scales are absolute, so a reused scroll also ends at 0.4.
    return Sequence::create({Spawn::create({MoveBy::create(0.1f, Vec2(20 * side, 40)), ScaleTo::create(0.1f, 0.6f)}),
                             Spawn::create({MoveBy::create(0.1f, Vec2(30 * side, -60)), ScaleTo::create(0.1f, 0.4f)})});
}

HVRTitanLightBall* HVRTitanLightBall::create() {
    auto* ball = new HVRTitanLightBall();
    return autoreleasedOrNull(ball, ball->initDrop(kPicture));
}

FiniteTimeAction* HVRTitanLightBall::fallAction() {
    const float r = titanDropSide();
    // For r = 0.5 the ball ends 60 to the right and 160 below its start.
    return Sequence::create({MoveBy::create(0.1f, Vec2(40 * r, 40)), MoveBy::create(0.1f, Vec2(80 * r, -200))});
}
