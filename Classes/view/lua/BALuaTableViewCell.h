#pragma once

#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "view/lua/BALuaView.h"

// A table row built by a Lua script.
class BALuaTableViewCell : public BALuaView<CCTableViewTouchIFCell> {
public:
    static BALuaTableViewCell* create() { return make<BALuaTableViewCell>(); }
    bool init() override { return engine::Node::init(); }
    std::string getDescription() const override { return "BALuaTableViewCell"; }
};
