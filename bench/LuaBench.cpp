#include <benchmark/benchmark.h>

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

#include "Engine.h"
#include "Paired.h"
#include "controller/HVRLuaController.h"

namespace {

constexpr int kCalls = 10000;

// A plain C function reached through the Lua C API: the anchor.
int plainFunction(lua_State* L) {
    lua_pushinteger(L, 42);
    return 1;
}

void runChunk(lua_State* L, int chunk) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, chunk);
    if (lua_pcall(L, 0, 0, 0) != 0) lua_pop(L, 1);
}

}  // namespace

// 10,000 calls of a bound method from Lua into the game (HVRLuaController:getWorldTime through
// the generated binding: type check of self, argument count, call, push) beside 10,000 calls of a
// plain C function through the Lua C API in the same loop.
static void BM_LuaBoundMethodCall(benchmark::State& state) {
    HVRLuaController* controller = HVRLuaController::getInstance();
    controller->initLua();
    lua_State* L = controller->getLuaStack()->getLuaState();
    lua_pushcfunction(L, plainFunction);
    lua_setglobal(L, "plainFunction");
    const std::string calls = std::to_string(kCalls);
    luaL_loadstring(L, ("local c = HVRLuaController:getInstance() for i = 1, " + calls +
                        " do c:getWorldTime() end").c_str());
    const int bound = luaL_ref(L, LUA_REGISTRYINDEX);
    luaL_loadstring(L, ("local f = plainFunction for i = 1, " + calls + " do f() end").c_str());
    const int plain = luaL_ref(L, LUA_REGISTRYINDEX);
    paired::run(
        state, [&] { runChunk(L, bound); }, [&] { runChunk(L, plain); }, "plain_c_call_ms");
    state.SetItemsProcessed(state.iterations() * kCalls);
    luaL_unref(L, LUA_REGISTRYINDEX, bound);
    luaL_unref(L, LUA_REGISTRYINDEX, plain);
}
BENCHMARK(BM_LuaBoundMethodCall)->UseManualTime()->Unit(benchmark::kMicrosecond);
