#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {
namespace network {

class HttpClient;
class HttpResponse;

// What to fetch and whom to tell. Main thread only; the client copies it before the transfer.
class HttpRequest : public engine::Ref {
public:
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    enum class Type {
        GET,      ///< follows redirects
        POST,     ///< sends the request data
        PUT,      ///< sends the request data
        DELETE_,  ///< sends the request data when there is any
    };

    HttpRequest();
    ~HttpRequest() override;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    void setRequestData(const char* data, size_t size);
    const std::vector<char>& getRequestData() const { return _data; }

    // Whole header lines, "Name: value".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    // The most bytes the answer's body may have (0: the client's limit); a longer answer fails.
    void setMaxResponseSize(size_t bytes) { _maxResponseSize = bytes; }
    size_t getMaxResponseSize() const { return _maxResponseSize; }
    // The longest the whole exchange may take, in seconds (0: the client's).
    void setTimeoutForTotal(int seconds) { _timeoutForTotal = seconds > 0 ? seconds : 0; }
    int getTimeoutForTotal() const { return _timeoutForTotal; }
    // The body is parsed as JSON before delivery, off the main thread (HttpResponse::getResponseJson).
    void setParseJson(bool parse) { _parseJson = parse; }
    bool getParseJson() const { return _parseJson; }

    // The target is retained until the response has been delivered (or the request is dropped).
    void setResponseCallback(engine::Ref* target, Callback callback);
    engine::Ref* getTarget() const { return _target; }
    const Callback& getCallback() const { return _callback; }

private:
    Type _type = Type::GET;
    std::string _url;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    std::string _tag;
    size_t _maxResponseSize = 0;
    int _timeoutForTotal = 0;
    bool _parseJson = false;
    engine::Ref* _target = nullptr;
    Callback _callback;
};

}  // namespace network
}  // namespace engine
