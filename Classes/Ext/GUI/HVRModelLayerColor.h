#pragma once

#include <functional>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"

// A colour layer (the dimmed backdrop behind dialogs) that takes every touch falling on it while
// it and its ancestors are visible, and reports each taken touch to an optional function when the
// touch ends.
class HVRModelLayerColor : public engine::LayerColor {
public:
    using TouchFunction = std::function<void(engine::Touch*)>;

    static HVRModelLayerColor* create();
    ~HVRModelLayerColor() override;

    // The colour layer's own with the default colour, then touch on, one by one, swallowing.
    bool init() override;
    // Takes the touch while visible and, with the restraint on, when it lies inside the layer.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Calls the touch function with the touch, when there is one.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A change while touch is on registers the listener anew; the listener stays at
    // scene-graph priority, so the number itself ranks nothing.
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }
    // When on (the default) only touches inside the layer's box are taken.
    virtual bool getRestraintTouchInside() const { return m_restraintTouchInside; }
    virtual void setRestraintTouchInside(bool restraint) { m_restraintTouchInside = restraint; }

    // An empty function clears it.
    void setTouchFunction(TouchFunction function) { m_touchFunction = std::move(function); }

    void setTouchEnabled(bool enabled) { m_touch.setEnabled(enabled); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    void setSwallowsTouches(bool swallow) { m_touch.setSwallows(swallow); }
    bool isSwallowsTouches() const { return m_touch.isSwallows(); }
    // The registered listener; null while touch is off.
    engine::EventListenerTouchOneByOne* getTouchEventListener() const { return m_touch.getListener(); }

    std::string getDescription() const override { return "HVRModelLayerColor"; }

protected:
    HVRModelLayerColor();

private:
    int m_touchPriority = 1;
    TouchFunction m_touchFunction;
    bool m_restraintTouchInside = true;
    HVRTouchSwitch m_touch;
};
