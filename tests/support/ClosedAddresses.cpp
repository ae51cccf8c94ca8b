/*
 * Writes a settings file that points the web hosts at a loopback port held closed, names it in
 * HVR_SETTINGS and reloads the settings. The game server's ports are added only if
 * alsoTheGameServer ran before install, which reads the flag once.
 */
#include "support/ClosedAddresses.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/HVRSettings.h"
#include "support/ClosedPort.h"
#include "support/EngineTest.h"

namespace closedaddresses {

namespace {

// A static inside a function is ready at its first use, so initialisers in other files may call
// this in any order.
bool& gameServerAsked() {
    static bool asked = false;
    return asked;
}

// The closed ports and the settings file, held until the program ends.
struct Held {
    ClosedPort web;
    ClosedPort gamePort;
    ClosedPort fallbackPort;
    std::string folder = makeTempDir("hvr-settings-");
    ~Held() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

bool alsoTheGameServer() { return gameServerAsked() = true; }

void install() {
    if (std::getenv("HVR_SETTINGS")) return;
    static Held held;
    // Port 0 means that binding failed; the settings then stay untouched.
    if (held.folder.empty() || held.web.port() == 0) return;
    const std::string web = "http://127.0.0.1:" + std::to_string(held.web.port());
    nlohmann::json settings = {{"webHost", web},         {"agentWebHost", web},          {"packHost", web},
                               {"statsHost", web},       {"dbmActivityHost", web},       {"tencentConversionHost", web},
                               {"speedTestUrl", web + "/probe.php"}};
    if (gameServerAsked() && held.gamePort.port() && held.fallbackPort.port()) {
        settings["gameServerPort"] = std::to_string(held.gamePort.port());
        settings["gameServerFallbackPort"] = std::to_string(held.fallbackPort.port());
    }
    const std::string path = held.folder + "settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reload reads it.
    std::ofstream(path) << settings.dump(2);
    setenv("HVR_SETTINGS", path.c_str(), 1);
    HVRSettings::reload();
}

}  // namespace closedaddresses
