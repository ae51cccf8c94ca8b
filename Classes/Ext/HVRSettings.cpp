/*
 * Serves text settings out of one process-wide map, which the first get or set fills. The packaged
 * file is merged first and the file named by the environment second, so a key in both takes the
 * second value. One mutex guards the map and its loaded flag.
 */
#include "Ext/HVRSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine.h"

namespace {

std::mutex g_mutex;
bool g_loaded = false;
std::map<std::string, std::string> g_values;

// Takes over strings and integers only: 30 is stored as "30", while true, 1.5, null or a nested
// object is skipped without a log line. Parsing throws nothing; malformed text fails the object
// check.
void merge(const std::string& text, const std::string& origin) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::logMessage("HVRSettings: %s is not a JSON object", origin.c_str());
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it->is_string()) g_values[it.key()] = it->get<std::string>();
        else if (it->is_number_integer()) g_values[it.key()] = std::to_string(it->get<long long>());
    }
}

void loadLocked() {
    if (g_loaded) return;
    g_loaded = true;
    g_values.clear();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist("settings.json")) merge(files->getStringFromFile("settings.json"), "settings.json");
    if (const char* path = std::getenv("HVR_SETTINGS")) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        if (in) merge(text.str(), path);
        else engine::logMessage("HVRSettings: cannot read %s", path);
    }
}

}  // namespace

namespace HVRSettings {

std::string get(const std::string& key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    loadLocked();
    auto it = g_values.find(key);
    return it == g_values.end() ? std::string() : it->second;
}

// Takes no lock itself, because get() does and std::mutex is not recursive. "42" gives 42, "42x"
// the fallback.
int getInt(const std::string& key, int fallback) {
    std::string text = get(key);
    if (text.empty()) return fallback;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0' ? static_cast<int>(value) : fallback;
}

void set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Loading comes first: a load after the assignment would clear the map and lose the value.
    loadLocked();
    g_values[key] = value;
}

void reload() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_loaded = false;
    g_values.clear();
}

}  // namespace HVRSettings
