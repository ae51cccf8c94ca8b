/*
 * Hands a script's layout request unchanged to CCBLoadFile and returns its node.
 */
#include "view/lua/LuaSupport.h"

#include "Ext/GUI/CCBLoadFile.h"

engine::Node* LuaSupport::LoadCCBFile(const std::string& name, engine::Node* parent, engine::Ref* owner, bool flag) {
    return CCBLoadFile(name.c_str(), parent, owner, flag);
}
