#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/GUI/HVRTouchUtils.h"

// A node that receives touches through its own handlers while its touch is on, or hands them to
// the script engine when it was built by a script (the lua flag).
class CCIFTouchNode : public engine::Node {
public:
    // A layer's touch modes, as scripts pass them.
    enum TouchMode {
        kTouchModeAllAtOnce = 0,  ///< every touch of an event together
        kTouchModeOneByOne = 1,   ///< each touch on its own (the default)
    };

    static CCIFTouchNode* create();
    ~CCIFTouchNode() override;

    // Answers true: the node claims every touch that begins while its touch is on.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Calls onTouchEnded.
    virtual void onRetainTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual bool getLua() const { return m_lua; }
    virtual void setLua(bool lua) { m_lua = lua; }

    // Registers (on) or removes (off) the node's listener at scene-graph priority.
    void setTouchEnabled(bool enabled) { m_touch.setEnabled(enabled); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    // On by default; a change while touch is on registers a new listener.
    void setSwallowsTouches(bool swallow) { m_touch.setSwallows(swallow); }
    bool isSwallowsTouches() const { return m_touch.isSwallows(); }
    // Keeps a TouchMode; another value is logged and ignored. The handlers take one touch each, so the
    // listener stays one-by-one, with its swallowing, in either mode.
    void setTouchMode(int mode);
    int getTouchMode() const { return m_touchMode; }
    // The registered listener; null while touch is off.
    engine::EventListenerTouchOneByOne* getTouchEventListener() const { return m_touch.getListener(); }

    std::string getDescription() const override { return "CCIFTouchNode"; }

protected:
    CCIFTouchNode();

private:
    void sendScriptTouch(int action, engine::Touch* touch, engine::Event* event);

    bool m_lua = false;
    int m_touchMode = kTouchModeOneByOne;
    HVRTouchSwitch m_touch;
};
