#pragma once

#include <string>

#include "Engine.h"

// The layout loading of scripts.
class LuaSupport {
public:
    // CCBLoadFile with the same arguments; scripts pass one of the Lua views as owner.
    static engine::Node* LoadCCBFile(const std::string& name, engine::Node* parent, engine::Ref* owner,
                                     bool flag = false);
};
