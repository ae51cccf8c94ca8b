#include "platform/UserDefault.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <vector>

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

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the renames in the folder of path durable too.
void syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The disk syncs of written store files, done in order on a thread of their own: a write is in
// place at once (renamed over the file, so every process reads it), and its bytes and folder entry
// reach the disk a moment later, not in the writer's frame; so does the freeing of the file it
// replaced. Never destroyed; what is pending when the process exits is synced then.
class DiskSyncs {
public:
    static DiskSyncs& shared() {
        static DiskSyncs* syncs = [] {
            auto* made = new DiskSyncs();
            std::atexit([] { shared().waitAll(); });
            // A child of fork has no sync thread: the parent's syncs the files it was handed.
            ::pthread_atfork([] { shared()._mutex.lock(); }, [] { shared()._mutex.unlock(); },
                             [] { shared().forkedChild(); });
            return made;
        }();
        return *syncs;
    }

    // Takes the descriptor of the file just renamed into place at path, and those of the files it
    // let go, closed after: the blocks of a file are freed with its last reference, and a disk
    // that is told of freed blocks takes its time. Answers the ticket of the sync.
    uint64_t add(int fd, const std::string& path, std::vector<int> replaced) {
        std::unique_lock<std::mutex> lock(_mutex);
        Item item{++_last, fd, std::move(replaced), path};
        if (_forked) {
            // No thread, and condition variables that may count the parent's waiters: synced here.
            lock.unlock();
            finish(item, sync(item), false);
            lock.lock();
            _written = _done = item.ticket;
            return item.ticket;
        }
        startLocked();
        _pending.push_back(std::move(item));
        _wake.notify_one();
        return _last;
    }

    // The thread, made before the first write needs it.
    void start() {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_forked) startLocked();
    }

    // Whether the bytes of the ticket's file, and of every one before it, are on disk (0: a file
    // read as it was).
    bool bytesDone(uint64_t ticket) {
        std::lock_guard<std::mutex> lock(_mutex);
        return _written >= ticket;
    }
    // Until they are.
    void waitForBytes(uint64_t ticket) {
        std::unique_lock<std::mutex> lock(_mutex);
        _synced.wait(lock, [&] { return _written >= ticket; });
    }
    // Until every sync so far is done, folders too.
    void waitAll() {
        std::unique_lock<std::mutex> lock(_mutex);
        const uint64_t last = _last;
        _synced.wait(lock, [&] { return _done >= last; });
    }

    // Whether a sync failed since the last call.
    bool takeFailure() { return _failed.exchange(false); }

private:
    struct Item {
        uint64_t ticket;
        int fd;
        std::vector<int> replaced;
        std::string path;
    };

    void startLocked() {
        if (_started) return;
        std::thread([this] { run(); }).detach();
        _started = true;
    }

    // In the child, with the mutex the fork held.
    void forkedChild() {
        for (const std::deque<Item>* items : {&_pending, &_finishing})
            for (const Item& item : *items) {
                ::close(item.fd);
                for (int fd : item.replaced) ::close(fd);
            }
        _pending.clear();
        _finishing.clear();
        _written = _done = _last;
        _forked = true;
        _mutex.unlock();
    }

    static bool sync(const Item& item) {
        const bool synced = ::fsync(item.fd) == 0;
        if (!synced)
            logMessage("UserDefault: cannot bring %s to the disk: %s", item.path.c_str(), std::strerror(errno));
        return synced;
    }

    // The folder's entries are synced by the last of a run of writes to its files.
    void finish(const Item& item, bool synced, bool more) {
        if (!synced) _failed = true;
        ::close(item.fd);
        for (int fd : item.replaced) ::close(fd);
        if (!more) syncFolder(item.path);
    }

    // Bytes first: a writer may wait for them (its backup), nobody waits for the rest.
    void run() {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return !_pending.empty() || !_finishing.empty(); });
            if (!_pending.empty()) {
                Item item = std::move(_pending.front());
                _pending.pop_front();
                lock.unlock();
                const bool synced = sync(item);
                lock.lock();
                _written = item.ticket;
                if (!synced) _failed = true;
                _finishing.push_back(std::move(item));
            } else {
                Item item = std::move(_finishing.front());
                _finishing.pop_front();
                const bool more = !_finishing.empty() && folderOf(_finishing.front().path) == folderOf(item.path);
                lock.unlock();
                finish(item, true, more);
                lock.lock();
                _done = item.ticket;
            }
            _synced.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake, _synced;
    std::deque<Item> _pending;    ///< to sync
    std::deque<Item> _finishing;  ///< synced; to close, and their folders to sync
    uint64_t _last = 0;     ///< the ticket given last
    uint64_t _written = 0;  ///< the bytes of every file up to this ticket are on disk
    uint64_t _done = 0;     ///< every sync up to this ticket is done, its folder's too
    bool _started = false;
    bool _forked = false;  ///< this is a child of fork
    std::atomic<bool> _failed{false};
};

// A write goes to "<file>.tmp" and is renamed over the file, then the same bytes go to
// "<file>.bak" the same way: the backup holds the last completed write. A copy on disk is kept at
// every moment: before the file and its backup are replaced, the one of them that is on disk stays
// as "<file>.old" (the file by a hard link, so it stays in place meanwhile); while neither is
// (writes in a row), the older copy kept before stays; a write waits for the disk only when no
// such copy exists. A file that does not read as a store (cut, garbled, empty, NUL bytes, no JSON
// object) is renamed aside to "<file>.damaged" (".damaged2", ... when taken) and the newest good
// copy is loaded and written back.

// What a file of the store reads as; values are filled only when Good.
enum class Read { Missing, Good, Damaged };

// The file on disk, and its backup, were read or written by the open store, so they are whole
// stores that may become the older copy. (One store is open at a time; its lock or the instance
// lock guards these.)
bool g_fileIsGood = false;
bool g_backupIsGood = false;
// The syncs of the file on disk and of its backup, when this process wrote them; 0 for a file read
// as it was.
uint64_t g_fileTicket = 0;
uint64_t g_backupTicket = 0;

// Keeps a descriptor of the file for the sync thread to close: its blocks are freed then.
void hold(const std::string& path, std::vector<int>& replaced) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) replaced.push_back(fd);
}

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

// Writes text to "<target>.tmp" and renames it over target. Answers the descriptor of the written
// file, for its sync, or -1 with errno set; the file it replaced joins replaced.
int replaceFile(const std::string& target, const std::string& text, std::vector<int>& replaced) {
    const std::string temporary = target + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    const int previous = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (!writeAll(fd, text) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::close(fd);
        if (previous >= 0) ::close(previous);
        ::unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    if (previous >= 0) replaced.push_back(previous);
    return fd;
}

// Keeps the good copy that is on disk as the older copy before the file and its backup are
// replaced, unless the one kept before still stands in for them.
void keepCopyOnDisk(const std::string& path, std::vector<int>& replaced) {
    const std::string backup = path + ".bak";
    const std::string older = path + ".old";
    const bool file = g_fileIsGood && isFile(path);
    const bool copy = g_backupIsGood && isFile(backup);
    if (!file && !copy) return;  // nothing whole to keep
    DiskSyncs& syncs = DiskSyncs::shared();
    bool fileOnDisk = file && syncs.bytesDone(g_fileTicket);
    const bool copyOnDisk = copy && syncs.bytesDone(g_backupTicket);
    if (!fileOnDisk && !copyOnDisk) {
        if (isFile(older)) return;  // kept by an earlier write, on disk
        syncs.waitForBytes(file ? g_fileTicket : g_backupTicket);
        fileOnDisk = file;
    }
    hold(older, replaced);
    if (fileOnDisk) {
        const std::string link = older + ".tmp";
        ::unlink(link.c_str());
        if (::link(path.c_str(), link.c_str()) == 0 && std::rename(link.c_str(), older.c_str()) == 0) return;
        ::unlink(link.c_str());
        // No links here: the file moves, and a load finds a copy while it is away.
        std::rename(path.c_str(), older.c_str());
    } else {
        std::rename(backup.c_str(), older.c_str());
        g_backupIsGood = false;
    }
}

bool writeStore(const std::string& path, const std::string& text) {
    DiskSyncs& syncs = DiskSyncs::shared();
    std::vector<int> replaced;
    keepCopyOnDisk(path, replaced);
    const int fd = replaceFile(path, text, replaced);
    if (fd < 0) {
        int error = errno;
        for (int descriptor : replaced) ::close(descriptor);
        errno = error;
        return false;
    }
    g_fileTicket = syncs.add(fd, path, std::move(replaced));
    g_fileIsGood = true;
    // The same bytes as the backup: a file damaged later falls back to this write.
    const std::string backup = path + ".bak";
    std::vector<int> replacedBackup;
    const int backupFd = replaceFile(backup, text, replacedBackup);
    if (backupFd < 0) return false;  // the file holds the write; flush() writes both again
    g_backupTicket = syncs.add(backupFd, backup, std::move(replacedBackup));
    g_backupIsGood = true;
    return true;
}

// The files' writes, one at a time: a set writing at once and the background writer (below) both
// take this, and the store's load and forgetting too; so do the g_file* marks above.
std::mutex g_fileMutex;
// The number of the store's text last made and the one last in the file: a text older than the
// file's is not written (a set written at once may overtake a background write).
std::atomic<uint64_t> g_textNumber{0};
uint64_t g_writtenNumber = 0;

// The background writes of the store: the newest text waits here for a thread of its own, which
// writes it as a set does. A text that comes before the one before it was written takes its place.
class BackgroundWrites {
public:
    static BackgroundWrites& shared() {
        static BackgroundWrites* writes = [] {
            DiskSyncs::shared();
            auto* made = new BackgroundWrites();
            // Registered after the disk syncs' own: runs before them at exit.
            std::atexit([] { shared().waitAll(); });
            ::pthread_atfork(
                [] {
                    g_fileMutex.lock();
                    shared()._mutex.lock();
                },
                [] {
                    shared()._mutex.unlock();
                    g_fileMutex.unlock();
                },
                [] {
                    shared().forkedChild();
                    g_fileMutex.unlock();
                });
            return made;
        }();
        return *writes;
    }

    // Takes (moves) the text numbered `number` of the store at path; false in a child of fork, which
    // has no thread (the caller writes it then).
    bool add(const std::string& path, std::string& text, uint64_t number) {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_forked) return false;
        if (!_started) {
            std::thread([this] { run(); }).detach();
            _started = true;
        }
        _pending = Text{path, std::move(text), number};
        _hasPending = true;
        _wake.notify_one();
        return true;
    }

    // Until every text handed over is written (or dropped for a newer one).
    void waitAll() {
        std::unique_lock<std::mutex> lock(_mutex);
        _idle.wait(lock, [&] { return !_hasPending && !_writing; });
    }

    // Whether a background write failed since the last call.
    bool takeFailure() { return _failed.exchange(false); }

private:
    struct Text {
        std::string path;
        std::string text;
        uint64_t number = 0;
    };

    void forkedChild() {
        // The parent writes what was pending.
        _hasPending = false;
        _writing = false;
        _pending = Text{};
        _forked = true;
        _mutex.unlock();
    }

    void run();

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    Text _pending;
    bool _hasPending = false;
    bool _writing = false;
    bool _started = false;
    bool _forked = false;
    std::atomic<bool> _failed{false};
};

// Writes the text numbered `number` unless a newer one is in the file already. With g_fileMutex.
bool writeNumbered(const std::string& path, const std::string& text, uint64_t number) {
    if (number <= g_writtenNumber) return true;
    if (!writeStore(path, text)) return false;
    g_writtenNumber = number;
    return true;
}

void BackgroundWrites::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _hasPending; });
        Text item = std::move(_pending);
        _hasPending = false;
        _writing = true;
        lock.unlock();
        bool written = false;
        {
            std::lock_guard<std::mutex> file(g_fileMutex);
            written = writeNumbered(item.path, item.text, item.number);
        }
        if (!written) {
            logMessage("UserDefault: cannot write %s: %s", item.path.c_str(), std::strerror(errno));
            _failed = true;
        }
        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
}

// Appends text as a JSON string, byte for byte as the JSON library writes it (texts that are not
// UTF-8 with U+FFFD): ASCII with the library's escapes ("\\b", "\\t", "\\n", "\\f", "\\r", "\\\"",
// "\\\\", other control bytes as "\\u00xx"), any text with other bytes through the library.
void appendQuoted(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0;  // start of the run of bytes copied as they stand
    for (size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, at - plain);
        plain = at + 1;
        switch (c) {
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default: {
                const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                out.append(escaped, sizeof escaped);
            }
        }
    }
    out.append(text, plain, std::string::npos);
    out += '"';
}

// The values as the file's text: the JSON library's dump with an indent of one space.
std::string storeText(const std::map<std::string, std::string>& values) {
    if (values.empty()) return "{}";
    size_t size = 4;
    for (const auto& [key, value] : values) size += key.size() + value.size() + 9;
    std::string text;
    text.reserve(size);
    text += "{\n";
    bool first = true;
    for (const auto& [key, value] : values) {
        text += first ? " " : ",\n ";
        first = false;
        appendQuoted(text, key);
        text += ": ";
        appendQuoted(text, value);
    }
    text += "\n}";
    return text;
}

}  // namespace

std::atomic<uint64_t> UserDefault::s_changes{0};

UserDefault::UserDefault(std::string filePath) : _filePath(std::move(filePath)) {
    DiskSyncs::shared().start();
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
    BackgroundWrites::shared().waitAll();
    const std::string path = g_instance ? g_instance->_filePath : std::string();
    delete g_instance;
    g_instance = nullptr;
    DiskSyncs::shared().waitAll();
    // Every write is on disk, the backup too: the older copy is not needed.
    if (!path.empty() && isFile(path + ".bak")) ::unlink((path + ".old").c_str());
    s_changes.fetch_add(1, std::memory_order_acq_rel);
}

void UserDefault::load() {
    {
        std::lock_guard<std::mutex> file(g_fileMutex);
        g_fileIsGood = false;
        g_backupIsGood = false;
        g_fileTicket = 0;
        g_backupTicket = 0;
    }
    std::map<std::string, std::string> values;
    Read main = readStore(_filePath, values);
    if (main == Read::Good) {
        _values = std::move(values);
        _unsaved = false;
        std::lock_guard<std::mutex> file(g_fileMutex);
        g_fileIsGood = true;
        return;
    }
    if (main == Read::Damaged) setAside(_filePath);
    // The backup, then the older copy kept while the backup was not yet on disk.
    const std::pair<const char*, const char*> copies[] = {{".bak", "the last good copy"}, {".old", "its older copy"}};
    for (const auto& [suffix, what] : copies) {
        const std::string copyPath = _filePath + suffix;
        Read copy = readStore(copyPath, values);
        if (copy == Read::Good) {
            _values = std::move(values);
            {
                std::lock_guard<std::mutex> file(g_fileMutex);
                g_backupIsGood = copyPath == _filePath + ".bak";
            }
            logMessage("UserDefault: %s loaded from %s %s (%zu keys)", _filePath.c_str(), what, copyPath.c_str(),
                       _values.size());
            save();  // the file and its backup again; the good copy stays as the older copy
            return;
        }
        if (copy == Read::Damaged) setAside(copyPath);
    }
    if (main == Read::Damaged) logMessage("UserDefault: no good copy of %s; starting empty", _filePath.c_str());
}

void UserDefault::save() {
    // Bytes that are not UTF-8 (a text cut inside a character) are written as U+FFFD; this process
    // keeps the exact bytes.
    const std::string text = storeText(_values);
    const uint64_t number = ++g_textNumber;
    std::lock_guard<std::mutex> file(g_fileMutex);
    _unsaved = !writeNumbered(_filePath, text, number);
    if (_unsaved) logMessage("UserDefault: cannot write %s: %s", _filePath.c_str(), std::strerror(errno));
}

void UserDefault::setStringForKeyInBackground(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    s_changes.fetch_add(1, std::memory_order_acq_rel);
    std::string text = storeText(_values);
    const uint64_t number = ++g_textNumber;
    if (BackgroundWrites::shared().add(_filePath, text, number)) {
        _unsaved = false;  // a failure of the background write is taken by flush()
        return;
    }
    std::lock_guard<std::mutex> file(g_fileMutex);
    _unsaved = !writeNumbered(_filePath, text, number);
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
    // Every change is written at once and reaches the disk a moment later, without waiting here
    // (callers flush in the middle of frames); flush writes again when a write or its sync failed.
    if (DiskSyncs::shared().takeFailure()) _unsaved = true;
    if (BackgroundWrites::shared().takeFailure()) _unsaved = true;
    if (_unsaved) save();
}

}  // namespace engine
