/*
 * Turns a tap inside the layer into a broadcast that mail list rows can react to, without knowing
 * those rows. The constructor hands both touch handlers to the switch, which is turned on in
 * onEnter and off in onExit, so touches count only while the layer is on stage.
 */
#include "view/dialog/mail/BGTouchLayer.h"

#include <new>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"

using namespace engine;

BGTouchLayer::BGTouchLayer()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

BGTouchLayer* BGTouchLayer::create(const Size& size) {
    auto* layer = new (std::nothrow) BGTouchLayer();
    if (!layer) return nullptr;
    return autoreleasedOrNull(layer, layer->init(size));
}

bool BGTouchLayer::init(const Size& size) {
    if (!Layer::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setContentSize(size);
    return true;
}

void BGTouchLayer::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
}

void BGTouchLayer::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

// Returning false declines the touch, and onTouchEnded is then not called for it.
bool BGTouchLayer::onTouchBegan(Touch* touch, Event*) { return isTouchInside(this, touch); }

void BGTouchLayer::onTouchEnded(Touch* touch, Event*) {
    // The end point is tested again, so a finger that slides off the layer before lifting posts
    // nothing.
    if (isTouchInside(this, touch))
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailListDeleteRecover);
}
