/*
 * Builds a node tree from a JSON layout, found as a file or given as text, and ties it to an
 * owner. Both entry points reset the reader and meet in load(), which builds the nodes depth
 * first, reads the timelines against them, and only then binds members, resolves callbacks and
 * starts the auto-play timeline. For files, thread-local pointers carry the kept document and its
 * plan into load(). Loaders may start another load from inside one, so the state of the outer load
 * is put back when the inner one ends. A failed load logs its first error and returns null.
 */
#include "layout/LayoutReader.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/CachedCast.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutDocuments.h"
#include "layout/LayoutPlan.h"
#include "layout/MemberVariableAssigner.h"
#include "layout/NodeLoader.h"
#include "layout/NodeLoaderLibrary.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/FileWatch.h"
#include "platform/Log.h"
#include "scene/Node.h"

namespace engine {

namespace {

// The root has depth 0 and the test is depth > 64, so 65 levels of nodes load and a 66th fails. It
// bounds the recursion of both planNode and loadNode.
constexpr int kMaxDepth = 64;
const char* const kExtension = ".ccbi";

// The kept document of the file readNodeGraphFromFile hands to load(), which reads it in place of
// parsing its text; a discarded one for a file whose text is no JSON.
thread_local const LayoutJson* t_keptDocument = nullptr;

// Whether the load under way on this thread keeps its nodes by name and their placements.
thread_local bool t_findsNodes = false;

// Counts changes of the loaders' registrations. A plan made at count 3 is no longer followed once
// the count is 4, since its loader pointers may no longer be the registered ones.
std::atomic<uint64_t> g_loadersGeneration{0};

// A kept document's nodes walked once: each node's loader, name, member, properties and children
// found, in the order a load visits them (depth first), so that later loads of the document build
// its nodes without looking anything up in it again. Made only for a document that loads: one that
// fails is walked at each load, which tells why.
struct PlanNode {
    const LayoutJson* json = nullptr;  ///< the node's object, to check that a load is where the plan is
    NodeLoader* loader = nullptr;
    // Points at the document's own string, as name and member do, so a plan can be followed only
    // while its document is held.
    const std::string* className = nullptr;
    const std::string* name = nullptr;    ///< non-empty, or null
    const std::string* member = nullptr;  ///< non-empty, or null
    const LayoutJson* properties = nullptr;
    const LayoutJson* children = nullptr;
    bool percentPosition = false;
};

// Not changed once Plans::make has returned it, so several loads can follow one plan at once. How
// far each has come is kept per thread in t_planNext, not here.
struct LayoutPlan {
    const NodeLoaderLibrary* library = nullptr;
    uint64_t generation = 0;
    bool findsNodes = false;  ///< the document has tracks
    bool loads = false;       ///< false: the document fails a load; it is walked each time
    size_t members = 0;       ///< nodes with a member name
    std::vector<PlanNode> nodes;
};

// The plans of kept documents, by document; a plan serves only its document (not one made later
// at the same address) and only while the loaders are the ones it names.
class Plans {
public:
    static Plans& shared() {
        static Plans* plans = new Plans();  // never destroyed: loads may run while the process ends
        return *plans;
    }

    std::shared_ptr<const LayoutPlan> of(const std::shared_ptr<const LayoutJson>& document, NodeLoaderLibrary* library);

private:
    struct Entry {
        // Weak, so that a plan does not keep alive a document the cache has dropped. It also tells
        // the document apart from a later one at the same address.
        std::weak_ptr<const LayoutJson> document;
        std::shared_ptr<const LayoutPlan> plan;
    };
    static std::shared_ptr<const LayoutPlan> make(const LayoutJson& document, NodeLoaderLibrary* library);

    std::mutex _mutex;
    std::unordered_map<const LayoutJson*, Entry> _entries;
};

// The plan of the load under way on this thread, and the next of its nodes to build.
thread_local const LayoutPlan* t_plan = nullptr;
thread_local size_t t_planNext = 0;

// Makes a plan the current one for a scope and puts the outer plan and position back at its end,
// also when an exception leaves the scope. If a loader called for node 3 reads another layout, the
// inner load counts from 0, and the outer one then goes on at node 4.
class FollowsPlan {
public:
    explicit FollowsPlan(const LayoutPlan* plan) : _outer(t_plan), _outerNext(t_planNext) {
        t_plan = plan;
        t_planNext = 0;
    }
    ~FollowsPlan() {
        t_plan = _outer;
        t_planNext = _outerNext;
    }
    // A copy would put the outer state back a second time, perhaps in the middle of another load.
    FollowsPlan(const FollowsPlan&) = delete;
    FollowsPlan& operator=(const FollowsPlan&) = delete;

private:
    const LayoutPlan* _outer;
    size_t _outerNext;
};

// The kept plan of the document readNodeGraphFromFile hands to load(), beside t_keptDocument.
thread_local const LayoutPlan* t_keptPlan = nullptr;

// Sets t_findsNodes for a scope. Without the restore, an inner layout that has no tracks would
// leave it false, the outer nodes built afterwards would not be noted by name, and the outer
// tracks would fail with "no node".
class FindsNodes {
public:
    explicit FindsNodes(bool finds) : _outer(t_findsNodes) { t_findsNodes = finds; }
    ~FindsNodes() { t_findsNodes = _outer; }
    FindsNodes(const FindsNodes&) = delete;
    FindsNodes& operator=(const FindsNodes&) = delete;

private:
    bool _outer;
};

// load() takes a non-null t_keptDocument as the sign not to parse, so a file that is no JSON has
// to be handed over as a document too: this shared one in the discarded state.
const LayoutJson& discardedDocument() {
    static const LayoutJson discarded(LayoutJson::value_t::discarded);
    return discarded;
}

// The sizes are compared first because the subtraction is unsigned: with a text shorter than the
// end it would wrap to a huge offset.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Stands in for an absent list in the loops over timelines, tracks and callbacks. Being a lasting
// object returned by reference, it lets those loops run over the document's own list without
// copying it.
const LayoutJson& emptyList() {
    static const LayoutJson list = LayoutJson::array();
    return list;
}

// The start of an error's text about a timeline, made only for an error.
std::string timelineWhere(const std::string& name) { return "timeline \"" + name + "\": "; }

// Whether a document has a track to find nodes for.
bool hasTracks(const LayoutJson& document) {
    const LayoutJson* timelines = LayoutValue::find(document, "timelines");
    if (!timelines || !timelines->is_array()) return false;
    for (const LayoutJson& timeline : *timelines) {
        const LayoutJson* tracks = timeline.is_object() ? LayoutValue::find(timeline, "tracks") : nullptr;
        // Only an empty list counts as no tracks. A "tracks" that is not a list counts as some,
        // and readTimeline then fails the load with the reason.
        if (tracks && !(tracks->is_array() && tracks->empty())) return true;
    }
    return false;
}

// Exact, case-sensitive match. When the name is unknown, out keeps its value and readTrack fails
// the load.
bool propertyNamed(const std::string& name, AnimationManager::Property& out) {
    using Property = AnimationManager::Property;
    static const std::pair<const char*, Property> kNames[] = {
        {"position", Property::Position}, {"scale", Property::Scale},     {"opacity", Property::Opacity},
        {"rotation", Property::Rotation}, {"visible", Property::Visible}, {"color", Property::Color},
    };
    for (const auto& [text, property] : kNames)
        if (name == text) {
            out = property;
            return true;
        }
    return false;
}

// The names are all lower case and matched exactly: "sineinout" is found, "sineInOut" is not. A
// keyframe without "easing" does not come here and keeps the default of Keyframe.
bool easingNamed(const std::string& name, AnimationManager::Easing& out) {
    using Easing = AnimationManager::Easing;
    static const std::pair<const char*, Easing> kNames[] = {
        {"linear", Easing::Linear},   {"instant", Easing::Instant},       {"in", Easing::In},
        {"out", Easing::Out},         {"inout", Easing::InOut},           {"sinein", Easing::SineIn},
        {"sineout", Easing::SineOut}, {"sineinout", Easing::SineInOut},   {"backin", Easing::BackIn},
        {"backout", Easing::BackOut}, {"elasticout", Easing::ElasticOut}, {"bounceout", Easing::BounceOut},
    };
    for (const auto& [text, easing] : kNames)
        if (name == text) {
            out = easing;
            return true;
        }
    return false;
}

// Checks a node as loadNode does and notes its parts; false where a load would fail.
bool planNode(const LayoutJson& json, int depth, NodeLoaderLibrary* library, LayoutPlan& plan) {
    // loadNode skips its own checks for a planned node, so the ones here have to cover the same
    // cases. A check added to only one of the two makes planned and walked loads differ.
    if (depth > kMaxDepth || !json.is_object()) return false;
    PlanNode entry;
    entry.json = &json;
    const LayoutJson* classJson = LayoutValue::find(json, "class");
    if (!classJson || !classJson->is_string()) return false;
    entry.className = &classJson->get_ref<const std::string&>();
    entry.loader = library->getNodeLoader(*entry.className);
    if (!entry.loader) return false;
    const LayoutJson* nameJson = LayoutValue::find(json, "name");
    if (nameJson && !nameJson->is_string()) return false;
    if (nameJson && !nameJson->get_ref<const std::string&>().empty()) entry.name = &nameJson->get_ref<const std::string&>();
    const LayoutJson* memberJson = LayoutValue::find(json, "member");
    if (memberJson && !memberJson->is_string()) return false;
    if (memberJson && !memberJson->get_ref<const std::string&>().empty())
        entry.member = &memberJson->get_ref<const std::string&>();
    entry.properties = LayoutValue::find(json, "properties");
    if (entry.properties && !entry.properties->is_object()) return false;
    if (entry.properties) {
        const LayoutJson* positionType = LayoutValue::find(*entry.properties, "positionType");
        // Noted whether or not the document has tracks, because make() asks hasTracks only after
        // the nodes are planned. The walk in loadNode looks it up only when tracks need it.
        entry.percentPosition = positionType && positionType->is_string() && *positionType == "percent";
    }
    entry.children = LayoutValue::find(json, "children");
    if (entry.children && !entry.children->is_array()) return false;
    if (entry.children && entry.children->empty()) entry.children = nullptr;
    const LayoutJson* children = entry.children;
    if (entry.member) ++plan.members;
    // The node goes in before its children, which is the order loadNode takes them out. A root A
    // with children B and D, where B has a child C, gives A, B, C, D at 0 to 3.
    plan.nodes.push_back(entry);
    if (children)
        for (const LayoutJson& child : *children)
            if (!planNode(child, depth + 1, library, plan)) return false;
    return true;
}

// Returns a plan even for a document that cannot load. Keeping that answer spares the planning
// next time, while the load itself walks the document to find the error's text.
std::shared_ptr<const LayoutPlan> Plans::make(const LayoutJson& document, NodeLoaderLibrary* library) {
    auto plan = std::make_shared<LayoutPlan>();
    plan->library = library;
    // Read before the walk: if registrations change while the nodes are being planned, the plan
    // carries the old number and is made again at the next request.
    plan->generation = layoutLoadersGeneration();
    const LayoutJson* root = document.is_object() ? LayoutValue::find(document, "root") : nullptr;
    plan->loads = root && planNode(*root, 0, library, *plan);
    if (plan->loads) {
        plan->findsNodes = hasTracks(document);
    } else {
        // planNode may have stopped halfway, leaving the nodes before the bad one. They are of no
        // use, as a plan that does not load is not handed to load().
        plan->nodes.clear();
        plan->nodes.shrink_to_fit();
    }
    return plan;
}

// Returns the kept plan if document, library and generation all match, and otherwise makes one and
// stores it over the old entry. The caller must hold the document for as long as it follows the
// plan, whose pointers lead into it.
std::shared_ptr<const LayoutPlan> Plans::of(const std::shared_ptr<const LayoutJson>& document, NodeLoaderLibrary* library) {
    const uint64_t generation = layoutLoadersGeneration();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _entries.find(document.get());
        if (it != _entries.end()) {
            const Entry& entry = it->second;
            // Neither ordering before the other means both share one ownership record. The map's
            // key alone is not enough: a document may be freed and a new one allocated at the same
            // address, and the old plan's pointers would then lead nowhere.
            const bool same = !entry.document.owner_before(document) && !document.owner_before(entry.document);
            if (same && entry.plan->library == library && entry.plan->generation == generation) return entry.plan;
        }
    }
    // Made without the lock, so a large document does not hold up other threads. Two threads may
    // both plan the same document; the later one replaces the entry, and the earlier one's plan
    // lives on through its shared pointer.
    std::shared_ptr<const LayoutPlan> plan = make(*document, library);
    // The sweep below starts at 2 * 256 = 512 entries and erases only those whose document is
    // gone. Entries of live documents stay, so 512 is where cleaning begins and not a hard limit.
    std::lock_guard<std::mutex> lock(_mutex);
    // The plans of documents let go leave once there are more than the documents kept.
    if (_entries.size() >= 2 * LayoutDocuments::kMaxEntries)
        for (auto it = _entries.begin(); it != _entries.end();)
            it = it->second.document.expired() ? _entries.erase(it) : std::next(it);
    _entries[document.get()] = Entry{document, plan};
    return plan;
}

// A keyframe value in the property's shape, as written (positions in the node's units).
bool keyframeValue(const LayoutJson& json, AnimationManager::Property property, AnimationManager::Value& out) {
    using Property = AnimationManager::Property;
    // Each property fills only its own member of the value: vec, number, flag or color. Percent
    // positions are still percentages here; readTrack converts them, as it knows the node's parent
    // size.
    switch (property) {
        case Property::Position: return LayoutValue::toVec2(json, out.vec);
        case Property::Scale: return LayoutValue::toScale(json, out.vec);
        case Property::Rotation: return LayoutValue::toFloat(json, out.number);
        case Property::Visible: return LayoutValue::toBool(json, out.flag);
        case Property::Color: return LayoutValue::toColor3B(json, out.color);
        case Property::Opacity: {
            // Read as a byte and then stored as a number, so an opacity track holds whole values
            // from 0 to 255, not a fraction from 0 to 1.
            uint8_t opacity = 255;
            if (!LayoutValue::toByte(json, opacity)) return false;
            out.number = opacity;
            return true;
        }
    }
    // Reached only by a property value that is none of the enumerators, as each case above
    // returns.
    return false;
}

}  // namespace

// Drops no plan by itself. Plans::of compares the numbers and replaces an outdated plan when its
// document is next loaded.
void layoutLoadersChanged() { g_loadersGeneration.fetch_add(1, std::memory_order_relaxed); }

uint64_t layoutLoadersGeneration() { return g_loadersGeneration.load(std::memory_order_relaxed); }

// A null library means the shared one. The reader is autoreleased, so a caller that wants it for
// later has to retain it.
LayoutReader* LayoutReader::create(NodeLoaderLibrary* library) {
    auto* reader = new LayoutReader(library ? library : NodeLoaderLibrary::getInstance());
    reader->autorelease();
    return reader;
}

LayoutReader::LayoutReader(NodeLoaderLibrary* library) : _library(library) {}

LayoutReader::~LayoutReader() {
    if (_animationManager) _animationManager->release();
}

// The window's size stands for the size of the root's parent, which percent positions of the
// root's tracks are measured against.
Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner) {
    return readNodeGraphFromFile(path, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize) {
    // Comes first so that one reader can serve several loads: even if this one fails early, no
    // animation manager or error of the previous load is left.
    reset();
    _fileName = path;
    // "menu" becomes "menu.ccbi", and "menu.ccbi" stays as it is. The comparison is
    // case-sensitive, so "menu.CCBI" becomes "menu.CCBI.ccbi".
    if (!endsWith(path, kExtension)) _fileName += kExtension;
    LayoutDocuments::Read read;
    // An empty path has become the bare extension by now. It names no layout, so it is not
    // searched for.
    if (_fileName.size() != std::char_traits<char>::length(kExtension)) {
        // The file's place and its kept document are asked in one look.
        const FileWatch::Look look;
        // Zeroed, so that if the search fills in no status, st_mode stays 0, which
        // LayoutDocuments::read takes as none given.
        struct stat seen {};
        const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(_fileName, &seen);
        read = LayoutDocuments::read(fullPath, seen);
    }
    if (read.outcome == LayoutDocuments::Outcome::Missing) {
        logMessage("LayoutReader: no layout file \"%s\"", _fileName.c_str());
        return nullptr;
    }
    // Parsed once per file: the kept document serves while the file stays the same, and its plan
    // while the loaders stay the same.
    std::shared_ptr<const LayoutPlan> plan;
    if (read.document) plan = Plans::shared().of(read.document, _library);
    t_keptDocument = read.document ? read.document.get() : &discardedDocument();
    // A plan that does not load is held back, so load() walks the document and finds the reason.
    // The thread-local pointers own nothing; the local shared pointers keep document and plan
    // alive until load() has returned.
    t_keptPlan = plan && plan->loads ? plan.get() : nullptr;
    Node* root = load(std::string(), owner, parentSize);
    t_keptDocument = nullptr;
    t_keptPlan = nullptr;
    return root;
}

// Parses the text at each call, with no kept document or plan. The name "(text)" stands in for a
// file name in the log.
Node* LayoutReader::readNodeGraphFromString(const std::string& text, Ref* owner, const Size& parentSize) {
    reset();
    _fileName = "(text)";
    return load(text, owner, parentSize);
}

void LayoutReader::reset() {
    if (_animationManager) {
        _animationManager->release();
        _animationManager = nullptr;
    }
    forgetOwner();
    _fileName.clear();
    _parentSize = Size::ZERO;
    _error.clear();
    // Entries left from an earlier load would let findNode answer with a node of another tree, and
    // would offer its members to the new owner.
    _members.clear();
    _memberNodes.clear();
    _namedNodes.clear();
    _placements.clear();
}

// Keeps the first reason only, so a later failure on the way out cannot replace the one that
// started it. The constant false lets checks end with "return fail(...)".
bool LayoutReader::fail(const std::string& why) {
    if (_error.empty()) _error = why;
    return false;
}

// Called at the end of a load, whether it worked or not, and by reset(). All three refer to the
// same owner, so they are cleared together, and the reader keeps no pointer to an owner that may
// go away.
void LayoutReader::forgetOwner() {
    _owner = nullptr;
    _resolver = nullptr;
    _assigner = nullptr;
}

Node* LayoutReader::load(const std::string& text, Ref* owner, const Size& parentSize) {
    _owner = owner;
    // The owner may offer either interface, both or neither. The casts are made once per load, and
    // the later steps test the results for null.
    _resolver = cachedCast<SelectorResolver>(owner);
    _assigner = cachedCast<MemberVariableAssigner>(owner);
    Node* root = nullptr;
    AnimationManager* manager = nullptr;
    // The JSON library's exceptions stop here; a document of the wrong shape is a failed load.
    // The parsed text outlives the binding of members, whose names are the document's.
    LayoutJson parsed;
    try {
        // The last argument turns parse exceptions off: bad text gives a discarded value, which is
        // tested below, instead of a throw.
        if (!t_keptDocument) parsed = LayoutJson::parse(text, nullptr, false);
        const LayoutJson& document = t_keptDocument ? *t_keptDocument : parsed;
        const LayoutPlan* plan = t_keptDocument ? t_keptPlan : nullptr;
        // Cleared before any node is built. A loader may call readNodeGraphFromString during this
        // load, and with the pointer still set that inner load would take this document in place
        // of its own text.
        t_keptDocument = nullptr;
        t_keptPlan = nullptr;
        // Tested before is_object(), since a discarded value is no object either and would be
        // reported with the wrong reason.
        if (document.is_discarded()) {
            fail("not valid JSON");
        } else if (!document.is_object()) {
            fail("the document is not an object");
        } else if (const LayoutJson* rootJson = LayoutValue::find(document, "root"); !rootJson) {
            fail("no \"root\" node");
        } else {
            // Nodes are looked up by name only for the tracks of timelines; a load that a loader
            // starts inside this one has its own answer and gives this one back.
            const FindsNodes findsNodes(plan ? plan->findsNodes : hasTracks(document));
            const FollowsPlan followsPlan(plan);
            // A planned load knows how many members and nodes it keeps: room for them once.
            if (plan) {
                _members.reserve(plan->members);
                if (plan->findsNodes) {
                    _placements.reserve(plan->nodes.size());
                    _memberNodes.reserve(plan->members);
                    _namedNodes.reserve(plan->nodes.size());
                }
            }
            root = loadNode(*rootJson, nullptr, parentSize, 0);
            if (root) {
                manager = AnimationManager::create();
                manager->setRootNode(root);
                // Timelines come after the whole tree, as tracks find their nodes by name. One bad
                // timeline fails the entire load, even though the nodes were built.
                if (!loadTimelines(document, manager)) root = nullptr;
            }
        }
    } catch (const std::exception& error) {
        fail(std::string("unreadable: ") + error.what());
        root = nullptr;
    }
    if (!root) {
        logMessage("LayoutReader: cannot load \"%s\": %s", _fileName.c_str(), _error.c_str());
        _members.clear();
        forgetOwner();
        return nullptr;
    }
    root->setUserObject(manager);
    // The reader's own reference beside the root's user object. It is given back by reset() or the
    // destructor.
    manager->retain();
    _animationManager = manager;
    // From here on the load has succeeded and the owner is called. Members go first, so the owner
    // has been offered its nodes before it is asked for callbacks and before a timeline runs.
    bindMembers();
    _members.clear();
    resolveCallbacks(manager);
    forgetOwner();
    // Started last, so that the callbacks of the timeline already have their functions when it
    // begins.
    if (!manager->getAutoPlaySequence().empty()) manager->runAnimationsForSequenceNamed(manager->getAutoPlaySequence());
    return root;
}

// Finds the node's parts from the plan or by checking the JSON, creates the node, sets its
// properties, then builds and adds its children. Null means the load has failed, with the reason
// noted by fail(); the callers only pass the null on.
Node* LayoutReader::loadNode(const LayoutJson& json, Node* parent, const Size& parentSize, int depth) {
    auto failed = [this](const std::string& why) -> Node* {
        fail(why);
        return nullptr;
    };
    NodeLoader* loader = nullptr;
    const std::string* className = nullptr;
    const std::string* name = nullptr;        // non-empty, or null
    const std::string* memberName = nullptr;  // non-empty, or null
    const LayoutJson* properties = nullptr;
    const LayoutJson* children = nullptr;
    bool percentPosition = false;
    // A kept document's plan has the node's parts found already.
    const PlanNode* planned = nullptr;
    // Compares addresses, not contents, so two nodes written alike are still told apart. After one
    // mismatch the plan is dropped for the rest of this load, since later positions could not be
    // relied on; FollowsPlan still restores the outer plan.
    if (const LayoutPlan* plan = t_plan) {
        if (t_planNext < plan->nodes.size() && plan->nodes[t_planNext].json == &json)
            planned = &plan->nodes[t_planNext++];
        else
            t_plan = nullptr;  // not where the plan is: the rest is walked
    }
    if (planned) {
        loader = planned->loader;
        className = planned->className;
        name = planned->name;
        memberName = planned->member;
        properties = planned->properties;
        children = planned->children;
        percentPosition = planned->percentPosition;
    } else {
        if (depth > kMaxDepth) return failed("nodes nested too deep");
        if (!json.is_object()) return failed("a node that is not an object");
        const LayoutJson* classJson = LayoutValue::find(json, "class");
        if (!classJson || !classJson->is_string()) return failed("a node without \"class\"");
        className = &classJson->get_ref<const std::string&>();
        loader = _library->getNodeLoader(*className);
        if (!loader) return failed("unknown class \"" + *className + "\"");
        const LayoutJson* nameJson = LayoutValue::find(json, "name");
        if (nameJson && !nameJson->is_string()) return failed("a \"name\" that is not text");
        if (nameJson && !nameJson->get_ref<const std::string&>().empty()) name = &nameJson->get_ref<const std::string&>();
        const LayoutJson* memberJson = LayoutValue::find(json, "member");
        if (memberJson && !memberJson->is_string()) return failed("a \"member\" that is not text");
        if (memberJson && !memberJson->get_ref<const std::string&>().empty())
            memberName = &memberJson->get_ref<const std::string&>();
        properties = LayoutValue::find(json, "properties");
        if (properties && !properties->is_object()) return failed("\"properties\" that are not an object");
        children = LayoutValue::find(json, "children");
        if (children && !children->is_array()) return failed("\"children\" that are not a list");
        // Percent matters here only for converting position keyframes, so without tracks the
        // lookup is left out.
        if (properties && t_findsNodes) {
            const LayoutJson* positionType = LayoutValue::find(*properties, "positionType");
            percentPosition = positionType && positionType->is_string() && *positionType == "percent";
        }
    }

    Node* node = loader->createNode(parent, this);
    if (!node) return failed("class \"" + *className + "\" made no node");
    // Set before the properties, so that messages about a bad property can include the node's name
    // through describe().
    if (name) node->setName(*name);

    Placement placement;
    placement.parentSize = parentSize;
    if (properties) {
        placement.percentPosition = percentPosition;
        // Set again for each node with properties, because the children of an earlier sibling
        // leave the size of their own parent here.
        _parentSize = parentSize;
        loader->setProperties(node, *properties, this);
    }
    // Lets tracks find the node and its parent's size later. Without tracks nothing asks for them,
    // and the maps stay empty.
    if (t_findsNodes) {
        _placements[node] = placement;
        if (memberName) _memberNodes.emplace(*memberName, node);
        if (name) _namedNodes.emplace(*name, node);
    }
    // Noted for binding after the load. A member name used by two nodes is listed twice, so the
    // owner is offered both, in visiting order. Only the pointer to the name is kept; the text
    // stays in the document.
    if (memberName) _members.emplace_back(memberName, node);

    if (children && !children->empty()) {
        node->reserveChildren(children->size());
        for (const LayoutJson& childJson : *children) {
            // The content size is read after setProperties, so children are measured against the
            // size the layout gave this node, not the one it was created with.
            Node* child = loadNode(childJson, node, node->getContentSize(), depth + 1);
            if (!child) return nullptr;
            // The child's own subtree is complete by the time it is added. If a child fails, its
            // parent returns null too and later siblings are not built.
            node->addChild(child);
        }
    }
    // Called once the node's children are attached but before the node is added to its own parent,
    // so children get this call before their parents.
    loader->onNodeLoaded(node, this);
    return node;
}

// Member names win over node names. A track for "title" moves the node whose member is "title",
// even if another node has the name "title". Both maps are filled only when the document has
// tracks.
Node* LayoutReader::findNode(const std::string& name) const {
    auto it = _memberNodes.find(name);
    if (it != _memberNodes.end()) return it->second;
    it = _namedNodes.find(name);
    return it == _namedNodes.end() ? nullptr : it->second;
}

// Hands each timeline to the manager in document order, then checks the links between them. The
// first problem ends the load.
bool LayoutReader::loadTimelines(const LayoutJson& document, AnimationManager* manager) {
    const LayoutJson* timelines = LayoutValue::find(document, "timelines");
    if (timelines && !timelines->is_array()) return fail("\"timelines\" that are not a list");
    std::vector<std::string> nextNames;
    for (const LayoutJson& json : timelines ? *timelines : emptyList()) {
        AnimationManager::Timeline timeline;
        if (!readTimeline(json, timeline)) return false;
        if (!timeline.next.empty()) nextNames.push_back(timeline.next);
        // The manager checks names, keyframe order and times against the duration.
        if (!manager->addTimeline(timeline)) return fail("timeline \"" + timeline.name + "\" refused (logged before)");
    }
    // Checked only after all timelines are added, as "next" may name one further down the list or
    // the timeline itself. A negative id means the manager does not know the name.
    for (const std::string& next : nextNames)
        if (manager->getSequenceId(next) < 0) return fail("no timeline \"" + next + "\" to go on with");
    if (const LayoutJson* autoPlay = LayoutValue::find(document, "autoPlay")) {
        std::string name;
        if (!LayoutValue::toString(*autoPlay, name)) return fail("an \"autoPlay\" that is not text");
        // An empty name is accepted and means that nothing starts by itself; load() tests for it
        // before running a sequence.
        if (!name.empty() && manager->getSequenceId(name) < 0) return fail("no timeline \"" + name + "\" to play");
        manager->setAutoPlaySequence(name);
    }
    return true;
}

// Reads the name first because later errors quote it. Tracks and callbacks are optional and may be
// empty lists, while name and duration are required.
bool LayoutReader::readTimeline(const LayoutJson& json, AnimationManager::Timeline& timeline) {
    if (!json.is_object()) return fail("a timeline that is not an object");
    const LayoutJson* name = LayoutValue::find(json, "name");
    if (!name || !LayoutValue::toString(*name, timeline.name) || timeline.name.empty())
        return fail("a timeline without \"name\"");
    const LayoutJson* duration = LayoutValue::find(json, "duration");
    // A duration of 0 is allowed; only negative ones are refused.
    if (!duration || !LayoutValue::toFloat(*duration, timeline.duration) || timeline.duration < 0)
        return fail(timelineWhere(timeline.name) + "no \"duration\" of 0 or more");
    if (const LayoutJson* next = LayoutValue::find(json, "next"); next && !LayoutValue::toString(*next, timeline.next))
        return fail(timelineWhere(timeline.name) + "a \"next\" that is not text");

    const LayoutJson* tracks = LayoutValue::find(json, "tracks");
    if (tracks && !tracks->is_array()) return fail(timelineWhere(timeline.name) + "\"tracks\" that are not a list");
    for (const LayoutJson& trackJson : tracks ? *tracks : emptyList()) {
        AnimationManager::Track track;
        if (!readTrack(trackJson, timeline.name, track)) return false;
        timeline.tracks.push_back(std::move(track));
    }

    const LayoutJson* callbacks = LayoutValue::find(json, "callbacks");
    if (callbacks && !callbacks->is_array())
        return fail(timelineWhere(timeline.name) + "\"callbacks\" that are not a list");
    for (const LayoutJson& callbackJson : callbacks ? *callbacks : emptyList()) {
        AnimationManager::Callback callback;
        // The is_object() tests let an entry that is, say, a plain number end in the error below
        // instead of being searched for keys.
        const LayoutJson* time = callbackJson.is_object() ? LayoutValue::find(callbackJson, "time") : nullptr;
        const LayoutJson* selector = callbackJson.is_object() ? LayoutValue::find(callbackJson, "selector") : nullptr;
        if (!time || !LayoutValue::toFloat(*time, callback.time) || !selector ||
            !LayoutValue::toString(*selector, callback.selector) || callback.selector.empty())
            return fail(timelineWhere(timeline.name) + "a callback without \"time\" and \"selector\"");
        // Only the selector's name is stored. The owner is asked for its function in
        // resolveCallbacks, after the whole document has been accepted.
        timeline.callbacks.push_back(std::move(callback));
    }
    return true;
}

// Needs the complete node tree, with names and placements noted by loadNode. The node and property
// come first, since they decide how the keyframe values are read.
bool LayoutReader::readTrack(const LayoutJson& json, const std::string& timelineName, AnimationManager::Track& track) {
    std::string nodeName;
    std::string propertyName;
    const LayoutJson* nodeJson = json.is_object() ? LayoutValue::find(json, "node") : nullptr;
    if (!nodeJson || !LayoutValue::toString(*nodeJson, nodeName))
        return fail(timelineWhere(timelineName) + "a track without \"node\"");
    track.node = findNode(nodeName);
    if (!track.node) return fail(timelineWhere(timelineName) + "no node \"" + nodeName + "\"");
    const LayoutJson* propertyJson = LayoutValue::find(json, "property");
    if (!propertyJson || !LayoutValue::toString(*propertyJson, propertyName) ||
        !propertyNamed(propertyName, track.property))
        return fail(timelineWhere(timelineName) + "a track of node \"" + nodeName + "\" without a known \"property\"");
    // A lambda, so the text is put together only when an error needs it and not for each good
    // track.
    const auto trackWhere = [&] {
        return timelineWhere(timelineName) + "track " + nodeName + "." + propertyName + ": ";
    };
    const LayoutJson* keyframes = LayoutValue::find(json, "keyframes");
    if (!keyframes || !keyframes->is_array() || keyframes->empty()) return fail(trackWhere() + "no \"keyframes\"");

    // loadNode notes a placement together with the names findNode searches, so this finds an
    // existing entry and does not add an empty one.
    const Placement& placement = _placements[track.node];
    for (const LayoutJson& keyJson : *keyframes) {
        AnimationManager::Keyframe key;
        if (!keyJson.is_object()) return fail(trackWhere() + "a keyframe that is not an object");
        const LayoutJson* time = LayoutValue::find(keyJson, "time");
        if (!time || !LayoutValue::toFloat(*time, key.time)) return fail(trackWhere() + "a keyframe without \"time\"");
        const LayoutJson* value = LayoutValue::find(keyJson, "value");
        if (!value || !keyframeValue(*value, track.property, key.value))
            return fail(trackWhere() + "a keyframe without a \"value\" of the property's shape");
        // Percentages become units of the parent here, once. With a parent of 480 by 320, a value
        // of 50, 25 becomes 240, 80. A parent resized after the load does not change the
        // keyframes.
        if (track.property == AnimationManager::Property::Position && placement.percentPosition)
            key.value.vec = Vec2(key.value.vec.x * placement.parentSize.width / 100,
                                 key.value.vec.y * placement.parentSize.height / 100);
        if (const LayoutJson* easing = LayoutValue::find(keyJson, "easing")) {
            std::string easingName;
            if (!LayoutValue::toString(*easing, easingName) || !easingNamed(easingName, key.easing))
                return fail(trackWhere() + "an unknown \"easing\"");
        }
        if (const LayoutJson* rate = LayoutValue::find(keyJson, "rate")) {
            // A rate of 0 is refused along with negative ones. Without "rate" the keyframe keeps
            // its default.
            if (!LayoutValue::toFloat(*rate, key.rate) || key.rate <= 0)
                return fail(trackWhere() + "a \"rate\" that is not above 0");
        }
        track.keyframes.push_back(key);
    }
    return true;
}

// Without an owner nothing is bound or reported. With an owner that assigns no members, or
// declines one, each such member is reported, but the load still succeeds.
void LayoutReader::bindMembers() {
    if (!_owner) return;
    for (const auto& [name, node] : _members) {
        bool taken = _assigner && _assigner->onAssignCCBMemberVariable(_owner, *name, node);
        if (!taken) reportUnbound(Unbound::Member, *name);
    }
}

void LayoutReader::resolveCallbacks(AnimationManager* manager) {
    if (!_resolver) return;
    Node* root = manager->getRootNode();
    for (const AnimationManager::Timeline& timeline : manager->getTimelines()) {
        for (const AnimationManager::Callback& callback : timeline.callbacks) {
            // A selector used by several callbacks is resolved once: after the first success the
            // manager already has its function. One the owner did not resolve is asked for again
            // at its next use, and is not reported.
            if (manager->hasCallFunc(callback.selector)) continue;
            SelectorResolver::CallFuncHandler handler =
                _resolver->onResolveCCBCCCallFuncSelector(_owner, callback.selector);
            // The manager's function takes no argument while the handler wants a node, so the
            // lambda brings the root along.
            if (handler) manager->setCallFunc(callback.selector, [handler, root] { handler(root); });
        }
    }
}

// Has an answer only during a load, as the owner is forgotten at its end. Without an owner it
// returns an empty handler silently; with one that gives no handler, the selector is reported as
// well.
SelectorResolver::ControlHandler LayoutReader::resolveControlSelector(const std::string& selectorName) {
    if (!_owner) return {};
    SelectorResolver::ControlHandler handler;
    if (_resolver) handler = _resolver->onResolveCCBCCControlSelector(_owner, selectorName);
    if (!handler) reportUnbound(Unbound::ControlSelector, selectorName);
    return handler;
}

// Follows the same rules as resolveControlSelector, but asks for a menu item handler and reports
// under its own kind.
SelectorResolver::MenuItemHandler LayoutReader::resolveMenuItemSelector(const std::string& selectorName) {
    if (!_owner) return {};
    SelectorResolver::MenuItemHandler handler;
    if (_resolver) handler = _resolver->onResolveCCBCCMenuItemSelector(_owner, selectorName);
    if (!handler) reportUnbound(Unbound::MenuItemSelector, selectorName);
    return handler;
}

// A hook, if set, takes the place of the log line. Either way this only tells of the gap and does
// not fail the load.
void LayoutReader::reportUnbound(Unbound kind, const std::string& name) const {
    if (_unboundHook) {
        _unboundHook(kind, name, _fileName);
        return;
    }
    const char* what = kind == Unbound::Member            ? "member"
                       : kind == Unbound::ControlSelector ? "control selector"
                                                          : "menu item selector";
    logMessage("LayoutReader: %s: %s \"%s\" is not bound", _fileName.c_str(), what, name.c_str());
}

// Gives the node's description, with its name in quotes if it has one. A null node gives "?", so
// the messages can be built without a test.
std::string LayoutReader::describe(const Node* node) const {
    std::string text = node ? node->getDescription() : std::string("?");
    if (node && !node->getName().empty()) text += " \"" + node->getName() + "\"";
    return text;
}

// Only logs: _error stays as it is, so a bad property does not by itself fail the load.
void LayoutReader::reportBadProperty(const Node* node, const std::string& property, const std::string& why) const {
    logMessage("LayoutReader: %s: %s: property \"%s\" %s", _fileName.c_str(), describe(node).c_str(), property.c_str(),
               why.c_str());
}

// Like a bad property, an unknown one is logged with file and node, and the load goes on.
void LayoutReader::reportUnknownProperty(const Node* node, const std::string& property) const {
    logMessage("LayoutReader: %s: %s: unknown property \"%s\"", _fileName.c_str(), describe(node).c_str(),
               property.c_str());
}

}  // namespace engine
