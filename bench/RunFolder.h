#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "Engine.h"
#include "../tests/support/RunFolder.h"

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
