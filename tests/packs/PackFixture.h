#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRLuaController.h"
#include "model/HVRGlobalData.h"
#include "jni/JvmEnvironment.h"
#include "platform/JniHelper.h"
#include "support/EngineTest.h"
#include "support/Md5.h"
#include "support/PackZip.h"
#include "support/Pump.h"

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

// Version texts that may not name an address or a file.
inline const std::vector<std::string>& badVersions() {
    static const std::vector<std::string> versions = {
        "../x", "1.0/../../a", "", std::string(10 * 1024, '1'), "1.0?x=y", "1..2", ".1", "1.", "1.0.6a", "1.0 ",
        "1.0%2F..", "1.0/x", "1.0\\x", "-1", "1.0#x", std::string(33, '1'), std::string("1\0", 2),
    };
    return versions;
}

// Every file below a folder with its content, by path relative to it.
inline std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file())
            files[std::filesystem::relative(it->path(), folder).string()] = readFile(it->path().string());
    }
    return files;
}

// A fresh engine, the development server's web endpoints as the download host and the Java host
// answering the storage check from its "freeSpace" setting (plenty unless a test says otherwise).
class PackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.startWeb(0));
        HVRSettings::set("packHost", "http://127.0.0.1:" + std::to_string(server.webPort()));
        setFreeSpace(1000000);
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.stop();
        HVRSettings::reload();
        setHostSettings({});
    }

    static void setHostSettings(const std::map<std::string, std::string>& settings) {
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        out << "channel=market_global\nlanguage=en\nversionName=1.0.0\n";
        for (const auto& [key, value] : settings) out << key << "=" << value << "\n";
        out.close();
        engine::JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
        HVRDevice::resetCachesForTesting();
    }
    static void setFreeSpace(int units) { setHostSettings({{"freeSpace", std::to_string(units)}}); }

    // The development server's login reply with these values changed, read by the login's own
    // readers (the game data's and the Lua controller's pack fields).
    static void logIn(const nlohmann::json& changes) {
        std::ifstream in(DevServer::defaultFixturesDir() + "/login_reply.json");
        nlohmann::json reply = nlohmann::json::parse(in);
        reply.update(changes);
        const std::string text = reply.dump();
        engine::Dictionary* params = engine::readJsonObject(text.data(), text.size(), 16);
        ASSERT_NE(params, nullptr);
        HVRGlobalData::shared()->parseLoginReply(params);
        HVRLuaController::getInstance()->initPackInfo(params);
        params->release();
    }

    // Serves the zip at path; answers its MD5.
    std::string serve(const std::string& path, const PackZip& zip) {
        const std::string bytes = zip.bytes();
        server.setWebFile(path, bytes);
        return referenceMd5(bytes);
    }
    int requestsFor(const std::string& path) const {
        int n = 0;
        for (const auto& request : server.webRequests()) n += request.path == path;
        return n;
    }

    DevServer server;
};
