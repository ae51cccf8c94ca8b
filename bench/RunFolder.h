#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Engine.h"

// A folder of the run's own under the temporary directory, "<name>-XXXXXX/" (path empty when it
// could not be made), removed with everything in it when the object goes: a function's static
// goes at exit.
struct RunFolder {
    explicit RunFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path = pattern + "/";
    }
    ~RunFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    std::string path;
};

// Makes the run's own folder, kept until exit, the writable path, the key-value store closed first
// so that it opens there next.
inline void useRunFolder() {
    static RunFolder run("hvr-bench-run");
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(run.path);
}

// Removes a benchmark's writable folder, leaving it for the run's own: the benchmarks after it
// write into a folder that is there, not into one that is gone.
inline void leaveBenchFolder(const std::string& writable) {
    useRunFolder();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
