/*
 * Combines the dialog base with the Lua view base, so script handlers drive the dialog's entry,
 * exit, buttons and layout members.
 */
#pragma once

#include "view/dialog/HVRBaseDialog.h"
#include "view/lua/BALuaView.h"

// A dialog built by a Lua script.
class BALuaTablePopupView : public BALuaView<HVRBaseDialog> {
public:
    static BALuaTablePopupView* create() { return make<BALuaTablePopupView>(); }
    bool init() override { return HVRBaseDialog::init(); }
    std::string getDescription() const override { return "BALuaTablePopupView"; }
};
