// Stopping the web servers (the tests' loopback server and the development server's web
// endpoints) while clients hold connections: idle keep-alive connections, connections that never
// finish their request and requests whose answer is under way. stop() must return without
// waiting out the web library's time-outs, and an answer under way still reaches its client.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "DevServer.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// A plain TCP client of 127.0.0.1:port.
class RawClient {
public:
    explicit RawClient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        m_connected = m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }
    bool send(const std::string& bytes) {
        return m_fd >= 0 && ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // What arrives until the text holds `until` (or, with an empty `until`, until the peer ends the
    // connection); stops after the time without news.
    std::string read(const std::string& until, std::chrono::milliseconds quiet) {
        for (;;) {
            if (!until.empty() && m_received.find(until) != std::string::npos) return m_received;
            pollfd entry{m_fd, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(quiet.count())) <= 0) return m_received;
            char buffer[4096];
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                m_ended = true;
                return m_received;
            }
            m_received.append(buffer, static_cast<size_t>(got));
        }
    }
    // Whether the peer ended the connection (reading until it does, at most the time).
    bool endedByPeer(std::chrono::milliseconds quiet) {
        if (!m_ended) read("", quiet);
        return m_ended;
    }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_ended = false;
    std::string m_received;
};

constexpr const char kKeepAliveRequest[] = "GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";

// Runs stop; true when it returned within the time (far below the library's time-outs the
// clients below would otherwise hold it for). A stop that hangs is let go by closing the clients.
bool stopsWithin(const std::function<void()>& stop, std::chrono::seconds limit, const std::function<void()>& release) {
    auto done = std::async(std::launch::async, stop);
    if (done.wait_for(limit) == std::future_status::ready) return true;
    release();
    done.wait();
    return false;
}

// Sends a request line a byte at a time, never ending it, until stopped or the connection ends:
// each byte comes well within the library's read time-out, so only the server's end stops the read.
class Trickler {
public:
    explicit Trickler(RawClient& client) : m_thread([this, &client] {
        const std::string line = "GET /" + std::string(4000, 'a');
        for (size_t i = 0; i < line.size() && !m_stop; ++i) {
            if (!client.send(line.substr(i, 1))) break;
            std::this_thread::sleep_for(20ms);
        }
    }) {}
    ~Trickler() { stop(); }
    void stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(WebServerStopTest, LoopbackServerStopsAtOnceWhateverItsClientsHold) {
    struct Case {
        const char* what;
        bool sendsRequest;  ///< a whole keep-alive request, answered, then nothing
        bool trickles;      ///< a request line that never ends
    };
    const Case cases[] = {
        {"an idle keep-alive connection after an answer", true, false},
        {"a connection that never sends", false, false},
        {"a request that never ends", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server;
        // Time-outs of an hour: a stop that waited for them would hang.
        server.http.set_keep_alive_timeout(3600);
        server.http.set_read_timeout(3600);
        server.http.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        server.listen();
        const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
        RawClient client(port);
        ASSERT_TRUE(client.connected());
        if (c.sendsRequest) {
            ASSERT_TRUE(client.send(kKeepAliveRequest));
            ASSERT_NE(client.read("\r\n\r\nhi", 10000ms).find("\r\n\r\nhi"), std::string::npos);
        }
        std::unique_ptr<Trickler> trickler;
        if (c.trickles) {
            trickler = std::make_unique<Trickler>(client);
            std::this_thread::sleep_for(100ms);  // the server reads the line meanwhile
        }
        EXPECT_TRUE(stopsWithin([&] { server.stop(); }, 30s, [&] {
            if (trickler) trickler->stop();
            client.close();
        }));
        if (trickler) trickler->stop();
        EXPECT_TRUE(client.endedByPeer(10000ms)) << "the server closed the connection";
    }
}

TEST(WebServerStopTest, AnAnswerUnderWayAtTheStopStillReachesItsClient) {
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    LoopbackServer server;
    server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        entered = true;
        for (int i = 0; i < 10000 && !release; ++i) std::this_thread::sleep_for(1ms);
        res.set_content("late answer", "text/plain");
    });
    server.listen();
    const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send("GET /slow HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    for (int i = 0; i < 10000 && !entered; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(entered);
    auto stopped = std::async(std::launch::async, [&] { server.stop(); });
    // The stop is under way (its listener closed, the connection's reading ended) before the answer.
    std::this_thread::sleep_for(100ms);
    release = true;
    const std::string answer = client.read("late answer", 10000ms);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find("\r\n\r\nlate answer"), std::string::npos) << answer;
    EXPECT_EQ(stopped.wait_for(30s), std::future_status::ready);
}

TEST(WebServerStopTest, DevServerStopsItsWebEndpointsAtOnce) {
    struct Case {
        const char* what;
        const char* request;      ///< sent whole; null for a request line that never ends
        const char* answer;       ///< what the client receives before the end; null for nothing
        bool answeredBeforeStop;  ///< the answer comes before the stop (else the stop ends its stall)
    };
    const Case cases[] = {
        {"an idle keep-alive connection after an answer",
         "GET /probe.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n", "{\"code\":200}", true},
        {"a stalled answer", "GET /stalled HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "stalled body", false},
        {"a request that never ends", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevServer server;
        ASSERT_TRUE(server.startWeb(0));
        server.setWebFile("/stalled", "stalled body");
        server.setWebStall("/stalled", 3600 * 1000);
        RawClient client(server.webPort());
        ASSERT_TRUE(client.connected());
        std::unique_ptr<Trickler> trickler;
        if (c.request) {
            ASSERT_TRUE(client.send(c.request));
            if (c.answeredBeforeStop)
                ASSERT_NE(client.read(c.answer, 10000ms).find(c.answer), std::string::npos);
            else
                std::this_thread::sleep_for(100ms);  // the stall begins
        } else {
            trickler = std::make_unique<Trickler>(client);
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(stopsWithin([&] { server.stop(); }, 30s, [&] {
            if (trickler) trickler->stop();
            client.close();
        }));
        if (trickler) trickler->stop();
        const std::string received = client.read("", 10000ms);
        if (c.answer) {
            EXPECT_NE(received.find(c.answer), std::string::npos) << received;
        }
        EXPECT_TRUE(client.endedByPeer(10000ms)) << "the server closed the connection";
        EXPECT_EQ(server.webPort(), 0);
    }
}

}  // namespace
