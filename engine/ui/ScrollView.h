#pragma once

#include <string>

#include "scene/Scene.h"

namespace engine {

class EventListenerTouchOneByOne;
class Event;
class Touch;

// A window of fixed size (the view size, also the node's content size) onto a container that may
// be larger. The container is the view's child with its lower-left corner at the content offset;
// offsets are kept between minContainerOffset() (the container's top or right edge at the view's)
// and (0, 0) (its lower-left corner at the view's); a container smaller than the view stays at
// (0, 0). Nothing is clipped headlessly.
//
// Touches: a touch that begins inside the view (while it and its ancestors are visible) is taken
// and swallowed; its moves drag the container along the allowed direction, within the bounds.
class ScrollView : public Layer {
public:
    enum class Direction {
        HORIZONTAL,  ///< drags move the container sideways only
        VERTICAL,    ///< drags move the container up and down only
        BOTH,        ///< drags move the container freely
    };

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
    // The container's size (what can be scrolled).
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // Clamped to the bounds.
    void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const;
    // The smallest offsets: view size minus the container's scaled size, never above 0.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }

    // On by default; the listener is registered while the view is running.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    bool isDragging() const { return _dragging; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;

    std::string getDescription() const override { return "ScrollView"; }

protected:
    ScrollView() = default;

private:
    void registerListener();
    void dropListener();
    bool isVisibleWithParents() const;

    Node* _container = nullptr;  ///< child
    Direction _direction = Direction::BOTH;
    bool _touchEnabled = true;
    bool _dragging = false;
    int _touchId = -1;
    EventListenerTouchOneByOne* _listener = nullptr;  ///< retained; registered while running
};

}  // namespace engine
