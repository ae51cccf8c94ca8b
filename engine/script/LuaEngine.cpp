/*
 * Owns the process's one Lua engine and the record of which objects were pushed to Lua, under
 * which types. noteScriptObject adds to that record, and removeScriptObjectByObject uses it to
 * find and empty the Lua values of an object.
 */
#include "script/LuaEngine.h"

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

#include "base/AutoreleasePool.h"

namespace engine {

namespace {
LuaEngine* g_engine = nullptr;
}

LuaEngine* LuaEngine::getInstance() {
    if (!g_engine) g_engine = new LuaEngine();
    return g_engine;
}

LuaEngine* LuaEngine::peekInstance() { return g_engine; }

void LuaEngine::destroyInstance() {
    delete g_engine;
    g_engine = nullptr;
}

LuaEngine::LuaEngine() {
    _stack = LuaStack::create();
    // Balanced by the release in the destructor.
    _stack->retain();
    register_all_engine(_stack->getLuaState());
}

LuaEngine::~LuaEngine() {
    if (ScriptEngineManager::getInstance()->getScriptEngine() == this) {
        ScriptEngineManager::getInstance()->removeScriptEngine();
    }
    // Emptied before the stack is released, so a removal arriving meanwhile finds no entry and
    // returns without touching Lua.
    _objects.clear();
    _stack->release();
}

void LuaEngine::sendTouchEvent(int, Node*, Touch*, Event*) {}

void LuaEngine::noteScriptObject(Ref* object, void* pushed, const char* typeName) {
    object->markScriptObject();
    Pushed& entry = _objects[object];
    entry.address = pushed;
    // Types add up over several pushes, since tolua may keep a separate box for each.
    entry.types.insert(typeName);
}

void LuaEngine::removeScriptObjectByObject(Ref* object) {
    auto found = _objects.find(object);
    if (found == _objects.end()) return;
    lua_State* L = _stack->getLuaState();
    const int top = lua_gettop(L);
    for (const std::string& type : found->second.types) {
        // the box of user values that tolua keeps for that type, else its shared one
        luaL_getmetatable(L, type.c_str());
        if (lua_istable(L, -1)) {
            lua_pushstring(L, "tolua_ubox");
            lua_rawget(L, -2);
        } else {
            lua_pushnil(L);
        }
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushstring(L, "tolua_ubox");
            lua_rawget(L, LUA_REGISTRYINDEX);
        }
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, found->second.address);
            lua_rawget(L, -2);
            // The userdata holds the object's pointer; clearing it reaches each Lua variable that
            // shares this userdata.
            if (lua_isuserdata(L, -1)) *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
            lua_pop(L, 1);
            // The entry goes too, or a new object at the same address could be given the old,
            // emptied userdata.
            lua_pushlightuserdata(L, found->second.address);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
        lua_settop(L, top);
    }
    _objects.erase(found);
}

}  // namespace engine
