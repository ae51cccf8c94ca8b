/*
 * Creates the shared script engine manager on first request.
 */
#include "platform/ScriptEngine.h"

namespace engine {

ScriptEngineManager* ScriptEngineManager::getInstance() {
    // Never deleted, so the pointer stays valid during static destruction.
    static ScriptEngineManager* manager = new ScriptEngineManager();
    return manager;
}

}  // namespace engine
