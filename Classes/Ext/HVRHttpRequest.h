#pragma once

#include <functional>
#include <string>

#include "Engine.h"

class HVRHttpClient;
class HVRHttpResponse;

// An engine HTTP request with an upload file (sent as the multipart part "file" of a POST) and a
// user-data object held while set. Main thread only; HVRHttpClient copies it before the transfer.
class HVRHttpRequest : public engine::network::HttpRequest {
public:
    using Callback = std::function<void(HVRHttpClient*, HVRHttpResponse*)>;

    HVRHttpRequest() = default;
    ~HVRHttpRequest() override;

    // Empty: a POST sends the request data as its body.
    virtual const std::string& getUploadFile() const { return m_uploadFile; }
    virtual void setUploadFile(const std::string& path) { m_uploadFile = path; }
    // Retained while held; replacing it releases the old one.
    virtual engine::Ref* getUserData() const { return m_userData; }
    virtual void setUserData(engine::Ref* userData);

    // The target is retained by the client until the response has been delivered.
    void setResponseCallback(engine::Ref* target, Callback callback);
    const Callback& getClientCallback() const { return m_callback; }

private:
    std::string m_uploadFile;
    engine::Ref* m_userData = nullptr;  ///< one reference held
    Callback m_callback;
};
