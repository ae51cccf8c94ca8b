#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRParticleController.h"
#include "support/ParticleFiles.h"
#include "view/guide/HVRGuideLayer.h"

using namespace engine;

// The guide overlay's cover rebuilt over a target: the window-sized render texture cleared, the
// hole punched into it and the fire border's eight particle systems made and batched (taken away
// again in the same iteration, so every iteration builds the same border); the anchor, in the
// same iterations: a bare clear of a render texture of the same size.
static void BM_GuideCoverRebuild(benchmark::State& state) {
    const std::string res = (std::filesystem::temp_directory_path() / "hvr-guide-cover-bench").string() + "/";
    std::filesystem::create_directories(res + "particle");
    particlefiles::writeEffects(res, {"ShowFire_1", "ShowFire_2", "ShowFireUp_1", "ShowFireUp_2"}, 30);
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    HVRParticleController::initParticle();

    HVRGuideLayer* layer = HVRGuideLayer::create();
    scene->addChild(layer);
    RenderTexture* bare = RenderTexture::create(640, 852);
    bare->retain();
    const Rect hole(180, 300, 280, 160);
    bool failed = false;
    paired::run(
        state,
        [&] {
            layer->addCover(hole, true);
            size_t fires = 0;
            for (const auto& batch : layer->getParticleBatches()) {
                fires += batch->getChildren().size();
                batch->removeAllChildren();
            }
            failed = failed || fires != 8 || layer->getCover()->getDrawings().size() != 1;
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            bare->beginWithClear(0, 0, 0, 0.7f);
            bare->end();
            benchmark::DoNotOptimize(bare->getClearColor());
        },
        "clear_ms");
    if (failed) state.SkipWithError("the cover was not rebuilt with its hole and eight fires");
    bare->release();
    director->end();
    leaveBenchFolder(res);
}
BENCHMARK(BM_GuideCoverRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_GuideCoverRebuild",
              "the guide's cover rebuilt over a target",
              "a bare clear of a 640 × 852 render texture",
              "clear_ms",
              "time_ms < 0.5");
