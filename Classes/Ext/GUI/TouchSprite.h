#pragma once

#include "Engine.h"

// An invisible full-window node (the dialog controller puts it on the scene container's level 9)
// that records where the last touch ended, so that pop-ups can grow out of the touched point. Its
// listener runs at fixed priority -2, before every scene-graph listener, and never swallows.
class TouchSprite : public engine::Node {
public:
    // Added to the parent when there is one.
    static TouchSprite* create(engine::Node* parent);
    ~TouchSprite() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Answers true, so that the end of the touch arrives.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    // Records the touch's location.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Where the last touch ended, in world coordinates; (0, 0) until a touch ended.
    const engine::Vec2& getTouchPos() const { return m_touchPos; }
    void setTouchPos(const engine::Vec2& point) { m_touchPos = point; }

    std::string getDescription() const override { return "TouchSprite"; }

protected:
    TouchSprite() = default;

private:
    engine::Vec2 m_touchPos;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
};
