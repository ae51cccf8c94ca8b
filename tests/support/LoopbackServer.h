#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// A cpp-httplib server on 127.0.0.1 at a free port. Add the routes to `http`, then listen(): it
// serves on its own thread from then until stop() or its end. Declare it after the members its
// handlers use, so that it stops before they go.
class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { stop(); }

    // Binds a free port and returns once the server runs.
    void listen() {
        m_port = http.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { http.listen_after_bind(); });
        // stop() only reaches a server that is running.
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop() {
        if (!m_thread.joinable()) return;
        http.stop();
        m_thread.join();
    }

    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    httplib::Server http;

private:
    int m_port = 0;
    std::thread m_thread;
};
