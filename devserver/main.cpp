// The development game server: serves on 127.0.0.1 until killed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "DevServer.h"

namespace {

void usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--port N] [--fixtures DIR] [--login-data FILE]\n", program);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 9933;
    std::string fixtures = DevServer::defaultFixturesDir();
    std::string loginData = DevServer::defaultLoginDataFile();
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--port") && hasValue) {
            char* end = nullptr;
            long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 65535) {
                std::fprintf(stderr, "bad port %s\n", argv[i]);
                return 2;
            }
            port = static_cast<int>(value);
        } else if (!std::strcmp(argv[i], "--fixtures") && hasValue) {
            fixtures = argv[++i];
        } else if (!std::strcmp(argv[i], "--login-data") && hasValue) {
            loginData = argv[++i];
        } else {
            usage(argv[0]);
            return 2;
        }
    }

    // Ends on SIGINT/SIGTERM with the sockets closed.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    DevServer server;
    if (!server.loadFixtures(fixtures)) {
        std::fprintf(stderr, "devserver: cannot read the fixtures in %s\n", fixtures.c_str());
        return 1;
    }
    if (!server.loadLoginData(loginData)) {
        std::fprintf(stderr, "devserver: cannot read the login data %s\n", loginData.c_str());
        return 1;
    }
    if (!server.start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("devserver listening on 127.0.0.1:%d\n", server.port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
