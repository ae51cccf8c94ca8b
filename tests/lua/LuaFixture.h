#pragma once

#include <string>
#include <vector>

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

#include "Engine.h"
#include "controller/HVRLuaController.h"
#include "platform/Log.h"
#include "support/DialogFixture.h"

// A started Lua engine on a scene container, with the pack's entry script of the fixtures in the
// writable folder's "lua" and helpers that run Lua and read its globals.
class LuaTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        lua = HVRLuaController::getInstance();
        lua->initLua();
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        DialogTest::TearDown();
    }

    lua_State* L() const { return lua->getLuaStack()->getLuaState(); }

    // Copies a fixture script to the writable folder's "lua/<as>".
    void installScript(const std::string& fixture, const std::string& as = "main.lua") {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(lua->getLuaPath());
        const std::string text = files->getStringFromFile(std::string(HVR_FIXTURES_DIR) + "/lua/" + fixture);
        ASSERT_FALSE(text.empty()) << fixture;
        ASSERT_TRUE(files->writeStringToFile(text, lua->getLuaPath() + "/" + as));
    }
    // The fixtures' pack as installed and current: version 1.0.60 announced and installed, its
    // version file as given (by default the entry script is its one script and notice file).
    void installCurrentPack(const std::string& versionFile = "7\nfiles=main\nnoticeFiles=main.lua\n") {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(lua->getLuaPath());
        ASSERT_TRUE(files->writeStringToFile(versionFile, lua->getLuaPath() + "/luaVersion.bin"));
        lua->luaVersionV3 = "1.0.60";
        lua->clientVersion = "1.0.60";
        lua->md5Info.clear();
    }
    void runFixture(const std::string& fixture) {
        const std::string path = std::string(HVR_FIXTURES_DIR) + "/lua/" + fixture;
        ASSERT_EQ(lua->getLuaStack()->executeScriptFile(path), 0) << lastLog();
    }
    // Runs a chunk; its error message, or empty.
    std::string runLua(const std::string& code) {
        lua_settop(L(), 0);
        if (luaL_loadstring(L(), code.c_str()) != 0 || lua_pcall(L(), 0, 0, 0) != 0) {
            std::string message = lua_tostring(L(), -1);
            lua_settop(L(), 0);
            return message;
        }
        return "";
    }
    // The value of `return <expression>` as text.
    std::string eval(const std::string& expression) {
        lua_settop(L(), 0);
        const std::string code = "return tostring(" + expression + ")";
        if (luaL_loadstring(L(), code.c_str()) != 0 || lua_pcall(L(), 0, 1, 0) != 0) {
            std::string message = std::string("error: ") + lua_tostring(L(), -1);
            lua_settop(L(), 0);
            return message;
        }
        std::string value = lua_tostring(L(), -1);
        lua_settop(L(), 0);
        return value;
    }
    // The texts of a global array of texts.
    std::vector<std::string> texts(const char* global) {
        std::vector<std::string> out;
        lua_getglobal(L(), global);
        if (lua_istable(L(), -1)) {
            for (int i = 1;; ++i) {
                lua_rawgeti(L(), -1, i);
                if (lua_isnil(L(), -1)) {
                    lua_pop(L(), 1);
                    break;
                }
                out.emplace_back(lua_tostring(L(), -1));
                lua_pop(L(), 1);
            }
        }
        lua_settop(L(), 0);
        return out;
    }
    std::string lastLog() const { return logLines.empty() ? "" : logLines.back(); }

    HVRLuaController* lua = nullptr;
    std::vector<std::string> logLines;
};
