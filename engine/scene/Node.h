#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Mat4.h"
#include "base/Ref.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgram;
class Renderer;
class Scheduler;
class Touch;

// A tree node with real geometry, order and visibility; nothing is drawn.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;

    virtual bool init();

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // The first child in drawing order; INVALID_TAG and the empty name find nothing.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order: by local z-order, then order of arrival.
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    // Room for that many more children, before they are added.
    void reserveChildren(size_t count) { _children.reserve(_children.size() + count); }
    Node* getParent() const { return _parent; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Subclasses may keep the node elsewhere (a pool) before it leaves.
    virtual void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    // Gives each child in turn its z order as that many setLocalZOrder calls would (each a new order
    // of arrival), the children put in order once at the end.
    void reorderChildren(const std::pair<Node*, int>* changes, size_t count);
    // Top of the tree this node belongs to.
    Node* getRoot();

    // --- identity ---
    int getTag() const { return _tag; }
    virtual void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setLocalZOrder(int z);
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }

    // --- geometry ---
    const Vec2& getPosition() const { return _position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionZ() const { return _positionZ; }
    void setPositionZ(float z) { _positionZ = z; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;
    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setScale(float scale) { _scaleX = _scaleY = scale; }
    virtual void setScale(float sx, float sy) { _scaleX = sx; _scaleY = sy; }
    virtual void setScaleX(float sx) { _scaleX = sx; }
    virtual void setScaleY(float sy) { _scaleY = sy; }
    // Degrees, clockwise.
    float getRotation() const { return _rotation; }
    virtual void setRotation(float degrees) { _rotation = degrees; }
    // Shear in degrees, applied to the scaled node before its rotation: skew x leans the node's
    // vertical edges (x grows by tan(skew x) * y), skew y its horizontal edges (y grows by
    // tan(skew y) * x).
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }
    void setSkewX(float degrees) { _skewX = degrees; }
    void setSkewY(float degrees) { _skewY = degrees; }
    // Turns about the x and y axes through the anchor point (degrees, right-handed) and the plane
    // rotation as z (clockwise, as setRotation). The 2D transforms below ignore the x and y turns;
    // the 3D ones hold them.
    void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return Vec3(_rotationX, _rotationY, _rotation); }
    // Node space (z = 0 the node's plane) to the parent's space, with the z position and 3D turns.
    Mat4 getNodeToParentTransform3D() const;
    Mat4 getNodeToWorldTransform3D() const;

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // Content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;

    // --- look ---
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(uint8_t opacity);
    const Color3B& getColor() const { return _color; }
    virtual void setColor(const Color3B& color);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }

    // --- drawing (headless: see Renderer) ---
    // The program the node draws with (retained); null for a node that draws nothing itself.
    GLProgram* getGLProgram() const { return _glProgram; }
    virtual void setGLProgram(GLProgram* program);
    // A visible node visits its children of negative z-order, draws itself, then visits the rest.
    virtual void visit(Renderer* renderer);
    // Draws the node's own content; nothing for a plain node.
    virtual void draw(Renderer* renderer);
    // Whether the node keeps its children from showing, and being touched, at a world point
    // (a clipping node outside its rectangle); false for a plain node.
    virtual bool clipsChildrenAt(const Vec2& worldPoint) const;
    // True when an ancestor clips the world point away from this node.
    bool isClippedAt(const Vec2& worldPoint) const;

    // --- user data ---
    Ref* getUserObject() const { return _userObject; }
    void setUserObject(Ref* object);
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

    // --- life cycle ---
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and callbacks of this node and its children.
    virtual void cleanup();

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling (callbacks are paused while the node is not running) ---
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called each frame after scheduleUpdate().
    virtual void update(float dt);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes the node's callbacks, actions and event listeners.
    void pause();
    void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Class name for logs and layout readers.
    virtual std::string getDescription() const { return "Node"; }

protected:
    Node();

    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    int _tag = INVALID_TAG;
    std::string _name;
    int _localZOrder = 0;
    unsigned int _orderOfArrival = 0;

    Vec2 _position;
    float _positionZ = 0;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    float _rotationX = 0;
    float _rotationY = 0;
    float _skewX = 0;
    float _skewY = 0;

    bool _visible = true;
    uint8_t _opacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _color;
    Color3B _displayedColor;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    Ref* _userObject = nullptr;
    void* _userData = nullptr;
    GLProgram* _glProgram = nullptr;
    bool _running = false;
    bool _detaching = false;  ///< being removed from its parent; a second removal only adds its clean-up
    // Scene-graph listeners registered on this node: a node without any skips the dispatcher's walk.
    unsigned int _sceneListeners = 0;

    friend class EventDispatcher;
};

}  // namespace engine
