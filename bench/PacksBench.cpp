#include <benchmark/benchmark.h>

#include <unzip.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/HVRPackInstaller.h"
#include "Ext/HVRPackJob.h"
#include "BenchWindow.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "support/PackZip.h"

using namespace engine;

namespace {

std::string scratchFolder(const char* name) {
    const std::string folder = (std::filesystem::temp_directory_path() / name).string() + "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A pack of 2 MB unpacked: eight 256 KB files of texture-like bytes (runs of a few values, so they
// compress about as a picture does), under "dresource/".
void writePack(const std::string& path) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    std::mt19937 random(7);
    for (int file = 0; file < 8; ++file) {
        std::string bytes;
        while (bytes.size() < 256 * 1024) bytes.append(1 + random() % 6, static_cast<char>(random() % 16));
        bytes.resize(256 * 1024);
        const std::string name = "dresource/_alpha_bench" + std::to_string(file) + ".pkm";
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// The two shapes of pack: 2 MB in eight folders (one 256 KB file of texture-like bytes each), and
// 2,000 files of 1 KB in 20 folders.
PackZip packOfShape(int shape) {
    PackZip zip;
    std::mt19937 random(7);
    auto bytes = [&random](size_t size) {
        std::string text;
        while (text.size() < size) text.append(1 + random() % 6, static_cast<char>(random() % 16));
        text.resize(size);
        return text;
    };
    if (shape == 0) {
        for (int folder = 0; folder < 8; ++folder)
            zip.add("dresource/set" + std::to_string(folder) + "/_alpha_bench.pkm", bytes(256 * 1024));
    } else {
        for (int file = 0; file < smoke::sized(2000, 100); ++file)
            zip.add("dresource/set" + std::to_string(file % 20) + "/item" + std::to_string(file) + ".plist",
                    bytes(1024));
    }
    return zip;
}

// minizip alone: every entry inflated into its file under folder (overwriting what is there).
bool unpackPlainly(const std::string& zipPath, const std::string& folder) {
    unzFile zip = unzOpen64(zipPath.c_str());
    if (!zip) return false;
    std::vector<char> buffer(8192);
    char name[4096];
    bool ok = true;
    for (int status = unzGoToFirstFile(zip); ok && status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        ok = unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK &&
             unzOpenCurrentFile(zip) == UNZ_OK;
        if (!ok) break;
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        FILE* out = std::fopen(path.c_str(), "wb");
        ok = out != nullptr;
        int got = 0;
        while (ok && (got = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
            ok = std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out) == static_cast<size_t>(got);
        if (out) std::fclose(out);
        ok = unzCloseCurrentFile(zip) == UNZ_OK && ok && got == 0;
    }
    unzClose(zip);
    return ok;
}

void startDirector() {
    openBenchWindow();
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
}

}  // namespace

// A 2 MB pack checked (MD5 of the zip) and unpacked by a pack job's worker while the main thread
// steps its frames: the benchmark's time is what the main thread spends on it (starting the job,
// the frames that run the hand-overs and the finish step; not the pauses between frames). The
// anchor is the same check and unpacking done on the main thread itself, in the same iteration.
static void BM_PackInstallOffMainThread(benchmark::State& state) {
    startDirector();
    const std::string folder = scratchFolder("hvr-packs-bench");
    const std::string zip = folder + "pack.zip";
    writePack(zip);
    const std::string digest = HVRPackInstaller::md5OfFile(zip);
    const std::string target = folder + "target/";
    Director* director = Director::getInstance();
    double wallSeconds = 0;
    bool installedAll = true;

    auto offMain = [&] {
        using Clock = std::chrono::steady_clock;
        HVRPackJob job;
        bool done = false;
        double mainSeconds = 0;
        const Clock::time_point begin = Clock::now();
        Clock::time_point at = Clock::now();
        job.start([&zip, &digest, &target, &done, &installedAll](HVRPackJob&, const std::atomic<bool>&) {
            const bool ok = HVRPackInstaller::install(zip, digest, target).ok;
            return HVRPackJob::MainThreadStep([ok, &done, &installedAll] {
                installedAll = installedAll && ok;
                done = true;
            });
        });
        mainSeconds += std::chrono::duration<double>(Clock::now() - at).count();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            at = Clock::now();
            director->mainLoop(1.0f / 60);
            mainSeconds += std::chrono::duration<double>(Clock::now() - at).count();
        }
        wallSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        return mainSeconds;
    };
    auto onMain = [&] { installedAll = HVRPackInstaller::install(zip, digest, target).ok && installedAll; };

    std::vector<double> ratios;
    double anchorSeconds = 0;
    for (auto _ : state) {
        const double figure = offMain();
        const double anchor = paired::secondsOf(onMain);
        state.SetIterationTime(figure);
        anchorSeconds += anchor;
        ratios.push_back(anchor > 0 ? figure / anchor : 0);
    }
    if (!installedAll) state.SkipWithError("a pack did not install");
    const double n = static_cast<double>(ratios.size());
    state.counters["anchor_ms"] = anchorSeconds * 1e3 / n;
    state.counters["job_wall_ms"] = wallSeconds * 1e3 / n;
    state.counters["ratio"] = paired::median(ratios);
    director->end();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PackInstallOffMainThread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(smoke::sized(40, 1));
HVR_BENCH_ROW("BM_PackInstallOffMainThread",
              "a 2 MB pack checked and unpacked by a pack job's worker: the main thread's share",
              "the same check and unpacking on the main thread",
              "anchor_ms",
              "");

// A pack installed (`BM_PackInstall/<shape>/<over>`; shape 0: 2 MB in eight folders, 1: 2,000
// files of 1 KB in 20 folders; over 0: into an empty target, 1: over its earlier install): digest,
// unpacking, checks and moving into place. The anchor: the same digest, and minizip inflating the
// same zip straight into a folder (empty, or over its earlier files). The two alternate; emptying
// the folders between iterations is not timed.
static void BM_PackInstall(benchmark::State& state) {
    const std::string folder = scratchFolder("hvr-pack-install-bench");
    const std::string zip = folder + "pack.zip";
    if (!packOfShape(static_cast<int>(state.range(0))).writeTo(zip)) {
        state.SkipWithError("the pack was not written");
        return;
    }
    const bool over = state.range(1) != 0;
    const std::string digest = HVRPackInstaller::md5OfFile(zip);
    const std::string target = folder + "target/";
    const std::string plain = folder + "plain/";
    bool installedAll = true;
    auto figure = [&] { installedAll = HVRPackInstaller::install(zip, digest, target).ok && installedAll; };
    auto anchor = [&] {
        installedAll = !HVRPackInstaller::md5OfFile(zip).empty() && unpackPlainly(zip, plain) && installedAll;
    };
    std::vector<double> ratios;
    double anchorSeconds = 0;
    bool anchorFirst = false;
    for (auto _ : state) {
        if (!over || ratios.empty()) {
            std::filesystem::remove_all(target);
            std::filesystem::remove_all(plain);
            if (over) {
                figure();
                anchor();
            }
        }
        double figureTime = 0;
        double anchorTime = 0;
        if (anchorFirst) anchorTime = paired::secondsOf(anchor);
        figureTime = paired::secondsOf(figure);
        if (!anchorFirst) anchorTime = paired::secondsOf(anchor);
        anchorFirst = !anchorFirst;
        state.SetIterationTime(figureTime);
        anchorSeconds += anchorTime;
        ratios.push_back(anchorTime > 0 ? figureTime / anchorTime : 0);
    }
    if (!installedAll) state.SkipWithError("a pack did not install");
    state.counters["minizip_md5_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
    state.counters["ratio"] = paired::median(ratios);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PackInstall)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"shape", "over"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_PackInstall/shape:0/over:0",
              "a 2 MB pack in eight folders installed into an empty target",
              "the same MD5 and minizip inflating straight into a folder",
              "minizip_md5_ms",
              "ratio <= 1.5");
HVR_BENCH_ROW("BM_PackInstall/shape:0/over:1",
              "the same over its earlier install",
              "the same MD5 and minizip inflating straight into a folder",
              "minizip_md5_ms",
              "ratio <= 1.5");
HVR_BENCH_ROW("BM_PackInstall/shape:1/over:0",
              "2,000 files of 1 KB in 20 folders into an empty target",
              "the same MD5 and minizip inflating straight into a folder",
              "minizip_md5_ms",
              "ratio <= 1.5");
HVR_BENCH_ROW("BM_PackInstall/shape:1/over:1",
              "the same over its earlier install",
              "the same MD5 and minizip inflating straight into a folder",
              "minizip_md5_ms",
              "ratio <= 1.5");
