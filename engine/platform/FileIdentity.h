#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstdint>

namespace engine {

// What tells one file from another and from its own earlier contents, for caches of what was read
// from files.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    // The status change (a new mode, say, that a kept result would not see without an open).
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;

    static FileIdentity of(const struct stat& info) {
        FileIdentity identity;
        identity.device = info.st_dev;
        identity.inode = info.st_ino;
        identity.size = info.st_size;
        identity.modifiedSeconds = static_cast<int64_t>(info.st_mtim.tv_sec);
        identity.modifiedNanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
        identity.changedSeconds = static_cast<int64_t>(info.st_ctim.tv_sec);
        identity.changedNanoseconds = static_cast<int64_t>(info.st_ctim.tv_nsec);
        return identity;
    }

    // Time stamps are coarse (a clock tick, on some file systems seconds): a file last written
    // well before now shows any later write in its time stamp.
    static bool isSettled(const struct stat& info) {
        struct timespec now {};
        if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
        const int64_t age = static_cast<int64_t>(now.tv_sec) - static_cast<int64_t>(info.st_mtim.tv_sec);
        return age > kSettledSeconds;
    }
    static constexpr int64_t kSettledSeconds = 2;

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds &&
               changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
    }
};

}  // namespace engine
