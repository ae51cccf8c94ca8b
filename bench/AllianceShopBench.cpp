/*
 * Measures how quickly an open shop dialog filters its goods and reloads, against the same
 * condition run over plain structs. A generated XML database takes the place of the real one, and
 * the tool controller is created anew from it. The stock is then set on the controller's own items
 * and copied into the plain records, so both sides start from equal values. This has to be done
 * before the dialog is made and the timing begins.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceShopDlg.h"

using namespace engine;

namespace {

constexpr int kShopGoods = 300;
constexpr int kFirstShopId = 210000;

// 300 goods of the alliance shop: levels 1 to 30, one in ten on sale.
std::string shopDatabase() {
    std::string xml = "<Database><Group name=\"goods\">";
    // Good 12, for example, gets id 210012, price 22, level 13 and order 12, and is not on sale.
    // Prices start at 10, so none is zero.
    for (int i = 0; i < kShopGoods; ++i)
        xml += "<ItemSpec id=\"" + std::to_string(kFirstShopId + i) + "\" name=\"s" + std::to_string(i) +
               "\" price_all=\"" + std::to_string(10 + i) + "\" lv=\"" + std::to_string(1 + i % 30) +
               "\" onsale=\"" + std::to_string(i % 10 == 0 ? 1 : 0) + "\" alliance_order=\"" + std::to_string(i) +
               "\"/>";
    return xml + "</Group></Database>";
}

// The fields the filter reads, as a plain record.
struct PlainGood {
    int id;
    int stock;
    int onsale;
    double price;
    int lv;
};

}  // namespace

// The alliance shop's list refresh over 300 goods on the exchange page, a third of them in
// stock: the points, the filter, the table reloaded with its rows in view. Goal: under 1 ms.
// Anchor, in the same iterations: the same filter over plain records in a loop.
static void BM_AllianceShopRefresh300(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-shop-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController::shared()->DBXMLManager()->initWithText(shopDatabase());
    // Any controller from before is dropped after the new database is loaded, so the instance made
    // on the next line builds its lists from these goods.
    HVRToolController::purgeData();
    HVRToolController* tools = HVRToolController::getInstance();
    std::vector<PlainGood> plain;
    for (int id : tools->allianceList) {
        HVRToolInfo* item = tools->getToolInfoById(id);
        // The first id, 210000, is divisible by 3, so goods 0, 3, 6 and so on are in stock: 100 of
        // the 300.
        item->counter1 = id % 3 == 0 ? 2 : 0;
        plain.push_back({id, item->counter1, item->onsale, item->priceAll, item->lv});
    }
    HVRAllianceShopDlg* shop = HVRAllianceShopDlg::create(0, 1);
    if (!shop) {
        state.SkipWithError("no shop");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(shop, true);
    // Level and page are read from the dialog once, outside the timed part, so the anchor applies
    // the dialog's own conditions without paying for the calls.
    const int mainLevel = shop->getMainLevel();
    const bool exchange = shop->getPage() == alliance_shop::kExchangePage;
    // Kept outside the lambda so that clear() retains its memory, and later iterations need not
    // allocate again.
    std::vector<int> kept;
    paired::run(
        state,
        [&] {
            shop->refreshList();
            benchmark::DoNotOptimize(shop->getGoods().data());
        },
        [&] {
            kept.clear();
            for (const PlainGood& good : plain)
                if ((exchange && good.stock > 0) || good.onsale == 1 ||
                    (!exchange && good.price > 0 && good.lv <= mainLevel))
                    kept.push_back(good.id);
            benchmark::DoNotOptimize(kept.data());
        },
        "plain_filter_ms");
    // Read while the dialog is still open, since no reference to the shop is held here and the
    // next line removes it.
    state.counters["goods_listed"] = static_cast<double>(shop->getGoods().size());
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_AllianceShopRefresh300)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_AllianceShopRefresh300",
              "the alliance shop's list refresh over 300 goods",
              "the same filter as a plain loop over plain records",
              "plain_filter_ms",
              "time_ms < 1");
