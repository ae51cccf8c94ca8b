#pragma once

struct lua_State;

// The game's bindings; generated from view/lua/hvr.pkg. Always 1.
int register_all_hvr(lua_State* L);
