/*
 * Appends the Lua view layer's entries to the dialog registry's list, each made by omitted from a
 * class name and the reason it gives. The rows go to the end of rows.entries, so entries already
 * there keep their places.
 */
#include "view/HVRDialogRows.h"

#include "view/lua/BALuaTableLayer.h"
#include "view/lua/BALuaTablePopupView.h"
#include "view/lua/BALuaTableViewCell.h"
#include "view/lua/BALuaView.h"
#include "view/lua/LuaCCBMemberVariableAssigner.h"
#include "view/lua/LuaCCBSelectorResolver.h"

namespace {

using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/lua/: its dialogs, views and cells, and their argument makers.
void luaViewRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(omitted("BALuaView", "the base of the three Lua views"));
    // These three share one reason text, so another view built the same way needs only its name
    // here.
    for (const char* view : {"BALuaTableLayer", "BALuaTablePopupView", "BALuaTableViewCell"}) {
        entries.push_back(omitted(view, "built by a script, which loads its layout with the view as owner and binds its "
                                        "members and buttons in Lua (tests/lua opens one from a fixture script)"));
    }
    entries.push_back(omitted("LuaCCBSelectorResolver", "the button adapter of the Lua views, not a view"));
    entries.push_back(omitted("LuaCCBMemberVariableAssigner", "the member adapter of the Lua views, not a view"));
}
