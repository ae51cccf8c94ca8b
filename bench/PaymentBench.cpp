#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "RunFolder.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kCredited = 1000;
constexpr int kOffers = 100;

std::string startPaymentClient() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-payment-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    return writable;
}

// The parts between the separators, as the credited list is split.
size_t splitOnce(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size())
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts.size();
}

const char* const kRegions[] = {"tstore", "cafebazaar", "wesmoor", "market_global", "amazon"};

}  // namespace

// checkPurchaseSuccessed for an order at the end of 1,000 credited ids in the key-value store,
// beside one split of the same text at "|*|" in the same run (counter "ratio": look-up / split;
// goal within 2).
static void BM_CheckPurchaseSuccessedOverThousandIds(benchmark::State& state) {
    const std::string writable = startPaymentClient();
    std::string list;
    for (int i = 0; i < kCredited; ++i) list += (i ? "|*|" : "") + std::string("GPA.") + std::to_string(1000000 + i);
    UserDefault::getInstance()->setStringForKey(HVRPayController::kCreditedKey, list);
    HVRPayController* pay = HVRPayController::getInstance();
    const std::string last = "GPA." + std::to_string(1000000 + kCredited - 1);
    size_t sink = 0;
    bool failed = false;
    paired::run(
        state,
        [&] {
            if (!pay->checkPurchaseSuccessed(last)) failed = true;
        },
        [&] { sink += splitOnce(UserDefault::getInstance()->getStringForKey(HVRPayController::kCreditedKey), "|*|"); },
        "split_ms");
    benchmark::DoNotOptimize(sink);
    if (failed) state.SkipWithError("the credited order was not found");
    UserDefault::getInstance()->setStringForKey(HVRPayController::kCreditedKey, "");
    HVRPayController::purgeData();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_CheckPurchaseSuccessedOverThousandIds)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CheckPurchaseSuccessedOverThousandIds",
              "a purchase checked over 1,000 ids",
              "the ids split by hand",
              "split_ms",
              "");

// getDollarText for 100 offers of a channel (0 tstore, 1 cafebazaar, 2 wesmoor, 3 market_global
// with a store rate, 4 another channel), beside 100 snprintf of a symbol and a price in the same run
// (counter "ratio": price texts / snprintf; goal within 5).
static void BM_DollarTextForHundredOffers(benchmark::State& state) {
    const std::string writable = startPaymentClient();
    HVRGlobalData::shared()->publishRegion = kRegions[state.range(0)];
    HVRPayController::purgeData();
    HVRPayController* pay = HVRPayController::getInstance();
    pay->setPriceList("zuanshi_1:€4,99");
    std::vector<std::string> dollars;
    for (int i = 0; i < kOffers; ++i) dollars.push_back(std::to_string(i % 50) + ".99");
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            for (int i = 0; i < kOffers; ++i) sink += pay->getDollarText(dollars[i], i % 2 ? "zuanshi_9" : "").size();
        },
        [&] {
            for (int i = 0; i < kOffers; ++i) {
                char text[64];
                sink += static_cast<size_t>(std::snprintf(text, sizeof text, "%s%.2f", "€", std::strtod(dollars[i].c_str(), nullptr)));
            }
        },
        "snprintf_ms");
    benchmark::DoNotOptimize(sink);
    HVRPayController::purgeData();
    HVRGlobalData::shared()->publishRegion.clear();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_DollarTextForHundredOffers)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMicrosecond);
