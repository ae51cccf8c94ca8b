#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"

// A small invisible touch area with callbacks, for a tap target without a button picture. The
// area is the touch size centred on the node's position in its parent (the anchor is not used).
// Set callbacks replace the default handling; the default handling tells the "do" callbacks
// whether the touch is inside. Touch handling is on while the node is in a running scene.
class HVRCommonUtils::ButtonNode : public CCIFTouchNode {
public:
    using TouchCallback = std::function<void(ButtonNode*, engine::Touch*, engine::Event*)>;
    using TouchBeganCallback = std::function<bool(ButtonNode*, engine::Touch*, engine::Event*)>;
    using DoCallback = std::function<void(bool inside)>;

    // An area of that touch size: empty message, swallow off, priority 1, no callbacks.
    static ButtonNode* create(const engine::Size& touchSize);

    const std::string& getMessage() const { return m_message; }
    void setMessage(const std::string& message) { m_message = message; }
    const engine::Size& getTouchSize() const { return m_touchSize; }
    void setTouchSize(const engine::Size& size) { m_touchSize = size; }
    int getPriority() const { return m_priority; }
    // A new value is stored and the listener registered again (the listener keeps the scene-graph
    // order, as the engine's controls do).
    void setPriority(int priority);
    bool getSwallow() const { return m_swallow; }
    void setSwallow(bool swallow);

    const TouchBeganCallback& getTouchBegan() const { return m_touchBegan; }
    void setTouchBegan(TouchBeganCallback callback) { m_touchBegan = std::move(callback); }
    const TouchCallback& getTouchMoved() const { return m_touchMoved; }
    void setTouchMoved(TouchCallback callback) { m_touchMoved = std::move(callback); }
    const TouchCallback& getTouchEnded() const { return m_touchEnded; }
    void setTouchEnded(TouchCallback callback) { m_touchEnded = std::move(callback); }
    const TouchCallback& getTouchCancelled() const { return m_touchCancelled; }
    void setTouchCancelled(TouchCallback callback) { m_touchCancelled = std::move(callback); }
    const DoCallback& getTouchDoBegin() const { return m_doBegin; }
    void setTouchDoBegin(DoCallback callback) { m_doBegin = std::move(callback); }
    const DoCallback& getTouchDoMove() const { return m_doMove; }
    void setTouchDoMove(DoCallback callback) { m_doMove = std::move(callback); }
    const DoCallback& getTouchDoEnd() const { return m_doEnd; }
    void setTouchDoEnd(DoCallback callback) { m_doEnd = std::move(callback); }
    const DoCallback& getTouchDoCancel() const { return m_doCancel; }
    void setTouchDoCancel(DoCallback callback) { m_doCancel = std::move(callback); }

    // False without a parent; otherwise whether the touch lies strictly inside the area and no
    // clipping ancestor hides it there.
    bool isTouchInNode(engine::Touch* touch) const;
    // Touch handling off, then on.
    void resetTouch();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string getDescription() const override { return "ButtonNode"; }

protected:
    ButtonNode() = default;

private:
    std::string m_message;
    engine::Size m_touchSize;
    int m_priority = 1;
    bool m_swallow = false;
    TouchBeganCallback m_touchBegan;
    TouchCallback m_touchMoved;
    TouchCallback m_touchEnded;
    TouchCallback m_touchCancelled;
    DoCallback m_doBegin;
    DoCallback m_doMove;
    DoCallback m_doEnd;
    DoCallback m_doCancel;
};
