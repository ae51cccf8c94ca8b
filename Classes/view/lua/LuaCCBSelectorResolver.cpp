/*
 * Holds the shared helpers for calling and releasing Lua handlers, and passes control events to a
 * view's handler. Each path first asks for the running engine, so views destroyed after Lua has
 * closed do nothing. Calls push their arguments, execute, then clean the stack.
 */
#include "view/lua/LuaCCBSelectorResolver.h"

#include "script/LuaEngine.h"

using namespace engine;

namespace {
// The stack of the running Lua engine; null once it is closed (its handlers died with it).
LuaStack* stack() {
    LuaEngine* engine = LuaEngine::peekInstance();
    return engine ? engine->getLuaStack() : nullptr;
}
}  // namespace

bool call_lua_func_no_args(int handler) {
    if (handler < 1) return false;
    if (LuaStack* lua = stack()) {
        lua->executeFunctionByHandler(handler, 0);
        lua->clean();
    }
    // Reports a valid id, not a completed call: the result is also true when the engine is closed.
    return true;
}

void release_lua_handler(int handler) {
    // handlers die with their Lua state
    if (LuaEngine* engine = LuaEngine::peekInstance(); engine && handler > 0) {
        engine->getLuaStack()->removeFunctionByHandler(handler);
    }
}

LuaCCBSelectorResolver::~LuaCCBSelectorResolver() { release_lua_handler(onControlSelectorTouched_); }

SelectorResolver::MenuItemHandler LuaCCBSelectorResolver::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::CallFuncHandler LuaCCBSelectorResolver::onResolveCCBCCCallFuncSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LuaCCBSelectorResolver::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

void LuaCCBSelectorResolver::set_onControlSelectorTouched(int handler) {
    // The old id is released only if it differs, so setting the same handler twice keeps it alive.
    if (handler != onControlSelectorTouched_) release_lua_handler(onControlSelectorTouched_);
    onControlSelectorTouched_ = handler;
}

void LuaCCBSelectorResolver::onControlSelectorTouched(Ref* sender, Control::EventType event) {
    LuaStack* lua = stack();
    if (onControlSelectorTouched_ < 1 || !lua) return;
    lua->pushObject(sender, "cc.Ref");
    lua->pushInt(static_cast<int>(event));
    // The count must match the two pushes above; the script receives the sender first, then the
    // event as an integer.
    lua->executeFunctionByHandler(onControlSelectorTouched_, 2);
    lua->clean();
}
