#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The README's performance rows, declared beside their benchmarks: what a run measures, its
// anchor (what it is set beside, with the counter that holds the anchor's time in ms) and its
// targets. `scripts/bench-table.py` asks a benchmark program for them (`--hvr_goals`), runs it and
// writes one row per run: figure, anchor, ratio, target, met.
//
// A target is "<metric> <op> <number>" or "<metric> <op> <metric>", several joined by "; ". The
// metrics: "time_ms" and "time_us" (the run's time, its manual time where it has one), "ratio" (the
// "ratio" counter, else the time over the anchor's), and any counter of the run. The ops: "<",
// "<=", ">", ">=".
namespace goals {

struct Row {
    // The run's name ("BM_Name", "BM_Name/args") without "/manual_time" and the like; "BM_Name/*"
    // for every run of the family.
    const char* run;
    const char* what;           ///< what the run measures
    const char* anchor;         ///< what the figure is set beside; "" for a figure alone
    const char* anchorCounter;  ///< the counter of the anchor's time in ms; "" for none
    const char* target;         ///< the targets; "" for none
};

inline std::vector<Row>& rows() {
    static std::vector<Row> declared;
    return declared;
}

struct Declared {
    Declared(const char* run, const char* what, const char* anchor = "", const char* anchorCounter = "",
             const char* target = "") {
        rows().push_back(Row{run, what, anchor, anchorCounter, target});
    }
};

inline std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (static_cast<unsigned char>(*c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(*c));
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

// The declared rows as a JSON list, on standard output.
inline void print() {
    std::printf("[\n");
    const std::vector<Row>& all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        const Row& row = all[i];
        std::printf("  {\"run\": %s, \"what\": %s, \"anchor\": %s, \"anchor_counter\": %s, \"target\": %s}%s\n",
                    quoted(row.run).c_str(), quoted(row.what).c_str(), quoted(row.anchor).c_str(),
                    quoted(row.anchorCounter).c_str(), quoted(row.target).c_str(), i + 1 < all.size() ? "," : "");
    }
    std::printf("]\n");
}

}  // namespace goals

#define HVR_BENCH_ROW_JOIN2(a, b) a##b
#define HVR_BENCH_ROW_JOIN(a, b) HVR_BENCH_ROW_JOIN2(a, b)
// HVR_BENCH_ROW(run, what, anchor, anchorCounter, target): one README row; see goals::Row.
#define HVR_BENCH_ROW(...) \
    static const ::goals::Declared HVR_BENCH_ROW_JOIN(hvrBenchRow, __COUNTER__)(__VA_ARGS__)
