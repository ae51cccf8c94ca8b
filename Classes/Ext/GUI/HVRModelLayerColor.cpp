/*
 * Blocks touches beneath a colour layer and tells a registered function about the end of each one
 * it took. onTouchBegan alone decides what is taken; onTouchEnded does not check the position
 * again, so a finger lifted outside the layer still calls the function.
 */
#include "Ext/GUI/HVRModelLayerColor.h"

#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRModelLayerColor::HVRModelLayerColor()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

HVRModelLayerColor::~HVRModelLayerColor() = default;

HVRModelLayerColor* HVRModelLayerColor::create() {
    auto* layer = new HVRModelLayerColor();
    return autoreleasedOrNull(layer, layer->init());
}

bool HVRModelLayerColor::init() {
    if (!LayerColor::init()) return false;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool HVRModelLayerColor::onTouchBegan(Touch* touch, Event*) {
    if (!isNodeVisible(this)) return false;
    // With the restraint off the position is not looked at, so a touch anywhere is taken.
    return !m_restraintTouchInside || isTouchInside(this, touch);
}

void HVRModelLayerColor::onTouchEnded(Touch* touch, Event*) {
    if (!m_touchFunction) return;
    // A copy: the function may close the dialog and with it this layer.
    TouchFunction function = m_touchFunction;
    function(touch);
}

void HVRModelLayerColor::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    m_touch.reRegister();
}
