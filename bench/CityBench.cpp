/*
 * Times the city's data and its scene: taking the login list, the queue and building ticks,
 * building the scene's nodes and the scene's one-second pass. The benchmarks share one made-up
 * city, which prepare() loads into freshly purged controllers under a set clock. Those that need a
 * scene go through prepareScene(), which adds a window, small layouts in a scratch folder and
 * sprite frames. Since the models and controllers are shared singletons, each benchmark prepares
 * its city first and only then fetches the controllers. Most of them check their counts at the
 * end, so a city that was not fully taken fails instead of looking fast.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "layout/LayoutDocuments.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kCityNow = 1700000000;

// The order matters: largeCity() gives the first type to position 0 alone and deals the other nine
// out in turn.
constexpr int kTypes[] = {400000, 403000, 411000, 412000, 413000, 414000, 415000, 423000, 424000, 425000};

// The game database's items of the city's building types, as each record reads its own.
std::string buildingDatabase() {
    // Each type gets the same costs and times, so the records differ only in their ids, names and
    // pictures. The text is parsed from memory and no file is read.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"building\">\n";
    for (int type : kTypes) {
        const std::string id = std::to_string(type);
        text += "    <ItemSpec id=\"" + id + "\" name=\"n" + id + "\" pic=\"pic" + id + "\" time=\"600\" wood=\"50\" food=\"50\" stone=\"10\"" +
                " iron=\"5\" num=\"5\" building=\"400000;1\" destroy_time=\"60\"/>\n";
    }
    return text + "  </Group>\n</tables>\n";
}

// Builds an autoreleased dictionary with text values only; numbers have to be turned into text by
// the caller.
Dictionary* entry(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Dictionary* dict = Dictionary::create();
    for (const auto& field : fields) dict->setObject(String::create(field.second), field.first);
    return dict;
}

// A large city: 42 buildings on positions 0 to 41 and 100 queues of the types the login keeps
// (type 4 is left out of the login list, so its share goes to build queues), their jobs still
// running (texts, as the server's replies come).
Dictionary* largeCity(int queueCount = 100) {
    // Both lists and the dictionary around them are autoreleased, so the caller has to hold the
    // result before the pool is next cleared.
    Array* buildings = Array::create();
    for (int position = 0; position < 42; ++position) {
        // The index 1 + position % 9 runs from 1 to 9 and never reaches the main building's 0.
        // Position 1 gets index 2, 411000, and position 9 gets index 1, 403000.
        const int type = position == 0 ? kTypes[0] : kTypes[1 + position % 9];  // one main building
        buildings->addObject(entry({{"itemId", std::to_string(type)},
                                    {"pos", std::to_string(position)},
                                    {"level", std::to_string(1 + position % 20)},
                                    {"uuid", "b-" + std::to_string(position)}}));
    }
    Array* queues = Array::create();
    for (int i = 0; i < queueCount; ++i) {
        // The slots 0, 4 and 5 all become type 0, so with 100 queues 21 of them are build queues
        // and the other 79 spread over the remaining types.
        const int slot = i % 15;
        const int type = slot == 4 || slot == 5 ? 0 : slot;
        // The offsets keep the ids of the three slots that share type 0 apart: with 100 queues
        // slot 0 gives 1 to 7, slot 4 gives 11 to 17 and slot 5 gives 21 to 27. They would not
        // stay apart beyond 150 queues, where i / 15 reaches 10.
        const int qid = 1 + i / 15 + (slot == 4 ? 10 : slot == 5 ? 20 : 0);
        // The end time is in milliseconds and needs 64 bits: queue 0 ends at 1700000100000, which
        // is 100 seconds after kCityNow, and each later one a second after the one before.
        Dictionary* queue = entry({{"qid", std::to_string(qid)},
                                   {"type", std::to_string(type)},
                                   {"uuid", "q-" + std::to_string(i)},
                                   {"updateTime", std::to_string((int64_t{kCityNow} + 100 + i) * 1000)}});
        // A build job names a building and its position, other jobs only an item id. The position
        // is the queue's id, at most 27 for 100 queues and so within the 42 positions.
        Dictionary* item = type == 0 ? entry({{"itemId", "412000"}, {"pos", std::to_string(qid)}})
                                     : entry({{"itemId", std::to_string(100000 + i)}});
        queue->setObject(item, "itemObj");
        queues->addObject(queue);
    }
    Dictionary* data = Dictionary::create();
    data->setObject(buildings, "building");
    data->setObject(queues, "queue");
    return data;
}

// Puts the shared state back to a known start. The purges come before the world time, the database
// and the queues, which would otherwise go into data about to be dropped. The queues are loaded
// here but the buildings are not: taking the building list looks up jobs among the queues, so
// callers do that afterwards. The caller's data keeps the dictionary alive.
void prepare(HVRSafeObject<Dictionary>& data, int queueCount = 100) {
    HVRClock::setDeviceTime(kCityNow);
    HVRGlobalData::purgeData();
    HVRBuildingController::purgeData();
    HVRQueueController::purgeData();
    HVRNetController::purgeShared();
    HVRGlobalData::shared()->setWorldTime(kCityNow, 0);
    HVRLocalController::shared()->DBXMLManager()->initWithText(buildingDatabase());
    data = largeCity(queueCount);
    HVRQueueController::getInstance()->initQueueData(data.get());
}

// The login list of 42 buildings, each looking up its job in 100 queues.
void BM_CityLoginList(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    prepare(data);
    // Fetched after prepare(), which purges the controller.
    HVRBuildingController* city = HVRBuildingController::getInstance();
    for (auto _ : state) {
        // Emptied in each round so that all 42 records are made anew rather than updated.
        HVRGlobalData::shared()->buildings.clear();
        city->retDataFromServer(data.get());
        benchmark::DoNotOptimize(HVRGlobalData::shared()->buildings.size());
    }
    state.counters["buildings"] = static_cast<double>(HVRGlobalData::shared()->buildings.size());
    state.counters["queues"] = static_cast<double>(HVRGlobalData::shared()->queues.size());
    if (HVRGlobalData::shared()->buildings.size() != 42 || HVRGlobalData::shared()->queues.size() != 100)
        state.SkipWithError("the city did not take 42 buildings and 100 queues");
}
BENCHMARK(BM_CityLoginList)->Unit(benchmark::kMicrosecond);
// With no anchor to compare against, the goal is a plain time limit.
HVR_BENCH_ROW("BM_CityLoginList",
              "the city's login list: 42 buildings with their database items and jobs among 100 queues",
              "",
              "",
              "time_ms < 0.3");

// The per-second pass over 100 queues whose jobs still run.
void BM_QueuePass(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    prepare(data);
    HVRQueueController* queues = HVRQueueController::getInstance();
    // The clock was set to kCityNow and the earliest job ends 100 seconds later, so the rounds
    // time the waiting case and not the finishing of jobs.
    for (auto _ : state) queues->onEnterFrame(1.0f);
    state.counters["queues"] = static_cast<double>(HVRGlobalData::shared()->queues.size());
    if (HVRGlobalData::shared()->queues.size() != 100) state.SkipWithError("the login did not take 100 queues");
}
BENCHMARK(BM_QueuePass)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_QueuePass",
              "the queue controller's per-second pass over 100 running queues",
              "",
              "",
              "time_ms < 0.02");

// The building controller's one-second tick over the 42 buildings of the large city (the free
// speed-up threshold, the output sums and rates of the producing buildings, the army's food),
// beside the same sums by a plain loop over 42 records in a vector with the effects in a hash map.
void BM_BuildingTick(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    prepare(data);
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Must follow prepare(), as the buildings find their jobs in the queues loaded there.
    city->retDataFromServer(data.get());
    HVRGlobalData* game = HVRGlobalData::shared();
    game->initFinished = true;
    // A large stock, so that the food the army eats over many rounds does not run it down.
    game->resources.food = 1000000000;
    // Effect i gets i % 7, so the five effects read below differ: 50 gives 1, 51 gives 2, 52 gives
    // 3, 53 gives 4 and 54 gives 5.
    for (int effect = 1; effect <= 150; ++effect) game->effects[effect] = static_cast<float>(effect % 7);
    struct Plain {
        int type;
        int state;
        std::string para1;
    };
    std::vector<Plain> plain;
    for (auto& entry : game->buildings) {
        // A key is the type times 1,000 plus the position, so the whole division drops the
        // position: 412000002 gives 412000.
        entry.second.type = entry.first / 1000;  // without a game database the types come from the keys
        entry.second.state = FUN_BUILD_IDLE;
        // Gives each building an output from 1000 to 1976 that depends on its key. The number and
        // the text are set together so that they agree; the anchor parses the text.
        entry.second.para1 = 1000 + entry.first % 977;
        entry.second.paraTexts[1] = std::to_string(entry.second.para1);
        plain.push_back({entry.second.type, entry.second.state, entry.second.paraTexts[1]});
    }
    std::unordered_map<int, float> effects(game->effects.begin(), game->effects.end());
    // Hides the file's own kTypes inside this function. The two arrays go together by index, so
    // 413000 is raised by effect 50; a change to one needs the same change in the other.
    static const int kTypes[5] = {409000, 412000, 413000, 414000, 415000};
    static const int kEffects[5] = {54, 51, 50, 52, 53};
    double rates[5] = {};
    paired::run(
        state, [&] { city->updateResPreSed(1.0f); },
        [&] {
            double sums[5] = {};
            for (const Plain& record : plain) {
                // Only records in state 0 or 4 add to the sums.
                if (record.state != 0 && record.state != 4) continue;
                for (int i = 0; i < 5; ++i)
                    if (record.type == kTypes[i]) sums[i] += std::strtol(record.para1.c_str(), nullptr, 10);
            }
            // The effect is a percentage on top of the sum, and 3600 turns an hour's output into a
            // second's. A sum of 36000 with an effect of 1 gives 36000 * 101 / 100 / 3600 = 10.1.
            for (int i = 0; i < 5; ++i) rates[i] = sums[i] * (effects[kEffects[i]] + 100) / 100 / 3600;
            benchmark::DoNotOptimize(rates);
        },
        "plain_sums_ms");
    state.counters["buildings"] = static_cast<double>(game->buildings.size());
    state.counters["wood_rate"] = city->getOutputRate(413000);
}
BENCHMARK(BM_BuildingTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BuildingTick",
              "the building controller's one-second tick over 42 buildings",
              "the same sums by a plain loop over 42 records",
              "plain_sums_ms",
              "time_us < 20");

// The client's window and the shipped layouts, for the city scene.
void startWindow() {
    // A window that is already open is kept, so only the first caller makes one; the search paths
    // are set back to the shipped resources either way.
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        GLView* view = GLView::create("bench");
        view->setFrameSize(640, 852);
        view->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
    }
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
}

// The large city's 42 buildings, their types taken from the keys, ready for the city scene: a
// layout of two sprites and a touch area per type in a scratch folder (returned), the sheet's
// frames on one texture.
std::string prepareScene(HVRSafeObject<Dictionary>& data, int queueCount) {
    // The order counts here: prepare() purges the models, startWindow() resets the search paths
    // that are extended below, and the building list is taken before its records are adjusted.
    prepare(data, queueCount);
    startWindow();
    // A city that stands on the map (no crash view over it).
    HVRWorldController::getInstance()->setOwnCityPoint(Vec2(600, 600));
    const std::string scratch = (std::filesystem::temp_directory_path() / "hvr-city-bench/").string();
    std::filesystem::create_directories(scratch + "ccbi");
    // Each layout is a root with two children, one holding two sprites and the other being the
    // touch area. The stream is a temporary that closes at the end of its statement, so the file
    // is complete before the second loop sets its time back by a day; a later write would make it
    // new again.
    for (int type : kTypes)
        std::ofstream(scratch + "ccbi/pic" + std::to_string(type) + "_1_1.ccbi")
            << R"({"root": {"class": "Node", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}},
                {"class": "Sprite", "properties": {"frame": "roof.png", "position": [30, 40]}}]},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]}})";
    // Written long before the run, as the shipped layouts are.
    for (int type : kTypes)
        std::filesystem::last_write_time(scratch + "ccbi/pic" + std::to_string(type) + "_1_1.ccbi",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    // The scratch folder comes first, so its layouts are found before shipped ones of the same
    // name.
    FileUtils::getInstance()->setSearchPaths({scratch, HVR_RESOURCES_DIR});
    const char* texture = "Imperial/city-bench.png";
    TextureCache::getInstance()->addImage(texture, Size(1024, 1024));
    // Every name maps to the same 200 by 120 area of one texture, so the sprites find their frames
    // without the real sheets being loaded.
    for (const char* frame : {"pic400000_2.png", "pic423000_2.png", "pic419000_2.png", "pic412000_2.png",
                              "pic401000_2.png", "build_tile_1.png", "build_tile_3.png", "build_lock.png", "body.png",
                              "roof.png", "lv_0_s.png", "lv_1_s.png", "lv_2_s.png", "lv_3_s.png", "lv_4_s.png",
                              "lv_5_s.png", "lv_6_s.png", "lv_7_s.png", "lv_8_s.png", "lv_9_s.png", "missle_lock.png",
                              "Tile_frame.png", "build_info_bg1.png", "bingying3_lock.png",
                              // The state views' and buttons' pictures, as the game's sheets have them.
                              "construct_1.png", "icon_build.png", "icon_qianting.png", "icon_quzhujian.png",
                              "icon_xiufu.png", "icon_xunyangjian.png", "icon_yanjiu.png", "guidebubble_bg.png",
                              "ico_jz_bg.png", "lv_1.png", "lv_2.png", "lv_3.png", "lv_4.png", "lv_5.png", "lv_6.png",
                              "lv_7.png", "lv_8.png", "lv_9.png", "main_build_infobg.png", "picFeiTing_1.png",
                              "picGoldMine_1.png", "pichd_1.png", "Brasier.png", "a010_A_SW_idle_0.png", "jian_0.png",
                              "pic412000.png", "btn_quest_bg2.png", "btn_icon_quest_1.png", "btn_icon_quest_2.png",
                              "btn_icon_quest_3.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 200, 120)), frame);
    HVRGlobalData::shared()->setPlayerForce(1);
    HVRBuildingController::getInstance()->retDataFromServer(data.get());
    HVRGlobalData* game = HVRGlobalData::shared();
    game->initFinished = true;
    // Overwrites what the login list left in the records, so a benchmark that wants other states
    // has to set them after this function returns.
    for (auto& entry : game->buildings) {
        entry.second.type = entry.first / 1000;
        entry.second.state = FUN_BUILD_IDLE;
    }
    // The caller passes this path to leaveBenchFolder() when it is done.
    return scratch;
}

// The nodes of a tree, its root left out.
size_t nodesBelow(const Node* node) {
    // Each child counts as one plus everything below it, so a layer with 42 nodes of two sprites
    // each gives 126.
    size_t count = 0;
    for (const Node* child : node->getChildren()) count += 1 + nodesBelow(child);
    return count;
}

// buildingCallBack of a new city scene: the sheets' batches and the 42 building nodes (layouts,
// level digits, tiles, locks), beside 42 plain nodes of two sprites each added to a layer in the
// same run.
void BM_CityBuildingCallBack(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    const std::string scratch = prepareScene(data, 100);
    std::vector<double> ratios;
    double anchorSeconds = 0;
    double figureSeconds = 0;
    size_t nodes = 0;
    size_t nodesMade = 0;
    uint64_t layoutsLoaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new scene in each round, because the callback adds its nodes to the scene and a second
        // call would not start from an empty one.
        HVRSafeObject<HVRBuildingScene> city = HVRBuildingScene::create(1);
        HVRSafeObject<Layer> plain = Layer::create();
        // Taken before the callback and subtracted later, so nodes the scene makes for itself at
        // creation do not count.
        const size_t nodesBefore = nodesBelow(city.get());
        const uint64_t loadsBefore = LayoutDocuments::reads();
        state.ResumeTiming();
        // Three clock readings split the round into the callback and the plain nodes right after
        // it, so both run under the same load. Only the first part is reported as the iteration's
        // time.
        const auto start = paired::Clock::now();
        city->buildingCallBack(nullptr);
        const auto middle = paired::Clock::now();
        for (int i = 0; i < HVRBuildingScene::kPositions; ++i) {
            Node* node = Node::create();
            node->addChild(Sprite::create());
            node->addChild(Sprite::create());
            plain->addChild(node, i);
        }
        const auto end = paired::Clock::now();
        const double figure = std::chrono::duration<double>(middle - start).count();
        const double anchor = std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(figure);
        anchorSeconds += anchor;
        figureSeconds += figure;
        // The ratio is kept per round and its median reported, so a single slow round hardly moves
        // it.
        ratios.push_back(anchor > 0 ? figure / anchor : 0);
        state.PauseTiming();
        // The node and layout counts are set anew in each round, so the counters show the last
        // round and not a sum.
        nodesMade = nodesBelow(city.get()) - nodesBefore;
        layoutsLoaded = LayoutDocuments::reads() - loadsBefore;
        nodes = 0;
        for (int i = 0; i < HVRBuildingScene::kPositions; ++i)
            if (city->getBuildingNodeAt(i)) ++nodes;
        // Taking the tree down and freeing the objects happens after both measurements, so neither
        // side is charged for it.
        city->removeAllChildren();
        // The frame's end, as the director's loop has it.
        AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    if (nodes != HVRBuildingScene::kPositions) state.SkipWithError("the city did not get 42 nodes");
    state.counters["plain_nodes_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
    state.counters["ratio"] = paired::median(ratios);
    // Per node: the callback's nodes against the anchor's three a position.
    const double plainNodes = 3.0 * HVRBuildingScene::kPositions;
    // The callback makes more nodes than the anchor, so the costs are also compared per node. With
    // a ratio of 10 and 630 nodes made, per_node_ratio is 10 * 126 / 630 = 2.
    state.counters["nodes"] = static_cast<double>(nodesMade);
    state.counters["layouts"] = static_cast<double>(layoutsLoaded);
    const double rounds = static_cast<double>(ratios.size());
    state.counters["plain_us_per_node"] = anchorSeconds * 1e6 / rounds / plainNodes;
    // Without any node made, the divisions below would be by zero.
    if (nodesMade > 0) {
        state.counters["us_per_node"] = figureSeconds * 1e6 / rounds / static_cast<double>(nodesMade);
        state.counters["per_node_ratio"] = paired::median(ratios) * plainNodes / static_cast<double>(nodesMade);
    }
    leaveBenchFolder(scratch);
}
BENCHMARK(BM_CityBuildingCallBack)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CityBuildingCallBack",
              "the city scene's `buildingCallBack`: 42 building nodes with their layouts, state views and the "
              "rest (counters `nodes`, `layouts`, `us_per_node` beside the anchor's `plain_us_per_node`; "
              "`per_node_ratio`: the two per node)",
              "42 plain nodes of two sprites added to a layer (126 nodes)",
              "plain_nodes_ms",
              "per_node_ratio <= 5; time_ms < 5");

// The city scene's one-second pass over 42 buildings, 20 of them upgrading with their jobs still
// running and 20 queues, beside a plain loop over 42 records in a vector doing the same due check.
void BM_CityScenePass(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    const std::string scratch = prepareScene(data, 20);
    HVRGlobalData* game = HVRGlobalData::shared();
    const int now = game->getWorldTime();
    int upgrading = 0;
    for (auto& entry : game->buildings) {
        // Takes the first 20 buildings in the map's order and leaves the main building idle.
        if (upgrading == 20 || entry.first == HVRBuildingController::kMainBuildingKey) continue;
        entry.second.state = FUN_BUILD_UPGRADING;
        // The ends lie 1,000 to 1,019 seconds after now, so no upgrade falls due and each pass
        // does the same work.
        entry.second.updateTime = now + 1000 + upgrading;
        ++upgrading;
    }
    // Made after the states are set, so the callback builds its nodes from buildings that are
    // already upgrading.
    HVRSafeObject<HVRBuildingScene> city = HVRBuildingScene::create(1);
    city->buildingCallBack(nullptr);
    struct Plain {
        int key;
        int state;
        double updateTime;
    };
    // Copied once, so the anchor walks flat memory and never touches the game's map.
    std::vector<Plain> plain;
    for (const auto& entry : game->buildings)
        plain.push_back({entry.first, entry.second.state, static_cast<double>(entry.second.updateTime)});
    long due = 0;
    paired::run(
        state, [&] { city->onEnterFrame(1.0f); },
        [&] {
            for (const Plain& record : plain) {
                // Lets the 20 upgrading records through and skips the other 22, the main building
                // among them.
                if (record.key <= 0 || record.state != FUN_BUILD_UPGRADING) continue;
                if (record.updateTime <= now) ++due;
                else benchmark::DoNotOptimize(static_cast<int>(record.updateTime - now));
            }
        },
        "plain_loop_ms");
    state.counters["buildings"] = static_cast<double>(game->buildings.size());
    state.counters["queues"] = static_cast<double>(game->queues.size());
    // The pass count shows that the scene really ran its pass rather than returning early, and a
    // due count above 0 would mean that the anchor met a finished job.
    if (game->buildings.size() != 42 || game->queues.size() != 20 || city->getPassCount() == 0 || due != 0)
        state.SkipWithError("the pass did not run over 42 buildings and 20 queues");
    city->removeAllChildren();
    leaveBenchFolder(scratch);
}
BENCHMARK(BM_CityScenePass)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CityScenePass",
              "the city scene's one-second pass over 42 buildings, 20 upgrading, and 20 queues",
              "the same due check as a plain loop over 42 records",
              "plain_loop_ms",
              "time_ms < 0.2");

}  // namespace
