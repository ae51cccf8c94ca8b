#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Ref.h"

namespace engine {
namespace network {

class HttpRequest;

// The outcome of one request, built on the main thread when it is delivered.
class HttpResponse : public engine::Ref {
public:
    // Retains the request.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }

    // True when the transfer completed and the server answered 200.
    bool isSucceed() const { return _succeed; }
    void setSucceed(bool succeed) { _succeed = succeed; }

    // The HTTP status, 0 when no answer arrived.
    long getResponseCode() const { return _responseCode; }
    void setResponseCode(long code) { _responseCode = code; }

    std::vector<char>* getResponseData() { return &_data; }
    // The raw header lines as received, of the final answer after redirects.
    std::vector<char>* getResponseHeader() { return &_header; }

    // The body parsed as JSON on the client's thread, when the request asked for it (setParseJson)
    // and the exchange completed; otherwise, and for a body that is not JSON, a discarded value.
    const nlohmann::json& getResponseJson() const;
    void setResponseJson(std::shared_ptr<const nlohmann::json> json) { _json = std::move(json); }

    // Why the request failed; empty on success.
    const std::string& getErrorBuffer() const { return _error; }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    HttpRequest* _request;
    bool _succeed = false;
    long _responseCode = 0;
    std::vector<char> _data;
    std::vector<char> _header;
    std::shared_ptr<const nlohmann::json> _json;
    std::string _error;
};

}  // namespace network
}  // namespace engine
