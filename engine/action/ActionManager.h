#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node; a node with actions is retained until they finish or are removed.
// Actions may be added or removed from inside an action's step: a removed action is stopped at once,
// an added one takes its first step with the next update.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    // Ignores an action that is already running.
    void addAction(Action* action, Node* target, bool paused);
    // Removing stops the action.
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Element;
    class Busy;

    Element* find(const Node* target) const;
    void removeSlot(Element& element, size_t index);
    void releaseEmpty();
    void dropEmptyElements();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    // Depth of update and removal calls; empty elements are swept when it returns to 0.
    int _busy = 0;
    // Elements with removed slots not swept yet; elements left without target (dropped lazily).
    std::vector<Element*> _unswept;
    size_t _emptyElements = 0;
};

}  // namespace engine
