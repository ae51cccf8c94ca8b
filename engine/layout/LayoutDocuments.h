#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include "layout/LayoutValue.h"

namespace engine {

// The parsed documents of layout files, kept per file so that a file is parsed once however often
// it is loaded. An entry serves only while its file is the one it was read from: while no change
// notice touched its path (`FileWatch`, no look at the disk), else while a look finds the same file,
// size and modification time. A file replaced through the file system (`ReplacedFiles::tell`, as the
// pack installer does) drops its entry at once. Bounded in entries and bytes: the least
// recently used go first. Safe on any thread.
class LayoutDocuments {
public:
    enum class Outcome {
        Document,  ///< the document (parsed now or kept)
        Missing,   ///< no readable file there
        NotJson,   ///< the file's text is not JSON
    };
    struct Read {
        Outcome outcome = Outcome::Missing;
        std::shared_ptr<const LayoutJson> document;
    };

    // The document of the file at fullPath (the path the search paths found).
    static Read read(const std::string& fullPath);
    // The same with the file's status just taken by the caller (st_mode 0: none), saving a look.
    static Read read(const std::string& fullPath, const struct stat& seen);
    // Drops the entries of that file, or of every file below that folder.
    static void forget(const std::string& fullPath);
    static void clear();

    static size_t entries();
    // Documents parsed from files since the process started.
    static uint64_t parses();
    // Documents asked for (read) since the process started: one per layout file loaded.
    static uint64_t reads();

    static constexpr size_t kMaxEntries = 256;
    // Of file text; a parsed document takes a few times that.
    static constexpr size_t kMaxBytes = 8u * 1024 * 1024;
};

}  // namespace engine
