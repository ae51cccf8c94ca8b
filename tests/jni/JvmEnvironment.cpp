/*
 * Registers a GoogleTest environment during static initialisation, so one VM is started before the
 * first test runs. Its SetUp creates a temporary folder, writes default settings and passes their
 * path to the VM as a system property. Tests later change the settings through writeSettings.
 */
#include "JvmEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Ext/HVRDevice.h"
#include "HVRNatives.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/ClosedAddresses.h"
#include "support/EngineTest.h"

namespace jvmtest {

namespace {

std::string g_settingsDir;

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        g_settingsDir = makeTempDir("hvr-jni-");
        writeFile("market_global", "en", "1.0.0");
        engine::JvmHost::Options options;
        options.classPath = HVR_HOST_JAR;
        options.options = {"-Dhvr.host.properties=" + settingsPath(), "-Xcheck:jni", "-Xss2m"};
        ASSERT_TRUE(engine::JvmHost::start(options, &hvrRegisterNatives));
    }
    void TearDown() override { removeSettingsFolder(); }

    static void writeFile(const std::string& channel, const std::string& language, const std::string& versionName) {
        // Truncating replaces the whole file, so extra lines a test appended disappear with the
        // next write.
        std::ofstream out(settingsPath(), std::ios::trunc);
        out << "channel=" << channel << "\nlanguage=" << language << "\nversionName=" << versionName << "\n";
    }
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);
// The Java client opens game-server sockets: the shipped game server's ports are closed here too.
const bool g_gameServerClosed = closedaddresses::alsoTheGameServer();

}  // namespace

const std::string& settingsPath() {
    // Built again on each call because the folder is unknown until SetUp has run.
    static std::string path;
    path = g_settingsDir + "host.properties";
    return path;
}

void removeSettingsFolder() {
    // With an error code, a failed removal is ignored instead of throwing during shutdown.
    std::error_code ec;
    std::filesystem::remove_all(g_settingsDir, ec);
}

void writeSettings(const std::string& channel, const std::string& language, const std::string& versionName) {
    // The file must be written before Java reloads it. Emptying the facts HVRDevice keeps then
    // lets the next query see the new values.
    JvmEnvironment::writeFile(channel, language, versionName);
    engine::JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    HVRDevice::setFactsForTesting("", "");
}

}  // namespace jvmtest
