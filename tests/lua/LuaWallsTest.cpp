/*
 * Checks the limits put on scripts: which libraries they reach, which chunks they may load, and
 * how many instructions and how much memory a call may use. Expressions are evaluated with eval(),
 * while calls whose error report matters go through the LuaStack and are then looked up in the log
 * lines that the base fixture collects. Where runs are repeated, the log is cleared before each
 * one so that an older message cannot satisfy the check. After a stopped call, the tests of the
 * two limits also run a small harmless chunk to show that the state is still usable.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "lua/LuaFixture.h"
#include "script/LuaLimits.h"

using namespace engine;

namespace {

class LuaWallsTest : public LuaTest {
protected:
    LuaStack* stack() const { return lua->getLuaStack(); }
    // Looks for a part of a line in what was logged since the last clear, so the text may sit
    // inside a longer report.
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::string allLog() const {
        std::string all;
        for (const std::string& line : logLines) all += line + "\n";
        return all;
    }
};

}  // namespace

TEST_F(LuaWallsTest, ScriptsReachNoSystemLibrary) {
    struct Case {
        const char* expression;
        const char* value;
    };
    // eval wraps each expression in tostring, so an absent name reads as "nil". The comparison of
    // `package.loaded.os` with `os` shows that both routes lead to one table, not to a fuller
    // second one. In the last row 7, "ab", floor(2.5) = 2 and band(7, 3) = 3 join to "7ab23".
    const std::vector<Case> cases = {
        {"io", "nil"},
        {"debug", "nil"},
        {"jit", "nil"},
        {"ffi", "nil"},
        {"dofile", "nil"},
        {"loadfile", "nil"},
        {"os.execute", "nil"},
        {"os.getenv", "nil"},
        {"os.remove", "nil"},
        {"os.exit", "nil"},
        {"package.loadlib", "nil"},
        {"package.cpath", ""},
        {"#package.loaders", "2"},
        {"package.loaded.io", "nil"},
        {"package.loaded.debug", "nil"},
        {"package.preload.ffi", "nil"},
        {"(pcall(require, 'ffi'))", "false"},
        {"(pcall(require, 'io'))", "false"},
        {"(pcall(require, 'debug'))", "false"},
        {"(pcall(require, 'jit'))", "false"},
        {"(pcall(function() return debug.getinfo(1) end))", "false"},
        // What the packs' scripts keep.
        {"type(os.time())", "number"},
        {"#os.date('%Y')", "4"},
        {"type(os.clock())", "number"},
        {"package.loaded.os == os", "true"},
        {"string.format('%d', 7) .. table.concat({'a', 'b'}) .. math.floor(2.5) .. bit.band(7, 3)", "7ab23"},
    };
    for (const Case& c : cases) EXPECT_EQ(eval(c.expression), c.value) << c.expression;

    // Nothing reaches the disk through the script.
    const std::string probe = FileUtils::getInstance()->getWritablePath() + "probe";
    // The return code alone would not tell why the chunk failed. The logged text shows that the
    // function is absent, not that the disk refused the file.
    EXPECT_NE(stack()->executeString("os.execute('touch " + probe + "')"), 0);
    EXPECT_TRUE(logged("attempt to call field 'execute'")) << allLog();
    EXPECT_NE(stack()->executeString("io.open('" + probe + "', 'w'):write('x')"), 0);
    EXPECT_TRUE(logged("attempt to index global 'io'")) << allLog();
    EXPECT_NE(stack()->executeString("require 'ffi'"), 0);
    EXPECT_TRUE(logged("module 'ffi' not found")) << allLog();
    EXPECT_NE(stack()->executeString("debug.getinfo(1)"), 0);
    EXPECT_TRUE(logged("attempt to index global 'debug'")) << allLog();
    EXPECT_FALSE(std::filesystem::exists(probe));
}

TEST_F(LuaWallsTest, RequireLoadsLuaFilesOfThePacksPath) {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(lua->getLuaPath());
    ASSERT_TRUE(files->writeStringToFile("return { answer = 42 }", lua->getLuaPath() + "/walls_module.lua"));
    // Adding the folder is what lets `require` turn the bare module name into "walls_module.lua"
    // inside it.
    stack()->addSearchPath(lua->getLuaPath());
    EXPECT_EQ(eval("require('walls_module').answer"), "42");
}

TEST_F(LuaWallsTest, ACallPastItsInstructionBudgetEndsAndTheClientGoesOn) {
    // Lowers the instruction budget alone and keeps the default memory ceiling, so the expected
    // message is the one about instructions.
    setLuaLimits(L(), {2000000, LuaLimits().memoryCeiling});
    // Some of these would escape a simpler stop: a pcall inside a loop could swallow the error and
    // go round again, a tail call never overflows the stack, and a coroutine runs on a thread of
    // its own. `xpcall(error, ...)` fails at once, so there it is the handler that spins.
    const std::vector<const char*> endless = {
        "while true do end",
        // hot enough to be compiled were the JIT on; compiled traces run no count hook
        "local x = 0 for i = 1, 1e15 do x = x + i end",
        "repeat local t = {} until false",
        "while true do pcall(function() while true do end end) end",
        "local f f = function() return f() end f()",
        "coroutine.wrap(function() while true do end end)()",
        // a message handler that never ends
        "xpcall(function() while true do end end, function() while true do end end)",
        "xpcall(error, function() while true do end end)",
    };
    for (const char* code : endless) {
        SCOPED_TRACE(code);
        logLines.clear();
        EXPECT_EQ(stack()->executeString(code), 1);
        EXPECT_TRUE(logged("[LUA ERROR]") && logged("script stopped: instruction budget of 2000000 exceeded"))
            << allLog();
        EXPECT_EQ(stack()->executeString("walls_after = 1 + 1"), 0) << "the next call has its own budget";
        EXPECT_EQ(eval("walls_after"), "2");
    }

    // A global function and a handler are called within the budget too.
    ASSERT_EQ(stack()->executeString("function wallsSpin() while true do end end"), 0);
    logLines.clear();
    EXPECT_FALSE(stack()->executeGlobalFunction("wallsSpin", 0, 0));
    EXPECT_TRUE(logged("instruction budget")) << allLog();
    lua_getglobal(L(), "wallsSpin");
    // The handle keeps the function reachable after it is popped, so the next call does not go
    // through its global name.
    int handler = stack()->retainFunction(-1);
    lua_pop(L(), 1);
    logLines.clear();
    EXPECT_FALSE(stack()->executeFunctionByHandler(handler, 0));
    EXPECT_TRUE(logged("instruction budget")) << allLog();
    // The two stopped calls must leave nothing on the Lua stack, or each failure would make it
    // grow.
    EXPECT_EQ(stack()->getTop(), 0);

    // A call within its budget runs to its end.
    EXPECT_EQ(stack()->executeString("local x = 0 for i = 1, 10000 do x = x + i end walls_sum = x"), 0);
    // The sum of 1 to 10000 is 10000 * 10001 / 2 = 50005000, so the loop was not cut short.
    EXPECT_EQ(eval("walls_sum"), "50005000");
}

TEST_F(LuaWallsTest, XpcallKeepsItsResultsAndHandlesErrorsInItsHandler) {
    struct Case {
        const char* expression;
        const char* value;
    };
    // The first count is 4: the status plus 1, nil and 3, so a nil in the middle must not shorten
    // the results. Level 0 in error('boom', 0) leaves out the source position, which makes the
    // exact text comparable. In the last row the handler returns nothing, yet status and message
    // still make 2 values.
    const std::vector<Case> cases = {
        {"select('#', xpcall(function() return 1, nil, 3 end, print))", "4"},
        {"select(3, xpcall(function() return 1, nil, 3 end, print)) == nil", "true"},
        {"select(2, xpcall(function(a, b) return a + b end, print, 2, 5))", "7"},
        {"select(2, xpcall(function() error('boom', 0) end, function(m) return 'handled ' .. m end))", "handled boom"},
        {"(xpcall(function() error('boom') end, function() error('again') end))", "false"},
        {"select('#', xpcall(error, function() end))", "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(eval(c.expression), c.value) << c.expression;
}

TEST_F(LuaWallsTest, OnlySourceTextIsLoaded) {
    // Precompiled chunks can break the virtual machine's memory safety: every road refuses them.
    EXPECT_EQ(eval("load(string.dump(function() return 1 end)) == nil"), "true");
    EXPECT_EQ(eval("loadstring(string.dump(function() return 1 end)) == nil"), "true");
    // Asking for binary mode outright does not help either.
    EXPECT_EQ(eval("load(string.dump(function() return 1 end), 'x', 'b') == nil"), "true");
    EXPECT_EQ(eval("load('return 6 * 7')()"), "42");
    EXPECT_EQ(eval("loadstring('return 6 * 7')()"), "42");
    // The fourth argument is the chunk's environment: the name is found in that table, giving 5,
    // and not among the globals.
    EXPECT_EQ(eval("load('return walls_env_x', 'chunk', 't', { walls_env_x = 5 })()"), "5");

    ASSERT_EQ(stack()->executeString("walls_dumped = string.dump(function() walls_ran = true end)"), 0);
    lua_getglobal(L(), "walls_dumped");
    size_t size = 0;
    const char* bytes = lua_tolstring(L(), -1, &size);
    // The length is passed along because a dumped function may contain zero bytes, and the copy is
    // made before the pop because Lua may free the string afterwards.
    const std::string dumped(bytes, size);
    lua_pop(L(), 1);
    logLines.clear();
    EXPECT_NE(stack()->executeString(dumped, "dumped"), 0);
    EXPECT_TRUE(logged("[LUA ERROR]")) << allLog();

    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(lua->getLuaPath());
    ASSERT_TRUE(files->writeStringToFile(dumped, lua->getLuaPath() + "/walls_dumped.lua"));
    // The counterpart to the dumped module: same folder, same `require`, but plain text. It loads,
    // so the other one fails for its content and not for its path.
    ASSERT_TRUE(files->writeStringToFile("return 'text'", lua->getLuaPath() + "/walls_text.lua"));
    stack()->addSearchPath(lua->getLuaPath());
    EXPECT_EQ(eval("(pcall(require, 'walls_dumped'))"), "false");
    EXPECT_EQ(eval("require('walls_text')"), "text");
    // The dumped function would have set this global, so nil shows that it ran on none of the
    // roads tried above.
    EXPECT_EQ(eval("walls_ran == nil"), "true");
}

TEST_F(LuaWallsTest, ACallPastTheMemoryCeilingEndsAndTheClientGoesOn) {
    // The ceiling is set relative to what the state already holds, leaving 16 MiB (16777216 bytes)
    // of room whatever the engine has loaded.
    const size_t ceiling = luaMemoryInUse(L()) + (size_t(16) << 20);
    setLuaLimits(L(), {LuaLimits().instructionBudget, ceiling});
    // Growth comes in small steps, by doubling (24 doublings of one byte are already 16 MiB) and
    // as a single request of 2^30 bytes. The last script catches its own errors and carries on, so
    // it may end on the instruction budget instead, which is why either message is accepted below.
    const std::vector<const char*> runaway = {
        "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 100) .. i end",
        "local s = 'x' while true do s = s .. s end",
        "local s = string.rep('x', 2^30)",
        "local t = {} while true do local ok = pcall(function() t[#t + 1] = {} end) end",
    };
    for (const char* code : runaway) {
        SCOPED_TRACE(code);
        logLines.clear();
        EXPECT_EQ(stack()->executeString(code), 1);
        EXPECT_TRUE(logged("[LUA ERROR]")) << allLog();
        EXPECT_TRUE(logged("memory ceiling of " + std::to_string(ceiling) + " bytes reached") ||
                    logged("instruction budget"))
            << allLog();
        // A full collection first, so the figure counts what is still reachable and not the
        // garbage of the stopped call.
        lua_gc(L(), LUA_GCCOLLECT, 0);
        EXPECT_LT(luaMemoryInUse(L()), ceiling);
        EXPECT_EQ(stack()->executeString("walls_after = string.rep('y', 1000)"), 0) << "the client goes on";
        EXPECT_EQ(eval("#walls_after"), "1000");
    }
    EXPECT_LE(luaMemoryInUse(L()), ceiling);
}

TEST_F(LuaWallsTest, NewStatesTakeTheDefaultLimits) {
    const LuaLimits before = defaultLuaLimits();
    EXPECT_GT(before.instructionBudget, 0u);
    EXPECT_GT(before.memoryCeiling, 0u);
    setDefaultLuaLimits({1234, size_t(99) << 20});
    LuaStack* made = LuaStack::create();
    // The defaults are shared by states created later, so they are restored before the first
    // assertion that could leave the test. The limits read below come from the state itself, which
    // took them when it was created.
    setDefaultLuaLimits(before);
    ASSERT_NE(made, nullptr);
    // Holds the stack for the rest of the test; the release at the end is its pair.
    made->retain();
    EXPECT_EQ(luaLimits(made->getLuaState()).instructionBudget, 1234u);
    EXPECT_EQ(luaLimits(made->getLuaState()).memoryCeiling, size_t(99) << 20);
    EXPECT_EQ(made->executeString("while true do end"), 1);
    EXPECT_GT(luaMemoryInUse(made->getLuaState()), 0u);
    made->release();
}
