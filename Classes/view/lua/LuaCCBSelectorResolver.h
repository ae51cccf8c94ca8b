#pragma once

#include <string>

#include "Engine.h"

// A layout owner's button handlers in Lua: every control selector of the owner's layout reaches
// one Lua handler (a handler id of the Lua engine; 0: none) with the sender and the control event.
class LuaCCBSelectorResolver : public engine::SelectorResolver {
public:
    ~LuaCCBSelectorResolver() override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& name) override;
    CallFuncHandler onResolveCCBCCCallFuncSelector(engine::Ref* target, const std::string& name) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) override;
    virtual int get_onControlSelectorTouched() const { return onControlSelectorTouched_; }
    // Takes the handler id; an earlier handler is released.
    virtual void set_onControlSelectorTouched(int handler);

    // Calls the handler with (sender, event) and empties the Lua stack; nothing below 1.
    void onControlSelectorTouched(engine::Ref* sender, engine::Control::EventType event);

private:
    int onControlSelectorTouched_ = 0;
};

// Calls a Lua handler without arguments and empties the stack; false for an id below 1.
bool call_lua_func_no_args(int handler);
// Releases a handler id of the Lua engine (nothing for 0).
void release_lua_handler(int handler);
