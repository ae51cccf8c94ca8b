/*
 * Finds files by name through the search paths and remembers the outcome in two tables, one for
 * places found and one for names found nowhere. FileWatch marks tell whether a kept status or miss
 * still holds. The mutex guards both tables but is not held while searching the disk. Reads
 * resolve their name first, whereas writes, removals and renames take the path as given and report
 * it to ReplacedFiles, whose listener empties both tables.
 */
#include "platform/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/FileWatch.h"
#include "platform/ReplacedFiles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// An empty path stays empty, as adding a slash would turn it into the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}
}  // namespace

// The listener keeps `this`, which stays valid because getInstance() never destroys the single
// instance.
FileUtils::FileUtils() : _writablePath(withSlash(fs::temp_directory_path().string())) {
    // A written or replaced file may now stand before the one a name was found at.
    ReplacedFiles::listen([this](const std::string&) { forgetFoundPaths(); });
}

// Locks the mutex itself, so it must not be called with the mutex held. Marks are released before
// their entries go, or their watches would stay in use; a mark of 0 is ignored.
void FileUtils::forgetFoundPaths() const {
    std::lock_guard<std::mutex> lock(_foundMutex);
    for (auto& entry : _foundPaths) FileWatch::release(entry.second.mark);
    _foundPaths.clear();
    for (auto& entry : _missingPaths)
        for (uint64_t mark : entry.second) FileWatch::release(mark);
    _missingPaths.clear();
}

bool FileUtils::stillMissing(const std::string& filename) const {
    auto it = _missingPaths.find(filename);
    if (it == _missingPaths.end()) return false;
    // While this object lives, the pending notices are read once on this thread, by the first
    // check, and not again for each mark.
    FileWatch::Look look;
    bool unchanged = true;
    for (uint64_t mark : it->second) unchanged = unchanged && FileWatch::unchanged(mark);
    if (unchanged) return true;
    // One changed mark is enough to drop the whole miss, and the caller then searches all folders
    // again.
    for (uint64_t mark : it->second) FileWatch::release(mark);
    _missingPaths.erase(it);
    return false;
}

FileUtils* FileUtils::getInstance() {
    static FileUtils* files = new FileUtils();
    return files;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const std::string& path : paths) _searchPaths.push_back(withSlash(path));
    // Both tables depend on the folders and their order: a place found may now come second, and a
    // miss holds marks for the old folders only.
    forgetFoundPaths();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // The slash is added before comparing, so "res" and "res/" count as the same path.
    std::string p = withSlash(path);
    auto existing = std::find(_searchPaths.begin(), _searchPaths.end(), p);
    if (existing != _searchPaths.end()) {
        if (!front) return;
        // Asked to come first: an earlier place is given up.
        _searchPaths.erase(existing);
    }
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
    forgetFoundPaths();
}

void FileUtils::setWritablePath(const std::string& path) { _writablePath = withSlash(path); }

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return fullPathForFilename(filename, nullptr);
}

std::string FileUtils::fullPathForFilename(const std::string& filename, struct stat* found) const {
    struct stat info {};
    // Cleared up front, so every return without a regular file leaves st_mode at 0.
    if (found) *found = info;
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) {
        // An absolute name is returned whether or not it exists; the disk is looked at only for a
        // wanted status.
        if (found && ::stat(filename.c_str(), &info) == 0 && S_ISREG(info.st_mode)) *found = info;
        return filename;
    }
    std::string candidate;
    {
        std::lock_guard<std::mutex> lock(_foundMutex);
        auto it = _foundPaths.find(filename);
        if (it != _foundPaths.end()) {
            // Its status kept, and no notice touched the file since: no look at the disk.
            if (found && FileWatch::unchanged(it->second.mark)) {
                *found = it->second.status;
                return it->second.path;
            }
            // Copied out, so that the stat below runs without the lock.
            candidate = it->second.path;
        } else if (stillMissing(filename)) {
            return filename;
        }
    }
    // The place found before, while its file is there: one stat, not one per folder. A status
    // asked for is kept under a mark taken before the look.
    if (!candidate.empty()) {
        // The mark must come before the stat. A change between the two then spoils the mark, while
        // in the other order it would go unnoticed and an old status would be kept as current.
        FileWatch::Held mark{found ? FileWatch::mark(candidate) : 0};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            if (found) {
                *found = info;
                std::lock_guard<std::mutex> lock(_foundMutex);
                rememberFound(filename, candidate, mark.take(), info);
            }
            return candidate;
        }
        std::lock_guard<std::mutex> lock(_foundMutex);
        // Looked up again because the lock was given up meanwhile, and another thread may have
        // removed the entry.
        auto it = _foundPaths.find(filename);
        if (it != _foundPaths.end()) {
            FileWatch::release(it->second.mark);
            _foundPaths.erase(it);
        }
    }
    // A plain stat per folder: no path object made for each candidate. A status asked for marks a
    // missing candidate too, so that the miss is kept.
    std::vector<uint64_t> absent;
    // Without search paths there would be no marks, and stillMissing() takes an empty list as
    // unchanged.
    bool keepMiss = found != nullptr && !_searchPaths.empty();
    for (const std::string& dir : _searchPaths) {
        candidate.assign(dir).append(filename);
        FileWatch::Held mark{found ? FileWatch::mark(candidate) : 0};
        // Marking the file itself fails when it is not there, and only then is its absence marked.
        // A folder of that name takes the first mark, so such a miss is not kept.
        FileWatch::Held absentMark{keepMiss && !mark.mark ? FileWatch::markAbsent(candidate) : 0};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            // With folders a/, b/ and c/ and the file in b/, the list holds the mark for a/, which
            // served only a possible miss; c/ is not looked at.
            for (uint64_t other : absent) FileWatch::release(other);
            if (found) *found = info;
            std::lock_guard<std::mutex> lock(_foundMutex);
            rememberFound(filename, candidate, mark.take(), info);
            return candidate;
        }
        // One folder without a mark ends the keeping for the whole search, since a file appearing
        // there could be missed. Marks gathered so far are released at the end.
        keepMiss = keepMiss && absentMark.mark;
        if (keepMiss) absent.push_back(absentMark.take());
    }
    if (keepMiss) {
        std::lock_guard<std::mutex> lock(_foundMutex);
        // Checked under the lock, as another thread may have found the name during this search.
        if (_missingPaths.size() < kMaxMissing && !_foundPaths.count(filename)) {
            std::vector<uint64_t>& kept = _missingPaths[filename];
            // After the swap `absent` holds the marks another thread may have stored for this
            // name. They are released and the list cleared, so the final loop releases nothing
            // twice.
            kept.swap(absent);
            for (uint64_t old : absent) FileWatch::release(old);
            absent.clear();
        }
    }
    for (uint64_t mark : absent) FileWatch::release(mark);
    return filename;
}

void FileUtils::rememberFound(const std::string& filename, const std::string& path, uint64_t mark,
                              const struct stat& status) const {
    // A new name gets an entry with mark 0, whose release does nothing; for a known name the old
    // mark is given back before it is overwritten.
    Found& entry = _foundPaths[filename];
    FileWatch::release(entry.mark);
    entry.path = path;
    entry.mark = mark;
    entry.status = status;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::error_code ec;
    // A name not found comes back unchanged, so a relative one is then tested against the working
    // directory.
    return fs::is_regular_file(fullPathForFilename(filename), ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success is judged by the folder being there, so one that existed already gives true.
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code ec;
    fs::remove_all(path, ec);
    // Told even after an error, since part of the tree may be gone by then. A path that did not
    // exist counts as success.
    ReplacedFiles::tell(path);
    return !ec;
}

long FileUtils::getFileSize(const std::string& filename) const {
    std::error_code ec;
    auto size = fs::file_size(fullPathForFilename(filename), ec);
    return ec ? -1 : static_cast<long>(size);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    // stdio, not streams: a stream throws when the name is a folder or the read fails.
    std::string path = fullPathForFilename(filename);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return "";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "";
    std::string text;
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    // Asked before fclose(), which ends the use of the handle. A read that fails midway gives an
    // empty text and not the part read.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string() : text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    // The temporary file lies beside the target, hence normally on the same file system, which a
    // rename needs.
    std::string temporary = fullPath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temporary, fullPath, ec);
    if (!ec) {
        // Told only once the new file is in place, so a lookup after the tables are emptied finds
        // the new contents.
        ReplacedFiles::tell(fullPath);
        return true;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeStringToFile(std::string(data.begin(), data.end()), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    const bool removed = fs::remove(fullPath, ec);
    // Removing a missing file is no error but gives false, and then nothing is told.
    if (removed) ReplacedFiles::tell(fullPath);
    return removed;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    std::error_code ec;
    fs::rename(oldFullPath, newFullPath, ec);
    if (ec) return false;
    // Both names are told: the old one no longer leads to a file, and the new one may have
    // replaced another.
    ReplacedFiles::tell(oldFullPath);
    ReplacedFiles::tell(newFullPath);
    return true;
}

}  // namespace engine
