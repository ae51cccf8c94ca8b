#include <benchmark/benchmark.h>

#include <zip.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/HVRPackInstaller.h"
#include "Ext/HVRPackJob.h"
#include "Paired.h"
#include "BenchWindow.h"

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
BENCHMARK(BM_PackInstallOffMainThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
