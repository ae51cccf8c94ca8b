// The start-up road of a fresh client, from the launch to "InitFinish", against the development
// server with its full login data set: the wall time and frames of a run and where the time goes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "AppDelegate.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/DataParse.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNetBridge.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "command/HVRAsyncTask.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "view/HVRGameUI.h"
#include "../Goals.h"
#include "../RunFolder.h"
#include "JvmBenchSupport.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// The marks of the road: the loading scene's log entries and the notifications.
const char* const kServerListSent = "HVRLoadingScene:sendCmdGetServerList";
const char* const kServerListAnswered = "HVRLoadingScene:onGetServerList";
const char* const kLoginSent = "HVRLoadingScene:doLogin";
const char* const kNotifications[] = {notice::kLoginSucess, notice::kLoginInit, notice::kInitFinish};

// When each mark of one run was first seen. Notifications are stamped as they are posted; the
// log entries after the frame that wrote them.
class RoadMarks : public Ref {
public:
    RoadMarks() {
        for (const char* name : kNotifications)
            HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &RoadMarks::onPost, name);
    }
    ~RoadMarks() override {
        for (const char* name : kNotifications) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    }
    RoadMarks(const RoadMarks&) = delete;
    RoadMarks& operator=(const RoadMarks&) = delete;

    void onPost(Ref*, const std::string& name) { mark(name); }

    // The log's entries ("tag:value=ms; ") written since the last look.
    void readLog() {
        const std::string& log = HVRGameController::getInstance()->getLoadingLogString();
        for (size_t end; (end = log.find("; ", m_logRead)) != std::string::npos; m_logRead = end + 2) {
            const std::string entry = log.substr(m_logRead, end - m_logRead);
            mark(entry.substr(0, entry.rfind('=')));
        }
    }

    bool has(const std::string& name) const { return m_at.count(name) != 0; }
    Clock::time_point at(const std::string& name) const { return m_at.at(name); }

private:
    void mark(const std::string& name) { m_at.emplace(name, Clock::now()); }

    std::map<std::string, Clock::time_point> m_at;
    size_t m_logRead = 0;
};

// The client as a first start on a device finds it: no session, no singletons with game state, an
// empty key-value store (so the road begins with the server list), and a window but no scene.
void freshClient(const std::string& writableDir, int webPort) {
    HVRNetBridge::disconnect();
    DataParse::cancelRunning();
    HVRNetController::purgeShared();
    HVRAsyncTask::purgeTaskManager();
    HVRDialogController::getInstance()->removeAllDialog();
    HVRDialogController::purge();
    Director* director = Director::getInstance();
    director->end();
    HVRSceneController::purge();
    HVRGameUI::purgeData();
    HVRGameController::purgeData();
    HVRGuideController::getInstance()->setFirstStepPending(false);
    HVRGlobalData::purgeData();
    HVRLocalController::purge();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    HVRNotificationCenter::purgeNotificationCenter();
    UserDefault::destroyInstance();
    AudioEngine::end();
    jvmbench::forgetHostRecord();

    std::error_code ec;
    std::filesystem::remove_all(writableDir, ec);
    std::filesystem::create_directories(writableDir);
    FileUtils::getInstance()->setWritablePath(writableDir + "/");
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    HVRSettings::reload();
    HVRSettings::set("webHost", "http://127.0.0.1:" + std::to_string(webPort));

    // The host creates the window before the library starts, as the Java activity does.
    GLView* view = GLView::create("bench");
    view->setFrameSize(720, 1280);
    director->setOpenGLView(view);
}

double startupSecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Launch to "InitFinish" of a fresh client. Counters: frames a run, and the share of the run spent
// before the server list is asked for (launch), on the server list (asked -> answered), the login
// (doLogin -> "LoginSucess"), the login data transfer ("LoginSucess" -> "LoginInit") and the 46
// login steps ("LoginInit" -> "InitFinish").
void BM_StartupToInitFinish(benchmark::State& state) {
    DevServer server;  // before the client: the Java client disconnects before the server stops
    if (!server.loadFixtures(DevServer::defaultFixturesDir()) || !server.loadLoginData(DevServer::defaultLoginDataFile()) ||
        !server.start(0) || !server.startWeb(0)) {
        state.SkipWithError("the development server did not start");
        return;
    }
    const std::string writableDir =
        (std::filesystem::temp_directory_path() / ("hvr-startupbench-" + std::to_string(::getpid()))).string();

    double total = 0, launch = 0, serverList = 0, login = 0, transfer = 0, steps = 0;
    double frames = 0;
    for (auto _ : state) {
        freshClient(writableDir, server.webPort());
        unsigned int runFrames = 0;
        bool arrived = false;
        {
            RoadMarks marks;
            AppDelegate app;
            jvmbench::RealTimeStepper stepper;
            const Clock::time_point start = Clock::now();
            app.applicationDidFinishLaunching();
            marks.readLog();
            const Clock::time_point giveUp = start + std::chrono::seconds(60);
            while (!marks.has(notice::kInitFinish) && Clock::now() < giveUp) {
                stepper.step();
                ++runFrames;
                marks.readLog();
            }
            arrived = marks.has(notice::kInitFinish) && marks.has(kServerListSent) && marks.has(kServerListAnswered) &&
                      marks.has(kLoginSent) && marks.has(notice::kLoginSucess) && marks.has(notice::kLoginInit);
            if (arrived) {
                const double run = startupSecondsBetween(start, marks.at(notice::kInitFinish));
                state.SetIterationTime(run);
                total += run;
                launch += startupSecondsBetween(start, marks.at(kServerListSent));
                serverList += startupSecondsBetween(marks.at(kServerListSent), marks.at(kServerListAnswered));
                login += startupSecondsBetween(marks.at(kLoginSent), marks.at(notice::kLoginSucess));
                transfer += startupSecondsBetween(marks.at(notice::kLoginSucess), marks.at(notice::kLoginInit));
                steps += startupSecondsBetween(marks.at(notice::kLoginInit), marks.at(notice::kInitFinish));
                frames += runFrames;
            }
        }
        if (!arrived) {
            state.SkipWithError("the road did not reach \"InitFinish\" through the server list and the login");
            break;
        }
    }
    freshClient(writableDir, server.webPort());
    Director::getInstance()->end();
    HVRSettings::reload();
    leaveBenchFolder(writableDir);
    if (total <= 0) return;

    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["launch"] = launch / total;
    state.counters["server_list"] = serverList / total;
    state.counters["login"] = login / total;
    state.counters["transfer"] = transfer / total;
    state.counters["steps"] = steps / total;
}
BENCHMARK(BM_StartupToInitFinish)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_StartupToInitFinish", "start-up of a fresh client to \"InitFinish\" against the development server");

}  // namespace
