/*
 * Path and descriptor helpers for the kept documents: resolve a path, test whether it lies under
 * another, read a file whole.
 */
#include "platform/KeptDocuments.h"

#include <filesystem>
#include <system_error>

namespace engine::keptfiles {

namespace fs = std::filesystem;

std::string realPath(const std::string& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    // On an error only the spelling is tidied; links stay unresolved.
    if (ec) real = fs::path(path).lexically_normal();
    std::string text = real.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool isAtOrBelow(const std::string& path, const std::string& folderOrFile) {
    if (path.compare(0, folderOrFile.size(), folderOrFile) != 0) return false;
    // The next character must be a separator: "/a/b" covers "/a/b/c" but not "/a/bc".
    return path.size() == folderOrFile.size() || path[folderOrFile.size()] == '/' || folderOrFile == "/";
}

bool readFile(int descriptor, size_t expected, std::string& text) {
    text.clear();
    // Only a size hint; reading goes on until read() answers 0.
    text.reserve(expected);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0) return false;
        if (got == 0) return true;
        text.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace engine::keptfiles
