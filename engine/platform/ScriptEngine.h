#pragma once

namespace engine {

class Event;
class Node;
class Ref;
class Touch;

// Touch phases handed to a script engine.
enum ScriptTouchAction : int {
    SCRIPT_TOUCH_BEGAN = 0,      ///< the finger went down
    SCRIPT_TOUCH_MOVED = 1,      ///< the finger moved
    SCRIPT_TOUCH_ENDED = 2,      ///< the finger was lifted
    SCRIPT_TOUCH_CANCELLED = 3,  ///< the system took the touch away
};

// What the engine asks of a scripting language.
class ScriptEngineProtocol {
public:
    virtual ~ScriptEngineProtocol() = default;

    // A touch on a node whose handlers live in a script; action is a ScriptTouchAction.
    virtual void sendTouchEvent(int action, Node* node, Touch* touch, Event* event) = 0;
    // An object that was handed to scripts is being destroyed.
    virtual void removeScriptObjectByObject(Ref* object) { (void)object; }
};

// Holds the current script engine; none until one is set. The engine is not owned: whoever
// sets it keeps it alive until it is removed.
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();

    void setScriptEngine(ScriptEngineProtocol* scriptEngine) { _scriptEngine = scriptEngine; }
    ScriptEngineProtocol* getScriptEngine() const { return _scriptEngine; }
    void removeScriptEngine() { _scriptEngine = nullptr; }

private:
    ScriptEngineManager() = default;

    ScriptEngineProtocol* _scriptEngine = nullptr;
};

}  // namespace engine
