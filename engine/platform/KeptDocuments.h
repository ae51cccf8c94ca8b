#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/FileIdentity.h"
#include "platform/FileWatch.h"
#include "platform/ReplacedFiles.h"

namespace engine {

enum class KeptOutcome {
    Document,  ///< the document (parsed now or kept)
    Missing,   ///< no readable file there
    NotJson,   ///< the file's text is not JSON
};

template <class Json>
struct KeptRead {
    KeptOutcome outcome = KeptOutcome::Missing;
    std::shared_ptr<const Json> document;
};

namespace keptfiles {
// The path with symbolic links and "." / ".." resolved as far as it exists, to match a replaced
// path however either was spelled.
std::string realPath(const std::string& path);
bool isAtOrBelow(const std::string& path, const std::string& folderOrFile);
// The whole file of the descriptor; false when a read fails.
bool readFile(int descriptor, size_t expected, std::string& text);
}  // namespace keptfiles

// The parsed JSON documents of files, kept per full path so that a file is parsed once however
// often it is read. An entry serves only while its file is the one it was read from: while no
// change notice touched its path (`FileWatch`, no look at the disk), else while a look finds the
// same file, size and modification time. A file replaced through the file system
// (`ReplacedFiles::tell`) drops its entry at once. Bounded in entries and bytes of text: the least
// recently used go first. Safe on any thread.
template <class Json>
class KeptDocuments {
public:
    using Read = KeptRead<Json>;

    // A cache told of files replaced through the file system; never destroyed, as files may be
    // replaced on other threads while the process ends.
    static KeptDocuments* make(size_t maxEntries, size_t maxBytes) {
        auto* made = new KeptDocuments(maxEntries, maxBytes);
        ReplacedFiles::listen([made](const std::string& path) { made->forget(path); });
        return made;
    }

    Read read(const std::string& fullPath, const struct stat* given) {
        _reads.fetch_add(1, std::memory_order_relaxed);
        Read result;
        {
            // A kept document of a file no notice touched since it was read: no look at the disk.
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.mark) {
                if (FileWatch::unchanged(it->second.mark)) {
                    _order.splice(_order.begin(), _order, it->second.place);
                    result.outcome = KeptOutcome::Document;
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
            const FileIdentity identity = FileIdentity::of(seen);
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.identity == identity && !it->second.text) {
                _order.splice(_order.begin(), _order, it->second.place);
                keep(it->second, mark);
                result.outcome = KeptOutcome::Document;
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
        const FileIdentity identity = FileIdentity::of(info);
        const bool settled = FileIdentity::isSettled(info);
        std::shared_ptr<const std::string> keptText;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            auto it = _entries.find(fullPath);
            if (it != _entries.end() && it->second.identity == identity && !it->second.text) {
                _order.splice(_order.begin(), _order, it->second.place);
                keep(it->second, mark);
                ::close(descriptor);
                result.outcome = KeptOutcome::Document;
                result.document = it->second.document;
                return result;
            }
            if (it != _entries.end() && it->second.identity == identity) keptText = it->second.text;
        }
        std::string text;
        const bool readAll = keptfiles::readFile(descriptor, static_cast<size_t>(info.st_size), text);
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
                result.outcome = KeptOutcome::Document;
                result.document = it->second.document;
                return result;
            }
        }
        auto document = std::make_shared<Json>(Json::parse(text, nullptr, false));
        _parses.fetch_add(1);
        if (document->is_discarded()) {
            drop(fullPath);
            result.outcome = KeptOutcome::NotJson;
            return result;
        }
        result.outcome = KeptOutcome::Document;
        result.document = document;
        if (!readAll || text.size() > _maxBytes) {
            drop(fullPath);
            return result;
        }
        const std::string real = keptfiles::realPath(fullPath);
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
        while (_entries.size() > _maxEntries || _bytes > _maxBytes)
            erase(_entries.find(_order.back()));
        return result;
    }

    void forget(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_entries.empty()) return;
        }
        const std::string real = keptfiles::realPath(path);
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto it = _entries.begin(); it != _entries.end();) {
            auto next = std::next(it);
            if (keptfiles::isAtOrBelow(it->second.realPath, real) || keptfiles::isAtOrBelow(it->first, path)) erase(it);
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
    KeptDocuments(size_t maxEntries, size_t maxBytes) : _maxEntries(maxEntries), _maxBytes(maxBytes) {}

    struct Entry {
        FileIdentity identity;
        std::string realPath;
        size_t bytes = 0;
        std::shared_ptr<const Json> document;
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

    void drop(const std::string& fullPath) {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _entries.find(fullPath);
        if (it != _entries.end()) erase(it);
    }

    // With the mutex held.
    void erase(typename Entries::iterator it) {
        FileWatch::release(it->second.mark);
        _bytes -= it->second.bytes;
        _order.erase(it->second.place);
        _entries.erase(it);
    }

    const size_t _maxEntries;
    const size_t _maxBytes;
    std::mutex _mutex;
    Entries _entries;
    std::list<std::string> _order;  // most recently used first
    size_t _bytes = 0;
    std::atomic<uint64_t> _parses{0};
    std::atomic<uint64_t> _reads{0};
};

}  // namespace engine
