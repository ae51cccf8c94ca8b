// The command road on loopback: a command through the network controller, the Java client, TCP and
// the development server and back, and each of its layers on its own.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRNetBridge.h"
#include "Ext/HVRSFSConvert.h"
#include "Ext/HVRSettings.h"
#include "command/CCBoolean.h"
#include "command/CommandBase.h"
#include "command/HVRAsyncTask.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "FrameServer.h"
#include "../Goals.h"
#include "../RunFolder.h"
#include "JvmBenchSupport.h"
#include "../BenchWindow.h"
#include "../Smoke.h"

using namespace engine;

namespace {

// The smoke run sends fewer.
const int kRoadCommands = smoke::sized(10000, 200);
// The reply the development server gives "user.lv", as its JSON frame.
const char* const kReplyJson = R"({"cmd":"user.lv","params":{"lv":"12"}})";

// Claims the replies whose "cmd" is its own name, as the game's commands do, and counts them.
class RoadCommand : public CommandBase {
public:
    RoadCommand(const std::string& name, int* answered) : CommandBase(name), m_answered(answered) {}

protected:
    void onSuccess(Dictionary*) override {
        if (m_answered) ++*m_answered;
    }

private:
    int* m_answered;
};

// Sends a command named name with one integer parameter.
void sendRoadCommand(const std::string& name, int id, int* answered) {
    auto* command = new RoadCommand(name, answered);
    command->putParam("id", Integer::create(id));
    command->sendAndRelease();
}

using jvmbench::forgetHostRecord;

using jvmbench::pumpUntil;
using jvmbench::stepRealTime;

// A loopback listener that reads and drops whatever its one client sends (nothing is sent back).
using jvmbench::FrameServer;

// The engine and the game singletons as a fresh client has them, with a writable folder of its own;
// the session's address is on loopback and the network check probes nothing outside.
class Stage {
public:
    Stage() {
        openBenchWindow();
        Director* director = Director::getInstance();
        m_dir = (std::filesystem::temp_directory_path() / ("hvr-netbench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(m_dir);
        FileUtils::getInstance()->setWritablePath(m_dir + "/");
        FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
        UserDefault::destroyInstance();
        director->runWithScene(Scene::create());
        HVRSettings::reload();
        HVRSettings::set("webHost", "http://127.0.0.1:9");
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        HVRAsyncTask::purgeTaskManager();
        setReplyHook(nullptr);
    }
    ~Stage() {
        HVRNetBridge::disconnect();
        setReplyHook(nullptr);
        HVRNetController::purgeShared();
        HVRAsyncTask::purgeTaskManager();
        HVRDialogController::purge();
        HVRSceneController::purge();
        HVRGameController::purgeData();
        HVRGlobalData::purgeData();
        HVRSettings::reload();
        forgetHostRecord();
        Director::getInstance()->end();
        leaveBenchFolder(m_dir);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static HVRNetController* net() { return HVRNetController::shared(); }

    // Connects the Java client straight to a loopback port (no login) and waits for the socket.
    static bool connectTo(int port) {
        HVRNetBridge::connect("127.0.0.1", port, "HVR0");
        if (!pumpUntil([] { return HVRNetBridge::isConnected(); }, 10)) return false;
        stepRealTime();  // delivers "NConnected"
        return true;
    }

    // A session with the development server: connect, our own login answered, login data applied.
    static bool openSession(DevServer& server) {
        server.setPushInitOnLogin(false);
        net()->setIp("127.0.0.1");
        net()->setPort(server.port());
        net()->setZone("HVR0");
        int answered = 0;
        auto* login = new RoadCommand("login", &answered);
        login->sendAndRelease();
        if (!pumpUntil([&] { return answered == 1 && net()->getSentQueue().empty(); }, 10)) return false;
        HVRGlobalData::shared()->initFinished = true;
        return net()->isConnected();
    }

private:
    std::string m_dir;
};

// A stage whose Java client is connected to a drain: commands leave and nothing answers. The drain
// is made first, so the stage disconnects the Java client before the drain closes.
struct DrainedStage {
    FrameServer drain;
    Stage stage;
    // False, with the benchmark skipped, when the Java client did not connect.
    bool connect(benchmark::State& state) {
        if (drain.port() && Stage::connectTo(drain.port())) return true;
        state.SkipWithError("no connection to the loopback drain");
        return false;
    }
};

// --- the whole road ---

// 10,000 "user.lv" commands from the C++ command to its handleRecieve and back, with at most
// window commands in flight (1: one after another; 10,000: all sent at once).
void BM_CommandRoundTrip(benchmark::State& state) {
    const int window = static_cast<int>(state.range(0));
    DevServer server;  // before the stage: the Java client disconnects before the server stops
    Stage stage;
    if (!server.loadFixtures(DevServer::defaultFixturesDir()) || !server.start(0)) {
        state.SkipWithError("the development server did not start");
        return;
    }
    if (!Stage::openSession(server)) {
        state.SkipWithError("no session with the development server");
        return;
    }
    for (auto _ : state) {
        int answered = 0;
        int sent = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (answered < kRoadCommands) {
            while (sent < kRoadCommands && sent - answered < window) sendRoadCommand("user.lv", sent++, &answered);
            stepRealTime();
            if (std::chrono::steady_clock::now() > end) break;
        }
        if (answered != kRoadCommands || !Stage::net()->getSentQueue().empty()) {
            state.SkipWithError("not every command got its reply");
            break;
        }
        state.PauseTiming();
        forgetHostRecord();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRoadCommands);
    state.counters["per_command"] = benchmark::Counter(static_cast<double>(state.iterations() * kRoadCommands),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommandRoundTrip)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
HVR_BENCH_ROW("BM_CommandRoundTrip/1",
              "10,000 commands round trip on loopback through Java, TCP and the development server, one in flight");
HVR_BENCH_ROW("BM_CommandRoundTrip/100", "the same, 100 in flight");
HVR_BENCH_ROW("BM_CommandRoundTrip/10000", "the same, all 10,000 in flight");

// --- the layers ---

// C++ side of a send: the command made, routed by the controller (its duplicate check, the
// connection query), its parameters converted to the Java object and handed to Net.send, which
// writes the frame's JSON and queues it for the socket's writer.
void BM_CommandHandOver(benchmark::State& state) {
    DrainedStage stage;
    if (!stage.connect(state)) return;
    HVRGlobalData::shared()->initFinished = true;
    int sent = 0;
    for (auto _ : state) {
        sendRoadCommand("user.lv", sent, nullptr);
        if (++sent % 1024 == 0) {
            // Nothing answers: the commands in flight go with the controller.
            state.PauseTiming();
            HVRNetController::purgeShared();
            AutoreleasePool::getInstance()->clear();
            forgetHostRecord();
            state.ResumeTiming();
        }
    }
    if (Stage::net()->getSentQueue().size() != static_cast<size_t>(sent % 1024))
        state.SkipWithError("a command did not reach the Java client");
}
BENCHMARK(BM_CommandHandOver)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CommandHandOver", "a round trip's layer: the command handed over to the Java writer");

// A plain socket speaking the wire format with the development server.
class RawClient {
public:
    explicit RawClient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    bool ok() const { return m_fd >= 0; }

    // Header and body in one write, as the Java writer flushes them.
    bool sendFrame(const std::string& body) {
        std::string frame(4, '\0');
        const auto size = static_cast<uint32_t>(body.size());
        for (int i = 0; i < 4; ++i) frame[static_cast<size_t>(i)] = static_cast<char>(size >> (24 - 8 * i));
        frame += body;
        return writeAll(frame.data(), frame.size());
    }
    bool readFrame(std::string& body) {
        unsigned char header[4];
        if (!readAll(reinterpret_cast<char*>(header), 4)) return false;
        const uint32_t size = (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) |
                              uint32_t(header[3]);
        if (size > DevServer::kMaxFrameSize) return false;
        body.resize(size);
        return readAll(body.data(), size);
    }

private:
    bool writeAll(const char* data, size_t size) {
        while (size > 0) {
            ssize_t done = ::send(m_fd, data, size, MSG_NOSIGNAL);
            if (done <= 0) return false;
            data += done;
            size -= static_cast<size_t>(done);
        }
        return true;
    }
    bool readAll(char* data, size_t size) {
        while (size > 0) {
            ssize_t done = ::recv(m_fd, data, size, 0);
            if (done <= 0) return false;
            data += done;
            size -= static_cast<size_t>(done);
        }
        return true;
    }

    int m_fd = -1;
};

// The frame the Java client writes for sendRoadCommand's command.
std::string commandFrame(int id) { return R"({"cmd":"user.lv","params":{"id":)" + std::to_string(id) + "}}"; }

// The wire: a frame over TCP, the server's parse and answer, the answer read back; with at most
// window frames on the way (1: the latency of one command; 10,000: sent by a second thread at once).
void BM_WireFrames(benchmark::State& state) {
    const int window = static_cast<int>(state.range(0));
    DevServer server;
    if (!server.loadFixtures(DevServer::defaultFixturesDir()) || !server.start(0)) {
        state.SkipWithError("the development server did not start");
        return;
    }
    RawClient client(server.port());
    if (!client.ok()) {
        state.SkipWithError("no connection to the development server");
        return;
    }
    const int frames = window == 1 ? 1 : kRoadCommands;
    std::string reply;
    bool failed = false;
    for (auto _ : state) {
        if (window == 1) {
            failed = !client.sendFrame(commandFrame(0)) || !client.readFrame(reply);
        } else {
            std::atomic<bool> writeFailed{false};
            std::thread writer([&] {
                for (int i = 0; i < frames; ++i)
                    if (!client.sendFrame(commandFrame(i))) {
                        writeFailed = true;
                        return;
                    }
            });
            for (int i = 0; i < frames && !failed; ++i) failed = !client.readFrame(reply);
            writer.join();
            failed = failed || writeFailed;
        }
        if (failed || reply.find("\"lv\"") == std::string::npos) {
            state.SkipWithError("the server's answer did not come");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.counters["per_command"] = benchmark::Counter(static_cast<double>(state.iterations() * frames),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    server.stop();
}
BENCHMARK(BM_WireFrames)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
HVR_BENCH_ROW("BM_WireFrames/1", "a round trip's layer: TCP, server answer and read back, one in flight");
HVR_BENCH_ROW("BM_WireFrames/10000", "the same, 10,000 in flight");

// The reply's frame bytes made a tree by the library on the Java reader's thread (one crossing,
// Net.nativeReplyFromBytes) and handed in with nativeOnResponse; a reply hook takes it in place of
// the routing, measured apart.
void BM_ReplyTreeOfOneCommand(benchmark::State& state) {
    JniMethodInfo build;
    JniMethodInfo handIn;
    if (!JniHelper::getStaticMethodInfo(build, HVRNetController::kNetClass, "nativeReplyFromBytes", "([BII)J") ||
        !JniHelper::getStaticMethodInfo(handIn, HVRNetController::kNetClass, "nativeOnResponse", "(J)V")) {
        state.SkipWithError("a method of the reply road was not found");
        return;
    }
    JNIEnv* env = build.env;
    const std::string frame = kReplyJson;
    jbyteArray body = env->NewByteArray(static_cast<jsize>(frame.size()));
    env->SetByteArrayRegion(body, 0, static_cast<jsize>(frame.size()), reinterpret_cast<const jbyte*>(frame.data()));
    std::string seen;
    setReplyHook([&seen](Dictionary* dictionary) { seen = dictionary->valueForKey("cmd")->getString(); });
    for (auto _ : state) {
        jlong dictionary = env->CallStaticLongMethod(build.classID, build.methodID, body,
                                                     static_cast<jint>(frame.size()), static_cast<jint>(64));
        env->CallStaticVoidMethod(handIn.classID, handIn.methodID, dictionary);
    }
    setReplyHook(nullptr);
    if (JniHelper::checkException(env) || seen != "user.lv") state.SkipWithError("the reply did not arrive whole");
    for (jobject ref : {static_cast<jobject>(body), static_cast<jobject>(build.classID),
                        static_cast<jobject>(handIn.classID)})
        if (ref) env->DeleteLocalRef(ref);
}
BENCHMARK(BM_ReplyTreeOfOneCommand)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ReplyTreeOfOneCommand", "a round trip's layer: the reply tree through the natives");

// The reply routing in C++ with N commands in flight, each of its own name (so each compares).
// Mode 0: the oldest claims the reply (the usual case); 1: the newest claims it; 2: nobody does
// (a push, dropped by the push dispatcher).
void BM_ReplyRouting(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    const int mode = static_cast<int>(state.range(1));
    DrainedStage stage;
    if (!stage.connect(state)) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->initFinished = true;
    HVRNetController* net = Stage::net();
    int next = 0;
    auto sendNext = [&next] { sendRoadCommand("road." + std::to_string(next++), 0, nullptr); };
    for (int i = 0; i < inFlight; ++i) sendNext();
    if (net->getSentQueue().size() != static_cast<size_t>(inFlight)) {
        state.SkipWithError("the commands are not in flight");
        return;
    }
    // A push nobody claims is dropped quietly before the login data is applied.
    if (mode == 2) data->initFinished = false;
    auto* reply = new Dictionary();
    auto* params = new Dictionary();
    params->setObject(String::create("12"), "lv");
    reply->setObject(params, "params");
    params->release();
    reply->setObject(String::create("push.unclaimed"), "cmd");
    // Only the routing is timed (manual time): the claimed command's replacement is sent outside it.
    using Clock = std::chrono::steady_clock;
    int handled = 0;
    for (auto _ : state) {
        if (mode != 2) {
            const auto& sentQueue = net->getSentQueue();
            const CommandBase* claimer = mode == 0 ? sentQueue.front().get() : sentQueue.back().get();
            reply->setObject(String::create(claimer->getCommand()), "cmd");
        }
        const Clock::time_point start = Clock::now();
        net->handleRecieve(reply);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (mode != 2) {
            sendNext();
            if (++handled % 4096 == 0) {
                AutoreleasePool::getInstance()->clear();
                forgetHostRecord();
            }
        }
    }
    reply->release();
    if (net->getSentQueue().size() != static_cast<size_t>(inFlight)) state.SkipWithError("a reply went astray");
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_ReplyRouting)
    ->ArgsProduct({{1, 100, 1000}, {0, 1, 2}})
    ->ArgNames({"in_flight", "mode"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// --- the duplicate check ---

// checkIsAlreadyInQueue over 500 waiting commands, none matching. Type 1: a name no waiting
// command has (same length as theirs). Type 2: every waiting command has the name and all check
// entries but the last equal its parameters.
void BM_DuplicateCheck500(benchmark::State& state) {
    const int checkType = static_cast<int>(state.range(0));
    DrainedStage stage;
    if (!stage.connect(state)) return;
    // Before the login data is applied every command waits in the queue.
    HVRGlobalData::shared()->initFinished = false;
    HVRNetController* net = Stage::net();
    for (int i = 0; i < 500; ++i) {
        auto* command = new RoadCommand(checkType == 1 ? "world.view." + std::to_string(100 + i) : "world.view", nullptr);
        command->putParam("serverId", Integer::create(1));
        command->putParam("page", String::create("3"));
        command->putParam("mode", CCBoolean::create(false));
        command->putParam("x", Integer::create(i));
        command->sendAndRelease();
    }
    AutoreleasePool::getInstance()->clear();
    if (net->getRequestQueue().size() != 500) {
        state.SkipWithError("the commands do not wait in the queue");
        return;
    }
    auto* check = new Dictionary();
    check->setObject(Integer::create(1), "serverId");
    check->setObject(Integer::create(123456), "cmdBaseTime");
    check->setObject(String::create("3"), "page");
    check->setObject(CCBoolean::create(false), "mode");
    check->setObject(Integer::create(-1), "x");
    const std::string name = checkType == 1 ? "world.view.999" : "world.view";
    bool found = false;
    for (auto _ : state) {
        found = net->checkIsAlreadyInQueue(checkType, name, check);
        benchmark::DoNotOptimize(found);
    }
    check->release();
    if (found) state.SkipWithError("the check found a match");
}
BENCHMARK(BM_DuplicateCheck500)->Arg(1)->Arg(2)->ArgName("type")->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_DuplicateCheck500/type:1", "duplicate check over 500 waiting commands, no match, by name");
HVR_BENCH_ROW("BM_DuplicateCheck500/type:2", "the same by parameters");

}  // namespace
