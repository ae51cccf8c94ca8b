/*
 * Times redrawing a building's level table, beside making the same number of plain labels. The
 * table's content comes from a generated text stored in the building's record, which is filled
 * before the dialog is created from the building's key. Both timed bodies end with one frame, so
 * the frame's cost weighs on each side of the ratio.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kFarm = 404000030;
constexpr int kLevels = 30;
constexpr int kColumns = 4;

// A header of four columns, then 30 levels of four columns with two items each (240 labels).
std::string levelText() {
    // Rows are split by "|", columns by ";", the two items of a cell by "*", and an item's text id
    // from its value by ",". Level 2 begins "|102272,2*102183;102122,2001*102123,14".
    std::string text = "102272;102122,5;102123,6;102124,7";
    for (int level = 1; level <= kLevels; ++level) {
        text += "|102272," + std::to_string(level) + "*102183";
        for (int column = 1; column < kColumns; ++column)
            text += ";102122," + std::to_string(level * 1000 + column) + "*102123," + std::to_string(level * 7);
    }
    return text;
}

}  // namespace

// The level table of a building drawn again (30 levels x 4 columns x 2 items, the header, the row
// backgrounds and the column lines), beside 240 plain labels made and dropped in the same run
// (counter "ratio": table / labels; goal within 3).
static void BM_LevelTableThirtyLevels(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-level-table-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRFunBuildInfo& farm = HVRGlobalData::shared()->buildings[kFarm];
    farm.key = kFarm;
    farm.itemId = farm.type = 404000;
    farm.name = "n404000";
    farm.level = 12;
    farm.state = FUN_BUILD_IDLE;
    farm.information = levelText();

    Director* director = Director::getInstance();
    HVRBuildingInfoMoreDlg* table = HVRBuildingInfoMoreDlg::create(kFarm, false, -1);
    Node* holder = Node::create();
    bool failed = !table;
    if (table) {
        // Keeps the dialog alive past removeAllDialog below, where the manager lets it go; the
        // release near the end pairs with this.
        table->retain();
        HVRDialogController::getInstance()->addDialog(table, false, true);
    }
    // The holder has no parent, so without this reference the first frame would free it while the
    // anchor still uses it.
    holder->retain();
    paired::run(
        state,
        [&] {
            if (!table) return;
            table->updateInfo();
            // 30 levels x 4 columns x 2 items make 240 labels. This is a lower bound, as the
            // header and the decoration may add children.
            if (table->getTextNode()->getChildrenCount() < static_cast<size_t>(kLevels * (kColumns) * 2)) failed = true;
            director->mainLoop(1.0f / 60);
        },
        [&] {
            for (int k = 0; k < kLevels * kColumns * 2; ++k) {
                HVRLabel* label = HVRLabel::create("Output 12,345", HVRBuildingInfoMoreDlg::kHeaderFontSize);
                if (label) holder->addChild(label);
            }
            // Empties the holder in the same round, so the labels do not add up and their removal
            // is timed too.
            holder->removeAllChildren();
            director->mainLoop(1.0f / 60);
        },
        "labels_ms");
    if (failed) state.SkipWithError("the table was not drawn");
    HVRDialogController::getInstance()->removeAllDialog();
    director->mainLoop(1.0f / 60);
    // Null when the dialog could not be created; that case skips the table's timed work but still
    // passes through the whole teardown.
    if (table) table->release();
    holder->release();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_LevelTableThirtyLevels)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_LevelTableThirtyLevels",
              "the building level table of 30 levels, 4 columns, 2 items",
              "240 plain labels made",
              "labels_ms",
              "ratio <= 3");
