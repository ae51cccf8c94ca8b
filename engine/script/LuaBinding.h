#pragma once

// What the generated bindings use beside tolua: the tables that map run-time classes to Lua
// type names, the push of objects by their own type, Lua functions as handler ids, and the
// engine's value types as tables.

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/Geometry.h"
#include "base/Ref.h"

extern "C" {
#include "lua.h"
}

namespace engine {
namespace lua {

// Enters a class's run-time type name with its Lua type name.
void registerTypeName(const char* runtimeName, const char* luaType);
// The Lua type name of a run-time class, or null.
const char* luaTypeName(const char* runtimeName);

// Pushes a pointer as a tolua user type (nil for null); a Ref is noted with the Lua engine.
void pushUserType(lua_State* L, void* address, Ref* ref, const char* typeName);

template <typename T>
void pushObject(lua_State* L, T* object, const char* staticType) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    const char* type = staticType;
    void* address = const_cast<void*>(static_cast<const void*>(object));
    if constexpr (std::is_polymorphic_v<T>) {
        if (const char* own = luaTypeName(typeid(*object).name())) {
            type = own;
            address = const_cast<void*>(dynamic_cast<const void*>(object));
        }
    }
    Ref* ref = nullptr;
    if constexpr (std::is_base_of_v<Ref, std::remove_cv_t<T>>) ref = const_cast<Ref*>(static_cast<const Ref*>(object));
    pushUserType(L, address, ref, type);
}

// A Lua function argument kept as a handler id.
bool isFunction(lua_State* L, int index);
int refFunction(lua_State* L, int index);

// An integer argument: a finite number within T's range (its fraction is cut by the conversion);
// an optional one may also be absent.
template <typename T>
bool isInteger(lua_State* L, int index, bool optional) {
    if (optional && lua_gettop(L) < index) return true;
    if (!lua_isnumber(L, index)) return false;
    const double value = lua_tonumber(L, index);
    return std::isfinite(value) && value > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
           value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
}

// Tables {x, y}, {width, height}, {x, y, width, height}, {r, g, b}.
template <typename T>
bool isValue(lua_State* L, int index);
template <typename T>
T toValue(lua_State* L, int index);
void pushValue(lua_State* L, const Vec2& value);
void pushValue(lua_State* L, const Size& value);
void pushValue(lua_State* L, const Rect& value);
void pushValue(lua_State* L, const Color3B& value);

template <>
bool isValue<Vec2>(lua_State* L, int index);
template <>
bool isValue<Size>(lua_State* L, int index);
template <>
bool isValue<Rect>(lua_State* L, int index);
template <>
bool isValue<Color3B>(lua_State* L, int index);
template <>
Vec2 toValue<Vec2>(lua_State* L, int index);
template <>
Size toValue<Size>(lua_State* L, int index);
template <>
Rect toValue<Rect>(lua_State* L, int index);
template <>
Color3B toValue<Color3B>(lua_State* L, int index);

}  // namespace lua
}  // namespace engine

// A Lua function argument of a bound operation; the operation receives its handler id.
typedef int LUA_FUNCTION;

// The generated registration enters every bound class here.
#define Mtolua_typeid(L, TI, T) engine::lua::registerTypeName((TI).name(), T)
