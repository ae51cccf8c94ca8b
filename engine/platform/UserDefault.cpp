#include "platform/UserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace engine {

namespace {
UserDefault* g_instance = nullptr;
std::mutex g_instanceMutex;

std::string formatDouble(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
}  // namespace

std::atomic<uint64_t> UserDefault::s_changes{0};

UserDefault::UserDefault(std::string filePath) : _filePath(std::move(filePath)) {
    load();
    s_changes.fetch_add(1, std::memory_order_acq_rel);
}

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance = new UserDefault(FileUtils::getInstance()->getWritablePath() + "UserDefault.json");
    return g_instance;
}

void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
    s_changes.fetch_add(1, std::memory_order_acq_rel);
}

void UserDefault::load() {
    std::string text = FileUtils::getInstance()->getStringFromFile(_filePath);
    if (text.empty()) return;
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        logMessage("UserDefault: %s is not a key-value file; starting empty", _filePath.c_str());
        return;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.value().is_string()) _values[it.key()] = it.value().get<std::string>();
}

void UserDefault::save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    // Bytes that are not UTF-8 (a text cut inside a character) are written as U+FFFD instead of
    // making the JSON writer throw; this process keeps the exact bytes.
    std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    _unsaved = !FileUtils::getInstance()->writeStringToFile(text, _filePath);
    if (_unsaved) logMessage("UserDefault: cannot write %s", _filePath.c_str());
}

void UserDefault::set(const std::string& key, std::string value) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    _values[key] = std::move(value);
    s_changes.fetch_add(1, std::memory_order_acq_rel);
    save();
}

bool UserDefault::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(key) != 0;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    return it->second == "true" || it->second == "1";
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : std::strtof(it->second.c_str(), nullptr);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : std::strtod(it->second.c_str(), nullptr);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, std::to_string(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, formatDouble(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, formatDouble(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_values.erase(key)) return;
    s_changes.fetch_add(1, std::memory_order_acq_rel);
    save();
}

void UserDefault::flush() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Every change is written at once; flush only retries a write that failed.
    if (_unsaved) save();
}

}  // namespace engine
