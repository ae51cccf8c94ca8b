#pragma once

#include <httplib.h>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

// A cpp-httplib server bound to a port, served on a thread of its own, that stops at once. The
// library's own stop() closes the listener only: a worker waiting for a connection's next
// keep-alive request, or for the rest of a request, waits out its time-out (5 s) before the serving
// thread ends. stop() therefore also ends the reading side of every connection this process
// accepted on the port that has no request in hand: those workers see the peer's end and close.
// A request read and not yet answered is left alone, so that its answer still goes out (the
// library writes nothing on a connection whose reading has ended). run() takes the server's
// pre-routing handler and logger for this count.
class WebServerThread {
public:
    WebServerThread() = default;
    WebServerThread(const WebServerThread&) = delete;
    WebServerThread& operator=(const WebServerThread&) = delete;
    ~WebServerThread() { stop(); }

    // Serves the server, already bound to port, from now on; returns once it runs.
    void run(httplib::Server& server, int port) {
        stop();
        m_server = &server;
        m_port = port;
        m_done = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answering.clear();
        }
        // A request is in hand from its routing until its answer is written (the logger runs then).
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answering.insert(request.remote_port);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto entry = m_answering.find(request.remote_port);
            if (entry != m_answering.end()) m_answering.erase(entry);
        });
        m_thread = std::thread([this] {
            m_server->listen_after_bind();
            m_done = true;
        });
        // stop() only reaches a server that is running.
        while (!server.is_running() && !m_done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    bool running() const { return m_thread.joinable(); }

    // Closes the listener and the idle connections, lets the answers under way go out and joins
    // the serving thread.
    void stop() {
        if (!m_thread.joinable()) return;
        m_server->stop();
        // Connections accepted until the listener closed, and those whose answer went out, are
        // ended as they come.
        while (!m_done) {
            std::multiset<int> answering;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                answering = m_answering;
            }
            endReadingOnPort(m_port, answering);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        m_thread.join();
        m_server = nullptr;
    }

    // Ends the reading side of every connected TCP socket of this process whose local port is port,
    // but for those whose peer's port is listed in spared.
    static void endReadingOnPort(int port, const std::multiset<int>& spared = {}) {
        DIR* folder = ::opendir("/proc/self/fd");
        if (!folder) return;
        const int own = ::dirfd(folder);
        while (dirent* entry = ::readdir(folder)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != '\0' || fd == own) continue;
            // A copy of the descriptor holds the socket it names while it is looked at, so that
            // one closed and reused meanwhile is never touched.
            const int copy = ::fcntl(static_cast<int>(fd), F_DUPFD_CLOEXEC, 0);
            if (copy < 0) continue;
            const int peerPort = connectionPeerPort(copy, port);
            if (peerPort >= 0 && !spared.count(peerPort)) ::shutdown(copy, SHUT_RD);
            ::close(copy);
        }
        ::closedir(folder);
    }

private:
    // The port of an IP socket's address; -1 for any other.
    static int portOf(const sockaddr_storage& address) {
        if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
        if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
        return -1;
    }

    // The peer's port of a connected TCP socket whose local port is port; -1 for any other descriptor.
    static int connectionPeerPort(int fd, int port) {
        sockaddr_storage local{};
        socklen_t length = sizeof(local);
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || portOf(local) != port) return -1;
        sockaddr_storage peer{};
        length = sizeof(peer);
        return ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0 ? portOf(peer) : -1;
    }

    httplib::Server* m_server = nullptr;
    int m_port = 0;
    std::atomic<bool> m_done{true};
    std::mutex m_mutex;
    std::multiset<int> m_answering;  ///< peers' ports of the requests in hand
    std::thread m_thread;
};
