#include "action/ActionManager.h"

#include <algorithm>

#include "action/Action.h"
#include "scene/Node.h"

namespace engine {

struct ActionManager::Element {
    Node* target = nullptr;
    std::vector<Action*> actions;  // null slots are removed actions, swept when the manager is idle
    bool paused = false;
    bool swept = true;  // no null slot since the last sweep
};

// Keeps elements in place while actions run or stop (either may call back into the manager);
// the outermost guard sweeps the emptied elements.
class ActionManager::Busy {
public:
    explicit Busy(ActionManager& manager) : _manager(manager) { ++_manager._busy; }
    ~Busy() {
        if (--_manager._busy == 0) _manager.releaseEmpty();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    ActionManager& _manager;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target || action->getTarget()) return;
    Element* element = find(target);
    if (!element) {
        auto fresh = std::make_unique<Element>();
        fresh->target = target;
        fresh->paused = paused;
        target->retain();
        element = fresh.get();
        _byTarget[target] = element;
        _elements.push_back(std::move(fresh));
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element& element, size_t index) {
    Action* action = element.actions[index];
    if (!action) return;
    element.actions[index] = nullptr;
    if (element.swept) {
        element.swept = false;
        _unswept.push_back(&element);
    }
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Busy busy(*this);
    auto removeFrom = [&](Element& element) {
        auto it = std::find(element.actions.begin(), element.actions.end(), action);
        if (it == element.actions.end()) return false;
        removeSlot(element, static_cast<size_t>(it - element.actions.begin()));
        return true;
    };
    // A running action names its target; one that changed it is looked for everywhere.
    if (Element* element = find(action->getOriginalTarget()))
        if (removeFrom(*element)) return;
    for (size_t e = 0; e < _elements.size(); ++e)
        if (removeFrom(*_elements[e])) return;
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element) return;
    Busy busy(*this);
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeSlot(*element, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* element = find(target);
    if (!element) return;
    Busy busy(*this);
    for (size_t i = 0; i < element->actions.size(); ++i) removeSlot(*element, i);
}

void ActionManager::removeAllActions() {
    Busy busy(*this);
    for (size_t e = 0; e < _elements.size(); ++e)
        for (size_t i = 0; i < _elements[e]->actions.size(); ++i) removeSlot(*_elements[e], i);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    if (_busy == 0) dropEmptyElements();
    Busy busy(*this);
    // Elements and actions added during the step wait for the next one, also those added to an
    // element the step has not reached yet (slots keep their places until the sweep).
    size_t count = _elements.size();
    std::vector<size_t> actionCounts(count);
    for (size_t e = 0; e < count; ++e) actionCounts[e] = _elements[e]->actions.size();
    for (size_t e = 0; e < count; ++e) {
        Element* element = _elements[e].get();
        size_t actionCount = actionCounts[e];
        // An action may pause its target (taking it off the tree) during the step.
        for (size_t i = 0; i < actionCount && !element->paused; ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            action->retain();
            action->step(dt);
            // The step may have removed the action, or others of this target.
            if (element->actions[i] == action && action->isDone()) removeSlot(*element, i);
            action->release();
        }
    }
}

void ActionManager::releaseEmpty() {
    // Only the elements that lost an action since the last sweep; emptied ones stay in the list
    // (without target) until the next update drops them, so a removal costs no walk of every target.
    std::vector<Element*> unswept;
    unswept.swap(_unswept);
    std::vector<Node*> released;
    for (Element* element : unswept) {
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        element->swept = true;
        if (actions.empty() && element->target) {
            _byTarget.erase(element->target);
            released.push_back(element->target);
            element->target = nullptr;
            ++_emptyElements;
        }
    }
    if (_emptyElements > _elements.size() / 2 + 64) dropEmptyElements();
    // Releasing a target may destroy it, and its destructor comes back here.
    for (Node* target : released) target->release();
}

void ActionManager::dropEmptyElements() {
    if (_emptyElements == 0) return;
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [](const std::unique_ptr<Element>& e) { return e->target == nullptr; }),
                    _elements.end());
    _emptyElements = 0;
}

}  // namespace engine
