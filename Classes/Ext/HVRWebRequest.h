#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network

// The GET requests of the start-up road to the web endpoints (server list, status probe, speed
// test) through the engine's HTTP client. Each answer is bounded by the settings
// "webAnswerLimitBytes" (bytes of body) and "webTotalTimeoutSeconds" (the whole exchange); a longer
// or slower answer is a failed response. A JSON answer is parsed before it reaches the main thread
// (HttpResponse::getResponseJson).
namespace HVRWebRequest {

using Callback = std::function<void(engine::network::HttpClient*, engine::network::HttpResponse*)>;

// The body limit and total time-out of the settings.
size_t answerLimit();
int totalTimeout();

// Sends the GET; the target stays retained until the answer is delivered to the callback.
void get(engine::Ref* target, const std::string& url, const std::string& tag, int connectTimeout, Callback callback,
         bool parseJson = true);

// A weak link from a request to what waits for its answer: the request keeps the link, not the
// waiter, so the waiter may go first; it cuts the link as it goes, and an answer after that
// reaches nobody.
class Link : public engine::Ref {
public:
    static Link* create(Callback callback);
    // Hands the answer on, unless the link was cut.
    void deliver(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void cut() { m_callback = nullptr; }

private:
    Link() = default;
    Callback m_callback;
};

// get() with the answer going through the link.
void getThrough(Link* link, const std::string& url, const std::string& tag, int connectTimeout);

// Members of a JSON answer. A text as it stands, a whole number in decimal; anything else (or a
// missing member, or an answer that is not an object) is the fallback.
std::string textOf(const nlohmann::json& answer, const char* key, const std::string& fallback = "");
// A number, or a text's leading decimal integer, truncated and clamped to int (never undefined);
// anything else is the fallback.
int intOf(const nlohmann::json& answer, const char* key, int fallback = 0);
// The same in 64 bits (server milliseconds).
int64_t int64Of(const nlohmann::json& answer, const char* key, int64_t fallback = 0);

}  // namespace HVRWebRequest
