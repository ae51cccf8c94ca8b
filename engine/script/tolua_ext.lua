-- Extension of the tolua++ generator for the engine's and the game's bindings:
--  * Lua type names from the table in the file named by TOLUA_TYPES (C++ name -> Lua type);
--  * every bound function checks its number of Lua arguments and raises
--    "%s has wrong number of arguments: %d, was expecting %d\n " (label class:function), and
--    "invalid arguments in function 'NAME'" when an argument does not convert;
--  * objects are pushed with the Lua type of their run-time class;
--  * Lua functions (LUA_FUNCTION) arrive as handler ids; Vec2, Size, Rect, Color3B as tables;
--  * an integer argument must be a finite number within its type's range;
--  * the open function is register_all_<package>.

local typesFile = os.getenv("TOLUA_TYPES")
local luaTypes = typesFile and dofile(typesFile) or {}

local valueTypes = { Vec2 = true, Size = true, Rect = true, Color3B = true }
-- integer arguments: a Lua number outside the type's range (or not finite) is refused
local integerTypes = {
  short = true, ['unsigned short'] = true, int = true, ['unsigned int'] = true,
  long = true, ['unsigned long'] = true, ['long long'] = true, ['unsigned long long'] = true,
}

local function luatype(t)
  return luaTypes[t] or t
end

local function mapQuoted(s)
  return (string.gsub(s, '"([%w_:]+)"', function(n)
    local m = luaTypes[n]
    if m then return '"' .. m .. '"' end
  end))
end

-- the generator's output with every quoted C++ type name replaced by its Lua type
function output(...)
  local args = { ... }
  local n = select('#', ...)
  local buf = {}
  for i = 1, n do
    local s = args[i]
    if _cont and not strfind(_cont, '[%(,"]') and strfind(s, "^[%a_~]") then
      buf[#buf + 1] = ' '
    end
    buf[#buf + 1] = s
    if s ~= '' then _cont = strsub(s, -1, -1) end
  end
  write(mapQuoted(table.concat(buf)))
  if n > 0 and strfind(args[n], "[%/%)%;%{%}]$") then
    _cont = nil
    write('\n')
  end
end

local function rawoutput(s)
  write(s)
  write('\n')
  _cont = nil
end

local function basetype(t)
  return (string.gsub(string.gsub(t, 'const%s+', ''), '^%s*(.-)%s*$', '%1'))
end

function classClass:register(pre)
  if not self:check_public_access() then return end
  pre = pre or ''
  push(self)
  rawoutput(pre .. 'tolua_cclass(tolua_S,"' .. self.lname .. '","' .. luatype(self.type) .. '","' ..
            luatype(self.btype) .. '",NULL);')
  rawoutput(pre .. 'tolua_beginmodule(tolua_S,"' .. self.lname .. '");')
  local i = 1
  while self[i] do
    self[i]:register(pre .. ' ')
    i = i + 1
  end
  rawoutput(pre .. 'tolua_endmodule(tolua_S);')
  pop()
end

function classPackage:register(pre)
  pre = pre or ''
  push(self)
  output(pre .. "/* Open function */")
  output(pre .. "int register_all_" .. self.name .. " (lua_State* tolua_S)")
  output(pre .. "{")
  output(pre .. " tolua_open(tolua_S);")
  output(pre .. " tolua_reg_types(tolua_S);")
  output(pre .. " tolua_module(tolua_S,NULL," .. self:hasvar() .. ");")
  output(pre .. " tolua_beginmodule(tolua_S,NULL);")
  local i = 1
  while self[i] do
    self[i]:register(pre .. "  ")
    i = i + 1
  end
  output(pre .. " tolua_endmodule(tolua_S);")
  output(pre .. " return 1;")
  output(pre .. "}")
  output("\n")
  pop()
end

-- one argument: its type check, its declaration
local function argCheck(a, narg)
  local t = basetype(a.type)
  if t == 'LUA_FUNCTION' then
    return '!engine::lua::isFunction(tolua_S,' .. narg .. ')'
  elseif valueTypes[t] and a.ptr ~= '*' then
    return '!engine::lua::isValue<' .. t .. '>(tolua_S,' .. narg .. ')'
  elseif integerTypes[t] and a.ptr == '' then
    local optional = (a.def ~= nil and a.def ~= '') and 'true' or 'false'
    return '!engine::lua::isInteger<' .. t .. '>(tolua_S,' .. narg .. ',' .. optional .. ')'
  end
  return a:outchecktype(narg)
end

local function argDeclare(a, narg)
  local t = basetype(a.type)
  if t == 'LUA_FUNCTION' then
    output('  int ' .. a.name .. ' = engine::lua::refFunction(tolua_S,' .. narg .. ');')
  elseif valueTypes[t] and a.ptr ~= '*' then
    output('  ' .. t .. ' ' .. a.name .. ' = engine::lua::toValue<' .. t .. '>(tolua_S,' .. narg .. ');')
  else
    a:declare(narg)
  end
end

local function argPass(a)
  local t = basetype(a.type)
  if t == 'LUA_FUNCTION' or (valueTypes[t] and a.ptr ~= '*') then
    output(a.name)
  else
    a:passpar()
  end
end

function classFunction:supcode(local_constructor)
  if local_constructor then return end
  local overload = strsub(self.cname, -2, -1) - 1
  local nret = 0
  local class = self:inclass()
  local _, _, static = strfind(self.mod, '^%s*(static)')
  if class and self.name == 'new' and self.parent.flags.pure_virtual then return end
  local label = self.lname
  if class then label = self.parent.lname .. ':' .. self.lname end

  -- how many Lua arguments it takes beside self or the class table
  local nmin, nmax = 0, 0
  local args = {}
  if self.args[1].type ~= 'void' then
    local i = 1
    while self.args[i] do
      local a = self.args[i]
      if a.dim ~= '' then error("#array arguments are not supported: " .. label) end
      if isbasic(a.type) ~= 'state' then
        nmax = nmax + 1
        if a.def == '' then nmin = nmax end
      end
      args[#args + 1] = a
      i = i + 1
    end
  end
  local first = class and 2 or 1
  local previous = strsub(self.cname, 1, -3) .. format("%02d", overload)

  output("/* " .. label .. " */")
  output("#ifndef TOLUA_DISABLE_" .. self.cname)
  output("\nstatic int", self.cname, "(lua_State* tolua_S)")
  output("{")
  output(" tolua_Error tolua_err;")
  output(" (void)tolua_err;")
  output(" const int argc = lua_gettop(tolua_S) - " .. (first - 1) .. ";")
  if class then
    local func = get_is_function(self.parent.type)
    if self.name == 'new' or static ~= nil then func = 'tolua_isusertable' end
    output(' if (!' .. func .. '(tolua_S,1,"' .. self.parent.type .. '",0,&tolua_err)) goto tolua_lerror;')
  end
  output(' if (argc < ' .. nmin .. ' || argc > ' .. nmax .. ') {')
  if overload < 0 then
    output('  return luaL_error(tolua_S,"%s has wrong number of arguments: %d, was expecting %d\\n ","' ..
           label .. '",argc,' .. nmax .. ');')
  else
    output('  return ' .. previous .. '(tolua_S);')
  end
  output(' }')
  -- argument types
  local narg = first
  for _, a in ipairs(args) do
    local b = isbasic(a.type)
    if b ~= 'value' and b ~= 'state' then
      output(' if (' .. argCheck(a, narg) .. ') goto tolua_lerror;')
    end
    if b ~= 'state' then narg = narg + 1 end
  end
  output(' {')
  if class and self.name ~= 'new' and static == nil then
    output('  ', self.const, self.parent.type, '*', 'self = ')
    output('(', self.const, self.parent.type, '*) ')
    output(get_to_function(self.parent.type), '(tolua_S,1,0);')
  elseif static then
    _, _, self.mod = strfind(self.mod, '^%s*static%s%s*(.*)')
  end
  narg = first
  for _, a in ipairs(args) do
    argDeclare(a, narg)
    if isbasic(a.type) ~= 'state' then narg = narg + 1 end
  end
  if class and self.name ~= 'new' and static == nil then
    output('  if (!self) return luaL_error(tolua_S,"invalid \'self\' in function \'%s\'","' .. self.cname .. '");')
  end
  output('  {')
  local hasret = self.type ~= '' and self.type ~= 'void'
  if hasret then
    output('  ', self.mod, self.type, self.ptr, 'tolua_ret = ')
    if not (valueTypes[basetype(self.type)] and self.ptr == '') then
      output('(', self.mod, self.type, self.ptr, ') ')
    end
  else
    output('  ')
  end
  if class and self.name == 'new' then
    output('new ' .. self.type .. '(')
  elseif class and static then
    output(class .. '::' .. self.name, '(')
  elseif class then
    output('self->' .. self.name, '(')
  else
    output(self.name, '(')
  end
  for i, a in ipairs(args) do
    argPass(a)
    if args[i + 1] then output(',') end
  end
  output(');')
  if hasret then
    nret = nret + 1
    local t, ct = isbasic(self.type)
    local bt = basetype(self.type)
    if t == 'cppstring' then
      output('   tolua_pushstring(tolua_S,tolua_ret.c_str());')
    elseif t and self.name ~= 'new' then
      output('   tolua_push' .. t .. '(tolua_S,(', ct, ')tolua_ret);')
    elseif valueTypes[bt] and self.ptr ~= '*' then
      output('   engine::lua::pushValue(tolua_S,tolua_ret);')
    elseif self.ptr == '*' or self.name == 'new' then
      output('   engine::lua::pushObject(tolua_S,tolua_ret,"' .. bt .. '");')
    else
      error("#values of bound classes are not returned by value: " .. label)
    end
  end
  for _, a in ipairs(args) do
    if a.ret ~= '' then error("#out arguments are not supported: " .. label) end
  end
  output('  }')
  output(' }')
  output(' return ' .. nret .. ';')
  output('tolua_lerror:')
  if overload < 0 then
    output(' return luaL_error(tolua_S,"invalid arguments in function \'%s\'","' .. self.cname .. '");')
  else
    output(' return ' .. previous .. '(tolua_S);')
  end
  output('}')
  output('#endif //#ifndef TOLUA_DISABLE\n')
  output('\n')
end
