#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Goals.h"
#include "RunFolder.h"

// The smoke run (the test command runs every benchmark once, briefly, under the sanitizers) sets
// HVR_BENCH_SMOKE; benchmarks that fix their own iterations or sizes take the small ones then.
namespace smoke {

inline bool running() {
    const char* value = std::getenv("HVR_BENCH_SMOKE");
    return value && *value && std::strcmp(value, "0") != 0;
}

// `full` in a real run, `small` in the smoke run.
template <typename T>
T sized(T full, T small) {
    return running() ? small : full;
}

// The console's report, noting every run that ended in an error.
class ErrorNotingReporter : public benchmark::ConsoleReporter {
public:
    ErrorNotingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports)
            if (run.error_occurred) ++errors;
        ConsoleReporter::ReportRuns(reports);
    }
    int errors = 0;
};

// Runs the benchmarks the arguments name; 1 when an argument is unknown or a benchmark ended in
// an error (a crash ends the process anyway). HVR_BENCH_ERROR_PROBE adds a benchmark that always
// ends in an error, so that a test sees the run fail on it. `--hvr_goals` prints the declared
// README rows (Goals.h) and runs nothing.
inline int runBenchmarks(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--hvr_goals") == 0) {
            goals::print();
            return 0;
        }
    const char* probe = std::getenv("HVR_BENCH_ERROR_PROBE");
    if (probe && *probe && std::strcmp(probe, "0") != 0)
        benchmark::RegisterBenchmark("BM_ErrorProbe", [](benchmark::State& state) {
            for (auto _ : state) {
            }
            state.SkipWithError("the error probe");
        });
    // The smoke run's scratch folder (TMPDIR) may not exist yet.
    if (running() && std::getenv("TMPDIR")) {
        std::error_code ec;
        std::filesystem::create_directories(std::getenv("TMPDIR"), ec);
    }
    // A benchmark that sets no writable folder of its own writes into the run's, not into the
    // temporary folder itself.
    useRunFolder();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors > 0) std::fprintf(stderr, "%d benchmark runs ended in an error\n", reporter.errors);
    return reporter.errors > 0 ? 1 : 0;
}

}  // namespace smoke
