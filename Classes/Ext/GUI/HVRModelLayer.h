#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"

// An invisible layer that takes every touch falling on it while it and its ancestors are visible,
// so that nothing underneath reacts.
class HVRModelLayer : public engine::Layer {
public:
    static HVRModelLayer* create();
    ~HVRModelLayer() override;

    // The layer's own, then touch on, one by one, swallowing.
    bool init() override;
    // Takes the touch while visible and, with the restraint on, when it lies inside the layer.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // A change while touch is on registers the listener anew; the listener stays at
    // scene-graph priority, so the number itself ranks nothing.
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }
    // When on (the default) only touches inside the layer's box are taken.
    virtual bool getRestraintTouchInside() const { return m_restraintTouchInside; }
    virtual void setRestraintTouchInside(bool restraint) { m_restraintTouchInside = restraint; }

    void setTouchEnabled(bool enabled) { m_touch.setEnabled(enabled); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    void setSwallowsTouches(bool swallow) { m_touch.setSwallows(swallow); }
    bool isSwallowsTouches() const { return m_touch.isSwallows(); }
    // The registered listener; null while touch is off.
    engine::EventListenerTouchOneByOne* getTouchEventListener() const { return m_touch.getListener(); }

    std::string getDescription() const override { return "HVRModelLayer"; }

protected:
    HVRModelLayer();

private:
    int m_touchPriority = 1;
    bool m_restraintTouchInside = true;
    HVRTouchSwitch m_touch;
};
