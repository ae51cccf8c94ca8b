/*
 * Shoots arrow sprites and keeps them pointed along their path. attack() gives each arrow one
 * chain of actions for waiting, flying, landing and removal, and enters it in m_lastPositions.
 * update() compares that stored place with the present one to turn the arrow, and stops itself
 * when the map is empty.
 */
#include "scene/world/HVRBowAni.h"

#include <algorithm>
#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

bool isFrameName(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 &&
           HVRCommonUtils::isPictureName(name.substr(0, name.size() - 4));
}

}  // namespace

HVRBowAni* HVRBowAni::create(Node* holder, const std::string& name) {
    auto* bow = new (std::nothrow) HVRBowAni();
    if (!bow) return nullptr;
    if (!bow->init()) {
        delete bow;
        return nullptr;
    }
    bow->autorelease();
    bow->setName(name);
    bow->m_picture = isFrameName(name) ? name : kDefaultPicture;
    if (holder) holder->addChild(bow);
    return bow;
}

float HVRBowAni::flightTime(const Vec2& from, const Vec2& to) const {
    // A move from (0, 0) to (360, 90) takes 360 / 180 = 2 seconds with the default arrow and 1
    // with another picture, whose shortest flight is therefore 0.1.
    float seconds = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y)) / kSpeed;
    if (!std::isfinite(seconds)) seconds = kShortest;
    seconds = std::max(seconds, kShortest);
    return m_picture == kDefaultPicture ? seconds : seconds / 2;
}

std::vector<Sprite*> HVRBowAni::getArrows() const {
    std::vector<Sprite*> arrows;
    for (const auto& entry : m_lastPositions) arrows.push_back(entry.first);
    return arrows;
}

void HVRBowAni::attack(const Vec2& target, const Vec2& startOffset, float value, int startIndex, bool flag) {
    // Noted before the picture is loaded, so getShots() also lists shots that got no arrow.
    m_shots.push_back({target, startOffset, value, startIndex, flag});
    Sprite* arrow = HVRLoadSprite::createSprite(m_picture);
    if (!arrow) return;
    const float wait = std::isfinite(value) && value > 0 ? value : 0;
    const float t = flightTime(startOffset, target);
    arrow->setPosition(startOffset);
    arrow->setScale(0.4f);
    arrow->setOpacity(0);
    addChild(arrow);
    m_lastPositions[arrow] = startOffset;
    const unsigned tile = static_cast<unsigned>(startIndex);
    // The three parts each last t, so they end together: for t = 1.8 the fade takes 0.1 in, 1.5
    // held and 0.2 out.
    auto flight = Spawn::create({Sequence::create({ScaleTo::create(t / 4, 0.5f), ScaleTo::create(3 * t / 4, 0.5f, 0.25f)}),
                                 MoveTo::create(t, target),
                                 Sequence::create({FadeIn::create(t / 18), DelayTime::create(15 * t / 18),
                                                   FadeOut::create(2 * t / 18)})});
    arrow->runAction(Sequence::create({DelayTime::create(wait), flight, CallFunc::create([this, arrow, tile] {
                                           // The map holds bare pointers, so the entry must go
                                           // before RemoveSelf drops the sprite that update()
                                           // would read.
                                           m_lastPositions.erase(arrow);
                                           if (HVRWorldScene* world = HVRWorldScene::instance()) {
                                               world->delBatchItem(kImpactItem, tile);
                                               world->addBatchItem(kImpactItem, tile);
                                           }
                                       }),
                                       RemoveSelf::create()}));
    // The first arrow in the air starts the updates; later ones find them running.
    if (m_lastPositions.size() == 1) scheduleUpdate();
}

void HVRBowAni::update(float) {
    for (auto& [arrow, last] : m_lastPositions) {
        const Vec2 now = arrow->getPosition();
        // An arrow still waiting has not moved and has no direction yet, so its rotation is left
        // alone.
        if (now != last) arrow->setRotation(90 - HVRMathUtils::getAngle(last, now));
        last = now;
    }
    if (m_lastPositions.empty()) unscheduleUpdate();
}
