/*
 * Measures a player ranking reply on its way from received data to the open ranking dialog, in two
 * ways. The first replays one retained dictionary through the command and compares it with filling
 * plain structs. The second reads a fresh tree from JSON bytes in each iteration and times the
 * whole frame that applies it, with its own timing loop in place of `paired::run`. Both open the
 * dialog and run a frame before timing, and afterwards compare the dialog's list with the row
 * count. They empty the shared ranking before ending the director, so no rows stay in the game
 * data.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "RunFolder.h"
#include "base/JsonReader.h"
#include "command/RankListCommands.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

// Numbers are passed in as text too, so whoever reads the dictionary has to convert them; the
// anchor does so with `getInt` and `getDouble`.
void putRankText(Dictionary* dict, const char* key, const std::string& value) {
    dict->setObject(String::create(value), key);
}

// A "server.rank" reply of `rows` full player rows.
Dictionary* makeReply(int rows) {
    Array* list = Array::create();
    // Rows 0, 3, 6 and so on have no alliance, and even rows have no picture, so empty texts are
    // covered. Power falls by 997 a row, which makes the values distinct and already in descending
    // order: row 499 has 4,502,497. Levels cycle from 40 down to 11.
    for (int i = 0; i < rows; ++i) {
        Dictionary* row = Dictionary::create();
        putRankText(row, "alliancename", i % 3 ? "North" : "");
        putRankText(row, "abbr", i % 3 ? "NRW" : "");
        putRankText(row, "uid", "u" + std::to_string(20000 + i));
        putRankText(row, "pic", i % 2 ? "g012" : "");
        putRankText(row, "name", "Player " + std::to_string(i));
        putRankText(row, "power", std::to_string(5000000 - i * 997));
        putRankText(row, "armyKill", std::to_string(i * 31));
        putRankText(row, "level", std::to_string(40 - i % 30));
        putRankText(row, "picVer", "0");
        putRankText(row, "shili", std::to_string(i % 3 + 1));
        putRankText(row, "honor", std::to_string(i * 7));
        list->addObject(row);
    }
    Dictionary* params = Dictionary::create();
    putRankText(params, "selfRanking", "42");
    putRankText(params, "refreshTime", "1700000000000");
    params->setObject(list, "serverRanking");
    Dictionary* reply = Dictionary::create();
    putRankText(reply, "cmd", "server.rank");
    reply->setObject(params, "params");
    return reply;
}

// The anchor's row: the same fields as plain members.
struct PlainRow {
    std::string allianceName, abbr, uid, name, pic;
    double power = 0, armyKill = 0;
    int level = 0, picVer = 0, shili = 0, honor = 0;
};

}  // namespace

// A 500-row "server.rank" reply handled by its command: the rows rebuilt in the game data, the
// open power ranking told, its list and table reloaded; beside reading the same dictionaries into
// a vector of plain structs (the anchor).
static void BM_PlayerRankReply(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-rank-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    const int count = static_cast<int>(state.range(0));
    Dictionary* reply = makeReply(count);
    // The reply is autoreleased, and the lambda below clears the pool on each pass; without this
    // reference the second pass would read freed memory.
    reply->retain();
    HVRPlayerRankDlg* dialog = HVRPlayerRankDlg::create(1);
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
    Director::getInstance()->mainLoop(1.0f / 60);
    size_t shown = 0;
    auto figure = [&] {
        auto* command = new PlayerRankListCommand();
        command->handleRecieve(reply);
        command->release();
        // Taken on each pass, after the command has run, so the check at the end sees the last
        // reload; without a dialog it is 0 and the check fails.
        shown = dialog ? dialog->getList().size() : 0;
        AutoreleasePool::getInstance()->clear();
    };
    std::vector<PlainRow> plain;
    auto anchor = [&] {
        using R = HVRDictReader;
        // Clearing keeps the vector's capacity, so passes after the first do not pay for its
        // growth.
        plain.clear();
        Array* list = R::findArray(R::getDict(reply, "params"), "serverRanking");
        for (Ref* element : *list) {
            auto* d = dynamic_cast<Dictionary*>(element);
            // An element that is no dictionary ends the read early, which leaves `plain` short and
            // trips the size check after the run.
            if (!d) break;
            PlainRow row;
            row.allianceName = R::getString(d, "alliancename");
            row.abbr = R::getString(d, "abbr");
            row.uid = R::getString(d, "uid");
            row.pic = R::getString(d, "pic");
            row.name = R::getString(d, "name");
            row.power = R::getDouble(d, "power");
            row.armyKill = R::getDouble(d, "armyKill");
            row.level = R::getInt(d, "level");
            row.picVer = R::getInt(d, "picVer");
            row.shili = R::getInt(d, "shili");
            row.honor = R::getInt(d, "honor");
            plain.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(plain.data());
    };
    paired::run(state, figure, anchor, "structs_ms");
    // Both sides must have covered all rows, or the ratio would compare different amounts of work.
    if (shown != static_cast<size_t>(count) || plain.size() != static_cast<size_t>(count))
        state.SkipWithError("the rows were not all shown");
    HVRDialogController::getInstance()->removeAllDialog();
    reply->release();
    HVRGlobalData::shared()->rankList.playerRanks->removeAllObjects();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_PlayerRankReply)->Arg(smoke::sized(500, 20))->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_PlayerRankReply/500", "a 500-row \"server.rank\" reply through its command, the open ranking's list and table",
              "the same dictionaries read into a vector of plain structs", "structs_ms", "ratio <= 3");

namespace {

// The bytes of a "server.rank" reply of `rows` player rows as the server sends them.
std::string rankReplyBytes(int rows) {
    // Here the row figures are JSON numbers, unlike the texts of `makeReply`. Power starts at
    // 5,000,000,000 and is computed as `long long` because it does not fit 32 bits; even row
    // 59,999 still has 4,940,180,997.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < rows; ++i)
        list.push_back({{"alliancename", i % 3 ? "North" : ""}, {"abbr", i % 3 ? "NRW" : ""},
                        {"uid", "u" + std::to_string(20000 + i)}, {"pic", i % 2 ? "g012" : ""},
                        {"name", "Player " + std::to_string(i)}, {"power", 5000000000LL - i * 997LL},
                        {"armyKill", i * 31}, {"level", 40 - i % 30}, {"picVer", 0}, {"shili", i % 3 + 1},
                        {"honor", i * 7}});
    // The library turns a braced list into an object when its elements are all pairs that begin
    // with a string, which is how these nested braces become "cmd" and "params".
    return nlohmann::json{{"cmd", "server.rank"},
                          {"params", {{"selfRanking", "42"}, {"refreshTime", "1700000000000"}, {"serverRanking", list}}}}
        .dump();
}

}  // namespace

// The main thread's frame in which a "server.rank" reply of 60,000 rows is applied as the network
// hands it over (the tree built from the bytes on the reader's thread, outside the timing): its
// command rebuilds the rows and the open power ranking reloads its list and table, then the reply
// is let go and the director draws the frame. Beside it, in the same iteration, a raw
// nlohmann-json parse of the same bytes (the anchor). `longest_frame_ms`: the longest such frame.
static void BM_PlayerRankReplyFrame(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-rank-frame-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    const int count = static_cast<int>(state.range(0));
    const std::string bytes = rankReplyBytes(count);
    HVRPlayerRankDlg* dialog = HVRPlayerRankDlg::create(1);
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
    Director::getInstance()->mainLoop(1.0f / 60);
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    double anchorSeconds = 0, longest = 0;
    size_t shown = 0;
    // Flipped after each iteration so that the parse and the frame take turns going first, and
    // neither keeps the benefit of caches warmed by the other: the first iteration times the frame
    // first, the second the parse.
    bool anchorFirst = false;
    for (auto _ : state) {
        // Read anew in each iteration because the timed part below gives up the reply. The reader
        // returns an owned reference, which the `release` there balances.
        Dictionary* reply = readJsonObject(bytes.data(), bytes.size(), 64);
        if (!reply) {
            state.SkipWithError("the reply did not read");
            // `SkipWithError` marks the run as failed but does not leave the loop, so the break is
            // needed to keep the null reply from being used.
            break;
        }
        // The elapsed time is computed before `parsed` is destroyed, so the anchor covers the
        // parse but not the freeing of its tree.
        auto parseAnchor = [&] {
            const Clock::time_point start = Clock::now();
            nlohmann::json parsed = nlohmann::json::parse(bytes);
            benchmark::DoNotOptimize(parsed);
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        const double a1 = anchorFirst ? parseAnchor() : 0;
        const Clock::time_point start = Clock::now();
        auto* command = new PlayerRankListCommand();
        command->handleRecieve(reply);
        command->release();
        // Released inside the timed span, so whatever this frees at once counts towards the frame.
        reply->release();
        Director::getInstance()->mainLoop(1.0f / 60);
        const double frame = std::chrono::duration<double>(Clock::now() - start).count();
        // If the parse already ran before the frame, its time is reused; otherwise it runs now,
        // after the frame's time has been taken.
        const double anchor = anchorFirst ? a1 : parseAnchor();
        anchorFirst = !anchorFirst;
        shown = dialog ? dialog->getList().size() : 0;
        // Manual timing reports the value set here, in seconds, so the reading of the reply, the
        // anchor and the draining below stay out of the result.
        state.SetIterationTime(frame);
        longest = std::max(longest, frame);
        anchorSeconds += anchor;
        ratios.push_back(anchor > 0 ? frame / anchor : 0);
        // Untimed: what the frames until the next reply would let go.
        ReleaseQueue::getInstance()->drainAll();
    }
    // Empty when the first reply failed to read; the guard avoids a division by zero and a median
    // of nothing.
    if (!ratios.empty()) {
        // This is the mean over the iterations, while the ratio is the median of the per-iteration
        // ratios, so one slow frame moves it little. Three parses totalling 0.9 s would show as
        // 300 ms.
        state.counters["nlohmann_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
        state.counters["ratio"] = paired::median(ratios);
        state.counters["longest_frame_ms"] = longest * 1e3;
    }
    if (shown != static_cast<size_t>(count)) state.SkipWithError("the rows were not all shown");
    // The dialog goes before the rows are removed, and both before the director ends.
    HVRDialogController::getInstance()->removeAllDialog();
    HVRGlobalData::shared()->rankList.playerRanks->removeAllObjects();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_PlayerRankReplyFrame)->Arg(smoke::sized(60000, 50))->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_PlayerRankReplyFrame/60000",
              "the frame in which a 60,000-row \"server.rank\" reply is applied (its command, the open ranking's "
              "list and table, the reply let go; counter `longest_frame_ms`)",
              "nlohmann-json parsing the same bytes", "nlohmann_ms", "longest_frame_ms < 100");
