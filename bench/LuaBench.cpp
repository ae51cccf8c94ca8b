#include <benchmark/benchmark.h>

#include <string>

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "controller/HVRLuaController.h"

namespace {

constexpr int kCalls = 10000;

// A plain C function reached through the Lua C API: the anchor.
int plainFunction(lua_State* L) {
    lua_pushinteger(L, 42);
    return 1;
}

// Runs a kept chunk; its error message, or empty.
std::string runChunk(lua_State* L, int chunk) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, chunk);
    if (lua_pcall(L, 0, 0, 0) == 0) return std::string();
    const char* message = lua_tostring(L, -1);
    std::string text = message ? message : "(error object is not a string)";
    lua_pop(L, 1);
    return text;
}

// Loads a chunk and keeps it in the registry; LUA_NOREF with the error message in `error`.
int keepChunk(lua_State* L, const std::string& code, std::string& error) {
    if (luaL_loadstring(L, code.c_str()) != 0) {
        const char* message = lua_tostring(L, -1);
        error = message ? message : "(error object is not a string)";
        lua_pop(L, 1);
        return LUA_NOREF;
    }
    return luaL_ref(L, LUA_REGISTRYINDEX);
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
    std::string error;
    const int bound = keepChunk(L, "local c = HVRLuaController:getInstance() for i = 1, " + calls +
                                       " do c:getWorldTime() end", error);
    const int plain = keepChunk(L, "local f = plainFunction for i = 1, " + calls + " do f() end", error);
    // Each chunk runs once before the timing: a chunk that fails measures nothing.
    if (bound != LUA_NOREF && plain != LUA_NOREF) {
        error = runChunk(L, bound);
        if (error.empty()) error = runChunk(L, plain);
    }
    if (!error.empty()) {
        luaL_unref(L, LUA_REGISTRYINDEX, bound);
        luaL_unref(L, LUA_REGISTRYINDEX, plain);
        state.SkipWithError(("a chunk failed: " + error).c_str());
        return;
    }
    std::string failed;
    paired::run(
        state, [&] { failed += runChunk(L, bound); }, [&] { failed += runChunk(L, plain); }, "plain_c_call_ms");
    state.SetItemsProcessed(state.iterations() * kCalls);
    luaL_unref(L, LUA_REGISTRYINDEX, bound);
    luaL_unref(L, LUA_REGISTRYINDEX, plain);
    if (!failed.empty()) state.SkipWithError(("a chunk failed: " + failed.substr(0, 200)).c_str());
}
BENCHMARK(BM_LuaBoundMethodCall)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_LuaBoundMethodCall",
              "10,000 calls of `HVRLuaController:getWorldTime()` from Lua through the generated binding",
              "10,000 calls of a plain C function through the Lua C API",
              "plain_c_call_ms",
              "");
