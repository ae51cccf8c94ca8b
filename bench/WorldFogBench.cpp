#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRFogController.h"
#include "scene/world/BlackCloud.h"

using namespace engine;

namespace {

constexpr int kStoredCells = 10000;
constexpr int kMapSide = 400;  // tiles of 128 x 64: cells 0..199 across and 0..399 down open

// A folder of the run's own for a large fog map and the key-value store; removed at exit.
RunFolder& fogFolder() {
    static RunFolder f("hvr-fog-bench");
    return f;
}

void writeFogMap() {
    std::ofstream out(fogFolder().path + BlackCloud::kMapFile);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\""
        << kMapSide << "\" height=\"" << kMapSide << "\" tilewidth=\"128\" tileheight=\"64\">\n"
        << " <tileset firstgid=\"1\" name=\"cloud\" tilewidth=\"128\" tileheight=\"64\"/>\n"
        << " <layer name=\"cloudLayer\" width=\"" << kMapSide << "\" height=\"" << kMapSide << "\">\n  <data encoding=\"csv\">\n";
    for (int i = 0; i < kMapSide * kMapSide; ++i) out << (i ? "," : "") << "1";
    out << "\n</data>\n </layer>\n</map>\n";
}

// Stored cells off the fog's area: each is listed and counted, none is drawn.
std::string storedCells() {
    std::string list;
    for (int i = 0; i < kStoredCells; ++i) list += (i ? "," : "") + std::to_string(1000 + i % 100) + "_" + std::to_string(i / 100);
    return list;
}

}  // namespace

// Opening the fog around a point (radius 5: 57 cells and their neighbours' corners) of a fog that
// has 10,000 stored cells: the corner cells, the cell texts and their set, the one store write of
// the opening (the whole list set, its file written on the store's thread) and the redraw of the
// changed tiles; each iteration opens a fresh place. The anchor, in the same iterations: 10,000
// look-ups of cell texts in a set of 10,000.
static void BM_FogOpenRadius5With10000Stored(benchmark::State& state) {
    openBenchWindow();
    writeFogMap();
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(fogFolder().path);
    files->setSearchPaths({fogFolder().path});
    UserDefault::destroyInstance();
    UserDefault::getInstance()->setStringForKey("bench_fog", storedCells());
    Director::getInstance()->runWithScene(Scene::create());
    BlackCloud* fog = BlackCloud::create("bench_fog", kMapSide, 2 * kMapSide);
    if (!fog || fog->getStore()->getOpenCellCount() != static_cast<size_t>(kStoredCells)) {
        state.SkipWithError("the fog did not read its stored cells");
        return;
    }
    fog->retain();
    std::unordered_set<std::string> set;
    std::vector<std::string> probes;
    for (int i = 0; i < kStoredCells; ++i) {
        set.insert(std::to_string(1000 + i % 100) + "_" + std::to_string(i / 100));
        probes.push_back(std::to_string(2000 + i % 100) + "_" + std::to_string(i / 100));
    }
    int place = 0;
    size_t found = 0;
    paired::run(
        state,
        [&] {
            // Places 10 cells apart on a 19 x 39 grid inside the area.
            const int cx = 5 + 10 * (place % 19), cy = 5 + 10 * ((place / 19) % 39);
            ++place;
            fog->openFog(Vec2(32 + 64.f * cx, kMapSide * 32 - 16 - 32.f * cy), 5);
        },
        [&] {
            for (const std::string& probe : probes) found += set.count(probe);
        },
        "set_lookups_ms");
    state.counters["stored"] = static_cast<double>(fog->getStore()->getOpenCellCount());
    benchmark::DoNotOptimize(found);
    fog->release();
    Director::getInstance()->end();
}
BENCHMARK(BM_FogOpenRadius5With10000Stored)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_FogOpenRadius5With10000Stored",
              "opening the fog around a point, radius 5, with 10,000 cells stored",
              "10,000 set look-ups",
              "set_lookups_ms",
              "time_ms < 1");

// The write of the list of 10,000 stored cells through the key-value store at once (the whole
// store as JSON, written through to the file and synced), alone; the fog's opening leaves that
// write to the store's own thread. The anchor, in the same iterations: the 10,000 set look-ups
// above.
static void BM_FogStoreWrite10000(benchmark::State& state) {
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(fogFolder().path);
    UserDefault::destroyInstance();
    const std::string list = storedCells();
    std::unordered_set<std::string> set;
    std::vector<std::string> probes;
    for (int i = 0; i < kStoredCells; ++i) {
        set.insert(std::to_string(1000 + i % 100) + "_" + std::to_string(i / 100));
        probes.push_back(std::to_string(2000 + i % 100) + "_" + std::to_string(i / 100));
    }
    int round = 0;
    size_t found = 0;
    paired::run(
        state, [&] { UserDefault::getInstance()->setStringForKey("bench_fog_write", list + "," + std::to_string(round++) + "_0"); },
        [&] {
            for (const std::string& probe : probes) found += set.count(probe);
        },
        "set_lookups_ms");
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_FogStoreWrite10000)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_FogStoreWrite10000",
              "the key-value store's write of the list of 10,000 stored cells alone",
              "10,000 set look-ups",
              "set_lookups_ms",
              "");
