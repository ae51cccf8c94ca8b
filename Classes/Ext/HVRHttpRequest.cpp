/*
 * Adds retained user data and a callback of the client's own type to the engine's request.
 */
#include "Ext/HVRHttpRequest.h"

HVRHttpRequest::~HVRHttpRequest() {
    if (m_userData) m_userData->release();
}

void HVRHttpRequest::setUserData(engine::Ref* userData) {
    if (userData == m_userData) return;
    // Retained before the old one is released, which might hold the last reference to it.
    if (userData) userData->retain();
    if (m_userData) m_userData->release();
    m_userData = userData;
}

void HVRHttpRequest::setResponseCallback(engine::Ref* target, Callback callback) {
    engine::network::HttpRequest::setResponseCallback(target, nullptr);
    m_callback = std::move(callback);
}
