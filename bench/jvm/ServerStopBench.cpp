// Stopping the development server's web endpoints while a client keeps its keep-alive connection
// open after an answer, as the game's HTTP client does: the teardown of every end-to-end test and
// the main job's exit. The web library alone waits out its keep-alive time-out (5 s) here.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "DevServer.h"
#include "../Goals.h"

namespace {

// A connection to 127.0.0.1:port that has had one keep-alive answer; -1 when none came.
int keptAliveConnection(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    const std::string request = "GET /probe.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    std::string answer;
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        while (answer.find("{\"code\":200}") == std::string::npos) {
            pollfd entry{fd, POLLIN, 0};
            char buffer[1024];
            if (::poll(&entry, 1, 5000) <= 0) break;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            answer.append(buffer, static_cast<size_t>(got));
        }
    }
    if (answer.find("{\"code\":200}") == std::string::npos) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The time of stop() alone, with one idle keep-alive connection held by the client.
void BM_DevServerWebStopWithIdleConnection(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        DevServer server;
        if (!server.startWeb(0)) {
            state.SkipWithError("the web endpoints did not start");
            return;
        }
        const int fd = keptAliveConnection(server.webPort());
        if (fd < 0) {
            state.SkipWithError("no keep-alive answer");
            return;
        }
        state.ResumeTiming();
        server.stop();
        state.PauseTiming();
        ::close(fd);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DevServerWebStopWithIdleConnection)->Unit(benchmark::kMillisecond)->Iterations(10);
HVR_BENCH_ROW("BM_DevServerWebStopWithIdleConnection",
              "the development server's web side stopped while the client holds an idle keep-alive connection",
              "the web library's keep-alive time-out, 5 s",
              "",
              "time_ms < 300");

}  // namespace
