#pragma once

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
    engine::Ref* _target = nullptr;
    Callback _callback;
};

}  // namespace network
}  // namespace engine
