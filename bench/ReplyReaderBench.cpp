#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Goals.h"
#include "LoginDataSet.h"
#include "Paired.h"

using namespace engine;

// The reply tree of the 2 MB login data set read from its bytes (what the Java reader's thread does
// on the road) and let go; anchor: nlohmann-json parsing the same bytes into its document.
static void BM_ReplyTreeFromBytes(benchmark::State& state) {
    const std::string body = logindata::makeInitPush();
    bool failed = false;
    paired::run(
        state,
        [&] {
            Dictionary* tree = readJsonObject(body.data(), body.size(), 64);
            failed = failed || !tree;
            if (tree) tree->release();
            ReleaseQueue::getInstance()->drainAll();
        },
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(body)); }, "nlohmann_ms");
    if (failed) state.SkipWithError("the data set did not read");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ReplyTreeFromBytes)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ReplyTreeFromBytes",
              "the reply tree of the 2 MB login data set from its bytes, and let go",
              "nlohmann-json, same bytes",
              "nlohmann_ms",
              "");
