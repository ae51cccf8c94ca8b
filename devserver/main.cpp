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
    std::fprintf(stderr,
                 "usage: %s [--port N] [--web-port N] [--fixtures DIR] [--login-data FILE] [--settings FILE] "
                 "[--login-only]\n",
                 program);
}

// A port number 0..65535; -1 for anything else.
int parsePort(const char* text) {
    char* end = nullptr;
    // The end pointer rejects text with no digits ("") or with trailing characters ("80x"), and
    // the range test rejects "70000". An overflowing number comes back from strtol as the largest
    // or smallest long, so it fails the range test too. "0" passes and lets the server pick a free
    // port.
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) return -1;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 9933;
    int webPort = 8080;
    std::string settings;
    std::string fixtures = DevServer::defaultFixturesDir();
    std::string loginData = DevServer::defaultAccountFile();
    bool loginOnly = false;  // every command but the login left unanswered
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last matches no branch that takes one, so it
        // falls through to the usage text and exit code 2.
        const bool hasValue = i + 1 < argc;
        if ((!std::strcmp(argv[i], "--port") || !std::strcmp(argv[i], "--web-port")) && hasValue) {
            int& target = !std::strcmp(argv[i], "--port") ? port : webPort;
            target = parsePort(argv[++i]);
            if (target < 0) {
                std::fprintf(stderr, "bad port %s\n", argv[i]);
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--fixtures") && hasValue) {
            fixtures = argv[++i];
        } else if (!std::strcmp(argv[i], "--login-data") && hasValue) {
            loginData = argv[++i];
        } else if (!std::strcmp(argv[i], "--settings") && hasValue) {
            settings = argv[++i];
        } else if (!std::strcmp(argv[i], "--login-only")) {
            loginOnly = true;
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
    // Blocked before the server starts its threads, because a new thread inherits the mask of its
    // creator. Otherwise a signal delivered to one of them would end the process without stop(). A
    // signal arriving during start-up stays pending until sigwait takes it.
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
    // The game's settings override file (HVR_SETTINGS) names the salt the game signs with.
    if (settings.empty() && std::getenv("HVR_SETTINGS")) settings = std::getenv("HVR_SETTINGS");
    if (!settings.empty() && !server.loadSettings(settings)) {
        std::fprintf(stderr, "devserver: no \"serverListSalt\" in %s, the built-in settings apply\n", settings.c_str());
    }
    // Set before the port opens, so that the first client already meets this mode.
    server.setLoginOnly(loginOnly);
    if (!server.start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    if (!server.startWeb(webPort)) {
        std::fprintf(stderr, "devserver: cannot serve the web endpoints on 127.0.0.1:%d\n", webPort);
        return 1;
    }
    // Asks the server for the ports, since a requested port of 0 is replaced by the one picked.
    std::printf("devserver listening on 127.0.0.1:%d\n", server.port());
    std::printf("devserver web endpoints on http://127.0.0.1:%d\n", server.webPort());
    // Output to a pipe or file is buffered, and sigwait would hold these lines back from a reader
    // waiting for them.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
