#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRParticleController.h"
#include "support/ParticleFiles.h"
#include "BenchWindow.h"

using namespace engine;
namespace pf = particlefiles;

namespace {

// The client's window and resources with a scratch folder of particle files searched first.
std::string startWithParticles() {
    const std::string res = (std::filesystem::temp_directory_path() / "hvr-particles-bench").string() + "/";
    std::filesystem::create_directories(res + "particle");
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
    director->runWithScene(Scene::create());
    HVRParticleController::initParticle();
    return res;
}

}  // namespace

// Reading one compressed binary particle file of 200 particles (file read, inflation, bound-checked
// reading) and creating its system with its texture frame, then freeing it; the anchor, in the same
// iterations: reading the file's bytes alone through the file utilities.
static void BM_CreateBinaryParticle200(benchmark::State& state) {
    const std::string res = startWithParticles();
    pf::Binary b;
    b.maxParticles = 200;
    b.emitterType = static_cast<float>(state.range(0));
    pf::writeFile(res + "particle/Bench200.plist", pf::compressed(pf::encode(b)));
    bool failed = false;
    paired::run(
        state,
        [&] {
            SelfParticle* particle = HVRParticleController::createParticle("Bench200", Vec2(100, 100));
            failed = failed || !particle || particle->getTotalParticles() != 200;
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            FileUtils* files = FileUtils::getInstance();
            benchmark::DoNotOptimize(files->getDataFromFile(files->fullPathForFilename("particle/Bench200.plist")));
        },
        "file_read_ms");
    if (failed) state.SkipWithError("the particle file did not make a system");
    leaveBenchFolder(res);
}
BENCHMARK(BM_CreateBinaryParticle200)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CreateBinaryParticle200/0",
              "one compressed binary particle file of 200 particles read and its system created, gravity mode",
              "reading the file's bytes alone",
              "file_read_ms",
              "time_ms < 0.2");
HVR_BENCH_ROW("BM_CreateBinaryParticle200/1",
              "the same, radius mode",
              "reading the file's bytes alone",
              "file_read_ms",
              "time_ms < 0.2");
