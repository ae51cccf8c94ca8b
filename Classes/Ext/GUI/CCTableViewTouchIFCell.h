#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/GUI/HVRTouchUtils.h"

// A table row with a touch listener of its own, for taps and swipes on parts of the row. Rows turn
// touch on in onEnter and off in onExit, so recycled or scrolled-out rows hold no listener.
class CCTableViewTouchIFCell : public engine::TableViewCell {
public:
    static CCTableViewTouchIFCell* create();
    ~CCTableViewTouchIFCell() override;

    // Answers true.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Registers (on) or removes (off) the row's listener at scene-graph priority.
    void setTouchEnabled(bool enabled) { m_touch.setEnabled(enabled); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    // Off by default; a change while touch is on registers a new listener.
    void setSwallowsTouches(bool swallow) { m_touch.setSwallows(swallow); }
    bool isSwallowsTouches() const { return m_touch.isSwallows(); }
    // The registered listener; null while touch is off.
    engine::EventListenerTouchOneByOne* getTouchEventListener() const { return m_touch.getListener(); }

    std::string getDescription() const override { return "CCTableViewTouchIFCell"; }

protected:
    CCTableViewTouchIFCell();

private:
    HVRTouchSwitch m_touch;
};
