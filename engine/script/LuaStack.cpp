#include "script/LuaStack.h"

extern "C" {
#include "lauxlib.h"
#include "lua.h"
#include "lualib.h"
}

#include "tolua++.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "script/LuaBinding.h"

namespace engine {

namespace {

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

}  // namespace

LuaStack* LuaStack::create() {
    auto* stack = new LuaStack();
    return autoreleasedOrNull(stack, stack->init());
}

LuaStack::~LuaStack() {
    if (_state) lua_close(_state);
}

bool LuaStack::init() {
    _state = luaL_newstate();
    if (!_state) return false;
    luaL_openlibs(_state);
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
    if (luaL_loadbuffer(_state, code.data(), code.size(), chunkName.c_str()) != 0) {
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
    const int status = lua_pcall(_state, numArgs, numResults, base);
    lua_remove(_state, base);
    if (status != 0) {
        logMessage("[LUA ERROR] %s", lua_tostring(_state, -1));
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
