#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace jvmbench {

// A loopback game server of one client that sends prepared frames on request, from a thread of its
// own (so the client's main thread goes on stepping), and reads and drops what the client sends.
class FrameServer {
public:
    FrameServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listen, 1) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_reader = std::thread([this] {
            int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            m_client = client;
            char buffer[65536];
            while (::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        });
    }
    ~FrameServer() {
        if (m_writer.joinable()) m_writer.join();
        if (m_listen >= 0) ::shutdown(m_listen, SHUT_RDWR);
        if (m_client >= 0) ::shutdown(m_client, SHUT_RDWR);
        if (m_reader.joinable()) m_reader.join();
        if (m_client >= 0) ::close(m_client);
        if (m_listen >= 0) ::close(m_listen);
    }
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    int port() const { return m_port; }
    bool connected() const { return m_client >= 0; }

    // Starts writing the frame (header and body); the previous write has ended by then.
    void send(const std::string& body) {
        if (m_writer.joinable()) m_writer.join();
        m_frame.assign(4, '\0');
        const auto size = static_cast<uint32_t>(body.size());
        for (int i = 0; i < 4; ++i) m_frame[static_cast<size_t>(i)] = static_cast<char>(size >> (24 - 8 * i));
        m_frame += body;
        m_writer = std::thread([this] {
            const char* data = m_frame.data();
            size_t left = m_frame.size();
            while (left > 0) {
                ssize_t done = ::send(m_client, data, left, MSG_NOSIGNAL);
                if (done <= 0) return;
                data += done;
                left -= static_cast<size_t>(done);
            }
        });
    }

private:
    int m_listen = -1;
    std::atomic<int> m_client{-1};
    int m_port = 0;
    std::thread m_reader;
    std::thread m_writer;
    std::string m_frame;
};

}  // namespace jvmbench
