/*
 * Compares building profile dialogs from one hand-made player record with building bare labels in
 * the same number and rows. Sprite frames are registered under the names the profile uses before
 * anything is timed. Both lambdas let their objects go through the autorelease pool at the end of
 * a pass, so construction and destruction count on both sides. The child count of the last
 * dialog's sheet tells whether the dialogs were really filled.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunFolder.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

// Sets the labels per holder in the anchor and the least number of children accepted in the sheet,
// so both sides of the ratio follow it.
constexpr int kStatisticsRows = 16;

// The caller owns the returned player and must release it once no dialog uses it.
HVRPlayerInfo* samplePlayer() {
    auto* player = new HVRPlayerInfo();
    player->uid = "u-bench";
    player->name = "Bench";
    player->level = 31;
    player->exp = 12345;
    player->maxExp = 50000;
    player->battleWin = 321;
    player->battleLose = 123;
    player->armyKill = 987654;
    player->armyPower = 1234567;
    player->buildingPower = 765432;
    player->serverId = 3;
    return player;
}

}  // namespace

// Another player's profile made from its record (layout, header, medal, the 16 rows of the
// statistics sheet), beside building as many plain labels with their texts (the anchor).
static void BM_ProfileInit(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-profile-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    // The pictures the profile names, without pixels, as the app's sheets would hold them.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* name : {"ui_line.png", "btn_blue_01.png", "icon_xingxing01.png", "icon_xingxing02.png", "medal_1.png",
                             "icon_pencil.png", "icon_change_pic.png", "honor_icon_0.png", "exp_bar.png", "Honor_1.png",
                             "g044.png", "title_blue_1.png", "cell_bg_6.png", "ui_dialog_bg.png"})
        frames->addSpriteFrame(SpriteFrame::create("frames.png", Rect(0, 0, 40, 40)), name);
    const int count = static_cast<int>(state.range(0));
    HVRPlayerInfo* player = samplePlayer();
    size_t rows = 0;
    auto figure = [&] {
        for (int i = 0; i < count; ++i) {
            HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(player, 1);
            // Read before the pool is cleared, since the dialog has no other owner shown here; a
            // missing dialog or sheet counts as 0 rows and fails the check after the run.
            rows = dialog && dialog->getSheet() ? dialog->getSheet()->getChildrenCount() : 0;
            benchmark::DoNotOptimize(dialog);
        }
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        for (int i = 0; i < count; ++i) {
            Node* holder = Node::create();
            for (int row = 0; row < kStatisticsRows; ++row)
                holder->addChild(HVRLabel::create("Battles won " + std::to_string(row), 20));
            benchmark::DoNotOptimize(holder);
        }
        AutoreleasePool::getInstance()->clear();
    };
    paired::run(state, figure, anchor, "labels_ms");
    // Tests for fewer than 16, not for exactly 16, so further children in the sheet are accepted.
    if (rows < kStatisticsRows) state.SkipWithError("the statistics sheet was not built");
    // Balances the `new` in `samplePlayer`, after the last pass that reads the record.
    player->release();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ProfileInit)->Arg(smoke::sized(20, 2))->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ProfileInit/20", "20 profiles of another player made from the record, 16 statistics rows each",
              "as many sets of 16 plain labels", "labels_ms", "ratio <= 3");
