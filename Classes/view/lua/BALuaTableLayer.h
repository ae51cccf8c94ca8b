#pragma once

#include "view/lua/BALuaView.h"

// A layer built by a Lua script.
class BALuaTableLayer : public BALuaView<engine::Layer> {
public:
    static BALuaTableLayer* create() { return make<BALuaTableLayer>(); }
    bool init() override { return engine::Layer::init(); }
    std::string getDescription() const override { return "BALuaTableLayer"; }
};
