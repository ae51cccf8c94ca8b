#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRPackInstaller.h"
#include "../support/RunFolder.h"

// Pack unpacking: any bytes, announced with their own digest so that every input reaches the
// unpacker, install nothing outside the target, leave no staging behind, and report as installed
// only files that are in the target.
namespace fs = std::filesystem;

namespace {

std::string g_root;

void writeSeed(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries, int method) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return;
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK)
            break;
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The run ends by exit(): the folder goes with it.
    static RunFolder run("hvr-zipfuzz");
    g_root = run.path;
    if (g_root.empty()) std::abort();
    // With HVR_ZIP_SEEDS naming a folder, small packs made here seed the corpus (no zip is kept in
    // the repository).
    if (const char* seeds = std::getenv("HVR_ZIP_SEEDS")) {
        const std::string folder = std::string(seeds) + "/";
        writeSeed(folder + "pack.zip", {{"lua/", ""}, {"lua/main.lua", "print(1)"}, {"lua/luaVersion.bin", "7\nfiles=a\n"}},
                  Z_DEFLATED);
        writeSeed(folder + "stored.zip", {{"dresource/goods.plist", "frames"}, {"dresource/_alpha_goods.pkm", "t"}}, 0);
        writeSeed(folder + "evil.zip", {{"lua/a.lua", "a"}, {"../evil", "x"}, {"/abs", "y"}}, Z_DEFLATED);
        writeSeed(folder + "clash.zip", {{"lua", "file"}, {"lua/a.lua", "a"}, {"lua/a.lua/", ""}}, Z_DEFLATED);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string zipPath = g_root + "pack.zip";
    const std::string target = g_root + "target/";
    {
        std::ofstream out(zipPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    HVRPackInstaller::Limits limits;
    limits.maxTotalBytes = 1 << 20;
    limits.maxEntryBytes = 1 << 19;
    limits.maxEntries = 64;
    HVRPackInstaller::Result result =
        HVRPackInstaller::install(zipPath, HVRPackInstaller::md5OfFile(zipPath), target, limits);
    std::error_code ec;
    // Only the zip and the target may exist beside each other; the staging area is gone.
    for (const fs::directory_entry& entry : fs::directory_iterator(g_root, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != "pack.zip" && name != "target") __builtin_trap();
    }
    if (fs::exists(target + HVRPackInstaller::kStagingFolder)) __builtin_trap();
    if (result.ok) {
        for (const std::string& file : result.files) {
            if (!HVRPackInstaller::isSafeEntryName(file) || !fs::is_regular_file(target + file)) __builtin_trap();
        }
    }
    fs::remove_all(target, ec);
    return 0;
}
