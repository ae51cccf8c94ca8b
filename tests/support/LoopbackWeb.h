#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackServer.h"

// A cpp-httplib server on 127.0.0.1 that records every request and answers from a script per path
// (status 404 and an empty body for a path without one).
class LoopbackWeb {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        std::string body;                          ///< empty for a multipart form
        std::map<std::string, std::string> files;  ///< part name -> content
        std::map<std::string, std::string> fileNames;
        bool multipart = false;
        bool hasExpect = false;  ///< an "Expect" header arrived
        std::chrono::steady_clock::time_point at;
    };

    LoopbackWeb() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Seen seen;
            seen.method = req.method;
            seen.path = req.path;
            for (const auto& [key, value] : req.params) seen.query.emplace(key, value);
            seen.multipart = req.is_multipart_form_data();
            if (!seen.multipart) seen.body = req.body;
            for (const auto& [name, file] : req.files) {
                seen.files.emplace(name, file.content);
                seen.fileNames.emplace(name, file.filename);
            }
            seen.hasExpect = req.has_header("Expect");
            seen.at = std::chrono::steady_clock::now();
            std::pair<int, std::string> answer{404, ""};
            int delayMs = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                auto scripted = m_answers.find(req.path);
                if (scripted != m_answers.end()) answer = scripted->second;
                auto delay = m_delays.find(req.path);
                if (delay != m_delays.end()) delayMs = delay->second;
                m_seen.push_back(seen);
                // A held path answers once released (or the server closes), at most kHoldLimit on.
                m_released.wait_for(lock, kHoldLimit, [&] { return m_closing || !m_held.count(req.path); });
            }
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            res.status = answer.first;
            res.set_content(answer.second, "application/json");
        };
        m_server.http.Get(".*", handler);
        m_server.http.Post(".*", handler);
        m_server.listen();
    }

    ~LoopbackWeb() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closing = true;
        }
        m_released.notify_all();
    }

    std::string url(const std::string& path) const { return m_server.url(path); }

    void answer(const std::string& path, int status, const std::string& body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[path] = {status, body};
    }
    // Holds the answers to path back (for ordering checks).
    void delay(const std::string& path, int milliseconds) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delays[path] = milliseconds;
    }
    // Holds the answers to path until release(path): a test sees the request waiting, whatever the
    // threads' timing.
    void hold(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.insert(path);
    }
    void release(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_held.erase(path);
        }
        m_released.notify_all();
    }
    std::vector<Seen> seen() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    static constexpr std::chrono::seconds kHoldLimit{30};
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::set<std::string> m_held;
    bool m_closing = false;
    std::map<std::string, std::pair<int, std::string>> m_answers;
    std::map<std::string, int> m_delays;
    std::vector<Seen> m_seen;
    LoopbackServer m_server;  // last: stops before the records its handler writes
};
