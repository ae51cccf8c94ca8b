/*
 * Moves one container node inside a fixed window. Direct offsets, a timed move action and touch
 * drags all change the same thing, the container's position. A drag stores its last step in
 * _scrollDistance; after release glide() repeats that step while shrinking it, then
 * relocateContainer() brings the container back inside the bounds. Setting an offset or putting
 * down a first finger goes through stopScrolling(), so a running glide or animation does not
 * compete for the position. clampedOffset() decides where the container may rest, using the
 * owner's last offset for an axis that has no room to scroll.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "action/ActionInstant.h"
#include "action/ActionInterval.h"
#include "event/EventDispatcher.h"
#include "event/EventListener.h"
#include "event/Touch.h"

namespace engine {

namespace {

constexpr char kGlideKey[] = "ScrollView.glide";
constexpr char kAnimatedKey[] = "ScrollView.animated";
// The tag lets stopScrolling() end the offset move alone, while other actions on the container go
// on.
constexpr int kOffsetActionTag = 0x5c011;  ///< the container's animated offset

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return autoreleasedOrNull(view, view->initWithViewSize(viewSize, container));
}

ScrollView::~ScrollView() { dropListener(); }

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // The view size comes before the container, because setContainer() sets an offset and
    // setRestOffset() measures the spare room against this size.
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
    // Clamped here because setContentOffset() takes any offset as given on a bounceable view. With
    // content 500 high at offset -300, growing the view from 200 to 300 moves the lower bound to
    // -200, and the offset follows to -200.
    setContentOffset(clampedOffset(getContentOffset()));
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) return;
    // Must run while _container is still the old one, since the running move action is stopped on
    // that node.
    stopScrolling();
    if (_container) removeChild(_container, true);
    _container = container;
    // With the anchor at the lower-left corner and taken into account, the container's position is
    // the content offset itself, which getContentOffset() relies on.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ZERO);
    addChild(_container);
    setContentOffset(Vec2::ZERO);
}

void ScrollView::setContainerSize(const Size& size) {
    if (!_container) return;
    _container->setContentSize(size);
    setContentOffset(clampedOffset(getContentOffset()));
}

const Size& ScrollView::getContainerSize() const { return _container ? _container->getContentSize() : Size::ZERO; }

// A view 200 wide over content 300 wide at scale 2 gives 200 - 600 = -400; content 150 wide at
// scale 1 gives 0, so the axis has no room.
Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    const Size& view = getViewSize();
    const Size& content = _container->getContentSize();
    return Vec2(std::min(0.0f, view.width - content.width * _container->getScaleX()),
                std::min(0.0f, view.height - content.height * _container->getScaleY()));
}

namespace {

constexpr float kEdgeSlack = 0.5f;  ///< an offset this close to the far edge's is that edge's

// Whether an offset puts a container with room to spare at the far edge.
bool atFarEdge(float offset, float room) { return room > 0 && std::fabs(offset - room) <= kEdgeSlack; }

// One axis: inside [low, high] (a table may answer a minimum above its maximum: the maximum wins
// then). With no room to scroll (low equal to high) the container rests at the near edge (0), or
// at the far edge (the view's length less the content's) when the owner's resting offset put it
// there, then or now.
float clampedAxis(float offset, float low, float high, float rest, bool restAtFar, float room) {
    if (low > high) return high;
    // View 200 and content 120 leave a room of 80: a resting offset of 80 (or 79.6) answers 80,
    // one of 30 answers 0, whatever offset is passed in. Testing rest against the present room
    // also catches an offset of 80 that was set before the content shrank to 120.
    if (low == high) return room > 0 && (restAtFar || atFarEdge(rest, room)) ? room : low;
    return std::min(std::max(offset, low), high);
}

}  // namespace

Vec2 ScrollView::room() const {
    const Size& view = getViewSize();
    if (!_container) return Vec2(view.width, view.height);
    return Vec2(view.width - _container->getContentSize().width * _container->getScaleX(),
                view.height - _container->getContentSize().height * _container->getScaleY());
}

// The flags record the edge for the sizes of this moment, because a later resize changes the room
// and the plain offset no longer matches it. Offset 80 with room 80 sets the flag, and the
// container still rests at the far edge once the room is 180.
void ScrollView::setRestOffset(const Vec2& offset) {
    const Vec2 spare = room();
    _restOffset = offset;
    _restAtFarX = atFarEdge(offset.x, spare.x);
    _restAtFarY = atFarEdge(offset.y, spare.y);
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    const Vec2 spare = room();
    return Vec2(clampedAxis(offset.x, low.x, high.x, _restOffset.x, _restAtFarX, spare.x),
                clampedAxis(offset.y, low.y, high.y, _restOffset.y, _restAtFarY, spare.y));
}

void ScrollView::tellScrolled() {
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (!_container) return;
    // Decided before stopScrolling(), which clears _decelerating: afterwards a delegate's answer
    // to a glide would pass for the owner's offset.
    if (isOwnersOffset()) setRestOffset(offset);
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    stopScrolling();
    _container->setPosition(_bounceable ? offset : clampedOffset(offset));
    tellScrolled();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (!_container) return;
    if (isOwnersOffset()) setRestOffset(offset);
    // Has to precede setting _animating, or it would clear the new flag again. It also ends an
    // earlier move, so two moves never run on the container together.
    stopScrolling();
    _animating = true;
    auto* move = MoveTo::create(std::max(0.0f, duration), offset);
    // Runs after the move has reached its target, so the delegate's last call sees the final
    // offset with isAnimatingOffset() already false.
    auto* done = CallFunc::create([this] {
        unschedule(kAnimatedKey);
        _animating = false;
        tellScrolled();
    });
    Action* action = Sequence::create({move, done});
    action->setTag(kOffsetActionTag);
    _container->runAction(action);
    // The move action changes the position without going through tellScrolled(), so this callback
    // reports each frame.
    schedule([this](float) { tellScrolled(); }, kAnimatedKey);
}

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2::ZERO; }

void ScrollView::relocateContainer(bool animated) {
    if (!_container) return;
    Vec2 now = getContentOffset();
    Vec2 inside = clampedOffset(now);
    // An offset already inside starts no animation and makes no delegate call.
    if (inside.x != now.x || inside.y != now.y) setContentOffset(inside, animated);
}

// The container stays where it has got to and the delegate is not told. A stopped sequence never
// reaches its closing callback, so the flag and the schedule are cleared here.
void ScrollView::stopScrolling() {
    if (_decelerating) {
        unschedule(kGlideKey);
        _decelerating = false;
    }
    if (_animating) {
        unschedule(kAnimatedKey);
        if (_container) _container->stopActionByTag(kOffsetActionTag);
        _animating = false;
    }
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (!enabled) {
        dropListener();
        _touches.clear();
        _dragging = _touchMoved = false;
    } else if (isRunning()) {
        registerListener();
    }
}

void ScrollView::setSwallowTouches(bool swallow) {
    if (swallow == _swallowTouches) return;
    _swallowTouches = swallow;
    // The swallow flag is handed over at registration, so a registered listener has to be replaced
    // for the change to count.
    if (_listener) {
        dropListener();
        registerListener();
    }
}

bool ScrollView::isVisibleWithParents() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool ScrollView::isTouchHeld(const Touch* touch) const {
    return std::find(_touches.begin(), _touches.end(), touch) != _touches.end();
}

bool ScrollView::canTakeTouch(const Touch* touch) const {
    if (!touch || !_container || !isVisibleWithParents()) return false;
    // Once a drag has passed the threshold a second finger is refused, so it cannot interrupt the
    // drag.
    if (_touches.size() >= 2 || _touchMoved) return false;
    Vec2 local = convertToNodeSpace(touch->getLocation());
    return Rect(Vec2::ZERO, getViewSize()).containsPoint(local);
}

void ScrollView::holdTouch(Touch* touch) {
    if (!touch) return;
    if (!isTouchHeld(touch)) _touches.push_back(touch);
    if (_touches.size() == 1) {
        _touchPoint = convertTouchToNodeSpace(touch);
        _touchMoved = false;
        _dragging = true;
        _scrollDistance = Vec2::ZERO;
        _touchLength = 0;
        // A finger put down on a gliding view catches it at its present offset.
        stopScrolling();
    } else if (_touches.size() == 2) {
        Vec2 first = convertTouchToNodeSpace(_touches[0]);
        Vec2 second = convertTouchToNodeSpace(_touches[1]);
        _touchPoint = (first + second) * 0.5f;
        _touchLength = first.distance(second);
        _dragging = false;
    }
}

// When one of two fingers lifts, _dragging stays false, so the remaining finger does not drag from
// the old midpoint; dragging starts again with a first finger after both are up.
void ScrollView::releaseTouch(const Touch* touch) {
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it != _touches.end()) _touches.erase(it);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!canTakeTouch(touch)) return false;
    holdTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!touch || !isVisibleWithParents() || !isTouchHeld(touch)) return;
    if (_touches.size() != 1 || !_dragging) return;
    Vec2 point = convertTouchToNodeSpace(touch);
    Vec2 move = point - _touchPoint;
    // The blocked axis is dropped before the threshold test, so a sideways move never starts a
    // vertical drag.
    if (_direction == Direction::HORIZONTAL) move.y = 0;
    if (_direction == Direction::VERTICAL) move.x = 0;
    if (!_touchMoved) {
        // _touchPoint is left alone here, so short moves add up: 3 points and then 5 make 8, which
        // passes the threshold of 7.
        if (move.length() < kDragThreshold) return;
        // The threshold is not scrolled: the drag starts from here.
        move = Vec2::ZERO;
    }
    _touchPoint = point;
    _touchMoved = true;
    _scrollDistance = move;
    setContentOffset(getContentOffset() + move);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!touch || !isTouchHeld(touch)) return;
    if (_touches.size() == 1 && _touchMoved && isVisibleWithParents()) {
        // Set up before releaseTouch(), which clears _touchMoved, the sign that there was a drag
        // to continue.
        _decelerating = true;
        schedule([this](float dt) { glide(dt); }, kGlideKey);
    }
    releaseTouch(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!touch || !isTouchHeld(touch)) return;
    releaseTouch(touch);
    if (_touches.empty()) relocateContainer(false);
}

void ScrollView::glide(float dt) {
    if (_dragging || !_container) {
        unschedule(kGlideKey);
        _decelerating = false;
        return;
    }
    // Scales the step to the frame time: at dt = 1/30 this is 2, so the container moves two steps
    // and the speed is multiplied by 0.95 twice, to 0.9025.
    const float frames = dt * 60;
    Vec2 next = getContentOffset() + _scrollDistance * frames;
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // A bounceable view 200 high lets the glide run 70 points past either bound.
    Vec2 reach = _bounceable ? Vec2(getViewSize().width, getViewSize().height) * kBounceMargin : Vec2::ZERO;
    next.x = std::min(std::max(next.x, low.x - reach.x), high.x + reach.x);
    next.y = std::min(std::max(next.y, low.y - reach.y), high.y + reach.y);
    _container->setPosition(next);
    tellScrolled();
    _scrollDistance = _scrollDistance * std::pow(kDecelerationRate, frames);
    const bool slow = std::fabs(_scrollDistance.x) <= kGlideStopDistance && std::fabs(_scrollDistance.y) <= kGlideStopDistance;
    // An axis that does not move is left out, or a vertical glide would end at once because x
    // already lies on its bound.
    const bool atEdgeX = _scrollDistance.x != 0 && (next.x <= low.x - reach.x || next.x >= high.x + reach.x);
    const bool atEdgeY = _scrollDistance.y != 0 && (next.y <= low.y - reach.y || next.y >= high.y + reach.y);
    const bool atEdge = atEdgeX || atEdgeY;
    if (slow || atEdge || dt <= 0) {
        unschedule(kGlideKey);
        _decelerating = false;
        relocateContainer(true);
    }
}

void ScrollView::onEnter() {
    Layer::onEnter();
    if (_touchEnabled) registerListener();
}

void ScrollView::onExit() {
    dropListener();
    // The touches are not retained, so none are kept once the view has left the running scene.
    _touches.clear();
    _dragging = false;
    _touchMoved = false;
    stopScrolling();
    Layer::onExit();
}

void ScrollView::registerListener() {
    if (_listener) return;
    _listener = getEventDispatcher()->addRetainedTouchListener(this, _swallowTouches);
    bindTouchHandlers(_listener, this);
}

void ScrollView::dropListener() { getEventDispatcher()->removeRetainedListener(_listener); }

}  // namespace engine
