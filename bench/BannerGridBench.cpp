#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSafeObject.h"
#include "RunFolder.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRChooseCountryFlagDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

// The banner grid's first fill: a flag cell for each of the 85 codes as the grid asks for them
// (layout, flag scaled, mark), beside creating the 85 flag sprites alone, in the same run
// (counter "ratio"; goal within 2).
static void BM_BannerGridFirstFill(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-banner-grid-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    // A frame for every flag, so that neither side falls back to the missing picture.
    const std::vector<std::string>& codes = HVRChooseCountryFlagDlg::flagCodes();
    TextureCache::getInstance()->addImage("bench_flags", Size(96, 64));
    for (const std::string& code : codes)
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_flags", Rect(0, 0, 96, 64)),
                                                        code + ".png");
    // The mark's frame too, as the shipped sheets have it.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_flags", Rect(0, 0, 96, 64)),
                                                    "ui_select_frame.png");
    HVRSafeObject<Node> list(Node::create());
    list->setContentSize(Size(600, 660));
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            std::vector<HVRSafeObject<CountryFlagCell>> cells;
            cells.reserve(codes.size());
            for (const std::string& code : codes) {
                CountryFlagCell* cell = CountryFlagCell::create(code, list.get());
                cell->setData(code, "US");
                cells.emplace_back(cell);
            }
            sink += cells.size();
        },
        [&] {
            std::vector<HVRSafeObject<Sprite>> flags;
            flags.reserve(codes.size());
            for (const std::string& code : codes) flags.emplace_back(HVRLoadSprite::createSprite(code + ".png"));
            sink += flags.size();
        },
        "sprites_ms");
    benchmark::DoNotOptimize(sink);
    // What the pool holds goes with a frame.
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_BannerGridFirstFill)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BannerGridFirstFill", "the banner grid's first fill, 85 flag cells",
              "creating the 85 flag sprites alone", "sprites_ms", "ratio <= 2");
