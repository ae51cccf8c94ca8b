/*
 * Keeps a reference-counted tree of nodes and derives transforms, inherited opacity and colour,
 * and the enter and exit life cycle from it. Child lists stay sorted by z order and then by
 * arrival, so drawing is one pass over the list and a z change only has to move the child
 * concerned. Adding a child to a running node enters it at once, and removing a running child
 * exits it before it is unlinked. Passes that call into several children walk a retained copy of
 * the list, because those calls may change the tree. Actions, callbacks and event listeners live
 * in the Director's managers, registered under the node's address and paused or resumed as the
 * node exits or enters.
 */
#include "scene/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

#include "action/ActionManager.h"
#include "event/EventDispatcher.h"
#include "event/Touch.h"
#include "platform/Director.h"
#include "platform/Scheduler.h"
#include "renderer/GLProgram.h"
#include "renderer/Renderer.h"
#include "scene/NodeTreeChanges.h"

namespace engine {

namespace {
// Shared by all parents and raised on each insertion or reorder, so among siblings of equal z
// order the larger number is the later arrival.
unsigned int g_nextOrderOfArrival = 1;
constexpr float kPi = 3.14159265358979323846f;
std::atomic<uint64_t> g_treeChanges{0};
}  // namespace

// Two equal readings mean that no change was noted between them. The relaxed load gives no
// ordering for the tree data itself; only the count is atomic.
uint64_t nodeTreeChanges() { return g_treeChanges.load(std::memory_order_relaxed); }

void noteNodeTreeChange() { g_treeChanges.fetch_add(1, std::memory_order_relaxed); }

Node::Node() = default;

Node::~Node() {
    // Its address may come back with another node.
    noteNodeTreeChange();
    // Children that someone else still holds outlive this node, so their parent pointer is cleared
    // before the reference taken in insertChild is dropped. They get no onExit or cleanup here.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    if (_userObject) _userObject->release();
    if (_glProgram) _glProgram->release();
    // A node destroyed without clean-up still leaves nothing behind in the engine.
    Director* director = Director::getInstance();
    // The update callback captures this without holding a reference, so an entry left in the
    // scheduler would call into a destroyed node.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

Node* Node::create() {
    auto* node = new Node();
    return autoreleasedOrNull(node, node->init());
}

bool Node::init() { return true; }

// --- drawing ---

void Node::setGLProgram(GLProgram* program) {
    if (program == _glProgram) return;
    // The new program is retained first because releasing the old one could drop the last other
    // reference to it.
    if (program) program->retain();
    if (_glProgram) _glProgram->release();
    _glProgram = program;
}

void Node::visit(Renderer* renderer) {
    if (!_visible || !renderer) return;
    // A child may change the tree while it draws; the pass walks the children as they stood.
    std::vector<Node*> children = _children;
    // The references keep a child valid when an earlier sibling removes it during the pass; such a
    // child is still visited, as its parent is not checked again here.
    for (Node* child : children) child->retain();
    size_t i = 0;
    // Relies on the list being sorted by z order. With z orders -2, -1, 0 and 3 the loop visits
    // two children, the node draws itself, and the last two follow on top.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) children[i]->visit(renderer);
    draw(renderer);
    for (; i < children.size(); ++i) children[i]->visit(renderer);
    for (Node* child : children) child->release();
}

void Node::draw(Renderer*) {}

bool Node::clipsChildrenAt(const Vec2&) const { return false; }

bool Node::isClippedAt(const Vec2& worldPoint) const {
    // The walk starts at the parent: a node's own clipping applies to its children, not to itself.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        if (ancestor->clipsChildrenAt(worldPoint)) return true;
    return false;
}

// --- tree ---

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0, child ? child->_tag : INVALID_TAG); }

// Passes the child's present tag on, so adding without a tag leaves an earlier setTag intact.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is ignored, not moved; it has to be removed from the old
    // parent first.
    if (!child || child->_parent || child == this) return;
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->_parent || child == this) return;
    child->_name = name;
    insertChild(child, localZOrder);
}

// Callers have checked that the child is not null and has no parent. The reference taken here is
// the tree's own and is given back in detachChild or in the destructor.
void Node::insertChild(Node* child, int z) {
    noteNodeTreeChange();
    child->retain();
    child->_localZOrder = z;
    child->_orderOfArrival = g_nextOrderOfArrival++;
    // The upper bound places the child after its equals, which matches its newest arrival number:
    // adding z order 0 to a list of 0, 0, 5 puts it at index 2.
    auto pos = std::upper_bound(_children.begin(), _children.end(), z,
                                [](int zz, const Node* n) { return zz < n->_localZOrder; });
    _children.insert(pos, child);
    child->_parent = this;
    // The displayed values depend on the parent, so they are worked out afresh on joining one. 255
    // and white are the neutral factors passed when the parent does not cascade.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    // Under a parent that is not running the child waits, and enters later through the parent's
    // onEnter.
    if (_running) {
        // The child may leave the tree while entering.
        child->retain();
        child->onEnter();
        if (child->_parent == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    // A child already on its way out (its onExit asks again) is finished by the first removal;
    // a clean-up asked for now still happens.
    if (child->_detaching) {
        if (cleanup) child->cleanup();
        return;
    }
    detachChild(child, cleanup);
}

// The exit calls and the clean-up run while the child is still linked, so they can reach the
// parent and the rest of the tree. Unlinking comes last.
void Node::detachChild(Node* child, bool cleanup) {
    // Kept alive until the end: onExit may drop every other reference.
    child->retain();
    child->_detaching = true;
    // The child's own flag decides: a parent that is itself exiting is no longer running.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->_detaching = false;
    // From the back: emptying a node takes its last child each time.
    auto it = std::find(_children.rbegin(), _children.rend(), child);
    // The callbacks above may have emptied this node already, for instance through
    // removeAllChildren. The tree's reference is then gone and must not be released a second time.
    if (it != _children.rend()) {
        noteNodeTreeChange();
        // A reverse iterator's base lies one past its element, so it is advanced once to get the
        // forward iterator of the child itself.
        _children.erase(std::next(it).base());
        child->_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Looks at the list afresh for each removal instead of iterating over it, so children that exit
// callbacks add or take out do not upset the loop.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.back(), cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

// Moves the child with a single rotation. In a(0), b(1), c(2), giving a z order 1 finds the upper
// bound at c and yields b, a, c; giving c z order 0 instead finds nothing to pass on the right, so
// the second rotation puts it behind a: a, c, b. An unchanged z order still moves the child behind
// its equals.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    noteNodeTreeChange();
    const auto at = std::find(_children.begin(), _children.end(), child);
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_nextOrderOfArrival++;
    // After every other child of its z order or below, as when taken out and put back at the upper
    // bound: only the children between its old and new place move, by one.
    const auto byZ = [](int zz, const Node* n) { return zz < n->_localZOrder; };
    const auto next = std::next(at);
    // Searches only the children behind the moved one, since that range is still sorted whatever
    // the child's new z order is.
    const auto after = std::upper_bound(next, _children.end(), localZOrder, byZ);
    if (after != next) {
        std::rotate(at, next, after);
        return;
    }
    std::rotate(std::upper_bound(_children.begin(), at, localZOrder, byZ), at, next);
}

void Node::reorderChildren(const std::pair<Node*, int>* changes, size_t count) {
    bool moved = false;
    for (size_t i = 0; i < count; ++i) {
        Node* child = changes[i].first;
        if (!child) continue;
        // An entry that is not a child of this node is handled on its own, in whatever parent it
        // has, and does not cause a sort here.
        if (child->_parent != this) {
            child->setLocalZOrder(changes[i].second);
            continue;
        }
        child->_localZOrder = changes[i].second;
        // Numbers are given in the order of the entries, so of two children set to the same z
        // order the later entry ends up in front. For a child listed twice the last entry counts.
        child->_orderOfArrival = g_nextOrderOfArrival++;
        moved = true;
    }
    if (!moved) return;
    noteNodeTreeChange();
    // By z order, then order of arrival: the order the moves one by one would have left.
    for (size_t i = 1; i < _children.size(); ++i) {
        // An insertion sort: children already in place cost one comparison, and the sort needs no
        // extra storage. With a, b, c all at z order 0 and only a listed again at 0, a has the
        // newest arrival and the result is b, c, a.
        Node* child = _children[i];
        size_t j = i;
        for (; j > 0 && (child->_localZOrder < _children[j - 1]->_localZOrder ||
                         (child->_localZOrder == _children[j - 1]->_localZOrder &&
                          child->_orderOfArrival < _children[j - 1]->_orderOfArrival));
             --j)
            _children[j] = _children[j - 1];
        _children[j] = child;
    }
}

Node* Node::getRoot() {
    Node* node = this;
    while (node->_parent) node = node->_parent;
    return node;
}

void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);  // notes the change
        return;
    }
    // Without a parent the value is just stored; addChild without a z order uses it later.
    _localZOrder = z;
    noteNodeTreeChange();
}

// --- geometry ---

void Node::setPosition(const Vec2& position) { _position = position; }

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

// The anchor is a fraction of the content size: (0.5, 0.5) on 100 by 40 gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) { _contentSize = size; }

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = _position;
    // The position then stands for the lower-left corner. Adding the anchor here cancels its
    // subtraction in the translation when the node is neither turned, sheared nor scaled.
    if (_ignoreAnchorPointForPosition) position += anchor;
    // Rotation is stored clockwise while sine and cosine count anticlockwise, hence the minus
    // sign. At 90 degrees c is 0 and s is -1, so the node's x axis points down.
    float radians = -_rotation * kPi / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Rotation times shear times scale.
    const float kx = std::tan(_skewX * kPi / 180.0f), ky = std::tan(_skewY * kPi / 180.0f);
    AffineTransform t;
    t.a = (c - s * ky) * _scaleX;
    t.b = (s + c * ky) * _scaleX;
    t.c = (c * kx - s) * _scaleY;
    t.d = (s * kx + c) * _scaleY;
    // Chosen so that the anchor point lands exactly on the position; turning, shearing and scaling
    // therefore happen about the anchor.
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

void Node::setRotation3D(const Vec3& degrees) {
    _rotationX = static_cast<float>(degrees.x);
    _rotationY = static_cast<float>(degrees.y);
    // Goes through the virtual setter, so subclasses that override setRotation also see the plane
    // rotation.
    setRotation(static_cast<float>(degrees.z));
}

Mat4 Node::getNodeToParentTransform3D() const {
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = _position;
    if (_ignoreAnchorPointForPosition) position += anchor;
    // Only the z angle is negated, because it is the clockwise one; the x and y turns are already
    // right-handed.
    Mat4 turn = Mat4::rotationX(_rotationX) * Mat4::rotationY(_rotationY) * Mat4::rotationZ(-_rotation);
    Mat4 shear;
    shear.m[1] = std::tan(_skewX * kPi / 180.0f);
    shear.m[4] = std::tan(_skewY * kPi / 180.0f);
    // Reads from right to left: the anchor is moved to the origin, then the node is scaled,
    // sheared, turned and finally put at its position and depth.
    return Mat4::translation(position.x, position.y, _positionZ) * turn * shear * Mat4::scale(_scaleX, _scaleY, 1) *
           Mat4::translation(-anchor.x, -anchor.y, 0);
}

Mat4 Node::getNodeToWorldTransform3D() const {
    Mat4 t = getNodeToParentTransform3D();
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform3D() * t;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after what has been gathered so far, from the nearest
    // parent up to the root. Nothing is cached, so the result follows the current values and the
    // cost grows with the depth.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Makes the anchor the origin: with an anchor at (50, 20), the node point (50, 20) becomes (0,
    // 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// All four corners are needed because a turned or mirrored node no longer has its extremes at
// fixed corners. A 100 by 40 node turned by 90 degrees gives a box 40 wide and 100 high. Children
// do not count.
Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({_contentSize.width, 0}), t.apply({0, _contentSize.height}),
                       t.apply({_contentSize.width, _contentSize.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- look ---

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under a parent of 128 shows as 64. A factor of 255 changes nothing.
    _displayedOpacity = static_cast<uint8_t>(_opacity * parentOpacity / 255);
    if (_cascadeOpacity)
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    _color = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled like the opacity: 200 under a parent channel of 128 gives 100.
    _displayedColor = Color3B(static_cast<uint8_t>(_color.r * parentColor.r / 255),
                              static_cast<uint8_t>(_color.g * parentColor.g / 255),
                              static_cast<uint8_t>(_color.b * parentColor.b / 255));
    if (_cascadeColor)
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setUserObject(Ref* object) {
    // Retaining before releasing keeps the object alive when the one already held is set again.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

// --- life cycle ---

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // insertChild at once.
    _running = true;
    // Children may leave the tree while entering; walk a retained snapshot.
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        // A child that was taken out and added again during the walk has already entered, and must
        // not do so twice.
        if (child->_parent == this && !child->_running) child->onEnter();
        child->release();
    }
    // Comes after the children have entered, and starts whatever was added paused while the node
    // was not running.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onExitTransitionDidStart();
        child->release();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added meanwhile is not entered under a parent
    // that is leaving.
    _running = false;
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        // A child removed during the walk has had its onExit from detachChild already.
        if (child->_parent == this && child->_running) child->onExit();
        child->release();
    }
}

// Cleans the whole subtree, running or not. Event listeners are not touched here; exiting pauses
// them and the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        child->cleanup();
        child->release();
    }
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused, and onEnter resumes it.
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// --- scheduling ---

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda calls the virtual update, so a subclass only has to override it. It holds no
    // reference to the node.
    getScheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // The callback is filed under this node and the key together; unschedule and isScheduled need
    // the same key.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 in place of REPEAT_FOREVER limits it to one run, timed by the delay
    // alone.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// Affects this node alone; children are paused by their own onExit when a subtree leaves.
void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace engine
