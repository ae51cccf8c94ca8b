#pragma once

#include <httplib.h>

#include <string>

#include "WebServerThread.h"

// A cpp-httplib server on 127.0.0.1 at a free port. Add the routes to `http`, then listen(): it
// serves on its own thread from then until stop() or its end. Declare it after the members its
// handlers use, so that it stops before they go. stop() ends idle keep-alive connections at once and
// lets an answer under way go out (listen() takes the server's pre-routing handler and logger for it).
class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { stop(); }

    // Binds a free port and returns once the server runs.
    void listen() {
        m_port = http.bind_to_any_port("127.0.0.1");
        m_thread.run(http, m_port);
    }
    void stop() { m_thread.stop(); }

    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    httplib::Server http;

private:
    int m_port = 0;
    WebServerThread m_thread;
};
