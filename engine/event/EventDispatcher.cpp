#include "event/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "event/Touch.h"
#include "platform/Director.h"
#include "scene/Node.h"
#include "scene/NodeTreeChanges.h"
#include "scene/Scene.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

namespace {

// Changes of any dispatcher's listeners (added, removed, committed, a dispatcher made or gone).
uint64_t g_listenerChanges = 0;

// The last order worked out per listener type, on this thread: it serves the next dispatch of
// that dispatcher while its listeners, the running scene and every node tree stay as they were.
struct SortedOrder {
    const EventDispatcher* dispatcher = nullptr;
    uint64_t listenerChanges = 0;
    uint64_t treeChanges = 0;
    const Scene* scene = nullptr;
    std::vector<EventListener*> listeners;
};
thread_local SortedOrder t_sorted[3];

SortedOrder& sortedOrderOf(EventListener::Type type) {
    switch (type) {
        case EventListener::Type::TOUCH_ONE_BY_ONE: return t_sorted[0];
        case EventListener::Type::TOUCH_ALL_AT_ONCE: return t_sorted[1];
        default: return t_sorted[2];
    }
}

// Visits a tree in drawing order: children below zero, the node, the other children.
bool isDescendantOrSelf(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

// The listeners' nodes and the nodes above them, by address, in one open-addressed table (no
// allocation per node): each with its drawing place (-1 until the walk reaches it) and whether a
// listener stands on it.
class OrderTable {
public:
    struct Entry {
        const Node* node = nullptr;
        int32_t place = -1;
        int32_t firstListener = -1;  ///< the first of its listeners (an index), -1 for none
        bool listened = false;
    };

    // The table's room is kept from one order to the next (one per thread).
    explicit OrderTable(size_t nodes) : _entries(room()) {
        size_t size = 64;
        while (size < nodes * 4) size <<= 1;
        _entries.assign(size, Entry{});
        _mask = size - 1;
    }

    Entry* find(const Node* node) {
        for (size_t i = slotOf(node);; i = (i + 1) & _mask) {
            Entry& entry = _entries[i];
            if (entry.node == node) return &entry;
            if (!entry.node) return nullptr;
        }
    }

    // Adds a listener's node and the nodes above it, up to the first already there; answers the
    // node's entry.
    Entry* addListened(const Node* node) {
        bool made = false;
        Entry* entry = entryFor(node, made);
        entry->listened = true;
        if (!made) return entry;
        // The entry stays where it is: the table grows only before an entry is made.
        const Node* listened = node;
        for (const Node* up = node->getParent(); up; up = up->getParent()) {
            entryFor(up, made);
            if (!made) break;
        }
        return find(listened);
    }

private:
    size_t slotOf(const Node* node) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(node) >> 4) * 0x9E3779B97F4A7C15ULL >> 20) & _mask;
    }

    Entry* entryFor(const Node* node, bool& made) {
        if ((_used + 1) * 2 > _entries.size()) grow();
        for (size_t i = slotOf(node);; i = (i + 1) & _mask) {
            Entry& entry = _entries[i];
            if (entry.node == node) {
                made = false;
                return &entry;
            }
            if (!entry.node) {
                entry.node = node;
                ++_used;
                made = true;
                return &entry;
            }
        }
    }

    // Keeps the table at most half full (deep trees bring more nodes than the first guess).
    void grow() {
        std::vector<Entry> old;
        old.swap(_entries);
        _entries.resize(old.size() * 2);
        _mask = _entries.size() - 1;
        for (const Entry& entry : old) {
            if (!entry.node) continue;
            size_t i = slotOf(entry.node);
            while (_entries[i].node) i = (i + 1) & _mask;
            _entries[i] = entry;
        }
    }

    static std::vector<Entry>& room() {
        thread_local std::vector<Entry> entries;
        return entries;
    }

    std::vector<Entry>& _entries;
    size_t _mask = 0;
    size_t _used = 0;
};

}  // namespace

EventDispatcher::EventDispatcher() { ++g_listenerChanges; }

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    ++g_listenerChanges;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = !node->isRunning();
    listener->_order = _nextOrder++;
    ++node->_sceneListeners;
    ++g_listenerChanges;
    (_dispatching ? _pending : _listeners).push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
    listener->_order = _nextOrder++;
    ++g_listenerChanges;
    (_dispatching ? _pending : _listeners).push_back(listener);
}

EventListenerTouchOneByOne* EventDispatcher::addRetainedTouchListener(Node* node, bool swallowTouches) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(swallowTouches);
    addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    listener->_registered = false;
    if (listener->_node) --listener->_node->_sceneListeners;
    ++g_listenerChanges;
    if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    if (_dispatching) return;  // swept after the dispatch
    for (auto* list : {&_listeners, &_pending}) {
        auto it = std::find(list->begin(), list->end(), listener);
        if (it != list->end()) {
            list->erase(it);
            listener->release();
            return;
        }
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node || (!recursive && node->_sceneListeners == 0)) return;
    std::vector<EventListener*> doomed;
    for (auto* list : {&_listeners, &_pending})
        for (EventListener* l : *list)
            if (l->_registered && l->_node &&
                (l->_node == node || (recursive && isDescendantOrSelf(l->_node, node))))
                doomed.push_back(l);
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = _listeners;
    all.insert(all.end(), _pending.begin(), _pending.end());
    for (EventListener* l : all) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node || (!recursive && node->_sceneListeners == 0)) return;
    for (auto* list : {&_listeners, &_pending})
        for (EventListener* l : *list)
            if (l->_node && (l->_node == node || (recursive && isDescendantOrSelf(l->_node, node)))) l->_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node || (!recursive && node->_sceneListeners == 0)) return;
    for (auto* list : {&_listeners, &_pending})
        for (EventListener* l : *list)
            if (l->_node && (l->_node == node || (recursive && isDescendantOrSelf(l->_node, node)))) l->_paused = false;
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto* list : {&_listeners, &_pending})
        for (const EventListener* l : *list)
            if (l->_registered) ++n;
    return n;
}

bool EventDispatcher::hasListener(const EventListener* listener) const {
    return listener && listener->_registered;
}

std::vector<EventListener*> EventDispatcher::sortedListeners(EventListener::Type type) {
    const Scene* runningScene = Director::getInstance()->getRunningScene();
    SortedOrder& kept = sortedOrderOf(type);
    if (kept.dispatcher == this && kept.listenerChanges == g_listenerChanges &&
        kept.treeChanges == nodeTreeChanges() && kept.scene == runningScene)
        return kept.listeners;
    std::vector<EventListener*> fixedLow, graph, fixedHigh;
    for (EventListener* l : _listeners) {
        if (l->_type != type || !l->_registered) continue;
        if (l->_fixedPriority < 0)
            fixedLow.push_back(l);
        else if (l->_fixedPriority > 0)
            fixedHigh.push_back(l);
        else
            graph.push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority != b->_fixedPriority ? a->_fixedPriority < b->_fixedPriority : a->_order < b->_order;
    };
    std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
    std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);

    if (!graph.empty()) {
        // A node's drawing position: its place in the walk of the running scene that takes, for
        // each node, its children before the first of its negative-z count, then the node, then
        // the other children (a node goes after as many children as it has of negative z, and
        // before the others). Nodes outside the running scene have no place.
        // The walk goes down only through the nodes above a listener's node: a tree beside them
        // holds no listener, and leaving it out keeps the others' order.
        OrderTable table(graph.size());
        // Each node's listeners, linked by index.
        std::vector<int32_t> nextOnNode(graph.size(), -1);
        for (size_t i = graph.size(); i-- > 0;) {
            OrderTable::Entry* entry = table.addListened(graph[i]->_node);
            nextOnNode[i] = entry->firstListener;
            entry->firstListener = static_cast<int32_t>(i);
        }
        struct Walk {
            OrderTable& table;
            std::vector<const OrderTable::Entry*>& placed;
            int32_t next = 0;
            void visit(const Node* node, OrderTable::Entry* entry) {
                const auto& children = node->getChildren();
                size_t negatives = 0;
                for (const Node* child : children)
                    if (child->getLocalZOrder() < 0) ++negatives;
                size_t i = 0;
                for (; i < children.size() && i < negatives; ++i)
                    if (OrderTable::Entry* below = table.find(children[i])) visit(children[i], below);
                if (entry->listened && entry->place < 0) {
                    entry->place = next;
                    placed.push_back(entry);
                }
                ++next;
                for (; i < children.size(); ++i)
                    if (OrderTable::Entry* below = table.find(children[i])) visit(children[i], below);
            }
        };
        // The listened nodes in drawing order, as the walk placed them.
        std::vector<const OrderTable::Entry*> placed;
        placed.reserve(graph.size());
        if (runningScene)
            if (OrderTable::Entry* root = table.find(runningScene)) Walk{table, placed}.visit(runningScene, root);
        // Topmost first; of two listeners on one node the later one first.
        std::vector<EventListener*> ordered;
        ordered.reserve(graph.size());
        for (size_t n = placed.size(); n-- > 0;) {
            const size_t from = ordered.size();
            for (int32_t i = placed[n]->firstListener; i >= 0; i = nextOnNode[static_cast<size_t>(i)])
                ordered.push_back(graph[static_cast<size_t>(i)]);
            if (ordered.size() - from > 1)
                std::sort(ordered.begin() + static_cast<std::ptrdiff_t>(from), ordered.end(),
                          [](const EventListener* a, const EventListener* b) { return a->_order > b->_order; });
        }
        graph.swap(ordered);
    }
    std::vector<EventListener*> sorted = std::move(fixedLow);
    sorted.insert(sorted.end(), graph.begin(), graph.end());
    sorted.insert(sorted.end(), fixedHigh.begin(), fixedHigh.end());
    kept.dispatcher = this;
    kept.listenerChanges = g_listenerChanges;
    kept.treeChanges = nodeTreeChanges();
    kept.scene = runningScene;
    kept.listeners = sorted;
    return sorted;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) return;
    ++_dispatching;
    if (event->getType() == Event::Type::TOUCH)
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    else if (event->getType() == Event::Type::KEYBOARD)
        dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
    --_dispatching;
    if (_dispatching == 0) commitPending();
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    std::vector<EventListener*> listeners = sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    std::vector<EventListener*> allAtOnce = sortedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE);
    for (EventListener* l : listeners) l->retain();
    for (EventListener* l : allAtOnce) l->retain();
    // The touches no swallowing listener claimed, for the all-at-once listeners.
    std::vector<Touch*> unswallowed;
    for (Touch* touch : event->getTouches()) {
        bool swallowed = false;
        for (EventListener* base : listeners) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!l->_registered || !l->_enabled || l->_paused) continue;
            event->setCurrentTarget(l->_node);
            bool claimed = false;
            auto& claimedTouches = l->_claimedTouches;
            auto it = std::find(claimedTouches.begin(), claimedTouches.end(), touch);
            switch (event->getEventCode()) {
                case EventTouch::EventCode::BEGAN:
                    if (l->onTouchBegan && l->onTouchBegan(touch, event)) {
                        claimed = true;
                        if (l->_registered) claimedTouches.push_back(touch);
                    }
                    break;
                case EventTouch::EventCode::MOVED:
                    if (it != claimedTouches.end()) {
                        claimed = true;
                        if (l->onTouchMoved) l->onTouchMoved(touch, event);
                    }
                    break;
                case EventTouch::EventCode::ENDED:
                case EventTouch::EventCode::CANCELLED:
                    if (it != claimedTouches.end()) {
                        claimed = true;
                        claimedTouches.erase(it);
                        auto& callback = event->getEventCode() == EventTouch::EventCode::ENDED ? l->onTouchEnded
                                                                                                : l->onTouchCancelled;
                        if (callback) callback(touch, event);
                    }
                    break;
            }
            if (event->isStopped()) break;
            if (claimed && l->_swallowTouches) {
                swallowed = true;
                break;
            }
        }
        if (event->isStopped()) break;
        if (!swallowed) unswallowed.push_back(touch);
    }
    if (!event->isStopped() && !unswallowed.empty()) dispatchAllAtOnce(event, allAtOnce, unswallowed);
    // A finished touch is forgotten by everyone, also by claimers that were paused, disabled or
    // skipped: its address may come back with a later touch.
    if (event->getEventCode() == EventTouch::EventCode::ENDED ||
        event->getEventCode() == EventTouch::EventCode::CANCELLED) {
        for (Touch* touch : event->getTouches()) forgetTouch(touch);
    }
    event->setCurrentTarget(nullptr);
    for (EventListener* l : listeners) l->release();
    for (EventListener* l : allAtOnce) l->release();
}

void EventDispatcher::dispatchAllAtOnce(EventTouch* event, const std::vector<EventListener*>& listeners,
                                        const std::vector<Touch*>& touches) {
    for (EventListener* base : listeners) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
        if (!l->_registered || !l->_enabled || l->_paused) continue;
        event->setCurrentTarget(l->_node);
        const std::function<void(const std::vector<Touch*>&, Event*)>* callback = nullptr;
        switch (event->getEventCode()) {
            case EventTouch::EventCode::BEGAN: callback = &l->onTouchesBegan; break;
            case EventTouch::EventCode::MOVED: callback = &l->onTouchesMoved; break;
            case EventTouch::EventCode::ENDED: callback = &l->onTouchesEnded; break;
            case EventTouch::EventCode::CANCELLED: callback = &l->onTouchesCancelled; break;
        }
        if (callback && *callback) (*callback)(touches, event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::forgetTouch(const Touch* touch) {
    for (auto* list : {&_listeners, &_pending}) {
        for (EventListener* l : *list) {
            if (l->_type != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
            auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->_claimedTouches;
            claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
        }
    }
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    std::vector<EventListener*> listeners = sortedListeners(EventListener::Type::KEYBOARD);
    for (EventListener* l : listeners) l->retain();
    for (EventListener* base : listeners) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!l->_registered || !l->_enabled || l->_paused) continue;
        event->setCurrentTarget(l->_node);
        auto& callback = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (callback) callback(event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
    for (EventListener* l : listeners) l->release();
}

void EventDispatcher::commitPending() {
    // Nothing added or removed during the dispatch: the list stands as it is.
    if (_pending.empty() &&
        std::all_of(_listeners.begin(), _listeners.end(), [](const EventListener* l) { return l->_registered; }))
        return;
    ++g_listenerChanges;
    // A listener removed and added again during the dispatch stands twice: in the list and among
    // the added ones (which are few), or twice among those.
    std::vector<EventListener*> added(_pending);
    std::sort(added.begin(), added.end());
    std::unordered_set<EventListener*> seen;
    std::vector<EventListener*> kept;
    kept.reserve(_listeners.size() + _pending.size());
    for (EventListener* l : _listeners) {
        if (!l->_registered) {
            l->release();
            continue;
        }
        kept.push_back(l);
        if (!added.empty() && std::binary_search(added.begin(), added.end(), l)) seen.insert(l);
    }
    for (EventListener* l : _pending) {
        if (l->_registered && seen.insert(l).second)
            kept.push_back(l);
        else
            l->release();
    }
    _listeners.swap(kept);
    _pending.clear();
}

}  // namespace engine
