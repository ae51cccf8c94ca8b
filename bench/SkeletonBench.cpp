/*
 * Measures two costs of skeleton figures: making many animated knights that share one loaded
 * skeleton, and reading that skeleton's text. knightJson makes the data for both. The first
 * benchmark writes it to a scratch folder and lets one knight load it before timing starts, while
 * the second hands the text straight to the reader. The timed lambdas only note a failure in a
 * flag, which becomes a benchmark error once paired::run is over.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRSkeletonDataManager.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRHeiqishiNode.h"
#include "BenchWindow.h"

using namespace engine;

namespace {

// A knight of 40 bones whose 24 animations (walk and attack in eight directions, death, ...)
// each move every bone, as a world figure's data file does.
std::string knightJson() {
    // Built by hand as text, so the separators and closing brackets must balance: every list puts
    // a comma before each entry but its first.
    std::string text = R"({"skeleton": {"hash": "bench", "spine": "3.6.53"}, "bones": [)";
    for (int b = 0; b < 40; ++b) text += (b ? "," : "") + std::string(R"({"name": "b)") + std::to_string(b) + "\"}";
    text += R"(], "animations": {)";
    for (int a = 0; a < 24; ++a) {
        // Numbers 0 to 7 become yd_0 to yd_7, 8 to 15 become gj_0 to gj_7, and the rest x16 to
        // x23, so the 24 names are distinct keys.
        const std::string name = a < 8 ? "yd_" + std::to_string(a) : a < 16 ? "gj_" + std::to_string(a - 8) : "x" + std::to_string(a);
        text += (a ? "," : "") + std::string("\"") + name + R"(": {"bones": {)";
        for (int b = 0; b < 40; ++b) {
            text += (b ? "," : "") + std::string("\"b") + std::to_string(b) + R"(": {"rotate": [)";
            // Six keys at 0, 0.2, up to 1.0 seconds; over 40 bones and 24 animations that makes
            // 5760 rotation keys.
            for (int k = 0; k < 6; ++k)
                text += (k ? "," : "") + std::string(R"({"time": )") + std::to_string(0.2 * k) + R"(, "angle": 10})";
            text += "]}";
        }
        text += "}}";
    }
    return text + "}}";
}

void startSkeletonClient(const std::string& writable) {
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    FileUtils::getInstance()->setWritablePath(writable);
    // A scene has to be running before the benchmark adds its layer to getRunningScene(), hence
    // the one frame run here.
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
}

}  // namespace

// 100 black knights of one kind made and added to a layer, each playing its march animation on
// the skeleton data the first knight loaded (shared), beside 100 plain sprites made and added.
static void BM_CreateSkeletonNodes(benchmark::State& state) {
    // The closing slash matters, as folder and file names are appended to this string directly.
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-skeleton-bench").string() + "/";
    std::filesystem::create_directories(writable + "dresource");
    FileUtils* files = FileUtils::getInstance();
    startSkeletonClient(writable);
    files->writeStringToFile(knightJson(), writable + "dresource/knight.json");
    files->writeStringToFile("\nWorld_3.png\nsize: 2048,2048\nformat: RGBA8888\nbody\n  xy: 0, 0\n",
                             writable + "dresource/World_3.atlas");
    const int count = static_cast<int>(state.range(0));
    HVRMarchInfo* march = HVRMarchInfo::create();
    // Both timed lambdas clear the autorelease pool, which would free the march while later
    // knights still need it; the matching release comes after the run.
    march->retain();
    Layer* layer = Layer::create();
    Director::getInstance()->getRunningScene()->addChild(layer);
    // The data is read once, by the first knight.
    HVRHeiqishiNode::create(march)->setSpineState("knight", HVRHeiqishiNode::kStateMarch, 1, true, nullptr, 0);
    bool failed = false;
    paired::run(
        state,
        [&] {
            // The direction i % 8 spreads the knights over all eight march animations; with 100
            // knights, directions 0 to 3 get 13 each and the others 12.
            for (int i = 0; i < count; ++i) {
                HVRHeiqishiNode* knight = HVRHeiqishiNode::create(march);
                failed |= !knight->setSpineState("knight", HVRHeiqishiNode::kStateMarch, i % 8, true, nullptr, 0);
                layer->addChild(knight);
            }
            // Removing the knights and emptying the pool belong to the measured work, and keep one
            // iteration's nodes from piling up into the next. The sprite side does the same, so
            // the two stay comparable.
            layer->removeAllChildren();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                Sprite* sprite = Sprite::create();
                sprite->setTextureRect(Rect(0, 0, 80, 80));
                layer->addChild(sprite);
            }
            layer->removeAllChildren();
            AutoreleasePool::getInstance()->clear();
        },
        "sprites_ms");
    if (failed) state.SkipWithError("a knight did not play");
    // One entry proves that no knight loaded data of its own; it has to be counted before the
    // singletons are purged.
    if (HVRSkeletonDataManager::shared()->size() != 1) state.SkipWithError("the data was not shared");
    march->release();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    state.SetItemsProcessed(state.iterations() * count);
    leaveBenchFolder(writable);
}
// The argument is what state.range(0) returns, and it gives the benchmark the "/100" that the
// row's name below repeats.
BENCHMARK(BM_CreateSkeletonNodes)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_CreateSkeletonNodes/100",
              "100 black knights made on shared skeleton data and added to a layer",
              "100 plain sprites made and added",
              "sprites_ms",
              "");

// Reading the knight's data file once (what sharing saves each further knight), beside reading
// the same text as JSON alone.
static void BM_ReadSkeletonData(benchmark::State& state) {
    // Made once outside the timed part, so both sides read the same string and neither pays for
    // building it.
    const std::string text = knightJson();
    bool failed = false;
    paired::run(
        state,
        [&] {
            SkeletonData* data = SkeletonData::createFromText(text, 1);
            // A null result counts as a failure before the animations are looked at; 24 is the
            // number knightJson writes, so the two must change together.
            failed |= !data || data->getAnimations().size() != 24;
            if (data) data->release();
        },
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false).size()); }, "json_parse_ms");
    if (failed) state.SkipWithError("the data was not read");
}
BENCHMARK(BM_ReadSkeletonData)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ReadSkeletonData",
              "reading one knight's skeleton file of 40 bones and 24 animations",
              "parsing the same text as JSON alone",
              "json_parse_ms",
              "");
