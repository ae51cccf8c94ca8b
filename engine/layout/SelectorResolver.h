#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace engine {

class Node;
class Ref;

// Implemented by layout owners that handle the events a layout file names.
class SelectorResolver {
public:
    using ControlHandler = Control::Handler;
    using MenuItemHandler = std::function<void(Ref* sender)>;
    using CallFuncHandler = std::function<void(Node* sender)>;

    virtual ~SelectorResolver() = default;
    // The handler of a control's "selector"; empty when the name is unknown.
    virtual ControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) = 0;
    // The handler of a menu item's "selector"; empty when the name is unknown.
    virtual MenuItemHandler onResolveCCBCCMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
    // The function of a timeline callback (the sender is the layout's root); empty when unknown,
    // in which case AnimationManager::setCallFunc may still give one.
    virtual CallFuncHandler onResolveCCBCCCallFuncSelector(Ref* target, const std::string& selectorName) {
        (void)target;
        (void)selectorName;
        return {};
    }

    // Handlers that call a member function of the target.
    template <typename T>
    static ControlHandler controlHandler(T* target, void (T::*method)(Ref*, Control::EventType)) {
        return [target, method](Ref* sender, Control::EventType event) { (target->*method)(sender, event); };
    }
    template <typename T>
    static MenuItemHandler menuItemHandler(T* target, void (T::*method)(Ref*)) {
        return [target, method](Ref* sender) { (target->*method)(sender); };
    }
};

}  // namespace engine
