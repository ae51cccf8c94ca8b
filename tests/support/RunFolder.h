#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A unique empty folder under the system's temporary folder, "<prefix>XXXXXX/" (empty when it
// could not be made), removed by the caller.
inline std::string makeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string();
}

// A folder of the run's own under the temporary directory, "<name>-XXXXXX/" (path empty when it
// could not be made), removed with everything in it when the object goes: a function's static
// goes at exit.
struct RunFolder {
    explicit RunFolder(const std::string& name) : path(makeTempDir(name + "-")) {}
    ~RunFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::string path;
};
