/*
 * Tells the script engine, when there is one, that an object once handed to a script is being
 * destroyed, and queues autoreleased objects in the pool.
 */
#include "base/Ref.h"

#include <cassert>

#include "base/AutoreleasePool.h"
#include "platform/ScriptEngine.h"

namespace engine {

Ref::~Ref() {
    if (!_scriptObject) return;
    if (ScriptEngineProtocol* script = ScriptEngineManager::getInstance()->getScriptEngine()) {
        script->removeScriptObjectByObject(this);
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
