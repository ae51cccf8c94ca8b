#include <benchmark/benchmark.h>

#include <string>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/GoldOfferEntries.h"

using namespace engine;

// The gift icon's choice of offer over 200 offers (sales, gold packs and a month card) run 1,000
// times, as its frames do, beside a plain loop over the same map reading the same fields in the
// same run (counter "ratio": choice / loop; goal within 3).
static void BM_GiftOfferChoiceOverTwoHundredOffers(benchmark::State& state) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->goldExchange.clear();
    const int now = data->getWorldTime();
    for (int i = 0; i < 200; ++i) {
        Dictionary* fields = Dictionary::create();
        const std::string id = std::to_string(10000 + i);
        fields->setObject(String::create(id), "id");
        fields->setObject(String::create(i % 3 == 0 ? "1" : i == 199 ? "5" : "3"), "type");
        fields->setObject(String::create(std::to_string(i % 17)), "popup");
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(fields);
        offer->end = now + 3600;
        data->goldExchange[id] = offer;
    }
    long sink = 0;
    paired::run(
        state,
        [&] {
            for (int n = 0; n < 1000; ++n) sink += goldoffer::chooseOffer(13) != nullptr;
        },
        [&] {
            for (int n = 0; n < 1000; ++n) {
                const HVRGoldExchangeItem* best = nullptr;
                for (const auto& entry : data->goldExchange) {
                    const HVRGoldExchangeItem* offer = entry.second.get();
                    if (offer->type == "3" && !offer->bought && offer->popupImage != "close" && offer->end > now &&
                        (!best || offer->popup > best->popup))
                        best = offer;
                }
                sink += best != nullptr;
            }
        },
        "plain_loop_ms");
    benchmark::DoNotOptimize(sink);
    data->goldExchange.clear();
}
BENCHMARK(BM_GiftOfferChoiceOverTwoHundredOffers)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_GiftOfferChoiceOverTwoHundredOffers",
              "the gift offer chosen over 200 offers",
              "a plain loop over the same offers",
              "plain_loop_ms",
              "");
