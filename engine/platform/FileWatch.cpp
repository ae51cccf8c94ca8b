#include "platform/FileWatch.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// The file's own changes, and its end or move.
constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
// A folder's entries made, removed or renamed, and its own end or move.
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// The looks open on this thread, and whether the notices were read inside the outermost one.
thread_local int t_looks = 0;
thread_local bool t_lookRead = false;

class Watcher {
public:
    static Watcher& shared() {
        // Never destroyed: marks may be asked for while the process ends.
        static Watcher* watcher = [] {
            auto* made = new Watcher();
            // A child shares the parent's queue of notices: it takes none of them, and starts its own.
            ::pthread_atfork([] { shared()._mutex.lock(); }, [] { shared()._mutex.unlock(); },
                             [] {
                                 shared().forgetAll();
                                 shared()._mutex.unlock();
                             });
            return made;
        }();
        return *watcher;
    }

    FileWatch::Mark mark(const std::string& path, bool absent) {
        if (path.empty() || path[0] != '/' || path.back() == '/') return 0;
        std::lock_guard<std::mutex> lock(_mutex);
        if (!open()) return 0;
        // Notices queued before now are of what the look after this mark sees anyway.
        drain();
        const FileWatch::Mark id = ++_lastMark;
        _marks[id];
        // Each folder from the root down watches the name of the next step; the file watches itself.
        // For an absent path the folder holding the file watches its name instead, and the steps end
        // at the first folder missing (its parent watches its name already).
        std::string folder = "/";
        size_t start = 1;
        for (;;) {
            const size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (slash == std::string::npos) {
                const bool watched = absent ? watch(folder, kFolderEvents, id, name) || missing(folder)
                                            : watch(path, kFileEvents, id, std::string());
                if (!watched) return forget(id);
                break;
            }
            if (!name.empty() && !watch(folder, kFolderEvents, id, name)) {
                if (absent && missing(folder)) break;
                return forget(id);
            }
            folder = path.substr(0, slash);
            start = slash + 1;
        }
        return id;
    }

    bool unchanged(FileWatch::Mark id) {
        if (id == 0) return false;
        std::lock_guard<std::mutex> lock(_mutex);
        if (_descriptor < 0) return false;
        if (!t_looks || !t_lookRead) drain();
        if (t_looks) t_lookRead = true;
        auto it = _marks.find(id);
        return it != _marks.end() && it->second.valid;
    }

    void release(FileWatch::Mark id) {
        if (id == 0) return;
        std::lock_guard<std::mutex> lock(_mutex);
        forget(id);
    }

    size_t watches() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _uses.size();
    }

private:
    // One mark's interest in a watched file or folder: the folder entry's name, empty for the
    // watched file itself.
    struct Use {
        FileWatch::Mark mark;
        std::string name;
    };
    struct Marked {
        bool valid = true;
        std::vector<int> watches;
    };

    // With the mutex held.
    bool open() {
        if (_descriptor >= 0) return true;
        if (_unavailable) return false;
        _descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        _unavailable = _descriptor < 0;
        return !_unavailable;
    }

    bool watch(const std::string& path, uint32_t events, FileWatch::Mark id, const std::string& name) {
        // Added to what the file or folder is watched for already, never in its place.
        const int wd = ::inotify_add_watch(_descriptor, path.c_str(), events | IN_MASK_ADD);
        if (wd < 0) return false;
        _uses[wd].push_back({id, name});
        _marks[id].watches.push_back(wd);
        return true;
    }

    // Whether the last watch failed as the folder (a step of a watched path) is not there; the root
    // is always there.
    static bool missing(const std::string& folder) { return folder != "/" && (errno == ENOENT || errno == ENOTDIR); }

    // Drops the mark and the watches no mark uses any more; 0, for mark's failures.
    FileWatch::Mark forget(FileWatch::Mark id) {
        auto it = _marks.find(id);
        if (it == _marks.end()) return 0;
        for (int wd : it->second.watches) {
            auto uses = _uses.find(wd);
            if (uses == _uses.end()) continue;
            std::vector<Use>& list = uses->second;
            for (size_t i = list.size(); i-- > 0;)
                if (list[i].mark == id) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (list.empty()) {
                ::inotify_rm_watch(_descriptor, wd);
                _uses.erase(uses);
            }
        }
        _marks.erase(it);
        return 0;
    }

    void invalidateAll() {
        for (auto& entry : _marks) entry.second.valid = false;
    }

    // After a fork, in the child: no watch of the parent's is this process's.
    void forgetAll() {
        invalidateAll();
        for (auto& entry : _marks) entry.second.watches.clear();
        _uses.clear();
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = -1;
    }

    void drain() {
        alignas(struct inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t got = ::read(_descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && errno != EAGAIN) {
                // The queue cannot be read: nothing is known to be unchanged any more.
                forgetAll();
                return;
            }
            if (got <= 0) return;
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(struct inotify_event)) <= got;) {
                struct inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                const char* name = buffer + at + sizeof event;
                note(event, event.len ? std::string(name, ::strnlen(name, event.len)) : std::string());
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
    }

    void note(const struct inotify_event& event, const std::string& name) {
        if (event.mask & IN_Q_OVERFLOW) {
            invalidateAll();
            return;
        }
        auto uses = _uses.find(event.wd);
        if (uses == _uses.end()) return;
        for (const Use& use : uses->second) {
            // The file itself, the folder itself, or the folder's entry on the path.
            if (!use.name.empty() && !name.empty() && use.name != name) continue;
            auto marked = _marks.find(use.mark);
            if (marked != _marks.end()) marked->second.valid = false;
        }
        // The watch is gone (its file removed); the nameless notice told every mark on it above.
        if (event.mask & IN_IGNORED) _uses.erase(uses);
    }

    std::mutex _mutex;
    int _descriptor = -1;
    bool _unavailable = false;
    FileWatch::Mark _lastMark = 0;
    std::unordered_map<FileWatch::Mark, Marked> _marks;
    std::unordered_map<int, std::vector<Use>> _uses;  // by watch descriptor
};

}  // namespace

FileWatch::Mark FileWatch::mark(const std::string& absolutePath) { return Watcher::shared().mark(absolutePath, false); }

FileWatch::Mark FileWatch::markAbsent(const std::string& absolutePath) {
    return Watcher::shared().mark(absolutePath, true);
}

bool FileWatch::unchanged(Mark mark) { return Watcher::shared().unchanged(mark); }

void FileWatch::release(Mark mark) { Watcher::shared().release(mark); }

FileWatch::Look::Look() {
    if (t_looks++ == 0) t_lookRead = false;
}

FileWatch::Look::~Look() { --t_looks; }

size_t FileWatch::watches() { return Watcher::shared().watches(); }

}  // namespace engine
