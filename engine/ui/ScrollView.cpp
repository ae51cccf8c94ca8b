#include "ui/ScrollView.h"

#include <algorithm>

#include "event/EventDispatcher.h"
#include "event/EventListener.h"
#include "event/Touch.h"

namespace engine {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return autoreleasedOrNull(view, view->initWithViewSize(viewSize, container));
}

ScrollView::~ScrollView() { dropListener(); }

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContentSize(viewSize);
    if (!container) {
        container = Layer::create();
        if (!container) return false;
        container->setContentSize(viewSize);
    }
    setContainer(container);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    setContentOffset(getContentOffset());
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) return;
    if (_container) removeChild(_container, true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ZERO);
    addChild(_container);
    setContentOffset(Vec2::ZERO);
}

void ScrollView::setContainerSize(const Size& size) {
    if (!_container) return;
    _container->setContentSize(size);
    setContentOffset(getContentOffset());
}

const Size& ScrollView::getContainerSize() const { return _container ? _container->getContentSize() : Size::ZERO; }

Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    const Size& view = getViewSize();
    const Size& content = _container->getContentSize();
    return Vec2(std::min(0.0f, view.width - content.width * _container->getScaleX()),
                std::min(0.0f, view.height - content.height * _container->getScaleY()));
}

void ScrollView::setContentOffset(const Vec2& offset) {
    if (!_container) return;
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    _container->setPosition(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2::ZERO; }

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (!enabled)
        dropListener();
    else if (isRunning())
        registerListener();
}

bool ScrollView::isVisibleWithParents() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (_dragging || !touch || !isVisibleWithParents()) return false;
    Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!Rect(Vec2::ZERO, getViewSize()).containsPoint(local)) return false;
    _dragging = true;
    _touchId = touch->getID();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!_dragging || !touch || touch->getID() != _touchId) return;
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (_direction == Direction::HORIZONTAL) delta.y = 0;
    if (_direction == Direction::VERTICAL) delta.x = 0;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!touch || touch->getID() != _touchId) return;
    _dragging = false;
    _touchId = -1;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void ScrollView::onEnter() {
    Layer::onEnter();
    if (_touchEnabled) registerListener();
}

void ScrollView::onExit() {
    dropListener();
    _dragging = false;
    _touchId = -1;
    Layer::onExit();
}

void ScrollView::registerListener() {
    if (_listener) return;
    _listener = getEventDispatcher()->addRetainedTouchListener(this, true);
    bindTouchHandlers(_listener, this);
}

void ScrollView::dropListener() { getEventDispatcher()->removeRetainedListener(_listener); }

}  // namespace engine
