// The login data set of a very large account (about 2 MB) on the whole reply road: the frame's bytes
// from a loopback server, read by the Java client, built into the reply tree in the library on the
// Java reader's thread, handed to the main thread, routed by the push dispatcher to the loader, and
// applied one step per frame to "InitFinish". Beside it, in the same iteration, the anchors: a raw
// parse of the same bytes by nlohmann-json (and by RapidJSON and simdjson where installed).
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#ifdef HVR_BENCH_RAPIDJSON
#include <rapidjson/document.h>
#endif
#ifdef HVR_BENCH_SIMDJSON
#include <simdjson.h>
#endif

#include "../LoginDataSet.h"
#include "../Paired.h"
#include "../Smoke.h"
#include "Engine.h"
#include "Ext/DataParse.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNetBridge.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSFSConvert.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "FrameServer.h"
#include "../Goals.h"
#include "../RunFolder.h"
#include "JvmBenchSupport.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using jvmbench::FrameServer;

// Stamps the first "LoginInit" (the push handed in: the loader starts) and "InitFinish" after reset().
class FinishMark : public Ref {
public:
    FinishMark() {
        HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, &FinishMark::onPost, notice::kLoginInit);
        centre->addObserver(this, &FinishMark::onPost, notice::kInitFinish);
    }
    ~FinishMark() override {
        HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
        centre->removeObserver(this, notice::kLoginInit);
        centre->removeObserver(this, notice::kInitFinish);
    }
    void onPost(Ref*, const std::string& name) {
        const bool start = name == notice::kLoginInit;
        if (start ? !started : !seen) (start ? startedAt : at) = Clock::now();
        (start ? started : seen) = true;
    }
    void reset() { started = seen = false; }
    bool started = false;
    Clock::time_point startedAt;
    bool seen = false;
    Clock::time_point at;
};

// The engine and the game as a client has them in the loading scene: a window, the scene container
// with the loading scene, a writable folder of its own. The loading scene is held before its own
// login (a region whose service-terms dialog is not built keeps it waiting), so that nothing but
// the benchmark's frames reach the client; the load then ends with "InitFinish".
class RoadStage {
public:
    RoadStage() {
        m_dir = (std::filesystem::temp_directory_path() / ("hvr-roadbench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(m_dir);
        HVRClock::setDeviceTime(1700000000);
    }
    ~RoadStage() {
        HVRNetBridge::disconnect();
        setReplyHook(nullptr);
        DataParse::cancelRunning();
        HVRSingletonRegistry::purgeAll();
        Director::getInstance()->end();
        UserDefault::destroyInstance();
        HVRSettings::reload();
        HVRClock::useSystemClock();
        jvmbench::forgetHostRecord();
        leaveBenchFolder(m_dir);
    }
    RoadStage(const RoadStage&) = delete;
    RoadStage& operator=(const RoadStage&) = delete;

    // A client with no game state (what a data set held before is let go here, outside the timing).
    void fresh() {
        DataParse::cancelRunning();
        HVRSingletonRegistry::purgeAll();
        Director* director = Director::getInstance();
        director->end();
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(m_dir + "/");
        FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
        HVRSettings::reload();
        HVRSettings::set("webHost", "http://127.0.0.1:9");
        GLView* view = GLView::create("bench");
        view->setFrameSize(640, 852);
        view->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        HVRNetController::shared();
        showLoading();
    }

    // The loading scene again over the game state as it is (a re-login: the data set applied last
    // is still held where the steps put it).
    void showLoading() {
        HVRGlobalData* data = HVRGlobalData::shared();
        data->initFinished = false;
        data->allPushesEnabled = false;
        data->publishRegion = "nstore";
        UserDefault::getInstance()->setStringForKey("service_terms_check", "");
        HVRSceneController::purge();
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        HVRSceneController::getInstance()->gotoLoading(false);
        settle();
    }

    // Leaves the loading scene for an empty one, so that no city is built after "InitFinish".
    static void leaveLoading() { Director::getInstance()->replaceScene(Scene::create()); }

    // A few frames and what they let go, outside the timing.
    static void settle() {
        for (int i = 0; i < 3; ++i) jvmbench::stepRealTime();
        ReleaseQueue::getInstance()->drainAll();
        AutoreleasePool::getInstance()->clear();
    }

private:
    std::string m_dir;
};

// The figures of one road.
struct Road {
    bool reached = false;
    double seconds = 0;       ///< frame sent -> "InitFinish"
    double handOver = 0;      ///< frame sent -> "LoginInit": transfer, Java read, tree built, handed over
    int frames = 0;           ///< main-thread frames to "InitFinish"
    double longestFrame = 0;  ///< the longest main-thread frame, to the end of the loader and of the release queue
    double longestFrameCpu = 0;
    int longestFrameStep = -1;  ///< the loader's step of the longest frame (thread CPU), -1 outside the loader
    int longestWallStep = -1;   ///< the loader's step of the longest frame (wall time)
    double tailSeconds = 0;   ///< "InitFinish" -> the loader gone and the release queue empty
};

// Sends the frame and steps the director by real time until "InitFinish", then on until the loader
// has gone and the release queue is empty.
Road runRoadOnce(FrameServer& server, const std::string& body, FinishMark& finish) {
    Road road;
    finish.reset();
    jvmbench::RealTimeStepper stepper;
    const Clock::time_point start = Clock::now();
    server.send(body);
    const Clock::time_point giveUp = start + std::chrono::seconds(30);
    bool left = false;
    Clock::time_point now = start;
    while (now < giveUp) {
        const double cpuBefore = threadCpuSeconds();
        const int step = DataParse::getRunning() ? DataParse::getRunning()->getStep() : -1;
        const Clock::time_point frameStart = Clock::now();
        stepper.step();
        now = Clock::now();
        const double wall = secondsBetween(frameStart, now);
        if (wall > road.longestFrame) {
            road.longestFrame = wall;
            road.longestWallStep = step;
        }
        const double cpu = threadCpuSeconds() - cpuBefore;
        if (cpu > road.longestFrameCpu) {
            road.longestFrameCpu = cpu;
            road.longestFrameStep = step;
        }
        if (!finish.seen) {
            ++road.frames;
            continue;
        }
        if (!left) {
            left = true;
            road.reached = true;
            road.seconds = secondsBetween(start, finish.at);
            road.handOver = finish.started ? secondsBetween(start, finish.startedAt) : 0;
            RoadStage::leaveLoading();
        }
        if (!DataParse::getRunning() && ReleaseQueue::getInstance()->size() == 0) {
            road.tailSeconds = secondsBetween(finish.at, now);
            break;
        }
    }
    return road;
}

// The longest main-thread frame (thread CPU) of the first road of the process, where every cache
// and every class the road reaches is cold, and its loader step; later roads are counted apart.
struct FirstRoad {
    bool run = false;
    double longestFrameCpu = 0;
    int longestFrameStep = -1;
    double longestFrame = 0;  ///< wall time
};
FirstRoad g_firstRoad;

// One road, counted for the process's first road when it is that.
Road runRoad(FrameServer& server, const std::string& body, FinishMark& finish) {
    const bool first = !g_firstRoad.run;
    g_firstRoad.run = true;
    Road road = runRoadOnce(server, body, finish);
    if (first) {
        g_firstRoad.longestFrameCpu = road.longestFrameCpu;
        g_firstRoad.longestFrameStep = road.longestFrameStep;
        g_firstRoad.longestFrame = road.longestFrame;
    }
    return road;
}

// The anchors of one iteration, each a parse of the frame's bytes into its library's document.
struct Anchors {
    double nlohmann = 0;
    double rapidjson = 0;
    double simdjson = 0;
};

Anchors parseAnchors(const std::string& body) {
    Anchors anchors;
    {
        const Clock::time_point start = Clock::now();
        nlohmann::json document = nlohmann::json::parse(body);
        anchors.nlohmann = secondsBetween(start, Clock::now());
        benchmark::DoNotOptimize(document);
    }
#ifdef HVR_BENCH_RAPIDJSON
    {
        const Clock::time_point start = Clock::now();
        rapidjson::Document document;
        document.Parse(body.data(), body.size());
        anchors.rapidjson = secondsBetween(start, Clock::now());
        benchmark::DoNotOptimize(document.HasParseError());
    }
#endif
#ifdef HVR_BENCH_SIMDJSON
    {
        static simdjson::dom::parser parser;
        const simdjson::padded_string padded(body);
        const Clock::time_point start = Clock::now();
        simdjson::dom::element document;
        const auto error = parser.parse(padded).get(document);
        anchors.simdjson = secondsBetween(start, Clock::now());
        benchmark::DoNotOptimize(error);
    }
#endif
    return anchors;
}

// Whole road of the 2 MB login data set. Argument 1: a first login (no data set held before);
// 0: a re-login (the previous data set is held where the steps put it and is let go on the road).
// Time: frame sent -> "InitFinish". Counters: the anchors' times, the median ratio road / nlohmann
// (goal: at most 1.2) and road / RapidJSON beside it, the longest main-thread frame (wall and thread
// CPU, goal: at most 2 ms) up to the end of the loader and of the release queue, the same apart for
// the first road of the process (every cache cold) and for the roads after it, and the frames to
// "InitFinish".
void BM_LoginRoad(benchmark::State& state) {
    const bool firstLogin = state.range(0) == 1;
    const std::string body = logindata::makeInitPush();
    if (body.size() < 1000000) {
        state.SkipWithError("the login fixture did not read");
        return;
    }
    RoadStage stage;
    std::unique_ptr<FrameServer> server;
    FinishMark* finish = nullptr;
    // A fresh client connected to a new loopback server.
    auto freshClient = [&]() -> bool {
        HVRNetBridge::disconnect();
        if (finish) finish->release();
        server.reset();
        stage.fresh();
        finish = new FinishMark();
        server = std::make_unique<FrameServer>();
        HVRNetBridge::connect("127.0.0.1", server->port(), "HVR0");
        const bool connected =
            jvmbench::pumpUntil([&] { return HVRNetBridge::isConnected() && server->connected(); }, 10);
        RoadStage::settle();
        return connected;
    };
    auto finishUp = [&] {
        HVRNetBridge::disconnect();
        if (finish) finish->release();
        finish = nullptr;
        server.reset();
    };
    if (!freshClient()) {
        state.SkipWithError("no connection to the loopback server");
        finishUp();
        return;
    }
    // On the real road the login and its data request have gone out before the data set comes:
    // the data request ("login.init" with its "cmdBaseTime", as every command carries one) through
    // the Java writer first, so that the first send of the process with a parameter object (its
    // class loading) is not taken for a frame of the road.
    {
        auto* params = new Dictionary();
        params->setObject(String::create("1700000000"), "cmdBaseTime");
        HVRNetBridge::send("login.init", params);
        params->release();
    }
    RoadStage::settle();
    // The data set a re-login replaces.
    const bool holdsProcessFirst = !g_firstRoad.run;
    if (!firstLogin && !runRoad(*server, body, *finish).reached) {
        state.SkipWithError("the first login did not reach \"InitFinish\"");
        finishUp();
        return;
    }

    std::vector<double> ratios;
    std::vector<double> rapidjsonRatios;
    double nlohmann = 0, rapidjson = 0, simdjson = 0, longest = 0, longestCpu = 0, frames = 0, tail = 0;
    double handOver = 0;
    int longestStep = -1;
    double laterCpu = 0;  // of the roads after the process's first
    int laterStep = -1;
    double laterWall = 0;
    int wallStep = -1;
    bool anchorFirst = false;
    for (auto _ : state) {
        // A first login starts from a fresh client (what the previous one held is let go here, outside
        // the timing); a re-login shows the loading scene again over the state as it is.
        if (!firstLogin) {
            stage.showLoading();
        } else if (!freshClient()) {
            state.SkipWithError("no connection to the loopback server");
            break;
        }
        Anchors anchors;
        if (anchorFirst) anchors = parseAnchors(body);
        const bool processFirst = !g_firstRoad.run;
        const Road road = runRoad(*server, body, *finish);
        if (!anchorFirst) anchors = parseAnchors(body);
        anchorFirst = !anchorFirst;
        if (!road.reached || HVRGlobalData::shared()->mails.size() != 16000u) {
            state.SkipWithError("the road did not reach \"InitFinish\" with every mail");
            break;
        }
        state.SetIterationTime(road.seconds);
        ratios.push_back(road.seconds / anchors.nlohmann);
        if (anchors.rapidjson > 0) rapidjsonRatios.push_back(road.seconds / anchors.rapidjson);
        nlohmann += anchors.nlohmann;
        rapidjson += anchors.rapidjson;
        simdjson += anchors.simdjson;
        if (road.longestFrame > longest) {
            longest = road.longestFrame;
            wallStep = road.longestWallStep;
        }
        if (!processFirst) laterWall = std::max(laterWall, road.longestFrame);
        if (road.longestFrameCpu > longestCpu) {
            longestCpu = road.longestFrameCpu;
            longestStep = road.longestFrameStep;
        }
        if (!processFirst && road.longestFrameCpu > laterCpu) {
            laterCpu = road.longestFrameCpu;
            laterStep = road.longestFrameStep;
        }
        frames += road.frames;
        tail += road.tailSeconds;
        handOver += road.handOver;
    }
    finishUp();
    if (ratios.empty()) return;
    const double runs = static_cast<double>(ratios.size());
    state.counters["bytes"] = static_cast<double>(body.size());
    state.counters["nlohmann_ms"] = nlohmann * 1e3 / runs;
#ifdef HVR_BENCH_RAPIDJSON
    state.counters["rapidjson_ms"] = rapidjson * 1e3 / runs;
    if (!rapidjsonRatios.empty()) state.counters["rapidjson_ratio"] = paired::median(rapidjsonRatios);
#endif
#ifdef HVR_BENCH_SIMDJSON
    state.counters["simdjson_ms"] = simdjson * 1e3 / runs;
#endif
    state.counters["ratio"] = paired::median(ratios);
    state.counters["longest_frame_ms"] = longest * 1e3;
    state.counters["longest_frame_cpu_ms"] = longestCpu * 1e3;
    state.counters["frames"] = frames / runs;
    state.counters["after_finish_ms"] = tail * 1e3 / runs;
    state.counters["hand_over_ms"] = handOver * 1e3 / runs;
    state.counters["longest_frame_step"] = longestStep;
    state.counters["longest_wall_frame_step"] = wallStep;
    // Apart: the first road of the process (when this benchmark ran it) and the roads after it.
    if (holdsProcessFirst) {
        state.counters["process_first_frame_cpu_ms"] = g_firstRoad.longestFrameCpu * 1e3;
        state.counters["process_first_frame_step"] = g_firstRoad.longestFrameStep;
        state.counters["process_first_frame_ms"] = g_firstRoad.longestFrame * 1e3;
    }
    state.counters["later_longest_frame_ms"] = laterWall * 1e3;
    state.counters["later_longest_frame_cpu_ms"] = laterCpu * 1e3;
    state.counters["later_longest_frame_step"] = laterStep;
}
BENCHMARK(BM_LoginRoad)->ArgName("first_login")->Arg(1)->Arg(0)->Iterations(smoke::sized(6, 1))->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_LoginRoad/first_login:1",
              "2 MB login data set, frame sent to \"InitFinish\", first login (`rapidjson_ratio`: to RapidJSON; `longest_frame_cpu_ms`: the longest main-thread frame)",
              "nlohmann-json parsing the same bytes",
              "nlohmann_ms",
              "ratio <= 1.2; rapidjson_ratio <= 3; longest_frame_cpu_ms < 2");
HVR_BENCH_ROW("BM_LoginRoad/first_login:0",
              "the same, re-login",
              "nlohmann-json parsing the same bytes",
              "nlohmann_ms",
              "ratio <= 1.2; rapidjson_ratio <= 3; longest_frame_cpu_ms < 2");

}  // namespace
