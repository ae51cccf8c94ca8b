#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include "layout/LayoutValue.h"
#include "platform/KeptDocuments.h"

namespace engine {

// The parsed documents of layout files (`KeptDocuments`): a file is parsed once however often it
// is loaded, and a replaced file (as the pack installer replaces them) is read again.
class LayoutDocuments {
public:
    using Outcome = KeptOutcome;
    using Read = KeptRead<LayoutJson>;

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
