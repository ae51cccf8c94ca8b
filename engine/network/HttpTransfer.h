#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
namespace network {

class HttpRequest;
class HttpResponse;

// Limits of a request unless it sets its own.
constexpr size_t kDefaultMaxBodyBytes = 16u * 1024u * 1024u;
constexpr long kDefaultTotalTimeoutSeconds = 120;
// The answer's header lines are cut off (and the request failed) beyond this.
constexpr size_t kMaxHeaderBytes = 256u * 1024u;
// A JSON answer whose containers nest more levels than this is taken as no JSON.
constexpr int kMaxJsonDepth = 64;

// One request as plain data: safe to hand to another thread.
struct HttpTransferRequest {
    std::string method = "GET";        ///< "GET", "POST", "PUT" or "DELETE"
    std::string url;                   ///< http or https only
    std::vector<std::string> headers;  ///< whole lines, "Name: value"
    std::vector<char> body;            ///< sent for every method but GET (not with an upload file)
    std::string uploadFile;            ///< POST only: when set, a multipart form with this file as part "file"
    bool acceptAnyEncoding = false;    ///< offers every content encoding curl can decode
    bool followRedirects = false;      ///< GET follows redirects
    long connectTimeoutSeconds = 30;   ///< connection set-up limit
    long readTimeoutSeconds = 60;      ///< longest wait without any data moving
    long totalTimeoutSeconds = kDefaultTotalTimeoutSeconds;  ///< the whole exchange, set-up included
    size_t maxBodyBytes = kDefaultMaxBodyBytes;  ///< a longer answer body fails the request
    std::string caFile;                ///< https: the certificates trusted instead of the system's (empty: the system's)
    std::string userAgent;             ///< the "User-Agent" header (empty: none)
    bool parseJson = false;            ///< the body is parsed as JSON on the transferring thread
    const std::atomic<bool>* cancel = nullptr;  ///< when set and true, the transfer stops soon
};

// What came back, as plain data.
struct HttpTransferResult {
    bool transferred = false;  ///< the exchange completed (any status)
    long responseCode = 0;     ///< 0 when no answer arrived
    std::vector<char> body;
    std::vector<char> header;  ///< the raw header lines
    std::string error;         ///< empty when transferred
    bool tooLarge = false;     ///< the answer went over the body or header limit
    // The body as JSON when the request asked for it and the exchange completed (a discarded value
    // when it is not JSON or nests deeper than kMaxJsonDepth); null otherwise.
    std::shared_ptr<const nlohmann::json> json;
};

// Sets up curl's process-wide state once. Call it on the main thread before any thread
// transfers; performHttpTransfer() calls it too.
void initHttpTransfer();

// True for an http:// or https:// URL (scheme case-insensitive).
bool isHttpUrl(const std::string& url);

// The text with everything but the unreserved characters (letters, digits, "-_.~") percent-encoded,
// for a query value or a path segment.
std::string encodeQueryValue(const std::string& text);

// The text as JSON; a discarded value when it is not JSON or nests deeper than kMaxJsonDepth (a too
// deep part is skipped while parsing, so a small text cannot grow into a huge tree).
nlohmann::json parseJsonAnswer(const char* data, size_t size);

// Performs one request with curl on the calling thread. `handle` is a CURL* that is reset and
// reused (nullptr: a handle just for this call). Blocks until the transfer ends, times out (no data
// for the read time-out, or the whole exchange longer than the total time-out) or the answer goes
// over its limit; the body then holds at most the limit.
HttpTransferResult performHttpTransfer(void* handle, const HttpTransferRequest& request);

// The plain copy of a request for a worker thread: method, URL, header lines and, for every method
// but GET, the request data; GET follows redirects; the request's body limit, total time-out (when
// set) and JSON choice. The connect and read time-outs and cancel stay at their defaults.
HttpTransferRequest makeTransferRequest(const HttpRequest& request);

// Moves the result into the response: success for a completed exchange answered 200, the code, the
// body and header bytes, the parsed JSON, and the error text (curl's, or "HTTP status N" for
// another status).
void applyTransferResult(HttpTransferResult& result, HttpResponse& response);

}  // namespace network
}  // namespace engine
