#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Files by relative name through search paths, and the writable folder.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Search paths are tried in order; each ends with '/'. The writable folder is not searched
    // unless added.
    void setSearchPaths(const std::vector<std::string>& paths);
    // A path already present stays where it is, unless it is added to the front.
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // A setting of the process (tests give each test its own folder); ends with '/'.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return _writablePath; }

    // The first existing file under the search paths; an absolute name as it is; the name itself
    // when nothing is found. A name found once is looked for again only when its file is gone, the
    // search paths change or a file is replaced (`ReplacedFiles::tell`); a name found nowhere
    // when its status was asked for, once a file or folder appears on one of its candidate paths.
    std::string fullPathForFilename(const std::string& filename) const;
    // The same; a regular file found gives its status in `found` (else found->st_mode is 0).
    std::string fullPathForFilename(const std::string& filename, struct stat* found) const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    bool removeDirectory(const std::string& path) const;
    long getFileSize(const std::string& filename) const;

    // Empty when the file cannot be read.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    // Writes through a temporary file and a rename, so readers never see half a file.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;

private:
    FileUtils();
    void forgetFoundPaths() const;

    std::vector<std::string> _searchPaths;
    // Records a name's place, with its status and mark when both were asked for; with the mutex held.
    void rememberFound(const std::string& filename, const std::string& path, uint64_t mark,
                       const struct stat& status) const;

    struct Found {
        std::string path;
        uint64_t mark = 0;  ///< a FileWatch mark taken before `status`, 0 for none
        struct stat status {};
    };
    // Name -> place of the names found so far.
    mutable std::mutex _foundMutex;
    mutable std::unordered_map<std::string, Found> _foundPaths;
    // Name -> the marks, one per search path, of a name found under none of them; kept while no
    // entry of theirs appears, at most kMaxMissing names (past that a miss is looked for again).
    static constexpr size_t kMaxMissing = 256;
    mutable std::unordered_map<std::string, std::vector<uint64_t>> _missingPaths;
    // Whether the name was found nowhere and nothing appeared since; with the mutex held.
    bool stillMissing(const std::string& filename) const;
    std::string _writablePath;
};

}  // namespace engine
