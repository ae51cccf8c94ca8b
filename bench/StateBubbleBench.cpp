/*
 * Times one tick of the state bubbles over a city of 42 buildings against the same arithmetic on
 * plain structs. cityOfBubbles resets the shared game data, fixes the time, fills in buildings and
 * queues through putBuilding and putQueue, and only then creates the bubbles from them. The
 * benchmark copies each queue's times into a plain record and times both walks in every iteration
 * with its own loop. Counts taken at the end turn a city that was not set up as meant into an
 * error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingState.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

// Every start, finish and refresh time below is an offset in seconds from this moment, so the time
// left is the same in each run.
constexpr int kBubbleNow = 1700000000;

// 20 building jobs, 10 production jobs (one per producing type) and 12 resource buildings.
constexpr int kJobTypes[] = {400000, 403000, 411000, 416000, 417000, 418000, 421000, 423000, 424000, 425000};
// Six of these types are also in kJobTypes, so the two lists together name 14 types, not 20.
constexpr int kProductionTypes[] = {403000, 411000, 416000, 423000, 424000, 425000, 426000, 427000, 429000, 431000};
constexpr int kResourceTypes[] = {412000, 413000, 414000, 415000};

std::string bubbleDatabase() {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"building\">\n";
    std::vector<int> types(std::begin(kJobTypes), std::end(kJobTypes));
    types.insert(types.end(), std::begin(kProductionTypes), std::end(kProductionTypes));
    types.insert(types.end(), std::begin(kResourceTypes), std::end(kResourceTypes));
    // std::unique drops only neighbouring duplicates, so the list must be sorted first. The 24
    // listed types shrink to 18 rows, one for each id.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    for (int type : types) {
        const std::string id = std::to_string(type);
        text += "    <ItemSpec id=\"" + id + "\" name=\"n" + id + "\" time=\"2000\" num=\"5\"/>\n";
    }
    return text + "  </Group>\n</tables>\n";
}

Dictionary* queueDict(int qid, int type, double finish) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(String::create(std::to_string(qid)), "qid");
    dict->setObject(String::create(std::to_string(type)), "type");
    dict->setObject(String::create("q" + std::to_string(qid) + "-" + std::to_string(type)), "uuid");
    // Seconds become milliseconds here. The cast to 64 bits keeps the product from overflowing and
    // the text free of decimals: 1700001000 is written as "1700001000000".
    dict->setObject(String::create(std::to_string(static_cast<int64_t>(finish) * 1000)), "updateTime");
    return dict;
}

// Stores an idle building and returns a reference to the stored record, not to the local copy, so
// callers can go on to set its state and times in place. The level follows the position: 0 gives
// 1, 19 gives 20, and 20 starts again at 1.
HVRFunBuildInfo& putBuilding(int type, int position) {
    HVRGlobalData* game = HVRGlobalData::shared();
    const int key = HVRBuildingController::getBuildKey(type, position);
    HVRFunBuildInfo record(HVRRecordHelpers::dbItem(std::to_string(type)));
    record.key = key;
    record.type = type;
    record.pos = position;
    record.level = 1 + position % 20;
    record.uuid = "b-" + std::to_string(position);
    record.state = FUN_BUILD_IDLE;
    return game->buildings[key] = record;
}

void putQueue(int qid, int type, double finish, const std::string& key) {
    HVRQueueInfo queue(queueDict(qid, type, finish));
    // Set after construction, since the dictionary carries only the finish. Every queue thus lasts
    // 3000 seconds; one with 1000 left began 2000 seconds ago.
    queue.startTime = finish - 3000;
    queue.key = key;
    // Filed under the record's own qid, so a second queue with the same one would replace the
    // first.
    HVRGlobalData::shared()->queues[queue.qid] = queue;
}

// The 42 bubbles of a city whose jobs all run well outside the free threshold, each ticked once
// to take its first values.
std::vector<HVRSafeObject<HVRBuildingState>> cityOfBubbles() {
    HVRClock::setDeviceTime(kBubbleNow);
    // Earlier benchmarks in the same process may have left buildings or queues, which would add
    // bubbles to the count. The game data is fetched only after the purge, so the pointer is to
    // the fresh one.
    HVRGlobalData::purgeData();
    HVRBuildingController::purgeData();
    HVRQueueController::purgeData();
    HVRNetController::purgeShared();
    HVRGlobalData* game = HVRGlobalData::shared();
    game->setWorldTime(kBubbleNow, 0);
    Director* director = Director::getInstance();
    // A view left by an earlier benchmark is kept.
    if (!director->getOpenGLView()) {
        GLView* view = GLView::create("bench");
        view->setFrameSize(640, 852);
        view->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
    }
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    // The pictures of the layout, the bars and the targets, on one texture.
    const char* texture = "Imperial/bubble-bench.png";
    TextureCache::getInstance()->addImage(texture, Size(1024, 1024));
    for (const char* frame : {"construct_1.png", "guidebubble_bg.png", "main_build_bar2.png", "icon_build.png",
                              "icon_up.png", "btn_icon_quest_1.png", "icon_yanjiu.png", "icon_xiufu.png",
                              "icon_fangyu.png", "icon_jungong.png", "icon_xunyangjian.png", "icon_qianting.png",
                              "icon_quzhujian.png", "icon_zhanliejian.png", "icon_hero.png", "icon_forging.png",
                              "btn_icon_help.png", "icon_01.png", "icon_02.png", "icon_03.png", "icon_04.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 120, 40)), frame);
    HVRLocalController::shared()->DBXMLManager()->initWithText(bubbleDatabase());
    // The shortest job has 1000 seconds left, well above this. The anchor's share and the final
    // count of running jobs use the same 300, so all three must change together.
    HVRBuildingController::getInstance()->freeSpeedUpThreshold = 300;
    // Runs on through the three loops as 0 to 19, 20 to 29 and 30 to 41, which tells apart
    // buildings of the same type, such as the two of type 400000 at 0 and 10.
    int position = 0;
    for (int i = 0; i < 20; ++i, ++position) {
        HVRFunBuildInfo& record = putBuilding(kJobTypes[i % 10], position);
        record.state = FUN_BUILD_UPGRADING;
        record.time = 3000;
        record.updateTime = kBubbleNow + 1000 + i;
        // A building job's queue is tied to its building by the building's key; the production
        // queues below take theirs from HVRQueueController::getKey instead.
        putQueue(1 + i, 0, record.updateTime, std::to_string(record.key));
    }
    for (int i = 0; i < 10; ++i, ++position) {
        const int type = kProductionTypes[i];
        putBuilding(type, position);
        const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
        // All ten pass qid 1 and differ by their queue type.
        putQueue(1, queueType, kBubbleNow + 1500 + i, HVRQueueController::getKey(107001 + i, queueType));
    }
    // No queue is put in for these, so they are the 12 bubbles that must not count as running.
    for (int i = 0; i < 12; ++i, ++position) {
        HVRFunBuildInfo& record = putBuilding(kResourceTypes[i % 4], position);
        record.para1 = 3600;
        record.para2 = 100000;
        record.refreshTime = kBubbleNow - 600;
    }
    std::vector<HVRSafeObject<HVRBuildingState>> bubbles;
    for (const auto& entry : game->buildings)
        if (HVRBuildingState* bubble = HVRBuildingState::create(entry.first)) bubbles.emplace_back(bubble);
    // The safe objects hold the bubbles by now, so emptying the pool frees only the leftovers of
    // the setup and the first timed iteration does not inherit them.
    AutoreleasePool::getInstance()->clear();
    return bubbles;
}

// One second of the 42 bubbles (their onEnterFrame: the queue's times, the time label, the bar and
// the targets that follow), beside the same walk over 42 plain records: times from start and
// finish, the same time text and the bar's share.
void BM_StateBubbleTicks(benchmark::State& state) {
    std::vector<HVRSafeObject<HVRBuildingState>> bubbles = cityOfBubbles();
    struct Plain {
        double start = 0, finish = 0;
        int total = 1, left = 0;
        float percent = 0;
        std::string text;
    };
    std::vector<Plain> plain;
    for (const auto& bubble : bubbles) {
        const HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(bubble->getQid());
        Plain record;
        // Resource buildings have no queue and keep start and finish at zero.
        if (queue) {
            record.start = queue->startSeconds();
            record.finish = queue->finishSeconds();
        }
        plain.push_back(record);
    }
    // Read once for the whole run, so the anchor's walk is arithmetic and text only.
    const double now = HVRGlobalData::shared()->getWorldTime();
    auto figure = [&] {
        for (auto& bubble : bubbles) bubble->onEnterFrame(1.0f);
    };
    auto anchor = [&] {
        for (Plain& record : plain) {
            // At least 1, because a record without a queue has a length of 0 and the total is the
            // divisor below.
            record.total = std::max(1, static_cast<int>(record.finish - record.start));
            record.left = std::max(0, static_cast<int>(record.finish - now));
            record.text = CC_SECTOA(record.left);
            // The bar fills up to the free threshold rather than to the finish: with 1000 of 3000
            // seconds left, 700 / 3000 remain and the share is about 76.7.
            record.percent = (1.0f - std::min(1.0f, static_cast<float>(record.left - 300) / record.total)) * 100;
        }
        benchmark::DoNotOptimize(plain.data());
    };
    std::vector<double> ratios;
    double anchorSeconds = 0;
    bool anchorFirst = false;
    for (auto _ : state) {
        double a = 0, f = 0;
        // The order swaps every iteration, so neither side always profits from caches the other
        // has warmed.
        if (anchorFirst) {
            a = paired::secondsOf(anchor);
            f = paired::secondsOf(figure);
        } else {
            f = paired::secondsOf(figure);
            a = paired::secondsOf(anchor);
        }
        anchorFirst = !anchorFirst;
        // Only the bubbles' time is reported; UseManualTime takes it from here, and the anchor
        // shows up in the counters alone.
        state.SetIterationTime(f);
        anchorSeconds += a;
        ratios.push_back(a > 0 ? f / a : 0);
        AutoreleasePool::getInstance()->clear();  // the frame's end, untimed
    }
    state.counters["bubbles"] = static_cast<double>(bubbles.size());
    if (!ratios.empty()) {
        // The mean of one walk in milliseconds: 0.002 seconds summed over 100 iterations give
        // 0.02.
        state.counters["plain_walk_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
        // The median of the per-iteration ratios, so a few disturbed iterations hardly move it.
        state.counters["ratio"] = paired::median(ratios);
    }
    int running = 0;
    for (const auto& bubble : bubbles) running += bubble->getLeftTime() > 300;
    int bars = 0;
    for (const auto& bubble : bubbles) bars += bubble->getTimeBar() != nullptr;
    // The 30 are the 20 building and 10 production jobs. A bubble that could not be created was
    // left out of the list and shows up here as a count below 42.
    if (bubbles.size() != 42 || running != 30 || bars != 42)
        state.SkipWithError("not 42 bubbles with their bars and 30 jobs running");
}
BENCHMARK(BM_StateBubbleTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The counter named here has to match the one set in the benchmark.
HVR_BENCH_ROW("BM_StateBubbleTicks",
              "the state bubbles' one-second ticks of 42 buildings",
              "a walk over 42 plain records with the same due checks",
              "plain_walk_ms",
              "time_ms < 0.1");

}  // namespace
