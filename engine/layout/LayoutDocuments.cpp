#include "layout/LayoutDocuments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <list>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/FileIdentity.h"
#include "platform/FileWatch.h"
#include "platform/ReplacedFiles.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using Identity = FileIdentity;

// The path with symbolic links and "." / ".." resolved as far as it exists, to match a replaced
// path however either was spelled.
std::string realPath(const std::string& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec) real = fs::path(path).lexically_normal();
    std::string text = real.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool isAtOrBelow(const std::string& path, const std::string& folderOrFile) {
    if (path.compare(0, folderOrFile.size(), folderOrFile) != 0) return false;
    return path.size() == folderOrFile.size() || path[folderOrFile.size()] == '/' || folderOrFile == "/";
}

class Cache {
public:
    static Cache& shared() {
        // Never destroyed: files may be replaced on other threads while the process ends.
        static Cache* cache = [] {
            auto* made = new Cache();
            ReplacedFiles::listen([made](const std::string& path) { made->forget(path); });
            return made;
        }();
        return *cache;
    }

    LayoutDocuments::Read read(const std::string& fullPath, const struct stat* given) {
        _reads.fetch_add(1, std::memory_order_relaxed);
        LayoutDocuments::Read result;
        {
            // A kept document of a file no notice touched since it was read: no look at the disk.
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.mark) {
                if (FileWatch::unchanged(it->second.mark)) {
                    _order.splice(_order.begin(), _order, it->second.place);
                    result.outcome = LayoutDocuments::Outcome::Document;
                    result.document = it->second.document;
                    return result;
                }
                erase(it);
            }
        }
        // Taken before the look at the file, so that a change from now on is told.
        FileWatch::Held mark{FileWatch::mark(fullPath)};
        // A kept document of a file that stays as it was read: one look at the file, not an open.
        // The caller's look came before the mark, so it serves only without one.
        struct stat seen {};
        if (given && !mark.mark) seen = *given;
        if (((given && !mark.mark) || ::stat(fullPath.c_str(), &seen) == 0) && S_ISREG(seen.st_mode)) {
            const Identity identity = FileIdentity::of(seen);
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.identity == identity && !it->second.text) {
                _order.splice(_order.begin(), _order, it->second.place);
                keep(it->second, mark);
                result.outcome = LayoutDocuments::Outcome::Document;
                result.document = it->second.document;
                return result;
            }
        }
        const int descriptor = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            drop(fullPath);
            return result;
        }
        struct stat info {};
        if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(descriptor);
            drop(fullPath);
            return result;
        }
        const Identity identity = FileIdentity::of(info);
        const bool settled = FileIdentity::isSettled(info);
        std::shared_ptr<const std::string> keptText;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.identity == identity && !it->second.text) {
                _order.splice(_order.begin(), _order, it->second.place);
                keep(it->second, mark);
                ::close(descriptor);
                result.outcome = LayoutDocuments::Outcome::Document;
                result.document = it->second.document;
                return result;
            }
            if (it != _entries.end() && it->second.identity == identity) keptText = it->second.text;
        }
        std::string text;
        const bool readAll = readFile(descriptor, static_cast<size_t>(info.st_size), text);
        ::close(descriptor);
        // A file that cannot be read is parsed as empty text, as before: "not valid JSON".
        if (!readAll) text.clear();
        if (keptText && readAll && *keptText == text) {
            // Written too recently for its time stamp to tell a later write: the same text.
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.text == keptText) {
                _order.splice(_order.begin(), _order, it->second.place);
                if (settled) it->second.text.reset();
                if (mark.mark) {
                    it->second.text.reset();
                    keep(it->second, mark);
                }
                result.outcome = LayoutDocuments::Outcome::Document;
                result.document = it->second.document;
                return result;
            }
        }
        auto document = std::make_shared<LayoutJson>(LayoutJson::parse(text, nullptr, false));
        _parses.fetch_add(1);
        if (document->is_discarded()) {
            drop(fullPath);
            result.outcome = LayoutDocuments::Outcome::NotJson;
            return result;
        }
        result.outcome = LayoutDocuments::Outcome::Document;
        result.document = document;
        if (!readAll || text.size() > LayoutDocuments::kMaxBytes) {
            drop(fullPath);
            return result;
        }
        const std::string real = realPath(fullPath);
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _entries.find(fullPath);
        if (it != _entries.end()) erase(it);
        _order.push_front(fullPath);
        Entry entry;
        entry.identity = identity;
        entry.realPath = real;
        entry.bytes = text.size();
        entry.document = document;
        // Told of every later change, the entry needs no text to compare.
        entry.mark = mark.take();
        if (!settled && !entry.mark) entry.text = std::make_shared<const std::string>(std::move(text));
        entry.place = _order.begin();
        _bytes += entry.bytes;
        _entries.emplace(fullPath, std::move(entry));
        while (_entries.size() > LayoutDocuments::kMaxEntries || _bytes > LayoutDocuments::kMaxBytes)
            erase(_entries.find(_order.back()));
        return result;
    }

    void forget(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_entries.empty()) return;
        }
        const std::string real = realPath(path);
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto it = _entries.begin(); it != _entries.end();) {
            auto next = std::next(it);
            if (isAtOrBelow(it->second.realPath, real) || isAtOrBelow(it->first, path)) erase(it);
            it = next;
        }
    }

    void clear() {
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto& entry : _entries) FileWatch::release(entry.second.mark);
        _entries.clear();
        _order.clear();
        _bytes = 0;
    }

    size_t entries() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _entries.size();
    }

    uint64_t parses() const { return _parses.load(); }
    uint64_t reads() const { return _reads.load(std::memory_order_relaxed); }

private:
    struct Entry {
        Identity identity;
        std::string realPath;
        size_t bytes = 0;
        std::shared_ptr<const LayoutJson> document;
        // The text, while the file is too new for its time stamp to tell a later write of the
        // same size; loads compare it until then.
        std::shared_ptr<const std::string> text;
        std::list<std::string>::iterator place;
        // While valid, the file is as it was read (0: the file is looked at each time).
        FileWatch::Mark mark = 0;
    };
    static void keep(Entry& entry, FileWatch::Held& mark) {
        FileWatch::release(entry.mark);
        entry.mark = mark.take();
    }
    using Entries = std::unordered_map<std::string, Entry>;


    static bool readFile(int descriptor, size_t expected, std::string& text) {
        text.clear();
        text.reserve(expected);
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got < 0) return false;
            if (got == 0) return true;
            text.append(buffer, static_cast<size_t>(got));
        }
    }

    void drop(const std::string& fullPath) {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _entries.find(fullPath);
        if (it != _entries.end()) erase(it);
    }

    // With the mutex held.
    void erase(Entries::iterator it) {
        FileWatch::release(it->second.mark);
        _bytes -= it->second.bytes;
        _order.erase(it->second.place);
        _entries.erase(it);
    }

    std::mutex _mutex;
    Entries _entries;
    std::list<std::string> _order;  // most recently used first
    size_t _bytes = 0;
    std::atomic<uint64_t> _parses{0};
    std::atomic<uint64_t> _reads{0};
};

}  // namespace

LayoutDocuments::Read LayoutDocuments::read(const std::string& fullPath) {
    return Cache::shared().read(fullPath, nullptr);
}

LayoutDocuments::Read LayoutDocuments::read(const std::string& fullPath, const struct stat& seen) {
    return Cache::shared().read(fullPath, &seen);
}

void LayoutDocuments::forget(const std::string& fullPath) { Cache::shared().forget(fullPath); }

void LayoutDocuments::clear() { Cache::shared().clear(); }

size_t LayoutDocuments::entries() { return Cache::shared().entries(); }

uint64_t LayoutDocuments::parses() { return Cache::shared().parses(); }

uint64_t LayoutDocuments::reads() { return Cache::shared().reads(); }

}  // namespace engine
