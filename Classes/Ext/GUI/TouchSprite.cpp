/*
 * Registers a touch listener in init and keeps the point where each touch ends for getTouchPos.
 * The registration lasts until the destructor, since onExit does not end it, so touches are
 * recorded independently of the scene callbacks.
 */
#include "Ext/GUI/TouchSprite.h"

using namespace engine;

TouchSprite* TouchSprite::create(Node* parent) {
    auto* sprite = new TouchSprite();
    sprite->m_touchPos = Vec2::ZERO;
    sprite = autoreleasedOrNull(sprite, sprite->init());
    if (sprite && parent) parent->addChild(sprite);
    return sprite;
}

TouchSprite::~TouchSprite() {
    // A fixed-priority listener has no node, so the engine would not drop it with this node.
    if (m_listener) {
        getEventDispatcher()->removeEventListener(m_listener);
        m_listener->release();
    }
}

bool TouchSprite::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2::ZERO);

    // A second init must not register a second listener.
    if (!m_listener) {
        m_listener = EventListenerTouchOneByOne::create();
        // Balanced by the release in the destructor.
        m_listener->retain();
        m_listener->setSwallowTouches(false);
        // The handlers hold a bare this, so the listener has to be removed before the node is
        // gone.
        m_listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        m_listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        m_listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        getEventDispatcher()->addEventListenerWithFixedPriority(m_listener, -2);
    }
    return true;
}

void TouchSprite::onEnter() { Node::onEnter(); }

void TouchSprite::onExit() { Node::onExit(); }

bool TouchSprite::onTouchBegan(Touch*, Event*) { return true; }

void TouchSprite::onTouchMoved(Touch*, Event*) {}

// There is no handler for cancelled touches, so one of those leaves the earlier point in place.
void TouchSprite::onTouchEnded(Touch* touch, Event*) { m_touchPos = touch->getLocation(); }
