#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace engine {

// What one call into a script of a LuaStack may use. The budget counts virtual machine
// instructions of the outermost call (with the calls it makes back into Lua); the ceiling is on
// every byte of the state. 0 is no limit. A call over either ends with an error in the log.
struct LuaLimits {
    uint64_t instructionBudget = 200000000;
    size_t memoryCeiling = size_t(256) << 20;
};

// The limits of every state made from now on.
void setDefaultLuaLimits(const LuaLimits& limits);
LuaLimits defaultLuaLimits();
// The limits and the bytes held of a state made by a LuaStack (other states: none, 0).
void setLuaLimits(lua_State* L, const LuaLimits& limits);
LuaLimits luaLimits(lua_State* L);
size_t luaMemoryInUse(lua_State* L);

}  // namespace engine
