/*
 * Blocks touches for whatever lies beneath by claiming them in onTouchBegan. The listener only
 * forwards to that virtual method, so a subclass can change what is taken.
 */
#include "Ext/GUI/HVRModelLayer.h"

#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRModelLayer::HVRModelLayer()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
      }) {}

HVRModelLayer::~HVRModelLayer() = default;

HVRModelLayer* HVRModelLayer::create() {
    auto* layer = new HVRModelLayer();
    return autoreleasedOrNull(layer, layer->init());
}

bool HVRModelLayer::init() {
    if (!Layer::init()) return false;
    // Swallowing is set first, so it is already on when touch is enabled.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool HVRModelLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isNodeVisible(this)) return false;
    return !m_restraintTouchInside || isTouchInside(this, touch);
}

void HVRModelLayer::setTouchPriority(int priority) {
    // An unchanged number leaves the listener in place.
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    m_touch.reRegister();
}
