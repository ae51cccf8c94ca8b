/*
 * Times SocksTipView::historyText on a full history against plain text look-ups. The client is
 * started first, then the texts and the goods row that the entries refer to are loaded, and one
 * conversion is checked before timing begins, so that a run over unresolved entries is reported as
 * an error.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRRecordHelpers.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/Christmas/SocksTipView.h"

using namespace engine;

namespace {

// Follows the controller's own cap; the row's wording below says 100 and has to be kept in step by
// hand.
constexpr int kEntries = static_cast<int>(ChristmasActController::kSockHistoryLimit);

}  // namespace

// The socks tip's history at its cap: 100 entries, half [key, item id, number], half [key, value],
// into its text. Anchor, in the same iterations: 100 look-ups of a text with two placeholders.
static void BM_SocksHistoryText(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-socks-history-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController* local = HVRLocalController::shared();
    // The goods row's name is itself a text key: item 209000 leads to xm_socks, which leads to
    // "Socks".
    if (local->TextINIManager()) local->TextINIManager()->parseText("h_got=Got {0} x{1}\nh_gold=Got {0} gold\nxm_socks=Socks\n");
    if (local->DBXMLManager())
        local->DBXMLManager()->initWithText(
            "<?xml version=\"1.0\"?><Database><Group name=\"goods\"><ItemSpec id=\"209000\" name=\"xm_socks\"/></Group></Database>");
    // Even entries carry the item and odd ones only a value, joined by bars:
    // "h_got;209000;0|h_gold;1|h_got;209000;2" and so on.
    std::string history;
    for (int i = 0; i < kEntries; ++i)
        history += (i ? "|" : "") + (i % 2 ? "h_gold;" + std::to_string(i) : "h_got;209000;" + std::to_string(i));
    // The first line comes out as "Got Socks x0" only if the text, the item row and the item's
    // name were all found.
    if (SocksTipView::historyText(history).find("Got Socks x0\n") != 0) {
        state.SkipWithError("the history was not read");
        return;
    }
    // Sized beforehand, so the anchor does not time the vector's growth.
    std::vector<std::string> lines(kEntries);
    paired::run(
        state,
        [&] {
            std::string text = SocksTipView::historyText(history);
            benchmark::DoNotOptimize(text);
        },
        [&] {
            // The name is passed in ready, so the anchor splits no history and looks up no item.
            for (int i = 0; i < kEntries; ++i)
                lines[static_cast<size_t>(i)] = HVRRecordHelpers::text("h_got", {"Socks", std::to_string(i)});
            benchmark::DoNotOptimize(lines);
        },
        "lookups_ms");
    AutoreleasePool::getInstance()->clear();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_SocksHistoryText)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SocksHistoryText",
              "the socks tip's history of 100 entries into its text",
              "100 look-ups of a two-placeholder text",
              "lookups_ms",
              "ratio <= 2");
