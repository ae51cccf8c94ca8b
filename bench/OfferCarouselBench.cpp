/*
 * Times a carousel view's refresh against picking the same offers and building bare dots by hand.
 * The setup starts a client and fills the global offer map before the view is created. The view
 * and the dots' parent are retained across the run, and the page count is checked before the view
 * is released. The map is emptied at the end, so these offers do not stay behind in the global
 * data.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "RunFolder.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kCarouselOffers = 20;

std::string startCarouselClient() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-carousel-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    return writable;
}

}  // namespace

// The carousel's refresh (page list, table, dots, page state, light sweep) with 20 running sales,
// beside its plain form in the same run: the walk over the offers that picks and orders them and
// the 20 dots made as plain sprites and added (counter "ratio": refresh / plain form; goal: the
// refresh under 2 ms).
static void BM_CarouselRefreshTwentyOffers(benchmark::State& state) {
    const std::string writable = startCarouselClient();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->goldExchange.clear();
    for (int i = 0; i < kCarouselOffers; ++i) {
        Dictionary* fields = Dictionary::create();
        // The ids run from 9600 to 9619; they must differ, because the id is the map key and a
        // repeated one would overwrite an earlier offer.
        fields->setObject(String::create(std::to_string(9600 + i)), "id");
        fields->setObject(String::create("3"), "type");
        // The values repeat after seven offers: offers 0, 7 and 14 all get 0.
        fields->setObject(String::create(std::to_string(i % 7)), "popup");
        fields->setObject(String::create("4.99"), "dollar");
        fields->setObject(String::create("200100;2|5;1000"), "item");
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(fields);
        offer->end = data->getWorldTime() + 86400;
        data->goldExchange[offer->id] = offer;
    }
    GoldExchangeAdvertisingView* carousel = GoldExchangeAdvertisingView::create();
    if (!carousel) {
        state.SkipWithError("the carousel was not built");
        return;
    }
    // The run clears the autorelease pool after each iteration, so the view needs a reference of
    // its own to last beyond the first; the dots' parent is retained for the same reason.
    carousel->retain();
    size_t sink = 0;
    Node* dots = Node::create();
    dots->retain();
    paired::run(
        state, [&] { carousel->refreshView(); },
        [&] {
            const std::vector<std::string> pages = GoldExchangeAdvertisingView::qualifyingOffers();
            // Last iteration's dots go first, so the parent holds one set at a time and the count
            // added to sink stays the same.
            dots->removeAllChildren();
            for (size_t i = 0; i < pages.size(); ++i) {
                Sprite* dot = Sprite::create();
                // Centres 20 dots on zero: the first lies at -285 and the last at -285 + 30 * 19 =
                // 285.
                dot->setPosition(Vec2(-285 + 30 * static_cast<float>(i), 0));
                dots->addChild(dot);
            }
            sink += pages.size() + dots->getChildrenCount();
        },
        "plain_ms");
    dots->release();
    benchmark::DoNotOptimize(sink);
    // 20 offers must give 22 pages, so an offer left out of the carousel fails the benchmark.
    if (carousel->getPages().size() != kCarouselOffers + 2) state.SkipWithError("wrong page count");
    carousel->release();
    data->goldExchange.clear();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_CarouselRefreshTwentyOffers)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CarouselRefreshTwentyOffers",
              "the gold store's offer carousel refreshed with 20 running sales",
              "its plain form: the same offers walked, picked and ordered, 20 plain dots",
              "plain_ms",
              "time_ms < 2");
