#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRMarchInfo.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/storeAndBag/HVRBagRows.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kBagItems = 300;
constexpr int kFirstBagItem = 310000;

// The client with `count` owned bag items of shuffled order numbers, the store window open on
// the bag tab; null when the window does not open.
HVRStoreDlg* openStoreOnBag(const std::string& writable, int count) {
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRToolController* tools = HVRToolController::getInstance();
    tools->bagList.clear();
    for (int i = 0; i < count; ++i) {
        const int id = kFirstBagItem + i;
        HVRToolInfo* tool = tools->getToolInfoById(id);
        tool->itemId = id;
        tool->orderNum = (i * 7919) % count;
        tool->setCNT(1 + i % 5);
        tools->bagList.push_back(id);
    }
    HVRStoreDlg* store = HVRStoreDlg::create(1, -1);
    if (!store) return nullptr;
    HVRDialogController::getInstance()->addDialogInView(store, true);
    Director::getInstance()->mainLoop(1.0f / 60);
    return store;
}

// The anchor: the records stable-sorted by order number and written as rows of four.
std::vector<std::string> sortedRowTexts(const std::vector<HVRToolInfo*>& records) {
    std::vector<HVRToolInfo*> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HVRToolInfo* a, const HVRToolInfo* b) { return a->orderNum < b->orderNum; });
    std::vector<std::string> ids;
    ids.reserve(sorted.size());
    for (const HVRToolInfo* tool : sorted) ids.push_back(std::to_string(tool->itemId));
    return bag_rows::rowsOfFour(ids);
}

void closeClient(const std::string& writable) {
    HVRDialogController::getInstance()->removeAllDialog();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}

}  // namespace

// The bag tab rebuilt over 300 owned items after a use changed one shown item's count
// (refreshView: the items kept and ordered, their rows written, the table reloaded with its shown
// rows refilled), beside a std::stable_sort of the
// same 300 records by order number and their row texts in the same iteration. Goal: within 3x
// the sort (the "ratio" counter).
static void BM_BagRebuild300(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-bag-bench/").string();
    HVRStoreDlg* store = openStoreOnBag(writable, kBagItems);
    if (!store || !store->getBagPanel()) {
        state.SkipWithError("the store did not open on the bag");
        return;
    }
    HVRStoreBagPanle* bag = store->getBagPanel();
    HVRToolController* tools = HVRToolController::getInstance();
    std::vector<HVRToolInfo*> records;
    for (int id : tools->bagList) records.push_back(tools->getToolInfoById(id));
    // Each rebuild follows a use: one item of the first row has one unit less (or more) than before.
    HVRToolInfo* used = tools->getToolInfoById(HVRStoreBagPanle::keptItems().front());
    int step = 0;
    auto rebuild = [&] {
        used->setCNT(used->getCNT() + (++step % 2 ? 1 : -1));
        bag->refreshView();
        if (bag->getRows().size() != kBagItems / 4) state.SkipWithError("the bag lost a row");
    };
    auto sortAndWrite = [&] { benchmark::DoNotOptimize(sortedRowTexts(records)); };
    paired::run(state, rebuild, sortAndWrite, "stable_sort_rows_ms");
    state.SetItemsProcessed(state.iterations() * kBagItems);
    closeClient(writable);
}
BENCHMARK(BM_BagRebuild300)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BagRebuild300",
              "the store's bag tab rebuilt over 300 owned items",
              "`std::stable_sort` of the same 300 records plus their row texts",
              "stable_sort_rows_ms",
              "ratio <= 3");

// The bag's rows alone over the same 300 items (the items kept and ordered by the record, their
// row texts), beside the same sort and row texts as above.
static void BM_BagRows300(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-bag-rows-bench/").string();
    if (!openStoreOnBag(writable, kBagItems)) {
        state.SkipWithError("the store did not open on the bag");
        return;
    }
    HVRToolController* tools = HVRToolController::getInstance();
    std::vector<HVRToolInfo*> records;
    for (int id : tools->bagList) records.push_back(tools->getToolInfoById(id));
    auto rows = [&] {
        if (HVRStoreBagPanle::buildRows(HVRStoreBagPanle::keptItems()).size() != kBagItems / 4)
            state.SkipWithError("a row went missing");
    };
    auto sortAndWrite = [&] { benchmark::DoNotOptimize(sortedRowTexts(records)); };
    paired::run(state, rows, sortAndWrite, "stable_sort_rows_ms");
    state.SetItemsProcessed(state.iterations() * kBagItems);
    closeClient(writable);
}
BENCHMARK(BM_BagRows300)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BagRows300",
              "the bag's 300 rows alone",
              "`std::stable_sort` of the same 300 records plus their row texts",
              "stable_sort_rows_ms",
              "");

// One "msg_refreash_tool_data" (an item used that no shown row holds) while the store window is
// open on a bag of 300 items with a speed-up dialog over it: every open item list rebuilds once.
// Goal: under 2 ms.
static void BM_RefreshToolDataStoreOpen(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-bag-refresh-bench/").string();
    HVRStoreDlg* store = openStoreOnBag(writable, kBagItems);
    // The speed-up items of an own march under way.
    HVRMarchInfo* march = HVRMarchInfo::create();
    march->uuid = "bench-march";
    march->ownerType = 0;
    march->endTime = HVRWorldController::getInstance()->getTime() + 600000;
    HVRWorldController::getInstance()->marchs[march->uuid] = march;
    HVRUseCDToolDlg* speedUp = HVRUseCDToolDlg::create(march->uuid, -1);
    if (!store || !speedUp) {
        state.SkipWithError("the store or the speed-up dialog did not open");
        return;
    }
    HVRDialogController::getInstance()->addDialog(speedUp, false, true);
    Director::getInstance()->mainLoop(1.0f / 60);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The item of the highest order number: listed in the last row, which is not shown.
    HVRToolController* tools = HVRToolController::getInstance();
    const int last = *std::max_element(tools->bagList.begin(), tools->bagList.end(), [tools](int a, int b) {
        return tools->getToolInfoById(a)->orderNum < tools->getToolInfoById(b)->orderNum;
    });
    Integer* lastItem = Integer::create(last);
    lastItem->retain();
    for (auto _ : state) centre->postNotification(notice::kRefreshToolData, lastItem);
    lastItem->release();
    closeClient(writable);
}
BENCHMARK(BM_RefreshToolDataStoreOpen)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_RefreshToolDataStoreOpen",
              "one \"msg_refreash_tool_data\" of an item in no shown row, the store open on 300 items",
              "",
              "",
              "time_ms < 2");
