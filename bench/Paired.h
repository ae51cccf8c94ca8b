#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/ReleaseQueue.h"

// A figure and its anchor measured in the same iteration, the one right after the other (their
// order alternating), so that a busy machine slows both alike. The benchmark's time is the
// figure's (manual time); the counters give the anchor's time and the median of the iterations'
// ratios figure / anchor, the figure to read.
namespace paired {

using Clock = std::chrono::steady_clock;

template <typename Work>
double secondsOf(Work& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs figure and anchor once per iteration; `anchorName` names the anchor's counter (in ms).
// `between`, untimed after each iteration's pair, puts back what the figure changed. Then what the
// pair autoreleased or let go goes, untimed, as the app's frames would release it: a long run holds
// the memory of one iteration, not of all of them, and the benchmarks after it start from a heap of
// that size.
template <typename Figure, typename Anchor, typename Between>
void run(benchmark::State& state, Figure figure, Anchor anchor, const std::string& anchorName, Between between) {
    std::vector<double> ratios;
    double anchorSeconds = 0;
    bool anchorFirst = false;
    for (auto _ : state) {
        double a = 0;
        double f = 0;
        if (anchorFirst) {
            a = secondsOf(anchor);
            f = secondsOf(figure);
        } else {
            f = secondsOf(figure);
            a = secondsOf(anchor);
        }
        anchorFirst = !anchorFirst;
        state.SetIterationTime(f);
        anchorSeconds += a;
        ratios.push_back(a > 0 ? f / a : 0);
        between();
        engine::AutoreleasePool::getInstance()->clear();
        engine::ReleaseQueue::getInstance()->drainAll();
    }
    if (ratios.empty()) return;
    state.counters[anchorName] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
    state.counters["ratio"] = median(ratios);
}

template <typename Figure, typename Anchor>
void run(benchmark::State& state, Figure figure, Anchor anchor, const std::string& anchorName = "anchor_ms") {
    run(state, figure, anchor, anchorName, [] {});
}

}  // namespace paired
