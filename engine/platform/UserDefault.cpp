#include "platform/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the renames in the folder of path durable too.
void syncFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A write goes to "<file>.tmp", reaches the disk (fsync) and is renamed over the file; the file it
// replaces stays as "<file>.bak". A file that does not read as a store (cut, garbled, empty, NUL
// bytes, no JSON object) is renamed aside to "<file>.damaged" (".damaged2", ... when taken) and the
// last good copy is loaded and written back.

// What a file of the store reads as; values are filled only when Good.
enum class Read { Missing, Good, Damaged };

// The file on disk was read or written by the open store, so it may become the backup. (One store
// is open at a time; its lock or the instance lock guards this.)
bool g_fileIsGood = false;

Read readStore(const std::string& path, std::map<std::string, std::string>& values) {
    if (!isFile(path)) return Read::Missing;
    std::string text = FileUtils::getInstance()->getStringFromFile(path);
    // Every file this store writes holds an object; a NUL is no part of JSON text.
    if (text.empty() || text.find('\0') != std::string::npos) return Read::Damaged;
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return Read::Damaged;
    values.clear();
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.value().is_string()) values[it.key()] = it.value().get<std::string>();
    return Read::Good;
}

void setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; isFile(aside) && n <= 100; ++n) aside = path + ".damaged" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        logMessage("UserDefault: %s is damaged; kept as %s", path.c_str(), aside.c_str());
    else
        logMessage("UserDefault: %s is damaged and cannot be set aside: %s", path.c_str(), std::strerror(errno));
}

bool writeStore(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    // The file being replaced becomes the backup (never a damaged one). A hard link keeps the file
    // in place meanwhile; where links are not supported it is renamed, and a load finds the backup
    // while the file is away.
    const std::string backup = path + ".bak";
    if (g_fileIsGood && isFile(path)) {
        const std::string link = backup + ".tmp";
        ::unlink(link.c_str());
        if (::link(path.c_str(), link.c_str()) != 0 || std::rename(link.c_str(), backup.c_str()) != 0) {
            ::unlink(link.c_str());
            std::rename(path.c_str(), backup.c_str());
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    syncFolder(path);
    g_fileIsGood = true;
    return true;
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
    g_fileIsGood = false;
    std::map<std::string, std::string> values;
    Read main = readStore(_filePath, values);
    if (main == Read::Good) {
        _values = std::move(values);
        _unsaved = false;
        g_fileIsGood = true;
        return;
    }
    if (main == Read::Damaged) setAside(_filePath);
    const std::string backup = _filePath + ".bak";
    Read copy = readStore(backup, values);
    if (copy == Read::Good) {
        _values = std::move(values);
        logMessage("UserDefault: %s loaded from the last good copy %s (%zu keys)", _filePath.c_str(), backup.c_str(),
                   _values.size());
        save();  // the file again, so the good copy stays the backup of the next write
        return;
    }
    if (copy == Read::Damaged) setAside(backup);
    if (main == Read::Damaged) logMessage("UserDefault: no good copy of %s; starting empty", _filePath.c_str());
}

void UserDefault::save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    // Bytes that are not UTF-8 (a text cut inside a character) are written as U+FFFD instead of
    // making the JSON writer throw; this process keeps the exact bytes.
    std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    _unsaved = !writeStore(_filePath, text);
    if (_unsaved) logMessage("UserDefault: cannot write %s: %s", _filePath.c_str(), std::strerror(errno));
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
