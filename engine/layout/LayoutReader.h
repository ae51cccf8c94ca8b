#pragma once

// Layout files keep the names the screens use ("ccbi/<Name>.ccbi") and hold JSON:
//
// {
//   "root": <node>,
//   "timelines": [<timeline>, ...],          (optional)
//   "autoPlay": "Default Timeline"           (optional; a timeline started as soon as it loads)
// }
//
// <node>:
// {
//   "class": "Node",          a class name registered in the NodeLoaderLibrary (required)
//   "name": "title",          the node's name (optional)
//   "member": "m_title",      handed to the owner's MemberVariableAssigner (optional)
//   "properties": {...},      applied in file order by the class's loader (optional)
//   "children": [<node>, ...] added in file order, then sorted by "zOrder" (optional)
// }
//
// Properties of every node: "position": [x, y] with "positionType": "points" (default) or
// "percent" (of the parent's size; of the given parent size for the root), "anchor": [x, y],
// "size": [w, h] with "sizeType" likewise, "scale": s or [sx, sy], "rotation": degrees,
// "color": [r, g, b], "opacity": 0-255, "visible": bool, "tag": int, "zOrder": int,
// "ignoreAnchorPointForPosition", "cascadeOpacity", "cascadeColor": bool.
// The engine's classes and their own properties:
//   "Node", "Layer" (window-sized), "LayerColor" (black, transparent unless "color"/"opacity"),
//   "Sprite": "frame" (a sprite frame name, else an image name), "flipX", "flipY";
//   "Scale9Sprite": "frame", "preferredSize": [w, h], "insets": [left, top, right, bottom],
//       "capInsets": [x, y, w, h];
//   "LabelTTF": "text" (or "string"), "font" (or "fontName"), "fontSize", "dimensions": [w, h],
//       "alignment" / "horizontalAlignment": "left"|"center"|"right",
//       "verticalAlignment": "top"|"center"|"bottom";
//   "LabelBMFont": "text", "font" (".fnt" file), "maxLineWidth", "alignment";
//   "ControlButton": "title", "titleColor", "font", "fontSize", "background" (frame names), each a
//       value for the normal state or {"normal": ..., "highlighted": ..., "disabled": ...,
//       "selected": ...}; "preferredSize", "insets" (of the backgrounds set so far), "enabled",
//       "selected", "highlighted", "zoomOnTouchDown", "adjustBackgroundImage", "labelAnchor",
//       "margins": [h, v], "touchPriority", "selector": "onOkClick" (resolved by the owner's
//       SelectorResolver) with "controlEvents": an event name or a list of them
//       ("touchDown", "dragInside", "dragOutside", "dragEnter", "dragExit", "touchUpInside"
//       (default), "touchUpOutside", "touchCancel", "valueChanged").
//
// <timeline>:
// {
//   "name": "Default Timeline", "duration": 0.3,
//   "next": "Loop",           a timeline started when this one ends (optional; itself to loop)
//   "tracks": [{"node": <member or name>, "property": "position"|"scale"|"opacity"|"rotation"|
//               "visible"|"color",
//               "keyframes": [{"time": 0, "value": ..., "easing": "linear", "rate": 2}, ...]}],
//   "callbacks": [{"time": 0.3, "selector": "onOpenEnd"}]
// }
// Keyframe values have the shape of the property (positions in the node's "positionType").
// Easings ("linear" by default) shape the move from a keyframe to the next: "instant", "in",
// "out", "inout" (with "rate"), "sinein", "sineout", "sineinout", "backin", "backout",
// "elasticout", "bounceout".
//
// A file that is missing, not JSON, or not of this shape (an unknown class or track node, a
// keyframe outside its timeline, ...) fails the load: null, a log line, and nothing bound. A
// property of the wrong shape or an unknown property is logged and skipped.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutValue.h"
#include "layout/SelectorResolver.h"

namespace engine {

class Node;
class MemberVariableAssigner;
class NodeLoaderLibrary;

// Builds the node tree of one layout file through the library's loaders, hands the owner its
// members and handlers, and gives the file's animation manager. Made per load.
class LayoutReader : public Ref {
public:
    // What a name of the file could not be bound to.
    enum class Unbound {
        Member,            ///< no MemberVariableAssigner took the member
        ControlSelector,   ///< no handler for a control's selector
        MenuItemSelector,  ///< no handler for a menu item's selector
    };
    using UnboundHook = std::function<void(Unbound kind, const std::string& name, const std::string& file)>;

    // Null library: the process-wide one.
    static LayoutReader* create(NodeLoaderLibrary* library = nullptr);
    ~LayoutReader() override;

    // Reads "<path>" (".ccbi" added when missing) through the file search paths. The root is
    // autoreleased; the owner's member and selector callbacks are made during the call. Null on
    // failure. Percent positions and sizes of the root are of parentSize (default: the window).
    Node* readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize);
    Node* readNodeGraphFromFile(const std::string& path, Ref* owner = nullptr);
    // The same for a document in memory.
    Node* readNodeGraphFromString(const std::string& text, Ref* owner, const Size& parentSize);

    // The manager of the last load that succeeded (kept by its root node), else null.
    AnimationManager* getAnimationManager() const { return _animationManager; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _library; }

    // Unbound names go to the hook, or to the log without one.
    void setUnboundHook(UnboundHook hook) { _unboundHook = std::move(hook); }

    // Lets go of the last load (its animation manager and the names it kept); the buffers stay
    // for the next load of a reader that serves many.
    void clear() { reset(); }

    // --- for loaders, during a load ---
    Ref* getOwner() const { return _owner; }
    // The file being read.
    const std::string& getFileName() const { return _fileName; }
    // The size that percent values of the node being loaded refer to.
    const Size& getParentSize() const { return _parentSize; }
    // The owner's handler for a selector; empty (and reported) when the owner has none.
    SelectorResolver::ControlHandler resolveControlSelector(const std::string& selectorName);
    SelectorResolver::MenuItemHandler resolveMenuItemSelector(const std::string& selectorName);
    void reportBadProperty(const Node* node, const std::string& property, const std::string& why) const;
    void reportUnknownProperty(const Node* node, const std::string& property) const;

private:
    explicit LayoutReader(NodeLoaderLibrary* library);

    // Per node, what its keyframes are read against.
    struct Placement {
        Size parentSize;
        bool percentPosition = false;
    };

    Node* load(const std::string& text, Ref* owner, const Size& parentSize);
    Node* loadNode(const LayoutJson& json, Node* parent, const Size& parentSize, int depth);
    bool loadTimelines(const LayoutJson& document, AnimationManager* manager);
    bool readTimeline(const LayoutJson& json, AnimationManager::Timeline& timeline);
    bool readTrack(const LayoutJson& json, const std::string& timelineName, AnimationManager::Track& track);
    // Notes why the load fails; always false.
    bool fail(const std::string& why);
    Node* findNode(const std::string& name) const;
    void bindMembers();
    void resolveCallbacks(AnimationManager* manager);
    void reportUnbound(Unbound kind, const std::string& name) const;
    std::string describe(const Node* node) const;
    void reset();
    void forgetOwner();

    NodeLoaderLibrary* _library = nullptr;
    AnimationManager* _animationManager = nullptr;  ///< retained
    UnboundHook _unboundHook;

    // State of the load under way.
    Ref* _owner = nullptr;
    // The owner's interfaces, looked up once a load.
    SelectorResolver* _resolver = nullptr;
    MemberVariableAssigner* _assigner = nullptr;
    std::string _fileName;
    Size _parentSize;
    std::string _error;
    std::vector<std::pair<const std::string*, Node*>> _members;  // in file order; names of the document
    std::unordered_map<std::string, Node*> _memberNodes;  // first node of each member name
    std::unordered_map<std::string, Node*> _namedNodes;   // first node of each node name
    std::unordered_map<const Node*, Placement> _placements;
};

}  // namespace engine
