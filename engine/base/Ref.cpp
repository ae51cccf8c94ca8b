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

void Ref::retain() {
    assert(_referenceCount > 0 && "retain on a released object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release on a released object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
