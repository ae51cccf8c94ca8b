#pragma once

#include <string>
#include <vector>

#include "scene/Scene.h"

namespace engine {

class EventListenerTouchOneByOne;
class Event;
class ScrollView;
class Touch;

// Hears a scroll view move. Main thread only.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The content offset changed (a drag, a glide, an animated or a direct offset).
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    // The container's scale changed.
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

// A window of fixed size (the view size, also the node's content size) onto a container that may
// be larger. The container is the view's child with its lower-left corner at the content offset.
// The bounds run from minContainerOffset() (the container's top or right edge at the view's) to
// maxContainerOffset() ((0, 0): its lower-left corner at the view's). Along an axis where the
// container is no longer than the view (the bounds leave no room) it rests at its lower or left
// edge, or at the view's top or right edge when its owner's last setContentOffset put it there
// (the offset view minus container): a resize keeps that edge and a drag springs back to it. Any
// other offset (a pull's overshoot, a shift meant for a longer list) rests at the lower or left
// edge. Nothing is clipped headlessly.
//
// Touches: a touch that begins inside the view (while it and its ancestors are visible) is taken
// (and swallowed unless told otherwise); at most two at once. With one finger the moves drag the container along the
// allowed direction once they have gone kDragThreshold points; a second finger stops the drag.
// A bounceable view lets a drag run past the bounds and, on release, glides on by the last move
// (slowing by kDecelerationRate each 1/60 s) and then springs back inside the bounds in
// kBounceDuration; a view that is not bounceable keeps every offset inside the bounds.
//
// The delegate hears every change of the offset, also during an animated offset (each frame).
// Re-entrancy: a delegate may set the offset again from scrollViewDidScroll.
class ScrollView : public Layer {
public:
    enum class Direction {
        HORIZONTAL,  ///< drags move the container sideways only
        VERTICAL,    ///< drags move the container up and down only
        BOTH,        ///< drags move the container freely
    };

    static constexpr float kDragThreshold = 7;          ///< points a finger moves before a drag starts
    static constexpr float kDecelerationRate = 0.95f;   ///< speed kept per 1/60 s while gliding
    static constexpr float kGlideStopDistance = 1;      ///< a glide ends below this move per 1/60 s
    static constexpr float kBounceDuration = 0.15f;     ///< animated offsets and the spring back
    static constexpr float kBounceMargin = 0.35f;       ///< a glide stops this share of the view past a bound

    // A view with a new empty container of the view's size when container is null.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return getContentSize(); }
    // Replaces the container (the old one leaves with clean-up); null is ignored.
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }
    // The container's size (what can be scrolled); the offset is brought inside the new bounds.
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // Not owned; null for none.
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // On by default.
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }

    // Without animation the offset is set at once (kept inside the bounds unless bounceable) and
    // the delegate told; with it, the container moves there in kBounceDuration. Stops a glide.
    // Set while no finger is held, it is also where an axis with no room to scroll rests.
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    // Moves the container to the offset in `duration` seconds, telling the delegate every frame.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    // The smallest offsets: view size minus the container's scaled size, never above 0.
    virtual Vec2 minContainerOffset() const;
    virtual Vec2 maxContainerOffset() const { return Vec2::ZERO; }
    // Brings an offset outside the bounds back inside them.
    void relocateContainer(bool animated);

    // On by default; the listener is registered while the view is running.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // On by default: taken touches do not reach the listeners below the view. A change while the
    // listener is registered registers a new one.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Kept for callers that order listeners by number; the listener stays in drawing order.
    void setTouchPriority(int priority) { _touchPriority = priority; }
    int getTouchPriority() const { return _touchPriority; }

    // --- touch state ---
    // One finger is down and may drag.
    bool isDragging() const { return _dragging; }
    // The finger went past the drag threshold since it came down.
    bool isTouchMoved() const { return _touchMoved; }
    // The fingers the view holds (at most two).
    size_t getTouchCount() const { return _touches.size(); }
    bool isTouchHeld(const Touch* touch) const;
    // The last move of the drag, in the view's space.
    const Vec2& getScrollDistance() const { return _scrollDistance; }
    // The release glide runs.
    bool isDecelerating() const { return _decelerating; }
    // An animated offset runs.
    bool isAnimatingOffset() const { return _animating; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;

    std::string getDescription() const override { return "ScrollView"; }

protected:
    ScrollView() = default;

    // Whether a touch may begin here: the view and its ancestors visible, fewer than two fingers
    // held, the first not dragged yet, and the point inside the view.
    bool canTakeTouch(const Touch* touch) const;
    // Adds the finger to those held (once) and sets the drag state: one finger starts a drag at its
    // point, a second stops it.
    void holdTouch(Touch* touch);
    // Lets the finger go; with none left the drag state clears.
    void releaseTouch(const Touch* touch);
    void setDragging(bool dragging) { _dragging = dragging; }
    bool isVisibleWithParents() const;
    // Stops the glide and any animated offset.
    void stopScrolling();
    // The offset brought inside the bounds; along an axis with no room to scroll, the resting edge.
    Vec2 clampedOffset(const Vec2& offset) const;
    // Where an axis with no room to scroll rests from now on (see the class comment).
    void setRestOffset(const Vec2& offset);
    // The view's size less the container's scaled size, by axis (above 0: room to spare).
    Vec2 room() const;
    // An offset set now is the owner's resting one: no finger is held and no glide runs (a pull
    // effect drawn while the finger moves, or a delegate's answer to a glide, is not).
    bool isOwnersOffset() const { return _touches.empty() && !_decelerating; }

private:
    void registerListener();
    void dropListener();
    void glide(float dt);
    void tellScrolled();

    Node* _container = nullptr;  ///< child
    Direction _direction = Direction::BOTH;
    ScrollViewDelegate* _delegate = nullptr;
    bool _bounceable = true;
    bool _touchEnabled = true;
    bool _swallowTouches = true;
    int _touchPriority = 0;
    bool _dragging = false;
    bool _touchMoved = false;
    bool _decelerating = false;
    bool _animating = false;
    std::vector<Touch*> _touches;  ///< held fingers, not retained (the window keeps them while down)
    Vec2 _touchPoint;              ///< the finger (or the two fingers' middle) in the view's space
    Vec2 _scrollDistance;
    Vec2 _restOffset;              ///< the owner's last offset: which edge an axis with no room rests at
    bool _restAtFarX = false;      ///< that offset put a container with room to spare at the right edge
    bool _restAtFarY = false;      ///< that offset put a container with room to spare at the top
    float _touchLength = 0;        ///< distance of the two fingers
    EventListenerTouchOneByOne* _listener = nullptr;  ///< retained; registered while running
};

}  // namespace engine
