/*
 * Forwards layout members to one Lua handler, whose id this object owns: it is released on
 * replacement and on destruction.
 */
#include "view/lua/LuaCCBMemberVariableAssigner.h"

#include "script/LuaEngine.h"
#include "view/lua/LuaCCBSelectorResolver.h"

using namespace engine;

LuaCCBMemberVariableAssigner::~LuaCCBMemberVariableAssigner() { release_lua_handler(onAssignCCBMemberVariable_); }

bool LuaCCBMemberVariableAssigner::onAssignCCBMemberVariable(Ref*, const std::string&, Node*) { return false; }

void LuaCCBMemberVariableAssigner::set_onAssignCCBMemberVariable(int handler) {
    // Setting the current id again must not release it, or the stored id would refer to a removed
    // function.
    if (handler != onAssignCCBMemberVariable_) release_lua_handler(onAssignCCBMemberVariable_);
    onAssignCCBMemberVariable_ = handler;
}

bool LuaCCBMemberVariableAssigner::onAssignCCBMemberVariable_lua(Ref* owner, Ref* target, const std::string& name,
                                                                 Node* node) {
    LuaEngine* engine = LuaEngine::peekInstance();
    if (onAssignCCBMemberVariable_ < 1 || target != owner || !engine) return false;
    LuaStack* stack = engine->getLuaStack();
    stack->pushString(name);
    stack->pushObject(node, "cc.Node");
    stack->executeFunctionByHandler(onAssignCCBMemberVariable_, 2);
    stack->clean();
    // True means the handler was called; whatever the script returns is not looked at.
    return true;
}
