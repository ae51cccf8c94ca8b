#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Downloaded content packs (Lua, texture, text and configuration packs) are zip files whose entry
// names are paths relative to a target folder. This is the one place that checks and unpacks them.
//
// install() verifies the zip's MD5 digest against the announced one, unpacks every entry into a
// fresh staging folder inside the target and, only when every entry came out whole (names safe,
// sizes within the limits, checksums right), moves the files into place. A pack that fails any
// check changes nothing in the target: the files already there stay in use.
//
// Safe to call on any thread; it touches only the zip, the staging folder and the target's files.
// Two installs into the same target at once each use their own staging folder.
class HVRPackInstaller {
public:
    // Bounds on what one pack may unpack (a zip's own size fields are not trusted).
    struct Limits {
        uint64_t maxTotalBytes = 256ull * 1024 * 1024;  ///< all entries together, unpacked
        uint64_t maxEntryBytes = 64ull * 1024 * 1024;   ///< one entry, unpacked
        uint32_t maxEntries = 20000;                    ///< files and folders
    };

    struct Result {
        bool ok = false;
        std::string error;               ///< why nothing was installed; empty on success
        std::vector<std::string> files;  ///< the installed files, relative to the target, in zip order
    };

    // Where a pack's entries may land inside the target. A Lua pack writes only below "lua/", a
    // texture pack only below "dresource/", a configuration pack only top-level ".ini" and ".xml"
    // files (the text tables and the game database). None of them may name the key-value store
    // or another kind's files; one entry out of its place refuses the whole pack. Any keeps to
    // the target only.
    enum class Place { Any, Lua, Texture, Configuration };

    // The name of the staging area inside a target; entries may not write into it.
    static constexpr const char* kStagingFolder = ".pack-staging";

    // Lower-case hexadecimal MD5 of the file's bytes; empty when it cannot be read.
    static std::string md5OfFile(const std::string& path);

    // A zip entry name that stays inside its target: not empty, relative ("/name", "C:name" and
    // backslashes are refused), no ".." part, not into the staging area. "./" and doubled slashes
    // are harmless and allowed.
    static bool isSafeEntryName(const std::string& name);
    // A safe entry name (folder entries end in "/") that a pack of this kind may hold.
    static bool belongsTo(Place place, const std::string& name);

    // Verifies and installs zipPath into target (a folder path, with or without the final
    // separator; created when missing). An empty expectedMd5 is refused: every pack is checked.
    // The digest compares without regard to letter case.
    static Result install(const std::string& zipPath, const std::string& expectedMd5, const std::string& target);
    static Result install(const std::string& zipPath, const std::string& expectedMd5, const std::string& target,
                          const Limits& limits);
    // The same, with every entry held to the kind's place.
    static Result install(const std::string& zipPath, const std::string& expectedMd5, const std::string& target,
                          Place place);
    static Result install(const std::string& zipPath, const std::string& expectedMd5, const std::string& target,
                          Place place, const Limits& limits);
};
