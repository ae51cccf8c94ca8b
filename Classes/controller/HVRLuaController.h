#pragma once

#include "Engine.h"

// The Lua engine and the game's Lua bindings; they come with the scripting.
class HVRLuaController : public engine::Ref {
public:
    static HVRLuaController* getInstance();
    bool initLua();
    bool isStarted() const { return m_started; }

private:
    HVRLuaController() = default;
    bool m_started = false;
};
