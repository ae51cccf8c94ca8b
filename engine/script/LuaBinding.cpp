/*
 * Carries objects, functions and small value types between C++ and the Lua stack. Objects go out
 * as tolua user types under a registered name, and a Ref is also noted with the LuaEngine so that
 * its Lua value can be cleared later. Value types travel as plain tables: isValue checks the
 * fields and toValue then reads them without checking again, so a caller should ask in that order.
 */
#include "script/LuaBinding.h"

#include <map>

extern "C" {
#include "lauxlib.h"
}

#include "tolua++.h"

#include "platform/ScriptEngine.h"
#include "script/LuaEngine.h"

namespace engine {
namespace lua {

namespace {

// Built on first use, so names can be entered at any moment of start-up.
std::map<std::string, std::string>& typeNames() {
    static std::map<std::string, std::string> names;
    return names;
}

// A field that is no number reads as 0. The stack is left as it was, so a negative index stays
// right over several calls.
float field(lua_State* L, int index, const char* name) {
    lua_getfield(L, index, name);
    const float value = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return value;
}

// lua_isnumber also accepts strings that convert to numbers, so {x = "3", y = 4} passes as a Vec2.
// The pop comes before the early return to keep the stack balanced.
bool hasNumbers(lua_State* L, int index, std::initializer_list<const char*> names) {
    if (!lua_istable(L, index)) return false;
    for (const char* name : names) {
        lua_getfield(L, index, name);
        const bool number = lua_isnumber(L, -1) != 0;
        lua_pop(L, 1);
        if (!number) return false;
    }
    return true;
}

void setField(lua_State* L, const char* name, double value) {
    lua_pushnumber(L, value);
    lua_setfield(L, -2, name);
}

}  // namespace

void registerTypeName(const char* runtimeName, const char* luaType) { typeNames()[runtimeName] = luaType; }

// The pointer belongs to the table's string; entering the same run-time name again may invalidate
// it.
const char* luaTypeName(const char* runtimeName) {
    auto found = typeNames().find(runtimeName);
    return found == typeNames().end() ? nullptr : found->second.c_str();
}

void pushUserType(lua_State* L, void* address, Ref* ref, const char* typeName) {
    if (!address) {
        lua_pushnil(L);
        return;
    }
    tolua_pushusertype(L, address, typeName);
    // The engine files the object by its Ref pointer but finds the Lua value by the pushed
    // address, and the two may differ, so both are passed. The note is made only when L is the
    // engine's own state, since that is the state it later clears.
    if (ref) {
        if (auto* engine = dynamic_cast<LuaEngine*>(ScriptEngineManager::getInstance()->getScriptEngine())) {
            if (engine->getLuaStack()->getLuaState() == L) engine->noteScriptObject(ref, address, typeName);
        }
    }
}

bool isFunction(lua_State* L, int index) { return lua_isfunction(L, index) != 0; }

int refFunction(lua_State* L, int index) {
    if (auto* engine = dynamic_cast<LuaEngine*>(ScriptEngineManager::getInstance()->getScriptEngine())) {
        if (engine->getLuaStack()->getLuaState() == L) return engine->getLuaStack()->retainFunction(index);
    }
    // The result is 0 when there is no Lua engine or L is not its state.
    return 0;
}

// Extra fields don't matter to these checks: {x, y, width, height} passes as a Vec2, a Size and a
// Rect alike.
template <>
bool isValue<Vec2>(lua_State* L, int index) {
    return hasNumbers(L, index, {"x", "y"});
}
template <>
bool isValue<Size>(lua_State* L, int index) {
    return hasNumbers(L, index, {"width", "height"});
}
template <>
bool isValue<Rect>(lua_State* L, int index) {
    return hasNumbers(L, index, {"x", "y", "width", "height"});
}
template <>
bool isValue<Color3B>(lua_State* L, int index) {
    return hasNumbers(L, index, {"r", "g", "b"});
}

template <>
Vec2 toValue<Vec2>(lua_State* L, int index) {
    return Vec2(field(L, index, "x"), field(L, index, "y"));
}
template <>
Size toValue<Size>(lua_State* L, int index) {
    return Size(field(L, index, "width"), field(L, index, "height"));
}
template <>
Rect toValue<Rect>(lua_State* L, int index) {
    return Rect(field(L, index, "x"), field(L, index, "y"), field(L, index, "width"), field(L, index, "height"));
}
template <>
Color3B toValue<Color3B>(lua_State* L, int index) {
    auto byte = [&](const char* name) {
        const float v = field(L, index, name);
        // Limited before the cast, because converting an out-of-range float to a byte is
        // undefined. 300 becomes 255, -5 becomes 0 and 127.9 becomes 127.
        return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return Color3B(byte("r"), byte("g"), byte("b"));
}

// Each push makes a new table, so changes made to it in Lua don't reach the C++ value.
void pushValue(lua_State* L, const Vec2& value) {
    lua_createtable(L, 0, 2);
    setField(L, "x", value.x);
    setField(L, "y", value.y);
}
void pushValue(lua_State* L, const Size& value) {
    lua_createtable(L, 0, 2);
    setField(L, "width", value.width);
    setField(L, "height", value.height);
}
// Origin and size are flattened into one table, the same form that toValue<Rect> reads.
void pushValue(lua_State* L, const Rect& value) {
    lua_createtable(L, 0, 4);
    setField(L, "x", value.origin.x);
    setField(L, "y", value.origin.y);
    setField(L, "width", value.size.width);
    setField(L, "height", value.size.height);
}
void pushValue(lua_State* L, const Color3B& value) {
    lua_createtable(L, 0, 3);
    setField(L, "r", value.r);
    setField(L, "g", value.g);
    setField(L, "b", value.b);
}

}  // namespace lua
}  // namespace engine
