/*
 * Measures the engine's string-keyed dictionary against std::unordered_map on the same keys and
 * values. Both are made once, outside the timing; each pass then builds a container, looks up its
 * keys and destroys it, so no container carries over to the next pass. Both sides add their hits
 * to one counter, which goes to DoNotOptimize so that the lookups cannot be dropped.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

// Keys as the server's ids look: "item-" and eight hexadecimal digits.
std::vector<std::string> makeKeys(int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    char text[32];
    for (int i = 0; i < count; ++i) {
        // The multiplier is odd, so the product modulo 2^32 differs for each index and no key
        // repeats: 0 gives "item-00000000", 1 gives "item-9e3779b1", 2 gives "item-3c6ef362".
        std::snprintf(text, sizeof text, "item-%08x", static_cast<unsigned>(i) * 2654435761u);
        keys.emplace_back(text);
    }
    return keys;
}

}  // namespace

// An engine dictionary of N keys built, every key looked up once, and let go; anchor: the same with
// std::unordered_map<std::string, Ref*> (goal for 100,000 keys: at most 1.5x). The values live
// outside both, so letting go only drops references.
static void BM_DictionaryBuildAndLookUp(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<std::string> keys = makeKeys(count);
    std::vector<Ref*> values;
    // Each value starts with the one reference that this vector owns, given back after the timing.
    for (int i = 0; i < count; ++i) values.push_back(new String(std::to_string(i)));
    size_t found = 0;
    paired::run(
        state,
        [&] {
            auto* dictionary = new Dictionary();
            for (int i = 0; i < count; ++i) dictionary->setObject(values[static_cast<size_t>(i)], keys[static_cast<size_t>(i)]);
            for (const std::string& key : keys) found += dictionary->objectForKey(key) != nullptr;
            dictionary->release();
            // Drained inside the timed part, so that releases waiting in the queue are charged to
            // the dictionary that caused them.
            ReleaseQueue::getInstance()->drainAll();
        },
        [&] {
            std::unordered_map<std::string, Ref*> map;
            // The map holds bare pointers, so this side pays for no reference counting.
            for (int i = 0; i < count; ++i) map[keys[static_cast<size_t>(i)]] = values[static_cast<size_t>(i)];
            for (const std::string& key : keys) found += map.find(key) != map.end();
        },
        "unordered_map_ms");
    benchmark::DoNotOptimize(found);
    for (Ref* value : values) value->release();
    // An item is one key, built in and looked up, not one operation.
    state.SetItemsProcessed(state.iterations() * count);
}
// Each Arg is a run of its own, with its own goal row below that carries the size after a slash.
BENCHMARK(BM_DictionaryBuildAndLookUp)->Arg(100000)->Arg(1000)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_DictionaryBuildAndLookUp/100000",
              "an engine dictionary of 100,000 keys built, each key looked up, let go",
              "`std::unordered_map<std::string, Ref*>`, same keys",
              "unordered_map_ms",
              "ratio <= 1.5");
HVR_BENCH_ROW("BM_DictionaryBuildAndLookUp/1000",
              "the same, 1,000 keys",
              "`std::unordered_map<std::string, Ref*>`, same keys",
              "unordered_map_ms",
              "ratio <= 1.5");
HVR_BENCH_ROW("BM_DictionaryBuildAndLookUp/8",
              "the same, 8 keys",
              "`std::unordered_map<std::string, Ref*>`, same keys",
              "unordered_map_ms",
              "ratio <= 1.5");
