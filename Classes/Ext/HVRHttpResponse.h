#pragma once

#include "Engine.h"
#include "Ext/HVRHttpRequest.h"

// The outcome of one HVRHttpClient request, built on the main thread at delivery; keeps its
// request retained.
class HVRHttpResponse : public engine::network::HttpResponse {
public:
    explicit HVRHttpResponse(HVRHttpRequest* request) : engine::network::HttpResponse(request), m_request(request) {}

    HVRHttpRequest* getRequest() const { return m_request; }

private:
    HVRHttpRequest* m_request;  ///< the base holds its reference
};
