/*
 * Puts a four-byte length in front of each JSON body and rebuilds frames from the byte stream,
 * polling before each read so that a silent peer ends in a timeout instead of a hang. A test
 * either connects out to a port, or listens, accepts and hands the accepted descriptor to a
 * RawSocket, which then owns it. Socket failures come back as false, -1 or an empty optional.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ClosedPort.h"

// One blocking loopback socket speaking the length-prefixed JSON frames, for tests that play the
// client (or the server) by hand.
class RawSocket {
public:
    // Takes over fd and closes it on destruction; -1, which a timed-out accept also returns,
    // stands for no socket.
    explicit RawSocket(int fd = -1) : m_fd(fd) {}
    ~RawSocket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool connect(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        return m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }

    bool sendRaw(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            // send may take only part of the bytes, so the loop resumes at done. MSG_NOSIGNAL
            // turns a closed peer into a failed call instead of a SIGPIPE, which would end the
            // test process.
            ssize_t sent = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            done += static_cast<size_t>(sent);
        }
        return true;
    }
    // Most significant byte first: 300 is 0x0000012C and becomes the bytes 0, 0, 1, 44.
    static std::string header(uint32_t size) {
        return {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                static_cast<char>(size)};
    }
    bool sendFrame(const nlohmann::json& message) {
        std::string body = message.dump();
        return sendRaw(header(static_cast<uint32_t>(body.size())) + body);
    }

    // The next frame, or nothing when none comes within timeoutMs or the socket closes.
    std::optional<nlohmann::json> readFrame(int timeoutMs = 3000) {
        std::string head;
        if (!readExact(head, 4, timeoutMs)) return std::nullopt;
        // The uint8_t casts come first because char may be signed: a byte 0xC8 would otherwise
        // widen to 0xFFFFFFC8 and spoil the higher bytes.
        uint32_t size = (uint32_t(uint8_t(head[0])) << 24) | (uint32_t(uint8_t(head[1])) << 16) |
                        (uint32_t(uint8_t(head[2])) << 8) | uint32_t(uint8_t(head[3]));
        std::string body;
        if (!readExact(body, size, timeoutMs)) return std::nullopt;
        // With exceptions off, a malformed or empty body gives a discarded json value, so a filled
        // optional says only that a whole frame arrived.
        return nlohmann::json::parse(body, nullptr, false);
    }

    // True when the peer closes the socket within timeoutMs (data still arriving is read and dropped).
    bool closedByPeer(int timeoutMs = 3000) {
        char buffer[4096];
        for (;;) {
            pollfd watched{m_fd, POLLIN, 0};
            if (::poll(&watched, 1, timeoutMs) <= 0) return false;
            ssize_t got = ::recv(m_fd, buffer, sizeof(buffer), 0);
            // 0 is an orderly close and -1 an error such as a reset; both count as closed.
            if (got <= 0) return true;
        }
    }

    int fd() const { return m_fd; }

private:
    bool readExact(std::string& out, size_t size, int timeoutMs) {
        out.resize(size);
        size_t done = 0;
        while (done < size) {
            pollfd watched{m_fd, POLLIN, 0};
            // Each wait gets the full timeoutMs, so it bounds the silence between chunks, not the
            // whole read.
            if (::poll(&watched, 1, timeoutMs) <= 0) return false;
            ssize_t got = ::recv(m_fd, out.data() + done, size - done, 0);
            if (got <= 0) return false;
            done += static_cast<size_t>(got);
        }
        return true;
    }

    int m_fd;
};

// A listening loopback socket on a free port, for a hand-played server.
class RawListener {
public:
    RawListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The zeroed address asks for port 0, so the system picks a free one and getsockname reads
        // it back. m_port stays 0 if a step fails.
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(m_fd, 4) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~RawListener() { ::close(m_fd); }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    int port() const { return m_port; }
    // The next connection's socket, or -1 when none comes within timeoutMs.
    int accept(int timeoutMs = 3000) {
        pollfd watched{m_fd, POLLIN, 0};
        if (::poll(&watched, 1, timeoutMs) <= 0) return -1;
        // The descriptor now belongs to the caller, who must close it, for instance through a
        // RawSocket.
        return ::accept(m_fd, nullptr, nullptr);
    }

private:
    int m_fd = -1;
    int m_port = 0;
};
