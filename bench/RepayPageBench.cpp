/*
 * Measures what a pay-back notification costs the open page, against a bare reload of that page's
 * table. The set-up fills the shared RepayController by hand, creates the page and checks its
 * number of rows before anything is timed. At the end the page is detached and let go before the
 * controller's data is purged.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/RepayController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/activity/HVRRepayDlg.h"

using namespace engine;

namespace {

constexpr int kRepayTiers = 20;
constexpr int kRepayRewardsPerTier = 6;

}  // namespace

// A "repay.info.init" on the pay-back page: 20 tiers of six rewards (items and resources), the
// player in tier 3; the page reloads its list and rebuilds its points bar. Anchor, in the same
// iterations: the page's table reload alone.
static void BM_RepayInfoInitOnPage(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-repay-page-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    RepayController* repay = RepayController::getInstance();
    repay->repayRewards.clear();
    for (int tier = 0; tier < kRepayTiers; ++tier) {
        RepayRewardStruct made;
        // The tiers ask for 0, 500, 1000 and so on up to 9500 points.
        made.point = tier * 500;
        // The test on tier sits in the loop condition, so tier 0 gets no rewards at all. The other
        // tiers alternate two kinds: k = 2 gives {7, "200001", 3, 1} and k = 3 gives {5, "5", 300,
        // 3}.
        for (int k = 0; tier > 0 && k < kRepayRewardsPerTier; ++k)
            made.rewards.push_back(k % 2 ? RepayRewardItem{5, "5", 100 * k, 3} : RepayRewardItem{7, "200001", k + 1, 1});
        repay->repayRewards.push_back(made);
    }
    // 1200 points lie between tier 2 at 1000 and tier 3 at 1500.
    repay->oldPayPoint = repay->newPayPoint = 1200;
    repay->endTime = HVRGlobalData::shared()->getWorldTime() + 86400;
    HVRSafeObject<HVRRepayDlg> page(HVRRepayDlg::create());
    if (!page || !page->getTable()) {
        state.SkipWithError("no pay-back page");
        return;
    }
    Director::getInstance()->getRunningScene()->addChild(page.get());
    // The tier without rewards has no row, so 19 of the 20 are expected. With another number both
    // halves would be timed on a different amount of work.
    if (page->numberOfCellsInTableView(page->getTable()) != kRepayTiers - 1) {
        state.SkipWithError("the page lists another number of tiers");
        return;
    }
    paired::run(
        state,
        [&] {
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayInfoInit);
            // Emptied in both halves, so each pays for its own temporary objects and leaves none
            // to the other.
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            page->getTable()->reloadData();
            AutoreleasePool::getInstance()->clear();
        },
        "reload_ms");
    page->removeFromParent();
    page = nullptr;
    RepayController::purgeData();
    AutoreleasePool::getInstance()->clear();
    leaveBenchFolder(writable);
}
// Manual time makes the library report the time handed to the state, not that of the whole loop,
// which runs the anchor too.
BENCHMARK(BM_RepayInfoInitOnPage)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_RepayInfoInitOnPage",
              "a \"repay.info.init\" on the pay-back page: 20 tiers of six rewards",
              "the page's table reload alone",
              "reload_ms",
              "ratio <= 3");
