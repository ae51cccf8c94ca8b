#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

struct lua_State;

namespace engine {

// One value a Lua function returned.
struct LuaResult {
    enum Kind { kNil, kNumber, kBoolean, kString, kObject, kOther };
    Kind kind = kNil;
    double number = 0;
    bool boolean = false;
    std::string text;
    void* object = nullptr;  ///< the pointer of a bound object
    bool isNode = false;     ///< the object is a node ("cc.Node" or a type derived from it)
};

// A Lua state with the standard libraries, tolua and the handler table: scripts run as chunks
// or files, global functions and handlers are called with the values pushed last. Every call
// catches Lua errors and logs them; the stack is left for the caller to clean.
class LuaStack : public Ref {
public:
    static LuaStack* create();
    ~LuaStack() override;

    lua_State* getLuaState() const { return _state; }

    // Adds "<path>/?.lua" in front of the package path.
    void addSearchPath(const std::string& path);
    // Runs a chunk; 0 on success, 1 on a load or run error (logged).
    int executeString(const std::string& code, const std::string& chunkName = "chunk");
    // Runs a file read through the file utilities; 1 when it is missing or fails.
    int executeScriptFile(const std::string& path);

    void pushInt(int value);
    void pushLong(long value);
    void pushFloat(float value);
    void pushDouble(double value);
    void pushBoolean(bool value);
    void pushString(const std::string& value);
    void pushNil();
    // Pushes the object with the Lua type of its run-time class, or the given type.
    void pushObject(Ref* object, const char* typeName);

    // Calls the global function `name` with the top `numArgs` values of the stack (fewer when
    // fewer are there) and keeps `numResults` results, last returned first. Without such a
    // function, or when it fails, no results. Answers whether it ran.
    bool executeGlobalFunction(const std::string& name, int numArgs, int numResults,
                               std::vector<LuaResult>* results = nullptr);
    // The same for a handler id of retainFunction.
    bool executeFunctionByHandler(int handler, int numArgs, int numResults = 0,
                                  std::vector<LuaResult>* results = nullptr);

    // Keeps the function at the stack index and answers its handler id (1, 2, ...); 0 when the
    // value is not a function.
    int retainFunction(int index);
    void removeFunctionByHandler(int handler);
    bool hasHandler(int handler) const;
    int handlerCount() const;

    // Empties the stack.
    void clean();
    int getTop() const;

private:
    LuaStack() = default;
    bool init();
    bool call(int numArgs, int numResults, std::vector<LuaResult>* results);

    lua_State* _state = nullptr;
    int _nextHandler = 0;
};

}  // namespace engine
