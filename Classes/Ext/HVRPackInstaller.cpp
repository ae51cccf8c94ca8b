/*
 * Installs a zip into a target folder in stages: digest check, unpacking into a private staging
 * folder below the target, a check of the destinations, then renames into place. The names of
 * files and folders gathered by unpackAll drive checkDestinations, while moveIntoPlace walks the
 * staged tree itself. The installed files stay untouched until the renames begin, so a failure
 * before that leaves them as they were. StagingGuard clears the staging folder on each return, and
 * the readers of files are told which paths changed.
 */
#include "Ext/HVRPackInstaller.h"

#include <openssl/evp.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "platform/ReplacedFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kReadChunk = 8192;
// The key-value store's file and its copies start so.
constexpr const char* kStoreFilePrefix = "UserDefault";
// Zip names are at most 65,535 bytes.
constexpr size_t kNameBuffer = 65536 + 1;

// Combined with the process id it gives each install its own staging folder, so installs running
// at once in different threads do not share one.
std::atomic<unsigned> g_stagingCounter{0};

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The name's parts without empty and "." parts; false when a part is "..".
bool splitName(const std::string& name, std::vector<std::string>& parts) {
    // "a//./b/" gives "a" and "b". On false, parts holds only what came before the "..".
    parts.clear();
    size_t start = 0;
    // The bound includes size() so that the text after a final "/" is looked at as well; it is
    // empty and dropped, and start then passes size(), which ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return true;
}

std::string joinParts(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return joined;
}

// True when path lies inside (or is) root; both canonical.
bool inside(const fs::path& path, const fs::path& root) {
    // Compares whole path parts, not characters: "/data/res2" is not inside "/data/res", though
    // the text begins the same.
    auto mismatch = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return mismatch.first == root.end();
}

const char* placeName(HVRPackInstaller::Place place) {
    switch (place) {
        case HVRPackInstaller::Place::Lua: return "a Lua pack";
        case HVRPackInstaller::Place::Texture: return "a texture pack";
        case HVRPackInstaller::Place::Configuration: return "a configuration pack";
        case HVRPackInstaller::Place::Any: break;
    }
    return "the target";
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct ZipCloser {
    void operator()(void* zip) const { unzClose(static_cast<unzFile>(zip)); }
};

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Removes the staging folder (and the staging area when it is left empty) on every way out.
struct StagingGuard {
    fs::path folder;
    ~StagingGuard() {
        // The error code overloads keep file system errors from throwing out of the destructor; a
        // failed clean-up goes unreported.
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::remove(folder.parent_path(), ec);  // only succeeds when empty
    }
};

// Unpacks every entry of the zip into staging. On success `files` holds the file names (normalised,
// first appearance order) and `folders` the folder names.
bool unpackAll(const std::string& zipPath, const fs::path& staging, HVRPackInstaller::Place place,
               const HVRPackInstaller::Limits& limits, std::vector<std::string>& files,
               std::vector<std::string>& folders, std::string& error) {
    std::unique_ptr<void, ZipCloser> zip(unzOpen64(zipPath.c_str()));
    if (!zip) {
        error = "not a zip file";
        return false;
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip.get(), &global) != UNZ_OK) {
        error = "unreadable zip directory";
        return false;
    }
    // Turns away an oversized archive by its declared count before any work; the loop below counts
    // the entries it really meets, as the declared number need not match them.
    if (global.number_entry > limits.maxEntries) {
        error = "too many entries";
        return false;
    }
    std::vector<char> name(kNameBuffer);
    std::vector<char> buffer(kReadChunk);
    std::set<std::string> seen;
    uint64_t total = 0;
    uint32_t count = 0;
    std::vector<std::string> parts;
    int status = unzGoToFirstFile(zip.get());
    while (status == UNZ_OK) {
        if (++count > limits.maxEntries) {
            error = "too many entries";
            return false;
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= name.size()) {
            error = "unreadable entry";
            return false;
        }
        // Built from the stored length, not up to the first zero byte, so that a zero inside the
        // name is found by the next check. The message then shows only the part before it.
        const std::string entry(name.data(), info.size_filename);
        if (entry.find('\0') != std::string::npos || !HVRPackInstaller::isSafeEntryName(entry)) {
            error = "unsafe entry name \"" + entry.substr(0, entry.find('\0')) + "\"";
            return false;
        }
        if (!HVRPackInstaller::belongsTo(place, entry)) {
            error = "entry \"" + entry + "\" does not belong in " + placeName(place);
            return false;
        }
        // Bit 0 of the flags marks an encrypted entry in the zip format; no password is given
        // here, so such an entry cannot be unpacked.
        if (info.flag & 1) {
            error = "encrypted entry \"" + entry + "\"";
            return false;
        }
        // The return value can be ignored: isSafeEntryName has already split this name
        // successfully. The joined form makes "lua/./a//b.lua" and "lua/a/b.lua" the same file.
        splitName(entry, parts);
        const std::string relative = joinParts(parts);
        const fs::path staged = staging / relative;
        std::error_code ec;
        // A trailing "/" is how a zip marks a folder entry. The name is not empty here, so back()
        // is valid.
        if (entry.back() == '/') {
            fs::create_directories(staged, ec);
            if (ec || !fs::is_directory(staged)) {
                error = "cannot create folder \"" + entry + "\"";
                return false;
            }
            folders.push_back(relative);
        } else {
            // A zip may hold files without entries for their folders, so parents are made on
            // demand. They are not added to folders; checkDestinations covers them through the
            // parent path of each file.
            fs::create_directories(staged.parent_path(), ec);
            if (ec || !fs::is_directory(staged.parent_path()) || fs::is_directory(staged)) {
                error = "cannot create \"" + entry + "\"";
                return false;
            }
            if (unzOpenCurrentFile(zip.get()) != UNZ_OK) {
                error = "cannot read \"" + entry + "\"";
                return false;
            }
            std::unique_ptr<FILE, FileCloser> out(std::fopen(staged.c_str(), "wb"));
            if (!out) {
                // The open entry has to be closed by hand on the early exits; the two unique_ptrs
                // look after the zip and the output file only.
                unzCloseCurrentFile(zip.get());
                error = "cannot write \"" + entry + "\"";
                return false;
            }
            uint64_t size = 0;
            int got = 0;
            while ((got = unzReadCurrentFile(zip.get(), buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
                size += static_cast<uint64_t>(got);
                total += static_cast<uint64_t>(got);
                // Limits apply to the bytes actually unpacked, not to sizes stated in the zip, and
                // are tested before the chunk is written. At most one chunk beyond a limit is ever
                // unpacked.
                if (size > limits.maxEntryBytes || total > limits.maxTotalBytes) {
                    unzCloseCurrentFile(zip.get());
                    error = "pack too large at \"" + entry + "\"";
                    return false;
                }
                if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out.get()) != static_cast<size_t>(got)) {
                    unzCloseCurrentFile(zip.get());
                    error = "cannot write \"" + entry + "\"";
                    return false;
                }
            }
            // Closing checks the entry's CRC once it was read to the end.
            const int closed = unzCloseCurrentFile(zip.get());
            // Three failures share this message: a read error (got below 0), a failed close, which
            // includes a CRC mismatch, and buffered bytes that could not be written.
            if (got < 0 || closed != UNZ_OK || std::fflush(out.get()) != 0) {
                error = "damaged entry \"" + entry + "\"";
                return false;
            }
            // A name that appears twice is listed once; the later entry has overwritten the staged
            // file, so its content wins.
            if (seen.insert(relative).second) files.push_back(relative);
        }
        status = unzGoToNextFile(zip.get());
    }
    // The loop also ends when stepping to an entry fails; only the end-of-list status means that
    // every entry was seen.
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        error = "damaged zip directory";
        return false;
    }
    return true;
}

// Every destination stays inside root and can take its file: existing parents are folders whose
// real place is inside root, and no destination is a folder. Each folder on the way is looked at
// once, however many files lie below it.
bool checkDestinations(const fs::path& root, const std::vector<std::string>& files,
                       const std::vector<std::string>& folders, std::string& error) {
    // Shared by all files and folders of one call. A folder is entered before its verdict is
    // known, which is harmless because the first failure ends the whole check.
    std::set<std::string> checkedFolders;
    // The folder (relative, "" for root) resolves inside root and every existing part of its way is
    // a folder.
    auto checkWay = [&](const std::string& relative, const std::string& entry) {
        // An empty path means root itself, which install has already resolved and found to be a
        // folder.
        if (relative.empty() || !checkedFolders.insert(relative).second) return true;
        std::error_code ec;
        // Resolves symbolic links in the part that exists and appends the rest, so a link below
        // root that leads elsewhere shows up as a path outside root.
        const fs::path real = fs::weakly_canonical(root / relative, ec);
        if (ec || !inside(real, root)) {
            error = "\"" + entry + "\" resolves outside the target";
            return false;
        }
        fs::path way = root;
        for (const fs::path& part : fs::path(relative)) {
            way /= part;
            fs::file_status status = fs::status(way, ec);
            // A missing part is normal for a new folder; other errors mean that the way cannot be
            // judged, so the install stops.
            if (ec && ec != std::errc::no_such_file_or_directory) {
                error = "cannot inspect \"" + way.string() + "\"";
                return false;
            }
            if (fs::exists(status) && !fs::is_directory(status)) {
                error = "\"" + entry + "\" needs a folder where a file is";
                return false;
            }
            // Nothing below a missing folder exists.
            if (!fs::exists(status)) break;
        }
        return true;
    };
    auto check = [&](const std::string& relative, bool isFolder) {
        const fs::path dest = root / relative;
        if (!checkWay(fs::path(relative).parent_path().string(), relative)) return false;
        std::error_code ec;
        // Looks at a link itself, not at what it points to. A link where a file goes is accepted,
        // since the rename replaces the link; a link where a folder entry goes counts as a clash.
        fs::file_status own = fs::symlink_status(dest, ec);
        if (fs::exists(own) && fs::is_directory(own) != isFolder) {
            error = "\"" + relative + "\" clashes with what is installed";
            return false;
        }
        // The parent's way was walked above; a folder entry must also resolve inside root itself,
        // as files will be moved below it.
        return !isFolder || checkWay(relative, relative);
    };
    for (const std::string& folder : folders) {
        if (!check(folder, true)) return false;
    }
    for (const std::string& file : files) {
        if (!check(file, false)) return false;
    }
    return true;
}

// Moves the staged tree below `relative` into root: a folder the target lacks goes in whole (one
// rename for everything below it), a file replaces its old one at once, a folder the target has is
// walked. `moved` gets what the readers of files are told of: a folder that went in whole or took
// files, a file at the top.
bool moveIntoPlace(const fs::path& staging, const fs::path& root, const fs::path& relative,
                   std::vector<std::string>& moved, std::string& error) {
    std::error_code ec;
    // The entries are collected first because the renames below take them out of the folder being
    // listed.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(staging / relative, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(*it);
    if (ec) {
        error = "cannot read the staging folder";
        return false;
    }
    bool tookFiles = false;
    for (const fs::directory_entry& staged : entries) {
        const fs::path name = relative / staged.path().filename();
        const fs::path dest = root / name;
        if (staged.is_directory(ec)) {
            // With "lua" installed but not "lua/new", "lua" is walked and "lua/new" is renamed
            // whole. moved then gets "lua/new" below root, plus "lua" if files went directly into
            // it.
            if (!fs::exists(fs::symlink_status(dest, ec))) {
                fs::rename(staged.path(), dest, ec);
                // Another install may have made the folder meanwhile: then its parts one by one.
                if (!ec) {
                    moved.push_back(dest.string());
                    continue;
                }
            }
            // Reached when the target already has the folder or the rename of the whole folder
            // failed; the same steps then run one level down.
            if (!moveIntoPlace(staging, root, name, moved, error)) return false;
            continue;
        }
        // The renames replace each file at once, so a reader sees the old file or the new one.
        fs::rename(staged.path(), dest, ec);
        if (ec) {
            error = "cannot move \"" + name.string() + "\" into place";
            return false;
        }
        // A file at the top is reported by its own path, as naming its folder would mean the whole
        // root. Deeper files are reported once through their folder.
        if (relative.empty()) {
            moved.push_back(dest.string());
        } else if (!tookFiles) {
            moved.push_back((root / relative).string());
            tookFiles = true;
        }
    }
    return true;
}

// Tells the file system's readers (the kept layouts) what a pack replaced.
void tellReplaced(const std::vector<std::string>& moved) {
    for (const std::string& path : moved) engine::ReplacedFiles::tell(path);
}

}  // namespace

// An empty string stands for any failure, which cannot be confused with a digest: even an empty
// file gives 32 hex digits.
std::string HVRPackInstaller::md5OfFile(const std::string& path) {
    std::unique_ptr<FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
    if (!in) return "";
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return "";
    std::vector<unsigned char> buffer(64 * 1024);
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
        if (EVP_DigestUpdate(context.get(), buffer.data(), got) != 1) return "";
    }
    // fread returns 0 both at the end and on an error; without this test a partly read file would
    // get a digest.
    if (std::ferror(in.get())) return "";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return "";
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so a byte of 10 becomes "0a" and each byte takes two digits.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

bool HVRPackInstaller::isSafeEntryName(const std::string& name) {
    // Accepts only relative names with "/" as separator. Backslashes are refused because splitName
    // would treat them as ordinary characters.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Refuses names that begin like a drive, such as "C:x".
    if (name.size() >= 2 && name[1] == ':') return false;
    std::vector<std::string> parts;
    // Names made only of empty and "." parts, such as "./", name nothing and are refused; callers
    // may therefore use parts.front().
    if (!splitName(name, parts) || parts.empty()) return false;
    // Keeps a pack from writing into the staging area, which lies directly below the target. The
    // same name deeper down is allowed.
    return parts.front() != kStagingFolder;
}

bool HVRPackInstaller::belongsTo(Place place, const std::string& name) {
    // Must come first: it guarantees a last character for back() and at least one part for front()
    // below.
    if (!isSafeEntryName(name)) return false;
    std::vector<std::string> parts;
    splitName(name, parts);
    const bool folder = name.back() == '/';
    switch (place) {
        case Place::Any:
            return true;
        // Below the kind's folder, or that folder itself.
        case Place::Lua:
            // "lua/a.lua" and the folder "lua/" pass; a plain file named "lua" does not, as it
            // would stand where the folder belongs.
            return parts.front() == "lua" && (parts.size() > 1 || folder);
        case Place::Texture:
            return parts.front() == "dresource" && (parts.size() > 1 || folder);
        case Place::Configuration:
            // One plain file at the top: the text tables and the database, nothing else.
            if (folder || parts.size() != 1) return false;
            if (!std::all_of(parts.front().begin(), parts.front().end(), [](unsigned char c) {
                    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
                }))
                return false;
            // The key-value store's files ("UserDefault.json" and its copies) are never a pack's.
            if (parts.front().compare(0, std::strlen(kStoreFilePrefix), kStoreFilePrefix) == 0) return false;
            // The comparison is case-sensitive: "text.ini" passes, "text.INI" does not.
            return endsWith(parts.front(), ".ini") || endsWith(parts.front(), ".xml");
    }
    return false;
}

HVRPackInstaller::Result HVRPackInstaller::install(const std::string& zipPath, const std::string& expectedMd5,
                                                   const std::string& target) {
    return install(zipPath, expectedMd5, target, Place::Any, Limits());
}

HVRPackInstaller::Result HVRPackInstaller::install(const std::string& zipPath, const std::string& expectedMd5,
                                                   const std::string& target, const Limits& limits) {
    return install(zipPath, expectedMd5, target, Place::Any, limits);
}

HVRPackInstaller::Result HVRPackInstaller::install(const std::string& zipPath, const std::string& expectedMd5,
                                                   const std::string& target, Place place) {
    return install(zipPath, expectedMd5, target, place, Limits());
}

// The other overloads end here, with Place::Any and default limits where the caller gives none. On
// failure, files stays empty and error tells which step stopped.
HVRPackInstaller::Result HVRPackInstaller::install(const std::string& zipPath, const std::string& expectedMd5,
                                                   const std::string& target, Place place, const Limits& limits) {
    Result result;
    // A missing digest is an error, not a reason to skip the comparison.
    if (expectedMd5.empty()) {
        result.error = "no digest announced";
        return result;
    }
    const std::string digest = md5OfFile(zipPath);
    if (digest.empty()) {
        result.error = "cannot read the zip";
        return result;
    }
    // md5OfFile writes lower-case digits, so the announced digest is lowered to match in either
    // case.
    if (digest != lower(expectedMd5)) {
        result.error = "digest mismatch: " + digest + " is not " + expectedMd5;
        return result;
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    // The folder must exist before it can be resolved, hence the creation first. If that failed
    // and the folder is missing, this call reports it through the same ec. The resolved form is
    // needed because inside compares it with resolved paths.
    const fs::path root = fs::canonical(target, ec);
    if (ec || !fs::is_directory(root)) {
        result.error = "cannot use the target folder " + target;
        return result;
    }
    StagingGuard staging;
    // Staging lies below the target so that the final moves can be renames within one file system.
    // The third install of process 4242 uses the name "4242-2".
    staging.folder = root / kStagingFolder /
                     (std::to_string(::getpid()) + "-" + std::to_string(g_stagingCounter.fetch_add(1)));
    // An earlier process with the same id may have left this folder behind; its files would
    // otherwise be installed with this pack.
    fs::remove_all(staging.folder, ec);
    fs::create_directories(staging.folder, ec);
    if (ec) {
        result.error = "cannot create the staging folder";
        return result;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    if (!unpackAll(zipPath, staging.folder, place, limits, files, folders, result.error)) return result;
    // Runs after the whole zip was unpacked and before the first rename, so a clash in the last
    // entry still leaves the target's files unchanged.
    if (!checkDestinations(root, files, folders, result.error)) return result;
    std::vector<std::string> moved;
    const bool placed = moveIntoPlace(staging.folder, root, fs::path(), moved, result.error);
    // Comes before the test of placed: when a move fails halfway, the files already moved stay in
    // place, and their readers must hear of them too.
    tellReplaced(moved);
    if (!placed) return result;
    result.files = std::move(files);
    result.ok = true;
    return result;
}
