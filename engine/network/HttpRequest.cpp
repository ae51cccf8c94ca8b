#include "network/HttpRequest.h"

namespace engine {
namespace network {

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() = default;

void HttpRequest::setRequestData(const char* data, size_t size) {
    if (!data) size = 0;
    _data.assign(data, data + size);
}

void HttpRequest::setResponseCallback(engine::Ref* target, Callback callback) {
    _target = target;
    _callback = std::move(callback);
}

}  // namespace network
}  // namespace engine
