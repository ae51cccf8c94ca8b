#include "network/HttpResponse.h"

#include <nlohmann/json.hpp>

#include "network/HttpRequest.h"

namespace engine {
namespace network {

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
    if (_request) _request->release();
}

const nlohmann::json& HttpResponse::getResponseJson() const {
    static const nlohmann::json kNone(nlohmann::json::value_t::discarded);
    return _json ? *_json : kNone;
}

}  // namespace network
}  // namespace engine
