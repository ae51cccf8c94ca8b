#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/ScriptEngine.h"
#include "script/LuaStack.h"

struct lua_State;
// The engine's bindings: cc.Ref, cc.Node, cc.Layer, cc.TableViewCell and the value objects
// (generated from script/engine.pkg). Always 1.
int register_all_engine(lua_State* L);

namespace engine {

// The Lua script engine of the process: one Lua state with the engine's bindings. Objects handed
// to Lua are forgotten by Lua when they are destroyed (their Lua values then hold null, and a
// call on them raises an error instead of touching freed memory).
class LuaEngine : public ScriptEngineProtocol {
public:
    static LuaEngine* getInstance();
    // Closes the state (tests; the next getInstance() opens a new one).
    static void destroyInstance();
    // The engine when one exists, else null.
    static LuaEngine* peekInstance();
    ~LuaEngine() override;

    LuaStack* getLuaStack() const { return _stack; }

    void sendTouchEvent(int action, Node* node, Touch* touch, Event* event) override;
    void removeScriptObjectByObject(Ref* object) override;

    // Notes that an object went to Lua under a type name (done by the bindings' push).
    void noteScriptObject(Ref* object, void* pushed, const char* typeName);
    size_t scriptObjectCount() const { return _objects.size(); }

private:
    LuaEngine();

    struct Pushed {
        void* address = nullptr;
        std::set<std::string> types;
    };
    LuaStack* _stack = nullptr;
    std::map<Ref*, Pushed> _objects;
};

}  // namespace engine
