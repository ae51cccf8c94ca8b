/*
 * Moves an arrow sprite to and fro beside a target rectangle. play works out a rotation and two
 * end points from the direction, then starts an endless move between them; each call replaces the
 * former move.
 */
#include "Ext/GUI/HVRArrowAni.h"

#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRArrowAni* HVRArrowAni::create(float) {
    auto* node = new (std::nothrow) HVRArrowAni();
    if (!node) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    Sprite* arrow = HVRLoadSprite::createSprite(kArrowFrame);
    if (!arrow) return nullptr;
    // A reference of its own beside the parent's, so the pointer stays valid until the destructor
    // releases it.
    arrow->retain();
    node->m_arrow = arrow;
    node->addChild(arrow);
    return node;
}

HVRArrowAni::~HVRArrowAni() {
    if (m_arrow) m_arrow->release();
}

void HVRArrowAni::play(const Vec2& point, int width, int height, int direction) {
    if (direction <= 0) direction = 1;
    if (width == 0) width = 100;
    if (height == 0) height = 100;
    m_point = point;
    m_direction = direction;
    const float x = point.x;
    const float y = point.y;
    // Whole-number halves: a width of 75 gives 37.
    const float w2 = static_cast<float>(width / 2);
    const float h2 = static_cast<float>(height / 2);
    const Size a = m_arrow->getContentSize();
    // Ends the former move first; otherwise it would go on pulling the arrow away from its new
    // place. It also covers the hidden case below.
    stop();
    float rotation = 0;
    Vec2 start;
    Vec2 end;
    switch (direction) {
        case 1:
            rotation = 0;
            // For point (100, 200), size 80 x 60 and an arrow 40 high, the centre moves from (140,
            // 130) to (140, 180), where the arrow's top meets the rectangle's lower edge.
            start = Vec2(x + w2, y - a.height / 2 - kTravel);
            end = Vec2(x + w2, y - a.height / 2);
            break;
        case 2:
            rotation = 180;
            start = Vec2(x + w2, y + static_cast<float>(height) + a.height / 2 + kTravel);
            end = Vec2(x + w2, y + static_cast<float>(height) + a.height / 2);
            break;
        case 3:
            // The side arrows start at their near end and move away, while those below and above
            // start at the far end and move in.
            rotation = -90;
            start = Vec2(x + w2 + a.width, y + h2);
            end = Vec2(x + w2 + a.width + kTravel, y + h2);
            break;
        case 4:
            rotation = 90;
            start = Vec2(x - a.width / 2, y + h2);
            end = Vec2(x - a.width / 2 - kTravel, y + h2);
            break;
        default:
            m_arrow->setVisible(false);
            return;
    }
    m_arrow->setRotation(rotation);
    m_arrow->setPosition(start);
    m_arrow->setVisible(true);
    m_arrow->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(kLegSeconds, end), MoveTo::create(kLegSeconds, start)})));
}

void HVRArrowAni::stop() { m_arrow->stopAllActions(); }
