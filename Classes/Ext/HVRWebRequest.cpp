/*
 * Sends GET requests through the engine's HTTP client and reads single members out of the JSON
 * answers. get() builds the request with the limits from the settings, which are read anew at each
 * call. getThrough() makes the same call with a Link as the target, so the answer runs through
 * Link::deliver to the callback the link still holds. textOf, intOf and int64Of then turn members
 * of the answer into plain values, with the caller's fallback for what does not fit.
 */
#include "Ext/HVRWebRequest.h"

#include <cstdint>

#include "Ext/HVRSettings.h"
#include "model/HVRRecordHelpers.h"
#include "network/HttpClient.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;

namespace {

constexpr int kDefaultAnswerLimit = 4 * 1024 * 1024;
constexpr int kDefaultTotalTimeout = 60;

}  // namespace

namespace HVRWebRequest {

size_t answerLimit() {
    const int limit = HVRSettings::getInt("webAnswerLimitBytes", kDefaultAnswerLimit);
    // A zero or negative setting gives the default, so the cast never sees a negative number; -1
    // would otherwise become the largest size_t.
    return static_cast<size_t>(limit > 0 ? limit : kDefaultAnswerLimit);
}

int totalTimeout() {
    const int seconds = HVRSettings::getInt("webTotalTimeoutSeconds", kDefaultTotalTimeout);
    return seconds > 0 ? seconds : kDefaultTotalTimeout;
}

void get(engine::Ref* target, const std::string& url, const std::string& tag, int connectTimeout, Callback callback,
         bool parseJson) {
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(tag);
    request->setMaxResponseSize(answerLimit());
    request->setTimeoutForTotal(totalTimeout());
    request->setParseJson(parseJson);
    request->setResponseCallback(target, std::move(callback));
    HttpClient* client = HttpClient::getInstance();
    // Set on the shared client, unlike the total time-out, which is set on the request.
    client->setTimeoutForConnect(connectTimeout);
    client->send(request);
    // Gives back the reference that new created, so the request must not be touched after this
    // line.
    request->release();
}

Link* Link::create(Callback callback) {
    auto* link = new Link();
    link->m_callback = std::move(callback);
    // A waiter that wants to cut the link later has to retain it, since the pool drops this
    // reference.
    link->autorelease();
    return link;
}

void Link::deliver(HttpClient* client, engine::network::HttpResponse* response) {
    // A copy: the callback may cut the link.
    Callback callback = m_callback;
    if (callback) callback(client, response);
}

// The lambda holds the link as a bare pointer. That works because the link is also the target,
// which get() keeps retained until the answer is delivered.
void getThrough(Link* link, const std::string& url, const std::string& tag, int connectTimeout) {
    if (!link) return;
    get(link, url, tag, connectTimeout,
        [link](HttpClient* client, engine::network::HttpResponse* response) { link->deliver(client, response); });
}

std::string textOf(const nlohmann::json& answer, const char* key, const std::string& fallback) {
    if (!answer.is_object()) return fallback;
    auto found = answer.find(key);
    if (found == answer.end()) return fallback;
    if (found->is_string()) return found->get<std::string>();
    // 42 gives "42"; 1.5, true and null go on to the fallback.
    if (found->is_number_integer()) return found->dump();
    return fallback;
}

int intOf(const nlohmann::json& answer, const char* key, int fallback) {
    if (!answer.is_object()) return fallback;
    auto found = answer.find(key);
    if (found == answer.end()) return fallback;
    // Tested before is_number_integer, which is true for unsigned numbers too. 3000000000 is above
    // INT32_MAX and gives 2147483647.
    if (found->is_number_unsigned()) {
        const uint64_t value = found->get<uint64_t>();
        return value > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(value);
    }
    if (found->is_number_integer()) return HVRRecordHelpers::clampInt(found->get<int64_t>());
    if (found->is_number_float()) return HVRRecordHelpers::truncToInt(found->get<double>());
    if (found->is_string()) return HVRRecordHelpers::parseInt(found->get<std::string>());
    return fallback;
}

int64_t int64Of(const nlohmann::json& answer, const char* key, int64_t fallback) {
    if (!answer.is_object()) return fallback;
    auto found = answer.find(key);
    if (found == answer.end()) return fallback;
    // The same order as in intOf: 9223372036854775808 read as int64_t would turn negative, while
    // here it gives INT64_MAX.
    if (found->is_number_unsigned()) {
        const uint64_t value = found->get<uint64_t>();
        return value > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(value);
    }
    if (found->is_number_integer()) return found->get<int64_t>();
    if (found->is_number_float()) return HVRRecordHelpers::truncToInt64(found->get<double>());
    if (found->is_string()) return HVRRecordHelpers::truncToInt64(HVRRecordHelpers::parseSciNumber(found->get<std::string>()));
    return fallback;
}

}  // namespace HVRWebRequest
