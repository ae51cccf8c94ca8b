#include "script/LuaStack.h"

extern "C" {
#include "lauxlib.h"
#include "lua.h"
#include "luajit.h"
#include "lualib.h"
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "tolua++.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "script/LuaBinding.h"
#include "script/LuaLimits.h"

namespace engine {

namespace {

// The allocator's account of a state, its limits and the depth of the calls under way.
struct Walls {
    LuaLimits limits;
    size_t used = 0;      ///< bytes held by the state
    int depth = 0;        ///< calls under way; the walls stand only inside one
    uint64_t spent = 0;   ///< instructions of the outermost call so far
    int slice = 1;        ///< instructions between two counts
    bool overBudget = false;
    bool overCeiling = false;
};

std::mutex g_limitsMutex;
LuaLimits g_defaultLimits;

// The state's allocator: counts every byte and refuses growth past the ceiling during a call.
// Outside a call nothing is refused (an allocation failing there would end the process).
void* allocate(void* data, void* pointer, size_t oldSize, size_t newSize) {
    auto* walls = static_cast<Walls*>(data);
    const size_t old = pointer ? oldSize : 0;
    if (newSize == 0) {
        std::free(pointer);
        walls->used -= old;
        return nullptr;
    }
    const size_t ceiling = walls->limits.memoryCeiling;
    if (newSize > old && walls->depth > 0 && ceiling > 0 && walls->used - old + newSize > ceiling) {
        walls->overCeiling = true;
        return nullptr;
    }
    void* grown = std::realloc(pointer, newSize);
    if (grown) walls->used = walls->used - old + newSize;
    return grown;
}

// The account of a state made here, else null.
Walls* wallsOf(lua_State* L) {
    void* data = nullptr;
    if (!L || lua_getallocf(L, &data) != allocate) return nullptr;
    return static_cast<Walls*>(data);
}

// Counts the instructions of a call; past the budget every further instruction raises the error,
// so a script that catches it still ends.
void countHook(lua_State* L, lua_Debug*) {
    Walls* walls = wallsOf(L);
    walls->spent += static_cast<uint64_t>(walls->slice);
    if (walls->spent < walls->limits.instructionBudget) return;
    if (!walls->overBudget) {
        walls->overBudget = true;
        walls->slice = 1;
        lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
    }
    char message[96];
    std::snprintf(message, sizeof message, "script stopped: instruction budget of %llu exceeded",
                  static_cast<unsigned long long>(walls->limits.instructionBudget));
    luaL_error(L, "%s", message);
}

// Registry table of the functions kept as handler ids.
const char kHandlers[] = "engine_lua_handlers";

int traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    luaL_traceback(L, L, message ? message : "(error object is not a string)", 1);
    return 1;
}

void pushHandlerTable(lua_State* L) {
    lua_pushstring(L, kHandlers);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// package.loaders' Lua-file searcher, reading source text only.
int loadTextModule(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "searchpath");
    lua_pushstring(L, name);
    lua_getfield(L, -3, "path");
    lua_call(L, 2, 2);
    if (lua_isnil(L, -2)) return 1;  // the searched places
    const char* path = lua_tostring(L, -2);
    if (luaL_loadfilex(L, path, "t") != 0)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, path, lua_tostring(L, -1));
    return 1;
}

// load and loadstring take source text only; xpcall runs its handler once the failed call has
// unwound, where the instruction budget counts (a handler inside the error road runs unhooked).
const char kSafeLoaders[] = R"lua(
local rawload, pcall = load, pcall
load = function(chunk, name, _, env) return rawload(chunk, name, "t", env) end
loadstring = function(text, name) return rawload(text, name, "t") end
local function handled(ok, ...)
  if ok then return ... end
  return "error in error handling"
end
local function finish(handler, ok, ...)
  if ok then return true, ... end
  return false, (handled(pcall(handler, (...))))
end
xpcall = function(f, handler, ...) return finish(handler, pcall(f, ...)) end
)lua";

void openSafeLibraries(lua_State* L) {
    const luaL_Reg libraries[] = {
        {"", luaopen_base},
        {LUA_LOADLIBNAME, luaopen_package},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_OSLIBNAME, luaopen_os},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},
        {LUA_BITLIBNAME, luaopen_bit},
    };
    for (const luaL_Reg& library : libraries) {
        lua_pushcfunction(L, library.func);
        lua_pushstring(L, library.name);
        lua_call(L, 1, 0);
    }
    // Compiled traces run no count hook: the interpreter runs everything.
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);

    // Files are read only through require of Lua files on the package path.
    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");

    // os keeps the clock and the calendar.
    lua_getglobal(L, LUA_OSLIBNAME);
    lua_newtable(L);
    for (const char* name : {"time", "date", "clock"}) {
        lua_getfield(L, -2, name);
        lua_setfield(L, -2, name);
    }
    lua_pushvalue(L, -1);
    lua_setglobal(L, LUA_OSLIBNAME);
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, LUA_OSLIBNAME);
    for (const char* name : {LUA_IOLIBNAME, LUA_DBLIBNAME, LUA_FFILIBNAME, LUA_JITLIBNAME}) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);  // loaded

    // package: no C modules; the searchers of the preload table and of Lua files stay.
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_getfield(L, -1, "preload");
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_setfield(L, -2, LUA_FFILIBNAME);
    }
    lua_pop(L, 1);
    lua_getfield(L, -1, "loaders");
    if (lua_istable(L, -1)) {
        for (int i = static_cast<int>(lua_objlen(L, -1)); i > 2; --i) {
            lua_pushnil(L);
            lua_rawseti(L, -2, i);
        }
        lua_pushcfunction(L, loadTextModule);
        lua_rawseti(L, -2, 2);
    }
    lua_pop(L, 4);  // loaders, package, the new and the old os

    if (luaL_loadbufferx(L, kSafeLoaders, sizeof kSafeLoaders - 1, "=walls", "t") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        logMessage("[LUA ERROR] %s", lua_tostring(L, -1));
        lua_pop(L, 1);
    }
}

}  // namespace

LuaStack* LuaStack::create() {
    auto* stack = new LuaStack();
    return autoreleasedOrNull(stack, stack->init());
}

LuaStack::~LuaStack() {
    if (!_state) return;
    Walls* walls = wallsOf(_state);
    lua_close(_state);
    delete walls;
}

void setDefaultLuaLimits(const LuaLimits& limits) {
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    g_defaultLimits = limits;
}

LuaLimits defaultLuaLimits() {
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    return g_defaultLimits;
}

void setLuaLimits(lua_State* L, const LuaLimits& limits) {
    if (Walls* walls = wallsOf(L)) walls->limits = limits;
}

LuaLimits luaLimits(lua_State* L) {
    Walls* walls = wallsOf(L);
    return walls ? walls->limits : LuaLimits{0, 0};
}

size_t luaMemoryInUse(lua_State* L) {
    Walls* walls = wallsOf(L);
    return walls ? walls->used : 0;
}

// The state opens the safe libraries only: base (without dofile and loadfile), package (Lua files
// only), table, string, math, bit, and an os of time, date and clock. No io, debug, ffi, jit or C
// modules: scripts reach the system only through the bindings. Only source text is loaded, never
// precompiled chunks. The JIT compiler is off, so the instruction budget holds in every loop.
bool LuaStack::init() {
    auto* walls = new Walls();
    walls->limits = defaultLuaLimits();
    _state = lua_newstate(allocate, walls);
    if (!_state) {
        delete walls;
        return false;
    }
    openSafeLibraries(_state);
    tolua_open(_state);
    lua_pushstring(_state, kHandlers);
    lua_newtable(_state);
    lua_rawset(_state, LUA_REGISTRYINDEX);
    return true;
}

void LuaStack::addSearchPath(const std::string& path) {
    lua_getglobal(_state, "package");
    if (!lua_istable(_state, -1)) {
        lua_pop(_state, 1);
        return;
    }
    lua_getfield(_state, -1, "path");
    const char* current = lua_tostring(_state, -1);
    std::string value = path + "/?.lua;" + (current ? current : "");
    lua_pop(_state, 1);
    lua_pushstring(_state, value.c_str());
    lua_setfield(_state, -2, "path");
    lua_pop(_state, 1);
}

int LuaStack::executeString(const std::string& code, const std::string& chunkName) {
    if (luaL_loadbufferx(_state, code.data(), code.size(), chunkName.c_str(), "t") != 0) {
        logMessage("[LUA ERROR] %s", lua_tostring(_state, -1));
        lua_pop(_state, 1);
        return 1;
    }
    return call(0, 0, nullptr) ? 0 : 1;
}

int LuaStack::executeScriptFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return 1;
    return executeString(files->getStringFromFile(path), "@" + path);
}

void LuaStack::pushInt(int value) { lua_pushinteger(_state, value); }
void LuaStack::pushLong(long value) { lua_pushnumber(_state, static_cast<lua_Number>(value)); }
void LuaStack::pushFloat(float value) { lua_pushnumber(_state, value); }
void LuaStack::pushDouble(double value) { lua_pushnumber(_state, value); }
void LuaStack::pushBoolean(bool value) { lua_pushboolean(_state, value ? 1 : 0); }
void LuaStack::pushString(const std::string& value) { lua_pushlstring(_state, value.data(), value.size()); }
void LuaStack::pushNil() { lua_pushnil(_state); }
void LuaStack::pushObject(Ref* object, const char* typeName) { lua::pushObject(_state, object, typeName); }

bool LuaStack::call(int numArgs, int numResults, std::vector<LuaResult>* results) {
    // function and arguments are on top; the message handler goes under them
    const int base = lua_gettop(_state) - numArgs;
    lua_pushcfunction(_state, traceback);
    lua_insert(_state, base);
    Walls* walls = wallsOf(_state);
    const bool outermost = walls->depth++ == 0;
    if (outermost) {
        walls->spent = 0;
        walls->overBudget = walls->overCeiling = false;
        const uint64_t budget = walls->limits.instructionBudget;
        if (budget > 0) {
            walls->slice = static_cast<int>(std::min<uint64_t>(budget, 10000));
            lua_sethook(_state, countHook, LUA_MASKCOUNT, walls->slice);
        }
    }
    const int status = lua_pcall(_state, numArgs, numResults, base);
    --walls->depth;
    const bool overCeiling = walls->overCeiling;
    if (outermost) {
        lua_sethook(_state, nullptr, 0, 0);
        walls->overBudget = walls->overCeiling = false;
    }
    lua_remove(_state, base);
    if (status != 0) {
        const char* message = lua_tostring(_state, -1);
        if (overCeiling)
            logMessage("[LUA ERROR] script stopped: memory ceiling of %zu bytes reached: %s",
                       walls->limits.memoryCeiling, message ? message : "(no message)");
        else
            logMessage("[LUA ERROR] %s", message ? message : "(error object is not a string)");
        lua_pop(_state, 1);
        return false;
    }
    if (results) {
        // last returned value first
        for (int i = 0; i < numResults; ++i) {
            const int index = -1 - i;
            LuaResult result;
            switch (lua_type(_state, index)) {
                case LUA_TNIL: result.kind = LuaResult::kNil; break;
                case LUA_TNUMBER:
                    result.kind = LuaResult::kNumber;
                    result.number = lua_tonumber(_state, index);
                    break;
                case LUA_TBOOLEAN:
                    result.kind = LuaResult::kBoolean;
                    result.boolean = lua_toboolean(_state, index) != 0;
                    break;
                case LUA_TSTRING: {
                    size_t length = 0;
                    const char* text = lua_tolstring(_state, index, &length);
                    result.kind = LuaResult::kString;
                    result.text.assign(text, length);
                    break;
                }
                case LUA_TUSERDATA: {
                    const int absolute = lua_gettop(_state) + 1 + index;
                    tolua_Error error;
                    result.kind = LuaResult::kObject;
                    result.object = tolua_tousertype(_state, absolute, nullptr);
                    result.isNode = tolua_isusertype(_state, absolute, "cc.Node", 0, &error) != 0;
                    break;
                }
                default: result.kind = LuaResult::kOther; break;
            }
            results->push_back(result);
        }
    }
    lua_pop(_state, numResults);
    return true;
}

bool LuaStack::executeGlobalFunction(const std::string& name, int numArgs, int numResults,
                                     std::vector<LuaResult>* results) {
    if (numArgs > lua_gettop(_state)) numArgs = lua_gettop(_state);
    if (numArgs < 0) numArgs = 0;
    lua_getglobal(_state, name.c_str());
    if (!lua_isfunction(_state, -1)) {
        lua_pop(_state, 1);
        return false;
    }
    lua_insert(_state, -(numArgs + 1));
    return call(numArgs, numResults, results);
}

bool LuaStack::executeFunctionByHandler(int handler, int numArgs, int numResults, std::vector<LuaResult>* results) {
    if (numArgs > lua_gettop(_state)) numArgs = lua_gettop(_state);
    if (numArgs < 0) numArgs = 0;
    pushHandlerTable(_state);
    lua_rawgeti(_state, -1, handler);
    lua_remove(_state, -2);
    if (!lua_isfunction(_state, -1)) {
        lua_pop(_state, 1);
        return false;
    }
    lua_insert(_state, -(numArgs + 1));
    return call(numArgs, numResults, results);
}

int LuaStack::retainFunction(int index) {
    if (!lua_isfunction(_state, index)) return 0;
    const int absolute = index > 0 ? index : lua_gettop(_state) + 1 + index;
    const int handler = ++_nextHandler;
    pushHandlerTable(_state);
    lua_pushvalue(_state, absolute);
    lua_rawseti(_state, -2, handler);
    lua_pop(_state, 1);
    return handler;
}

void LuaStack::removeFunctionByHandler(int handler) {
    if (handler < 1) return;
    pushHandlerTable(_state);
    lua_pushnil(_state);
    lua_rawseti(_state, -2, handler);
    lua_pop(_state, 1);
}

bool LuaStack::hasHandler(int handler) const {
    if (handler < 1) return false;
    pushHandlerTable(_state);
    lua_rawgeti(_state, -1, handler);
    const bool present = lua_isfunction(_state, -1);
    lua_pop(_state, 2);
    return present;
}

int LuaStack::handlerCount() const {
    int count = 0;
    pushHandlerTable(_state);
    lua_pushnil(_state);
    while (lua_next(_state, -2) != 0) {
        ++count;
        lua_pop(_state, 1);
    }
    lua_pop(_state, 1);
    return count;
}

void LuaStack::clean() { lua_settop(_state, 0); }
int LuaStack::getTop() const { return lua_gettop(_state); }

}  // namespace engine
